// The report's dialogs and print notes in the interface's language; the values they keep and the document's title as written.
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "report/audiologyst.h"
#include "report/cliniclogodlg.h"
#include "report/formprinter.h"
#include "report/picturesize.h"
#include "workdirfixture.h"

#include "markingtranslator.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

namespace {

// Expected texts pass through the same marking as the translator's, so a caption that was never
// translated differs from its marked form.
const auto M = &MarkingTranslator::Mark;

using ReportTranslation = WorkDirTest;

TEST_F(ReportTranslation, SettingsDialogsSpeakTheInterfaceLanguageAndShowTheStoredValuesAsTheyAre)
{
    MarkingTranslator translator;
    // The steps are used up in the order the dialogs open: the first drives Clinic, the second
    // Picture Size.
    ModalScript driver;
    driver.Then([](QDialog& dialog) {
        ExpectInInterfaceLanguage(&dialog);
        // The clinic's name is a stored value, not a text of the interface, so it is expected
        // without the mark.
        EXPECT_EQ(GetDlgItemText(&dialog, CAudiologist::IDC_CLINIC), "Kel Audiology");
        dialog.reject();
    });
    driver.Then([](QDialog& dialog) {
        ExpectInInterfaceLanguage(&dialog);
        qobject_cast<QLineEdit*>(FindControl(&dialog, CPictureSize::IDC_PICTURE_SIZE))->setText("abc");
        // OK on "abc" brings the refusal and leaves the dialog open, so the step still has to
        // reject it.
        qobject_cast<QAbstractButton*>(FindControl(&dialog, 1))->click();
        dialog.reject();
    });
    MessageCapture messages;
    CAudiologist(nullptr, Dir()).DoModal();
    CPictureSize(nullptr, Dir()).DoModal();
    EXPECT_EQ(driver.Captions(), QStringList({M("Clinic"), M("Picture Size Selection")}));
    EXPECT_EQ(messages.Texts(), QStringList{M("Please enter a number.")});
}

TEST_F(ReportTranslation, TheClinicLogoDialogAndItsRefusalsSpeakTheInterfaceLanguage)
{
    MarkingTranslator translator;
    WriteBytes("/notes.txt", "not a picture");
    CClinicLogoDlg dialog(nullptr, Dir());
    EXPECT_EQ(dialog.windowTitle(), M("Clinic Logo"));
    ExpectInInterfaceLanguage(&dialog);
    EXPECT_EQ(GetDlgItemText(&dialog, CClinicLogoDlg::IDC_STATE), M("No logo: the forms print without one."));

    MessageCapture messages;
    EXPECT_FALSE(dialog.Choose(PathOf("/notes.txt")));
    // Two texts are translated here: the sentence, and the reason put in at %2. The file is named
    // without its folder.
    EXPECT_EQ(messages.Texts(),
              QStringList{
                  M("Kel cannot use \"%1\" as the logo: %2.").arg("notes.txt", M("it is not a picture Kel can read"))});
}

TEST_F(ReportTranslation, ThePrintNoteSpeaksTheInterfaceLanguageAndTheDocumentTitleStaysEnglish)
{
    MarkingTranslator translator;
    PrintedPage page;
    // bDefaultForm brings the note's first sentence and a scale below 1 the second; 0.875 is 87.5
    // percent and is shown cut to 87, not rounded up to 88.
    page.form = PrintForm::EvaluationLarge;
    page.bDefaultForm = true;
    page.dScale = 0.875;
    EXPECT_EQ(
        FormPrinter::Note(page),
        M("No form is chosen under Option > Print: the form \"%1\" is printed.").arg(M("Hearing Evaluation, Large"))
            + ' ' + M("The form is printed at %1% of its size to fit the printable area.").arg("87"));
    // The title names the PDF file and goes into it.
    EXPECT_EQ(FormPrinter::DocumentTitle(Dir(), "Untitled"), "Untitled - Hearing Evaluation, Large");
}

}
