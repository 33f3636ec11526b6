/*
 * Describes a small dialog of four radio buttons, OK and Cancel as constant tables, and leaves all
 * behaviour to CResultDialog.
 */
#include "pages/webber.h"

#include "platform/dialogtemplate.h"

namespace {

// The radio ids are not consecutive (1052, then 1076), so a choice can't be computed as an offset
// from the first id.
constexpr DialogControl kControls[] = {
    {Ctl::Radio, 1050, QT_TRANSLATE_NOOP("CWebber", "Right"), 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, QT_TRANSLATE_NOOP("CWebber", "Left"), 14, 28, 80, 10},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CWebber", "Mid Line"), 14, 44, 80, 10},
    {Ctl::Radio, 1076, QT_TRANSLATE_NOOP("CWebber", "False"), 14, 60, 80, 10},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CWebber", "OK"), 117, 7, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CWebber", "Cancel"), 117, 24, 50, 14},
};
constexpr DialogTemplate kTemplate{148, QT_TRANSLATE_NOOP("CWebber", "Webber"), "MS Sans Serif", 8, 174, 87, kControls,
    "CWebber"};

}

CWebber::CWebber(QWidget* pParent)
    : CResultDialog(kTemplate, pParent)
{
}
