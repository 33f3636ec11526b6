// View > Clinical Summary and File > Export in the running program, with the simulated instrument's examination.
#include "appfixture.h"

#include "app/clinicaldock.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>

namespace {

using ClinicalSummaryTest = AppTest;

// The cells right, left and both ears of the row whose label (its lines joined) begins with the text.
QStringList RowOf(const CClinicalDock& dock, const QString& label)
{
    // The first matching row from the top wins, so a label must run far enough to tell rows apart:
    // "500/1000/2000 Hz" doesn't match the row "500/1000/2000/4000 Hz", because a space stands
    // where that row has a slash.
    const QTableWidget* table = dock.Figures();
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->text().replace(u'\n', u' ').startsWith(label))
            return {table->item(r, 1)->text(), table->item(r, 2)->text(), table->item(r, 3)->text()};
    }
    // An unknown label gives an empty list, which differs from three expected cells, so a missing
    // row fails the comparison.
    return {};
}

// The simulated instrument's examination, figured by hand from its thresholds
// (right: air 15, 15, 30, 45, 55 dB at 500 ... 4000 Hz, bone 10, 10, 25;
// left: air 50, 55, 65, 75, 85, bone 30, 35, 50 and no response at 70).
TEST_F(ClinicalSummaryTest, ThePanelShowsTheReadingsFiguresAndNeverWritesAFile)
{
    Start();
    CClinicalDock& dock = *Frame().ClinicalDock();
    EXPECT_TRUE(dock.isHidden());
    EXPECT_TRUE(Frame().OnCommand(ID_VIEW_CLINICAL_SUMMARY));
    EXPECT_FALSE(dock.isHidden());
    EXPECT_TRUE(Frame().MenuItem(ID_VIEW_CLINICAL_SUMMARY)->isChecked());
    EXPECT_EQ(RowOf(dock, "WHO 2021 grade"), QStringList({"none", "none", ""}));

    View().OnConnectAndRead();
    const StateFiles read = ReadStateFiles(Dir());
    EXPECT_EQ(RowOf(dock, "Pure-tone average, dB HL 500/1000/2000 Hz"), QStringList({"20", "56.67", "20"}));
    EXPECT_EQ(RowOf(dock, "Pure-tone average, dB HL 500/1000/2000/4000 Hz"), QStringList({"28.75", "63.75", "28.75"}));
    EXPECT_EQ(RowOf(dock, "Pure-tone average, dB HL 500/1000/2000/3000 Hz"), QStringList({"26.25", "61.25", "26.25"}));
    EXPECT_EQ(RowOf(dock, "High-frequency average, dB HL 2000/3000/4000 Hz"), QStringList({"43.33", "75", "43.33"}));
    EXPECT_EQ(RowOf(dock, "WHO 2021 grade"), QStringList({"Mild", "Moderately severe", "Mild"}));
    EXPECT_EQ(RowOf(dock, "Hearing handicap"),
              QStringList({"1.88", "54.38", "10.63\n(5 \u00D7 better ear + worse ear) / 6"}));
    // The averages and the grade of both ears are the better ear's, each on its own; the handicap weighs the two.
    EXPECT_EQ(dock.Figures()->horizontalHeaderItem(3)->text(), "Both ears\nbetter ear per figure");
    EXPECT_EQ(RowOf(dock, "Type of loss"), QStringList({"Sensorineural", "Mixed", ""}));
    EXPECT_EQ(RowOf(dock, "Air-bone gap, dB 4000 Hz"), QStringList({"5", "\u2264 15", ""}));
    const QString notes = dock.Notes()->toPlainText();
    EXPECT_TRUE(notes.contains("Left out, right ear, symbol U at 500 Hz 100 dB, 1000 Hz 100 dB, 2000 Hz 105 dB, "
                               "4000 Hz 110 dB: the third series"))
        << notes.toStdString();
    EXPECT_TRUE(
        notes.contains("an air conduction threshold of 20 dB HL or more and an air-bone gap of 15 dB or more is a "
                       "conductive component"))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains("Left ear, type of loss: Mixed, from the air-bone gaps at 500/1000/2000 Hz"))
        << notes.toStdString();

    // What a screen reader finds.
    EXPECT_EQ(dock.accessibleName(), "Clinical Summary");
    EXPECT_EQ(dock.Figures()->accessibleName(), "Clinical summary figures");
    EXPECT_EQ(dock.Notes()->accessibleName(), "Clinical summary notes");

    dock.hide();
    dock.show();
    EXPECT_EQ(ReadStateFiles(Dir()), read);

    MessageCapture capture; // "Save changes to Untitled?": No
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    EXPECT_EQ(RowOf(dock, "WHO 2021 grade"), QStringList({"none", "none", ""}));
    EXPECT_TRUE(Frame().OnCommand(ID_VIEW_CLINICAL_SUMMARY));
    EXPECT_TRUE(dock.isHidden());
}

TEST_F(ClinicalSummaryTest, FileExportWritesWhatThePagesShow)
{
    Start();
    View().OnConnectAndRead();
    struct Export {
        int id;
        const char* file;
        const char* holds;
    };
    const Export exports[] = {
        {ID_FILE_EXPORT_CSV, "/exam.csv", "Untitled,,,,,right,WHO 2021 grade,,,,,Mild,"},
        {ID_FILE_EXPORT_FHIR, "/exam.json", "\"contentType\": \"application/pdf\""},
    };
    for (const Export& e : exports) {
        SCOPED_TRACE(e.file);
        ModalScript script;
        QString proposed;
        script.Then([&](QDialog& dialog) {
            proposed = static_cast<QFileDialog&>(dialog).selectedFiles().value(0);
            // Typed into the dialog's file name box, as the user would.
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(PathOf(e.file));
            dialog.accept();
        });
        EXPECT_TRUE(Frame().OnCommand(e.id));
        EXPECT_TRUE(proposed.endsWith(QString("/Untitled") + QString(e.file).section('.', 1).prepend('.')));
        EXPECT_TRUE(ReadBytes(e.file).contains(e.holds));
        EXPECT_EQ(Frame().StatusBar()->currentMessage(), "Exported to " + QDir::toNativeSeparators(PathOf(e.file)));
    }
}

}
