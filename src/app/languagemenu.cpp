/*
 * Turns a language command's id into a language, stores it in the application's settings and
 * compares later queries with what is stored, leaving the open windows as they are.
 */
#include "app/languagemenu.h"

#include "app/kel.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "platform/interfacelanguage.h"
#include "platform/messagebox.h"

#include <QCoreApplication>

namespace {

using InterfaceLanguage::Language;

Language LanguageOf(int id)
{
    // Any id but the Persian one counts as English, so another language's command needs its own
    // case here.
    return id == ID_VIEW_LANGUAGE_PERSIAN ? Language::Persian : Language::English;
}

Language Running()
{
    return InterfaceLanguage::IsPersian() ? Language::Persian : Language::English;
}

}

namespace LanguageMenu {

void Choose(CMainFrame& frame, int id)
{
    const Language language = LanguageOf(id);
    InterfaceLanguage::Remember(frame.App().Settings(), language);
    // Written out before the message is shown, not left to a later automatic save.
    frame.App().Settings().sync();
    // The windows are made in one language: the other one comes with the next start.
    if (language != Running())
        ShowMessageBox(QCoreApplication::translate(
                           "LanguageMenu", "Kel will show its windows in the language you chose from its next start."),
                       Mb::Ok | Mb::IconInformation, &frame);
}

bool Chosen(const CMainFrame& frame, int id)
{
    // Compares with the stored choice, not Running(): after Persian is chosen in an English
    // session, the Persian id already gives true.
    return InterfaceLanguage::Chosen(frame.App().Settings()) == LanguageOf(id);
}

}
