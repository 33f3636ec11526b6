/*
 * Builds a table that pairs captions with makers; no dialog exists until its maker is called, and
 * each call gives a new one owned by the caller. Makers construct a dialog class directly, fill a
 * plain QDialog from a template, or go through WithLink for windows that need a hospital link.
 * Several makers hold the settings by reference, so the QSettings must outlive the returned list,
 * while the folder path is copied into them.
 */
#include "everydialog.h"

#include "app/aboutdlg.h"
#include "app/hospitallink.h"
#include "app/hospitallinkdlg.h"
#include "app/instrumentdlg.h"
#include "app/outboxdlg.h"
#include "app/worklistdlg.h"
#include "link/linkhandle.h"
#include "pages/abcme.h"
#include "pages/bing.h"
#include "pages/webber.h"
#include "platform/dialogtemplate.h"
#include "report/audiologyst.h"
#include "report/cliniclogodlg.h"
#include "report/picturesize.h"

#include <QDialog>
#include <QSettings>

namespace {

// The settings dialogs are run from their templates by one function; the keys are the builder's.
std::unique_ptr<QDialog> FromTemplate(const DialogTemplate& tpl)
{
    // A plain QDialog: CAudiologist and CPictureSize give only their templates here, and no object
    // of either class is made.
    auto dialog = std::make_unique<QDialog>();
    BuildDialog(dialog.get(), tpl);
    return dialog;
}

// The hospital link's windows, each with a link of its own kept in the folder and ended with the window.
template <class Dialog, class... Args>
std::unique_ptr<QDialog> WithLink(QSettings& settings, const QString& strWorkDir, Args... args)
{
    RegisterConfig off;
    off.engine = RegisterConfig::Engine::Off;
    auto* link = new CHospitalLink(settings, strWorkDir + QStringLiteral("/hospital-data"), strWorkDir, off);
    auto dialog = std::make_unique<Dialog>(nullptr, *link, args...);
    // The dialog takes ownership only now, since it needs the link to be constructed. Qt deletes
    // children in the base destructor, so the link is still alive while the Dialog class's own
    // destructor runs.
    link->setParent(dialog.get());
    return dialog;
}

}

std::vector<NamedDialog> EveryDialog(QSettings& settings, const QString& strWorkDir)
{
    const auto connect = [](const QString&) { return LinkConnection{true, QStringLiteral("Connected.")}; };
    // The dialogs outlive this call; no instrument is behind the link.
    static LinkHandle link;
    // Captions are not unique keys: "Hospital Link" names both the settings dialog and the outbox.
    // The static link needs no capture, and all Instrument dialogs share it.
    return {
        {"Result", [] { return std::unique_ptr<QDialog>(new CBing); }},
        {"Primary Test", [] { return std::unique_ptr<QDialog>(new CAbcme); }},
        {"Webber", [] { return std::unique_ptr<QDialog>(new CWebber); }},
        {"Clinic", [] { return FromTemplate(CAudiologist::Template()); }},
        {"Picture Size Selection", [] { return FromTemplate(CPictureSize::Template()); }},
        {"About", [] { return std::unique_ptr<QDialog>(new CAboutDlg); }},
        {"Instrument",
         [&settings, connect] { return std::unique_ptr<QDialog>(new CInstrumentDlg(settings, link, connect)); }},
        {"Clinic Logo", [strWorkDir] { return std::unique_ptr<QDialog>(new CClinicLogoDlg(nullptr, strWorkDir)); }},
        {"Hospital Link",
         [&settings] {
             // Read when the maker runs, so the dialog shows the settings as they are then, not as
             // they were when the list was built.
             return std::unique_ptr<QDialog>(new CHospitalLinkDlg(nullptr, Hl7::ReadLinkSettings(settings), false));
         }},
        {"Hospital Link", [&settings, strWorkDir] { return WithLink<COutboxDlg>(settings, strWorkDir); }},
        {"Worklist",
         [&settings, strWorkDir] {
             // The start callback answers false for every order.
             return WithLink<CWorklistDlg>(settings, strWorkDir,
                                           CWorklistDlg::Start([](const Hl7::WorklistOrder&) { return false; }));
         }},
    };
}
