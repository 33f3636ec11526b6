#include "report/report.h"

#include "platform/dialogtemplate.h"

namespace {

constexpr DialogControl kControls[] = {
    {Ctl::DefButton, 1, "OK", 557, 339, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, "Cancel", 622, 339, 50, 14, CtlStyle::Hidden},
    {Ctl::Static, -1, "The report text page arrives in a later version of Kel.", 7, 7, 435, 16},
};
constexpr DialogTemplate kTemplate{192, "", "Tahoma", 8, 679, 360, kControls};

}

CReport::CReport(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
}

LoadResult CReport::LoadState()
{
    return LoadResult::Missing;
}

bool CReport::SaveState()
{
    return true;
}

void CReport::ResetState()
{
}

const DialogTemplate& CReport::Template() const
{
    return kTemplate;
}
