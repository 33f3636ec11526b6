// The print form the Option menu chose last, kept in "/printstatus.tmp" as one 32-bit integer.
#pragma once

#include <QString>

class QWidget;

// The six one-page forms by their print form numbers.
enum class PrintForm {
    None = 0,
    EvaluationLarge = 1,
    EvaluationSmall = 2,
    LesionLarge = 3,
    LesionSmall = 4,
    ReportLarge = 5,
    ReportSmall = 6,
};

namespace PrintStatus {

inline constexpr char kFile[] = "/printstatus.tmp";

// The number the file holds; 0 when it is missing or shorter than 4 bytes.
int Read(const QString& strWorkDir);
// The form to print: the chosen one, or the Large evaluation form while none
// of the six is chosen, so that no print comes out as an empty sheet.
PrintForm Chosen(const QString& strWorkDir);
// Whether the number is one of the six forms.
bool IsForm(int nNumber);

// Writes the number (the file is exactly 4 bytes); on failure shows "Fail
// writing on drive C:" and leaves the old file as it was.
bool Write(const QString& strWorkDir, int nNumber, QWidget* pOwner = nullptr);

}
