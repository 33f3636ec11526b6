#include "pages/bing.h"

#include "platform/dialogtemplate.h"

namespace {

constexpr DialogControl kControls[] = {
    {Ctl::Radio, 1050, "Positive", 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, "Negative", 14, 28, 80, 10},
    {Ctl::Radio, 1052, "False", 14, 44, 80, 10},
    {Ctl::DefButton, 1, "OK", 117, 7, 50, 14},
    {Ctl::Button, 2, "Cancel", 117, 24, 50, 14},
};
constexpr DialogTemplate kTemplate{134, "Result", "MS Sans Serif", 8, 174, 74, kControls};

}

CBing::CBing(QWidget* pParent)
    : CResultDialog(kTemplate, pParent)
{
}
