/*
 * Lays out a three-way result dialog as constant data and hands it to CResultDialog, adding no
 * behaviour of its own.
 */
#include "pages/bing.h"

#include "platform/dialogtemplate.h"

namespace {

// Only the first radio button carries the Group style, so the three exclude one another.
constexpr DialogControl kControls[] = {
    {Ctl::Radio, 1050, QT_TRANSLATE_NOOP("CBing", "Positive"), 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, QT_TRANSLATE_NOOP("CBing", "Negative"), 14, 28, 80, 10},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CBing", "False"), 14, 44, 80, 10},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CBing", "OK"), 117, 7, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CBing", "Cancel"), 117, 24, 50, 14},
};
constexpr DialogTemplate kTemplate{134, QT_TRANSLATE_NOOP("CBing", "Result"), "MS Sans Serif", 8, 174, 74, kControls,
    "CBing"};

}

CBing::CBing(QWidget* pParent)
    : CResultDialog(kTemplate, pParent)
{
}
