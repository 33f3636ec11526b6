// The six one-page forms by print form number: the renderer of each and the paper it needs.
#pragma once

#include "report/printstatus.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <span>

class DeviceContext;
class PrintedExamination;

namespace PrintForms {

// Draws the form of the examination on the device context, with the settings,
// logo and pictures of the working directory. rcDraw is the printable area in
// device pixels from (0, 0); the report forms wrap and place their text by it.
// PrintForm::None draws nothing.
void Render(PrintForm form, DeviceContext& dc, const QString& strWorkDir, const PrintedExamination& exam,
            const QRect& rcDraw);
// The same with the examination the working directory's state files hold.
void Render(PrintForm form, DeviceContext& dc, const QString& strWorkDir, const QRect& rcDraw);

// How far the form reaches right and down from the printable area's corner, in twips.
QSize Extent(PrintForm form);

// The files besides the pages' state files and the otoscopy pictures that
// the forms read from the working directory: the clinic's settings and logo.
std::span<const char* const> ClinicFiles();

// "Hearing Evaluation, Large" and so on, as the Option > Print menu names it;
// the name the PDF's file and title carry, in English whatever the interface's language.
QString Name(PrintForm form);
// The name in the interface's language, for what the screen says.
QString ShownName(PrintForm form);

}
