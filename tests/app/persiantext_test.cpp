// Persian names and dates come back letter for letter: from the page's file, the document, the report and the
// clinic settings, on the printed form and in the exports.
#include "appfixture.h"
#include "hosttool.h"

#include "document/keldoc.h"
#include "exchange/examexport.h"
#include "pages/asehistory.h"
#include "report/audiologyst.h"
#include "report/report.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Texts the 8-bit code page would re-spell, and some it holds as they are.
struct PersianPatient {
    const char* what;
    const char* name;
    const char* family;
    const char* number;
};

const PersianPatient kPatients[] = {
    {"Farsi yeh", "علی", "رضایی", "P-17"},
    {"keheh", "کیان", "کریمی", "P-18"},
    {"Persian digits", "سارا", "احمدی", "۱۴۰۵-۱۲۳"},
    {"ZWNJ", "مهر\u200cانگیز", "میر\u200cحسینی", "P-19"},
    {"mixed Latin and Persian", "Sara", "Karimi رضایی", "P-20 ۲۰"},
    {"held by the code page", "علي", "کرم", "P-21"}, // Arabic yeh, keheh: the 8-bit form, as before
};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString RunTool(const QString& program, const QStringList& args)
{
    return HostTool::Output(program, args);
}

class PersianTextTest : public AppTest {
protected:
    void TypePatient(const PersianPatient& p)
    {
        CCaseHistory page(nullptr, Dir());
        page.LoadState();
        page.m_strName = Utf8(p.name);
        page.m_strFamily = Utf8(p.family);
        page.m_strNumber = Utf8(p.number);
        page.m_strDate = Utf8("۱۴۰۵/۱۰/۱۵");
        ASSERT_TRUE(page.SaveState());
        CReport report(nullptr, Dir());
        report.m_strReport = Utf8("کاهش شنوایی حسی\u200cعصبی در گوش چپ، ") + Utf8(p.family);
        ASSERT_TRUE(report.Save());
        CAudiologist clinic(nullptr, Dir());
        clinic.Load();
        clinic.m_strAudiologist = Utf8("دکتر ") + Utf8(p.family);
        ASSERT_TRUE(clinic.Save());
    }

    void ExpectPatient(const PersianPatient& p)
    {
        CCaseHistory page(nullptr, Dir());
        ASSERT_EQ(page.LoadState(), LoadResult::Loaded);
        EXPECT_EQ(page.m_strName, Utf8(p.name));
        EXPECT_EQ(page.m_strFamily, Utf8(p.family));
        EXPECT_EQ(page.m_strNumber, Utf8(p.number));
        EXPECT_EQ(page.m_strDate, Utf8("۱۴۰۵/۱۰/۱۵"));
        CReport report(nullptr, Dir());
        ASSERT_EQ(report.Load(), LoadResult::Loaded);
        EXPECT_EQ(report.m_strReport, Utf8("کاهش شنوایی حسی\u200cعصبی در گوش چپ، ") + Utf8(p.family));
        CAudiologist clinic(nullptr, Dir());
        clinic.Load();
        EXPECT_EQ(clinic.m_strAudiologist, Utf8("دکتر ") + Utf8(p.family));
    }
};

// The state file, then a saved document opened again after a New: the same letters.
TEST_F(PersianTextTest, TheFilesAndTheDocumentKeepEveryLetter)
{
    for (const PersianPatient& p : kPatients) {
        SCOPED_TRACE(p.what);
        TypePatient(p);
        ExpectPatient(p);
        CKelDoc doc(Dir());
        doc.NewDocument();
        ASSERT_TRUE(doc.SaveDocument(PathOf("/patient.kel"), nullptr));
        doc.NewDocument();
        doc.NewDocument();
        CCaseHistory cleared(nullptr, Dir());
        cleared.LoadState();
        ASSERT_TRUE(cleared.m_strFamily.isEmpty());
        ASSERT_TRUE(doc.OpenDocument(PathOf("/patient.kel"), nullptr));
        ExpectPatient(p);
    }
}

// The printed form (its text and its title) and both exports show the name as typed.
TEST_F(PersianTextTest, ThePrintedFormAndTheExportsShowTheNameAsTyped)
{
    for (const PersianPatient& p : kPatients) {
        SCOPED_TRACE(p.what);
        TypePatient(p);
        CKelDoc doc(Dir());
        doc.NewDocument();
        ASSERT_TRUE(doc.SaveDocument(PathOf("/patient.kel"), nullptr));

        const QString pdf = PathOf("/patient.pdf");
        ASSERT_EQ(Start({"/pt", PathOf("/patient.kel"), pdf}), 0);
        Quit();
        const QString patient = Utf8(p.family) + ' ' + Utf8(p.name);
        const QString info = RunTool("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(patient) + " - ")))
            << info.toStdString();
        // pdftotext gives the letters' joined forms (Arabic presentation forms): compatibility
        // normalisation takes them back to the letters, and keeps a Farsi yeh apart from an Arabic one.
        const QString text = RunTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC);
        // (A ZWNJ is no glyph of its own: the text taken from the page has none.)
        for (const QString& word : Utf8(p.family).remove(QChar(0x200C)).split(' '))
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();

        ExamExport::Options options;
        options.workDir = Dir();
        options.withForm = false;
        QString why;
        ASSERT_TRUE(ExamExport::ExportDocument(PathOf("/patient.kel"), PathOf("/patient.json"), options, why))
            << why.toStdString();
        const QJsonObject bundle = QJsonDocument::fromJson(ReadBytes("/patient.json")).object();
        const QJsonObject resource = bundle["entry"][0]["resource"].toObject();
        ASSERT_EQ(resource["resourceType"].toString(), "Patient");
        EXPECT_EQ(resource["name"][0]["family"].toString(), Utf8(p.family));
        EXPECT_EQ(resource["name"][0]["given"][0].toString(), Utf8(p.name));
        EXPECT_EQ(resource["identifier"][0]["value"].toString(), Utf8(p.number));

        options.format = ExportFormat::Csv;
        ASSERT_TRUE(ExamExport::ExportDocument(PathOf("/patient.kel"), PathOf("/patient.csv"), options, why))
            << why.toStdString();
        const QString csv = QString::fromUtf8(ReadBytes("/patient.csv"));
        EXPECT_TRUE(csv.contains(Utf8(p.number) + ',' + Utf8(p.name) + ',' + Utf8(p.family))
                    || csv.contains(Utf8(p.number) + ",\"" + Utf8(p.name)))
            << csv.left(400).toStdString();
    }
}

}
