// The Clinic and Picture Size dialogs as the user drives them: fields, focus, tab order, OK, Cancel, refusals.
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "workdirfixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLineEdit>

#include <vector>

namespace {

// These numbers serve twice: as the ids of the two buttons and as the results of DoModal.
constexpr int kOk = 1;
constexpr int kCancel = 2;

void Press(QDialog& dialog, int id)
{
    qobject_cast<QAbstractButton*>(FindControl(&dialog, id))->click();
}

// Replaces the field's whole content in one go, without key events; Press then acts on that text.
void Type(QDialog& dialog, int id, const QString& text)
{
    qobject_cast<QLineEdit*>(FindControl(&dialog, id))->setText(text);
}

// The resource ids of the dialog's controls in tab order, from the first focus on.
std::vector<int> TabOrder(QDialog& dialog)
{
    std::vector<int> ids;
    // The walk starts at the widget that has the focus, so the first id also tells where the user
    // begins. The dialog must already have a focus widget.
    QWidget* first = dialog.focusWidget();
    QWidget* w = first;
    do {
        // The focus chain also holds widgets that Tab passes over, such as labels; only those that
        // take Tab focus count.
        if (w->focusPolicy() & Qt::TabFocus)
            ids.push_back(w->objectName().toInt());
        // The chain is a ring, so coming back to the first widget ends the walk.
        w = w->nextInFocusChain();
    } while (w && w != first);
    return ids;
}

class SettingsDialogs : public WorkDirTest { };

// No file exists yet, so the fields show the defaults. The file's order differs from the order
// read here: audiologist, clinic, telephone.
TEST_F(SettingsDialogs, ClinicShowsTheDefaultsAndOkWritesThemInFileOrder)
{
    QStringList shown;
    std::vector<int> order;
    ModalScript driver([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Clinic");
        for (int id : {CAudiologist::IDC_CLINIC, CAudiologist::IDC_TEL, CAudiologist::IDC_AUDIOLOGIST})
            shown << GetDlgItemText(&dialog, id);
        order = TabOrder(dialog);
        Press(dialog, kOk);
    });
    CAudiologist dlg(nullptr, Dir());
    EXPECT_EQ(dlg.DoModal(), kOk);
    EXPECT_EQ(shown, QStringList({"Kel Audiology", "021", "Dr."}));
    EXPECT_EQ(order, (std::vector<int>{1034, 1033, 1032, kOk, kCancel}));
    // Each string follows a byte with its length: 0x0d is 13, the letters and blank of "Kel
    // Audiology". The literals are split because a hex escape takes in every hex digit after it:
    // "\x03" joined to "021" would be read as one number.
    EXPECT_EQ(ReadBytes("/audiologyst.tmp"),
              QByteArray("\x03"
                         "Dr."
                         "\x0d"
                         "Kel Audiology"
                         "\x03"
                         "021"));
}

TEST_F(SettingsDialogs, ClinicOkStoresWhatWasTyped)
{
    ModalScript driver([](QDialog& dialog) {
        Type(dialog, CAudiologist::IDC_CLINIC, "Sina Hearing");
        Type(dialog, CAudiologist::IDC_TEL, "021 2284 1190");
        Type(dialog, CAudiologist::IDC_AUDIOLOGIST, "Dr. Rahimi");
        Press(dialog, kOk);
    });
    CAudiologist(nullptr, Dir()).DoModal();
    // A second object loads the values, so they can only have come from the file.
    CAudiologist clinic(nullptr, Dir());
    ASSERT_EQ(clinic.Load(), LoadResult::Loaded);
    EXPECT_EQ(clinic.m_strAudiologist, "Dr. Rahimi");
    EXPECT_EQ(clinic.m_strClinic, "Sina Hearing");
    EXPECT_EQ(clinic.m_strTel, "021 2284 1190");
}

TEST_F(SettingsDialogs, PictureSizeStartsOnOkAndShowsTheFactorShortly)
{
    QString shown;
    std::vector<int> order;
    ModalScript driver([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Picture Size Selection");
        shown = GetDlgItemText(&dialog, CPictureSize::IDC_PICTURE_SIZE);
        order = TabOrder(dialog);
    });
    // The step presses nothing, and a dialog left open by its step ends as Cancel.
    EXPECT_EQ(CPictureSize(nullptr, Dir()).DoModal(), kCancel);
    EXPECT_EQ(shown, "0.75");
    EXPECT_EQ(order, (std::vector<int>{kOk, kCancel, 1075}));
}

TEST_F(SettingsDialogs, PictureSizeTakesAnyNumberUpToAThousandAndRefusesOtherTexts)
{
    struct Case {
        const char* typed;
        const char* bytes; // the file afterwards; null: refused, nothing written
    };
    // The bytes are a 32-bit float, low byte first: 2.5 is 0x40200000, hence 00 00 20 40. Blanks
    // around a number are accepted, letters after it are not. The limit holds for the size without
    // the sign and includes the bound: -1000 passes, 1000.5 does not.
    const Case cases[] = {
        {"2.5", "00 00 20 40"},   {" 3 ", "00 00 40 40"}, {"0", "00 00 00 00"}, {"-1.5", "00 00 c0 bf"},
        {"abc", nullptr},         {"", nullptr},          {"2.5x", nullptr},    {"nan", nullptr},
        {"inf", nullptr},         {"-inf", nullptr},      {"1e30", nullptr},    {"1000.5", nullptr},
        {"-1000", "00 00 7a c4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A file left by the row before would make a refused row look as if it had written one.
        QFile::remove(PathOf("/picturesize.tmp"));
        MessageCapture messages;
        bool stillOpen = false;
        ModalScript driver([&](QDialog& dialog) {
            Type(dialog, CPictureSize::IDC_PICTURE_SIZE, c.typed);
            Press(dialog, kOk);
            // Noted inside the step, since after DoModal the dialog is closed either way; it shows
            // that the refused OK did not close it.
            stillOpen = dialog.isVisible();
        });
        const int result = CPictureSize(nullptr, Dir()).DoModal();
        if (c.bytes) {
            EXPECT_EQ(result, kOk);
            EXPECT_EQ(ReadBytes("/picturesize.tmp").toHex(' '), QByteArray(c.bytes));
            EXPECT_TRUE(messages.Texts().isEmpty());
        } else {
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(result, kCancel);
            EXPECT_FALSE(QFile::exists(PathOf("/picturesize.tmp")));
            EXPECT_EQ(messages.Texts(), QStringList({"Please enter a number."}));
        }
    }
}

TEST_F(SettingsDialogs, CancelAndTheCloseBoxLeaveTheFilesAsTheyWere)
{
    WriteBytes("/audiologyst.tmp",
               QByteArray("\x01"
                          "A"
                          "\x01"
                          "B"
                          "\x01"
                          "C"));
    WriteBytes("/picturesize.tmp", Hex("00 00 80 3f"));
    for (bool closeBox : {false, true}) {
        ModalScript driver([closeBox](QDialog& dialog) {
            // Every field is changed first, so an unwanted save would show in the bytes compared
            // at the end.
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                edit->setText("9");
            if (closeBox)
                dialog.close();
            else
                Press(dialog, kCancel);
        });
        EXPECT_EQ(CAudiologist(nullptr, Dir()).DoModal(), kCancel);
        EXPECT_EQ(CPictureSize(nullptr, Dir()).DoModal(), kCancel);
        // One script serves both dialogs of a round, hence two runs.
        EXPECT_EQ(driver.Runs(), 2);
    }
    EXPECT_EQ(ReadBytes("/audiologyst.tmp"),
              QByteArray("\x01"
                         "A"
                         "\x01"
                         "B"
                         "\x01"
                         "C"));
    EXPECT_EQ(ReadBytes("/picturesize.tmp"), Hex("00 00 80 3f"));
}

// A file that cannot be written must not cost the user what was typed.
TEST_F(SettingsDialogs, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // Opening a folder for writing fails whatever rights the tests run with, so the failure is
    // certain.
    ASSERT_TRUE(QDir(Dir()).mkdir("audiologyst.tmp")); // a folder in the file's place
    ASSERT_TRUE(QDir(Dir()).mkdir("picturesize.tmp"));
    MessageCapture messages;
    ModalScript driver([this](QDialog& dialog) {
        // The same step runs for both dialogs; only Clinic has the IDC_CLINIC field, so finding it
        // tells which one is open.
        const int edit =
            FindControl(&dialog, CAudiologist::IDC_CLINIC) ? CAudiologist::IDC_CLINIC : CPictureSize::IDC_PICTURE_SIZE;
        Type(dialog, edit, "4");
        Press(dialog, kOk);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(GetDlgItemText(&dialog, edit), "4");
        // The user frees the place and tries again.
        QDir(Dir()).rmdir(edit == CAudiologist::IDC_CLINIC ? "audiologyst.tmp" : "picturesize.tmp");
        // With the folder gone the same OK succeeds and closes the dialog, without the text being
        // typed again.
        Press(dialog, kOk);
    });
    EXPECT_EQ(CAudiologist(nullptr, Dir()).DoModal(), kOk);
    EXPECT_EQ(CPictureSize(nullptr, Dir()).DoModal(), kOk);
    // One message for each dialog, from its first OK; the second try adds none.
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList({"Fail writing on drive C:", "Fail writing on drive C:"}));
    EXPECT_EQ(ReadBytes("/picturesize.tmp"), Hex("00 00 80 40"));
    CAudiologist clinic(nullptr, Dir());
    clinic.Load();
    EXPECT_EQ(clinic.m_strClinic, "4");
}

// No script is set up here, so nothing in the test answers the dialog.
TEST_F(SettingsDialogs, AnAutomatedRunClosesThemWithoutWaiting)
{
    // The tests run with KEL_MESSAGES=stderr, as automated runs do.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(CAudiologist(nullptr, Dir()).DoModal(), kCancel);
    // The whole of stderr is compared: one line with the dialog's caption and the answer given for
    // the user, and nothing else.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kel: Clinic: Cancel\n");
    EXPECT_FALSE(QFile::exists(PathOf("/audiologyst.tmp")));
}

}
