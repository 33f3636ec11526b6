// What all six printed forms share: fonts, header, footer, pictures on paper, texts and table cells.
#pragma once

#include "pages/picture.h"
#include "pages/tablelayout.h"
#include "platform/gdi.h"
#include "report/printfonts.h"

#include <QSize>
#include <QString>

class DeviceContext;
class PrintedExamination;

// A picture as a form put it on paper: its size there in logical units and
// its own size in pixels; both empty when nothing was drawn.
struct PrintedPicture {
    QSize drawn;
    QSize pixels;
};

// A form draws in twips on any device context: the origin (0, 0) is the
// top-left corner of the printable area and everything lies at y <= 0. The
// forms show the examination they are given, and read the clinic's settings,
// logo and pictures of the working directory afresh at every render; nothing
// is kept between renders.
class CFormParts {
public:
    // Form numbers whose header carries a title.
    static constexpr int kEvaluationTitleForm = 1;
    static constexpr int kLesionTitleForm = 3;
    static constexpr int kReportTitleForm = 5;
    // Where the footer begins on the full-page and the half-page forms.
    static constexpr int kLargeFooterY = -14500;
    static constexpr int kSmallFooterY = -6650;
    // The clinic's logo in the working directory, at the top of every form.
    static constexpr char kLogoFile[] = "/arm.bmp";

    // exam: the pages' values the form shows; it outlives the form.
    CFormParts(DeviceContext& dc, const QString& strWorkDir, const PrintedExamination& exam);
    virtual ~CFormParts() = default;

    CFormParts(const CFormParts&) = delete;
    CFormParts& operator=(const CFormParts&) = delete;

    // Logo, title, clinic name and the patient block at the top of every form.
    void PrintFormHeader(int nForm);
    // Audiologist, telephone, clinic and instrument lines below y0.
    void PrintFormFooter(int y0);
    // A comment as up to 9 lines of at most 31 characters, 165 twips apart.
    void PrintWrappedText(int x, int y, const QString& strText);
    // Loads the picture file and draws it with its top-left corner at (x, y),
    // its natural size in device pixels times the scale taken as twips;
    // nothing when it does not load or the scale leaves it no size.
    PrintedPicture PrintPicture(const QString& strPath, int x, int y, double scale);

protected:
    void Text(int x, int y, const QString& strText, const FontSpec& font, ColorRef colour);
    // A text that must end within nWidth of x: drawn smaller, and at last cut, where it is longer.
    void FittedText(int x, int y, int nWidth, const QString& strText, const FontSpec& font, ColorRef colour);
    // A table's lines, and a cell's text in m_fontLabel.
    void Table(const TableLayout& layout);
    void Cell(const TableLayout& layout, int nRow, int nCol, const QString& strText, ColorRef colour);
    // The picture size factor of the Picture Size dialog.
    double PictureSize() const;
    QString PathOf(const char* szName) const;

    DeviceContext& m_dc;
    QString m_strWorkDir;
    const PrintedExamination& m_exam;
    PrintFonts m_fonts;
    CPicture m_picture;

private:
    void PrintPatientBlock(int y);
};
