// Every dialog and page of the program: the keys of each dialog, texts shown whole, and what a screen reader reads.
#include "appfixture.h"
#include "dialogchecks.h"

#include "app/aboutdlg.h"
#include "app/instrumentdlg.h"
#include "app/kelview.h"
#include "pages/abcme.h"
#include "pages/bing.h"
#include "pages/page.h"
#include "pages/primarttest.h"
#include "pages/webber.h"
#include "platform/dialogtemplate.h"
#include "platform/tabctrl.h"
#include "report/audiologyst.h"
#include "report/cliniclogodlg.h"
#include "report/picturesize.h"

#include <QAccessible>
#include <QDialog>
#include <QSettings>
#include <QTabBar>

namespace {

using DialogsTest = AppTest;

// The settings dialogs are run from their templates by one function; the keys are the builder's.
std::unique_ptr<QDialog> FromTemplate(const DialogTemplate& tpl)
{
    auto dialog = std::make_unique<QDialog>();
    BuildDialog(dialog.get(), tpl);
    return dialog;
}

TEST_F(DialogsTest, EveryDialogTakesItsKeysShowsItsTextsWholeAndIsReadable)
{
    QSettings settings(PathOf("/dialogs.ini"), QSettings::IniFormat);
    const auto connect = [](const QString&) { return LinkConnection{true, QStringLiteral("Connected.")}; };
    const std::pair<const char*, DialogMaker> dialogs[] = {
        {"Result", [] { return std::unique_ptr<QDialog>(new CBing); }},
        {"Primary Test", [] { return std::unique_ptr<QDialog>(new CAbcme); }},
        {"Webber", [] { return std::unique_ptr<QDialog>(new CWebber); }},
        {"Clinic", [] { return FromTemplate(CAudiologist::Template()); }},
        {"Picture Size Selection", [] { return FromTemplate(CPictureSize::Template()); }},
        {"About", [] { return std::unique_ptr<QDialog>(new CAboutDlg); }},
        {"Instrument", [&] { return std::unique_ptr<QDialog>(new CInstrumentDlg(settings, connect)); }},
        {"Clinic Logo", [this] { return std::unique_ptr<QDialog>(new CClinicLogoDlg(nullptr, Dir())); }},
    };
    for (const auto& [caption, make] : dialogs) {
        SCOPED_TRACE(caption);
        CheckDialog(make);
    }
}

TEST_F(DialogsTest, EveryPageShowsItsTextsWholeAndNamesItsControlsForAScreenReader)
{
    {
        CPrimaryTest forks(nullptr, Dir());
        forks.m_strRinneRight[0] = QStringLiteral("Positive");
        ASSERT_TRUE(forks.SaveState());
    }
    Start();
    for (int tab = 0; tab < View().Tab().GetItemCount(); ++tab) {
        SCOPED_TRACE(View().Tab().GetItemText(tab).toStdString());
        View().Tab().Bar()->setCurrentIndex(tab);
        QWidget* page = View().ShownPage()->GetWindow();
        if (tab == 0)
            SetComboText(page, 1076, QStringLiteral("Female")); // a filled combo box is still "Sex"
        CheckTextsFit(page);
        CheckAccessible(page);
        if (tab == 2) {
            QAccessibleInterface* result = QAccessible::queryAccessibleInterface(FindControl(page, 1096));
            EXPECT_EQ(result->text(QAccessible::Name), "Rinne right 128 Hz result");
            EXPECT_EQ(result->text(QAccessible::Value), "Positive");
        }
    }
}

}
