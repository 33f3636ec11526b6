/*
 * Moves the print form number between the program and its 4-byte file. Read passes on whatever
 * number was stored, in range or not; only IsForm, and Chosen through it, judge it.
 */
#include "report/printstatus.h"

#include "archive/archive.h"
#include "archive/workingfile.h"
#include "platform/messagebox.h"
#include "platform/workdir.h"

#include <cstdint>

namespace PrintStatus {

int Read(const QString& strWorkDir)
{
    std::int32_t number = 0;
    const LoadResult result = LoadWorkingFile(WorkingPath(strWorkDir, QString::fromLatin1(kFile)),
                                              [&number](ArchiveReader& ar) { ar.Field(number); });
    // Any result but Loaded counts as 0, the value of PrintForm::None.
    return result == LoadResult::Loaded ? number : 0;
}

bool IsForm(int nNumber)
{
    // Relies on the forms being numbered 1 to 6 without a gap; 0 and 7 are refused.
    return nNumber >= int(PrintForm::EvaluationLarge) && nNumber <= int(PrintForm::ReportSmall);
}

PrintForm Chosen(const QString& strWorkDir)
{
    const int number = Read(strWorkDir);
    return IsForm(number) ? PrintForm(number) : PrintForm::EvaluationLarge;
}

bool Write(const QString& strWorkDir, int nNumber, QWidget* pOwner)
{
    const std::int32_t number = nNumber;
    const std::optional<WriteFault> fault = WriteWorkingFile(WorkingPath(strWorkDir, QString::fromLatin1(kFile)),
                                                             [number](ArchiveWriter& ar) { ar.Field(number); });
    if (fault)
        ShowMessageBox(WriteFaultText(WriteFailure::DriveC, *fault), Mb::Ok, pOwner);
    return !fault;
}

}
