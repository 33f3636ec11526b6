// The exports of one examination and of a folder: CSV against its golden file, the FHIR bundle against the FHIR R4 schema and the code tables.
#include "exchange/examexport.h"
#include "workdirfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

QString DataFile(const char* name)
{
    return QStringLiteral(KEL_CLINICAL_TEST_DATA "/") + QLatin1String(name);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- The codes every LOINC and SNOMED CT coding of the bundle must come from,
// written out from the published tables, not from the exporter's.
struct LoincUse {
    int hz; // 0: no frequency
    int ear; // 0 right, 1 left, -1 either
};
const std::map<QString, LoincUse> kLoinc = {
    {"91374-9", {250, 0}},  {"91375-6", {250, 1}},  {"89025-1", {500, 0}},  {"89024-4", {500, 1}},
    {"91378-0", {750, 0}},  {"91379-8", {750, 1}},  {"89017-8", {1000, 0}}, {"89016-0", {1000, 1}},
    {"91372-3", {1500, 0}}, {"91373-1", {1500, 1}}, {"89019-4", {2000, 0}}, {"89018-6", {2000, 1}},
    {"89021-0", {3000, 0}}, {"89020-2", {3000, 1}}, {"89023-6", {4000, 0}}, {"89022-8", {4000, 1}},
    {"91376-4", {5000, 0}}, {"91377-2", {5000, 1}}, {"89027-7", {6000, 0}}, {"89026-9", {6000, 1}},
    {"89029-3", {8000, 0}}, {"89028-5", {8000, 1}}, {"89015-2", {0, -1}},
    {"98426-0", {0, 0}},    {"98421-1", {0, 1}},    {"98427-8", {0, 0}},    {"98422-9", {0, 1}},
};
const std::map<QString, int> kEarSites = {{"25577004", 0}, {"89644007", 1}};
constexpr char kLoincSystem[] = "http://loinc.org";
constexpr char kSnomedSystem[] = "http://snomed.info/sct";

QString Code(const QJsonObject& codeable, const char* system)
{
    for (const QJsonValue& coding : codeable.value("coding").toArray()) {
        if (coding.toObject().value("system").toString() == QLatin1String(system))
            return coding.toObject().value("code").toString();
    }
    return QString();
}

// What is wrong with the bundle's codes: a code outside the tables, a
// threshold coded for the other ear or another frequency than it states.
QStringList CodeProblems(const QByteArray& json)
{
    QStringList problems;
    const QJsonArray entries = QJsonDocument::fromJson(json).object().value("entry").toArray();
    int thresholds = 0;
    for (const QJsonValue& entry : entries) {
        const QJsonObject resource = entry.toObject().value("resource").toObject();
        const QJsonObject code = resource.value("code").toObject();
        const QString loinc = Code(code, kLoincSystem);
        if (loinc.isEmpty())
            continue;
        const auto use = kLoinc.find(loinc);
        if (use == kLoinc.end()) {
            problems << "unknown LOINC " + loinc;
            continue;
        }
        const QString site = Code(resource.value("bodySite").toObject(), kSnomedSystem);
        if (resource.contains("bodySite") && !kEarSites.count(site))
            problems << "unknown SNOMED CT " + site;
        else if (use->second.ear >= 0 && (!kEarSites.count(site) || kEarSites.at(site) != use->second.ear))
            problems << loinc + " on the wrong ear";
        if (use->second.hz > 0) {
            ++thresholds;
            const QRegularExpressionMatch hz = QRegularExpression("(\\d+) Hz").match(code.value("text").toString());
            if (hz.captured(1).toInt() != use->second.hz)
                problems << loinc + " for " + code.value("text").toString();
        }
    }
    if (thresholds == 0)
        problems << "no threshold coded";
    return problems;
}

class ExportTest : public WorkDirTest {
protected:
    static void SetUpTestSuite()
    {
        // The validator goes into the build once; a machine with npm must be able to install it.
        QProcess install;
        install.start(QStringLiteral(KEL_FHIR_VALIDATOR_SCRIPT), {QStringLiteral(KEL_FHIR_VALIDATOR_DIR)});
        const bool done = install.waitForFinished(300000) && install.exitStatus() == QProcess::NormalExit;
        s_installError = done && install.exitCode() == 0
            ? QString()
            : "the FHIR validator could not be installed: " + QString::fromLocal8Bit(install.readAllStandardError());
    }

    // Empty when the file conforms to the FHIR R4 schema; else the validator's errors.
    static QString SchemaErrors(const QString& path)
    {
        QProcess node;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NODE_PATH", QStringLiteral(KEL_FHIR_VALIDATOR_DIR "/node_modules"));
        node.setProcessEnvironment(env);
        node.start("node", {QStringLiteral(KEL_FHIR_VALIDATE_JS), path});
        if (!node.waitForFinished(120000) || node.exitStatus() != QProcess::NormalExit)
            return "node did not run: " + node.errorString();
        if (node.exitCode() == 0)
            return QString();
        return QString::fromUtf8(node.readAllStandardOutput() + node.readAllStandardError());
    }

    ExamExport::Options Options(ExportFormat format) const
    {
        ExamExport::Options options;
        options.format = format;
        options.workDir = Dir();
        return options;
    }

    QByteArray Export(const QString& document, ExportFormat format, bool withForm = true)
    {
        ExamExport::Options options = Options(format);
        options.withForm = withForm;
        QString why;
        const QString out = PathOf("/out" + ExamExport::Extension(format));
        EXPECT_TRUE(ExamExport::ExportDocument(document, out, options, why)) << why.toStdString();
        return ReadBytes("/out" + ExamExport::Extension(format));
    }

    static QString s_installError;
};

QString ExportTest::s_installError;

// audiogram.csv was written by this export and checked line by line against
// a hand calculation from tests/clinical/data/make_audiogram_kel.py: right
// ear 26.67, 36.25 (moderate), 31.25 (handicap 9.38 %), 48.33 dB,
// sensorineural; left 40, 41.25 (moderate), 40 (22.5 %), 40 dB, conductive;
// both ears moderate, 11.56 %.
TEST_F(ExportTest, TheCsvOfTheGoldenExaminationIsTheGoldenFile)
{
    EXPECT_EQ(QString::fromUtf8(Export(DataFile("audiogram.kel"), ExportFormat::Csv)),
              QString::fromUtf8(FileBytes(DataFile("audiogram.csv"))));
}

TEST_F(ExportTest, TheFhirBundleConformsAndCodesEveryObservationFromTheTables)
{
    ASSERT_TRUE(s_installError.isEmpty()) << s_installError.toStdString();
    const QByteArray bundle = Export(DataFile("audiogram.kel"), ExportFormat::Fhir);
    EXPECT_EQ(SchemaErrors(PathOf("/out.json")), QString());
    EXPECT_EQ(CodeProblems(bundle), QStringList());

    const QJsonObject report = QJsonDocument::fromJson(bundle)["entry"][1]["resource"].toObject();
    EXPECT_EQ(report.value("resourceType").toString(), "DiagnosticReport");
    const QJsonObject form = report.value("presentedForm")[0].toObject();
    EXPECT_EQ(form.value("contentType").toString(), "application/pdf");
    EXPECT_TRUE(QByteArray::fromBase64(form.value("data").toString().toLatin1()).startsWith("%PDF-"));

    // A broken bundle fails both checks: a status FHIR does not know, a left-ear code on the right ear.
    QByteArray broken = bundle;
    broken.replace("\"status\": \"final\"", "\"status\": \"done\"");
    const QByteArray rightAt500 = "\"code\": \"89025-1\"";
    broken.replace(broken.indexOf(rightAt500), rightAt500.size(), "\"code\": \"89024-4\"");
    WriteBytes("/broken.json", broken);
    EXPECT_NE(SchemaErrors(PathOf("/broken.json")), QString());
    EXPECT_EQ(CodeProblems(broken), QStringList({"89024-4 on the wrong ear"}));
}

TEST_F(ExportTest, TheSameExaminationGivesTheSameBundle)
{
    const QByteArray first = Export(DataFile("audiogram.kel"), ExportFormat::Fhir);
    EXPECT_EQ(Export(DataFile("audiogram.kel"), ExportFormat::Fhir), first);
    // Another examination: other ids throughout.
    const QByteArray other = Export(QStringLiteral(KEL_APP_TEST_DATA "/golden.kel"), ExportFormat::Fhir, false);
    const QString id = QJsonDocument::fromJson(first)["entry"][0]["resource"]["id"].toString();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_FALSE(other.contains(id.toLatin1()));
}

// The program itself, as a clinic's IT would run it.
struct KelRun {
    int exitCode;
    QString err;
};

KelRun RunKel(const QStringList& args)
{
    QProcess kel;
    kel.start(QStringLiteral(KEL_PROGRAM), args);
    kel.closeWriteChannel();
    EXPECT_TRUE(kel.waitForFinished(120000));
    return {kel.exitCode(), QString::fromLocal8Bit(kel.readAllStandardError())};
}

TEST_F(ExportTest, AFolderExportsEveryDocumentAndListsTheOnesItSkips)
{
    QDir().mkpath(PathOf("/exams/2026/jan"));
    QFile::copy(DataFile("audiogram.kel"), PathOf("/exams/2026/jan/sara.kel"));
    QFile::copy(QStringLiteral(KEL_APP_TEST_DATA "/golden.kel"), PathOf("/exams/2026/golden.KEL"));
    WriteBytes("/exams/2026/jan/cut.kel", FileBytes(DataFile("audiogram.kel")).left(2000));
    WriteBytes("/exams/notes.kel", "Patient called back on Monday.\n");
    WriteBytes("/exams/notes.txt", "not a document");

    // Named from the working directory, as typed in a terminal.
    const KelRun csv = RunKel({"--export", "csv", "exams", "out"});
    EXPECT_EQ(csv.exitCode, 1) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.contains("[1/4] 2026/golden.KEL")) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.contains("[2/4] skipped 2026/jan/cut.kel: it is damaged or it is not a Kel document"));
    EXPECT_TRUE(csv.err.contains("[4/4] skipped notes.kel: it is damaged or it is not a Kel document"));
    EXPECT_TRUE(csv.err.contains("2 of 4 documents exported"));
    const QByteArray sara = ReadBytes("/out/2026/jan/sara.csv");
    EXPECT_TRUE(sara.startsWith("document,patient_number,"));
    EXPECT_TRUE(sara.contains("\n2026/jan/sara.kel,P-1024,"));
    EXPECT_TRUE(QFile::exists(PathOf("/out/2026/golden.csv")));
    EXPECT_FALSE(QFile::exists(PathOf("/out/2026/jan/cut.csv")));
    EXPECT_FALSE(QFile::exists(PathOf("/out/notes.csv")));

    QDir(PathOf("/exams/2026/jan")).remove("cut.kel");
    QDir(PathOf("/exams")).remove("notes.kel");
    const KelRun fhir = RunKel({"--export", "fhir", "--no-form", Dir() + "/exams", Dir() + "/bundles"});
    EXPECT_EQ(fhir.exitCode, 0) << fhir.err.toStdString();
    EXPECT_FALSE(ReadBytes("/bundles/2026/jan/sara.json").contains("presentedForm"));
}

TEST_F(ExportTest, OneDocumentFromTheCommandLine)
{
    const KelRun fhir = RunKel({"--export", "fhir", DataFile("audiogram.kel"), Dir() + "/sara.json"});
    EXPECT_EQ(fhir.exitCode, 0) << fhir.err.toStdString();
    // The program writes the same bundle as the export in this process: no clock, no random order.
    EXPECT_EQ(ReadBytes("/sara.json"), Export(DataFile("audiogram.kel"), ExportFormat::Fhir));

    struct Failure {
        QStringList args;
        int exitCode;
        const char* says;
    };
    const Failure failures[] = {
        {{"--export", "xml", DataFile("audiogram.kel"), "out.xml"}, 2, "unknown export format \"xml\""},
        {{"--export", "csv", DataFile("audiogram.kel")}, 2, "--export needs a format"},
        {{"--export", "csv", Dir() + "/missing.kel", "out.csv"}, 1, "missing.kel\" was not exported: it cannot be opened"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.args.join(' ').toStdString());
        const KelRun run = RunKel(f.args);
        EXPECT_EQ(run.exitCode, f.exitCode);
        EXPECT_TRUE(run.err.contains(f.says)) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(PathOf("/out.csv")));
}

}
