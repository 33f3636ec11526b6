#include "pages/webber.h"

#include "platform/dialogtemplate.h"

namespace {

constexpr DialogControl kControls[] = {
    {Ctl::Radio, 1050, "Right", 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, "Left", 14, 28, 80, 10},
    {Ctl::Radio, 1052, "Mid Line", 14, 44, 80, 10},
    {Ctl::Radio, 1076, "False", 14, 60, 80, 10},
    {Ctl::DefButton, 1, "OK", 117, 7, 50, 14},
    {Ctl::Button, 2, "Cancel", 117, 24, 50, 14},
};
constexpr DialogTemplate kTemplate{148, "Webber", "MS Sans Serif", 8, 174, 87, kControls};

}

CWebber::CWebber(QWidget* pParent)
    : CResultDialog(kTemplate, pParent)
{
}
