/*
 * Describes a dialog of three radio buttons, OK and Cancel in constant tables, which the
 * constructor hands to CResultDialog.
 */
#include "pages/abcme.h"

#include "platform/dialogtemplate.h"

namespace {

// Group on the first radio button alone makes the three one set, of which one can be chosen.
constexpr DialogControl kControls[] = {
    {Ctl::Radio, 1050, QT_TRANSLATE_NOOP("CAbcme", "Prolix"), 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, QT_TRANSLATE_NOOP("CAbcme", "Brife"), 14, 28, 80, 10},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CAbcme", "Equal"), 14, 44, 80, 10},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CAbcme", "OK"), 117, 7, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CAbcme", "Cancel"), 117, 24, 50, 14},
};
constexpr DialogTemplate kTemplate{132, QT_TRANSLATE_NOOP("CAbcme", "Primary Test"), "MS Sans Serif", 8, 174, 74,
    kControls, "CAbcme"};

}

CAbcme::CAbcme(QWidget* pParent)
    : CResultDialog(kTemplate, pParent)
{
}
