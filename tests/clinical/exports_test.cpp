// The exports of one examination and of a folder: CSV against its golden file, the FHIR bundle against the FHIR R4 schema and the code tables.
#include "app/kel.h"
#include "clinical/fhirbundle.h"
#include "exchange/examexport.h"
#include "hosttool.h"
#include "pages/asehistory.h"
#include "pages/pta2.h"
#include "platform/nativefile.h"
#include "unprivileged.h"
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

// The macro must be a string literal, since it is joined with the slash at compile time.
QString DataFile(const char* name)
{
    return QStringLiteral(KEL_CLINICAL_TEST_DATA "/") + QLatin1String(name);
}

// An unreadable file gives the same empty array as an empty one, so a missing golden file shows up
// as a difference in the comparison, not as an error of its own.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- The codes every LOINC and SNOMED CT coding of the bundle must come from,
// written out from the published tables, not from the exporter's.
struct LoincUse {
    int hz;  // 0: no frequency
    int ear; // 0 right, 1 left, -1 either
};
const std::map<QString, LoincUse> kLoinc = {
    {"91374-9", {250, 0}},  {"91375-6", {250, 1}},  {"89025-1", {500, 0}},  {"89024-4", {500, 1}},
    {"91378-0", {750, 0}},  {"91379-8", {750, 1}},  {"89017-8", {1000, 0}}, {"89016-0", {1000, 1}},
    {"91372-3", {1500, 0}}, {"91373-1", {1500, 1}}, {"89019-4", {2000, 0}}, {"89018-6", {2000, 1}},
    {"89021-0", {3000, 0}}, {"89020-2", {3000, 1}}, {"89023-6", {4000, 0}}, {"89022-8", {4000, 1}},
    {"91376-4", {5000, 0}}, {"91377-2", {5000, 1}}, {"89027-7", {6000, 0}}, {"89026-9", {6000, 1}},
    {"89029-3", {8000, 0}}, {"89028-5", {8000, 1}}, {"89015-2", {0, -1}},   {"98426-0", {0, 0}},
    {"98421-1", {0, 1}},    {"98427-8", {0, 0}},    {"98422-9", {0, 1}},
};
const std::map<QString, int> kEarSites = {{"25577004", 0}, {"89644007", 1}};
// SNOMED CT's disorders for the types of loss, by the words the bundle keeps.
const std::map<QString, QString> kLossTypes = {
    {"Conductive", "44057004"}, {"Sensorineural", "60700002"}, {"Mixed", "77507001"}};
// Kel's own codes, for what LOINC has none: bone conduction and the methods.
constexpr char kKelSystem[] = "urn:uuid:6f1c7a52-3d4e-5b8a-9c0d-4b656c436f64";
const std::map<QString, QString> kMethods = {{"air-conduction-unmasked", "Air conduction, unmasked"},
                                             {"air-conduction-masked", "Air conduction, masked"},
                                             {"bone-conduction-unmasked", "Bone conduction, unmasked"},
                                             {"bone-conduction-masked", "Bone conduction, masked"}};
constexpr char kLoincSystem[] = "http://loinc.org";
constexpr char kSnomedSystem[] = "http://snomed.info/sct";

// Returns the code of the first coding from the given system, passing over codings from other
// systems. A missing object or coding list ends as an empty string, which callers take as "not
// coded".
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
        const QString method = Code(resource.value("method").toObject(), kKelSystem);
        const QString methodText = resource.value("method")["text"].toString();
        if (!method.isEmpty() && (!kMethods.count(method) || !methodText.startsWith(kMethods.at(method))))
            problems << "method " + method + " for " + methodText;
        const bool bone = methodText.startsWith("Bone conduction");
        // Bone conduction has no LOINC threshold codes: the air ones would make it air.
        if (resource.contains("valueQuantity") && bone && !loinc.isEmpty())
            problems << code.value("text").toString() + " has a LOINC code";
        if (loinc.isEmpty())
            continue;
        const auto use = kLoinc.find(loinc);
        if (use == kLoinc.end()) {
            problems << "unknown LOINC " + loinc;
            continue;
        }
        const QJsonObject value = resource.value("valueCodeableConcept").toObject();
        const QString type = Code(value, kSnomedSystem);
        if (!type.isEmpty()
            && (!kLossTypes.count(value.value("text").toString())
                || kLossTypes.at(value.value("text").toString()) != type))
            problems << "SNOMED CT " + type + " for " + value.value("text").toString();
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
        const HostTool::Outcome install =
            HostTool::Run(QStringLiteral(KEL_FHIR_VALIDATOR_SCRIPT), {QStringLiteral(KEL_FHIR_VALIDATOR_DIR)}, 300000);
        s_installError = install.finished && install.status == 0
            ? QString()
            : "the FHIR validator could not be installed: " + install.err;
    }

    // Empty when the file conforms to the FHIR R4 schema; else the validator's errors.
    static QString SchemaErrors(const QString& path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NODE_PATH", HostTool::Path(QStringLiteral(KEL_FHIR_VALIDATOR_DIR "/node_modules")));
        const HostTool::Outcome node = HostTool::Run("node", {QStringLiteral(KEL_FHIR_VALIDATE_JS), path}, 120000, env);
        if (!node.finished)
            return "node did not run";
        if (node.status == 0)
            return QString();
        return node.out + node.err;
    }

    ExamExport::Options Options(ExportFormat format) const
    {
        ExamExport::Options options;
        options.format = format;
        options.workDir = Dir();
        // The settings the program run by the tests reads: one installation.
        options.fhir = Clinical::FhirSettings::Load(*CKelApp::DefaultSettings());
        return options;
    }

    // Exports into the test's directory and returns the bytes. Two exports of the same format
    // write to the same path, so a check on the file itself, such as SchemaErrors, must come
    // before the next export. A failed export is recorded with its reason and the test goes on.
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

// The static member needs this one definition outside the class; it keeps its value between tests,
// while the fixture object is made anew for each.
QString ExportTest::s_installError;

// audiogram.csv was written by this export and checked line by line against
// a hand calculation from tests/clinical/data/make_audiogram_kel.py: right
// ear 26.67, 36.25 (moderate), 31.25 (handicap 9.38 %), 48.33 dB,
// sensorineural; left 40, 41.25 (moderate), 40 (22.5 %), 40 dB, mixed (gaps
// of 20 dB or more at 500/1000/2000/4000 Hz, bone 20 dB at 4000 Hz);
// both ears moderate, 11.56 %. Regenerated by
// "kel --export csv audiogram.kel audiogram.csv" whenever the export's
// words change, and read again against that calculation.
TEST_F(ExportTest, TheCsvOfTheGoldenExaminationIsTheGoldenFile)
{
    // The comparison covers the whole text, so a changed column or rounding shows here. The 11.56
    // % for both ears weighs the better ear five to one: (5 × 9.375 + 22.5) / 6 = 11.5625.
    EXPECT_EQ(QString::fromUtf8(Export(DataFile("audiogram.kel"), ExportFormat::Csv)),
              QString::fromUtf8(FileBytes(DataFile("audiogram.csv"))));
}

TEST_F(ExportTest, TheFhirBundleConformsAndCodesEveryObservationFromTheTables)
{
    // Stops the test here, because without the validator the schema checks below would say nothing
    // about the bundle.
    ASSERT_TRUE(s_installError.isEmpty()) << s_installError.toStdString();
    const QByteArray bundle = Export(DataFile("audiogram.kel"), ExportFormat::Fhir);
    EXPECT_EQ(SchemaErrors(PathOf("/out.json")), QString());
    EXPECT_EQ(CodeProblems(bundle), QStringList());

    // The position is part of the check: the report must be the second entry.
    const QJsonObject report = QJsonDocument::fromJson(bundle)["entry"][1]["resource"].toObject();
    EXPECT_EQ(report.value("resourceType").toString(), "DiagnosticReport");
    const QJsonObject form = report.value("presentedForm")[0].toObject();
    EXPECT_EQ(form.value("contentType").toString(), "application/pdf");
    // The form is embedded as base64, and a PDF file starts with these five characters once
    // decoded.
    EXPECT_TRUE(QByteArray::fromBase64(form.value("data").toString().toLatin1()).startsWith("%PDF-"));

    // A broken bundle fails both checks: a status FHIR does not know, a left-ear code on the right ear.
    QByteArray broken = bundle;
    // The search text must match the exporter's spacing after the colon. If the layout of the JSON
    // changed, nothing would be replaced and the schema check below would find no error.
    broken.replace("\"status\": \"final\"", "\"status\": \"done\"");
    const QByteArray rightAt500 = "\"code\": \"89025-1\"";
    // Replaces one occurrence by position. Both codes stand for 500 Hz, so the frequency check
    // still passes and the body site, left as it was, gives exactly one problem.
    broken.replace(broken.indexOf(rightAt500), rightAt500.size(), "\"code\": \"89024-4\"");
    WriteBytes("/broken.json", broken);
    EXPECT_NE(SchemaErrors(PathOf("/broken.json")), QString());
    EXPECT_EQ(CodeProblems(broken), QStringList({"89024-4 on the wrong ear"}));
}

// The Patient's gender from the case history's Sex, in English or Persian;
// left out only for a text that says neither.
TEST_F(ExportTest, ThePatientsGenderComesFromSexInEitherLanguage)
{
    const struct {
        const char* sex;
        const char* gender; // "" for none
    } cases[] = {
        {"Female", "female"}, {"male", "male"}, {" Male ", "male"}, {"Fem", "female"}, {"زن", "female"},
        {"مؤنث", "female"},   {"مرد", "male"},  {"مذکر", "male"},   {"", ""},          {"Unknown", ""},
        {"F/M", ""},
    };
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    const Clinical::ClinicalSummary summary = Clinical::Summarize(pta, Clinical::ClinicalSettings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        CCaseHistory history(nullptr, Dir());
        history.ResetState();
        history.m_strSex = QString::fromUtf8(c.sex);
        const QByteArray bundle = FhirBundle::Write({summary, history, QByteArray(32, 'k'), QByteArray()});
        const QJsonObject patient = QJsonDocument::fromJson(bundle)["entry"][0]["resource"].toObject();
        ASSERT_EQ(patient["resourceType"].toString(), "Patient");
        EXPECT_EQ(patient["gender"].toString(), QLatin1String(c.gender));
        EXPECT_EQ(patient.contains("gender"), *c.gender != 0);
    }
}

// The golden examination has air and bone conduction at 500 Hz on both ears:
// a receiving system reading codes tells them apart, and finds each in its
// ear's panel of its conduction.
TEST_F(ExportTest, AirAndBoneThresholdsAreCodedApartAndGatheredInPanels)
{
    const QJsonArray entries =
        QJsonDocument::fromJson(Export(DataFile("audiogram.kel"), ExportFormat::Fhir))["entry"].toArray();
    std::map<QString, QJsonObject> byUrl;
    for (const QJsonValue& entry : entries)
        byUrl[entry["fullUrl"].toString()] = entry["resource"].toObject();
    std::map<QString, QStringList> panels; // "89015-2 25577004": member codes
    for (const auto& [url, resource] : byUrl) {
        const QJsonObject text = resource.value("text").toObject();
        EXPECT_EQ(text.value("status").toString(), "generated") << url.toStdString();
        EXPECT_TRUE(text.value("div").toString().startsWith("<div xmlns=\"http://www.w3.org/1999/xhtml\"><p>"));
        if (!resource.contains("hasMember"))
            continue;
        const QString panel = resource["code"]["coding"][0]["code"].toString() + " "
            + resource["bodySite"]["coding"][0]["code"].toString();
        for (const QJsonValue& member : resource.value("hasMember").toArray())
            panels[panel] << byUrl[member["reference"].toString()].value("code")["coding"][0]["code"].toString();
    }
    EXPECT_EQ(panels.size(), 4u);
    EXPECT_TRUE(panels["89015-2 25577004"].contains("89025-1"));
    EXPECT_TRUE(panels["bone-conduction-thresholds 25577004"].contains("bone-conduction-threshold-right-500"));
    EXPECT_TRUE(panels["bone-conduction-thresholds 89644007"].contains("bone-conduction-threshold-left-500"));
    for (const QString& code : panels["bone-conduction-thresholds 25577004"])
        EXPECT_FALSE(kLoinc.count(code)) << code.toStdString();

    const QJsonObject patient = entries[0]["resource"].toObject();
    EXPECT_TRUE(patient["identifier"][0]["system"].toString().startsWith("urn:uuid:"));
    EXPECT_EQ(patient["identifier"][0]["value"].toString(), "P-1024");
    // The type and grade are coded, their words kept.
    bool typeCoded = false;
    for (const auto& [url, resource] : byUrl) {
        if (resource["code"]["coding"][0]["code"].toString() == "98421-1") {
            // SNOMED CT 77507001: mixed conductive and sensorineural hearing loss (disorder).
            EXPECT_EQ(Code(resource["valueCodeableConcept"].toObject(), kSnomedSystem), "77507001");
            EXPECT_EQ(Code(resource["valueCodeableConcept"].toObject(), kKelSystem), "loss-mixed");
            EXPECT_EQ(resource["valueCodeableConcept"]["text"].toString(), "Mixed");
            typeCoded = true;
        }
    }
    EXPECT_TRUE(typeCoded);
}

TEST_F(ExportTest, TheSameExaminationGivesTheSameBundle)
{
    const QByteArray first = Export(DataFile("audiogram.kel"), ExportFormat::Fhir);
    // Compares all bytes, so a time stamp, a random id or an unstable order of entries would fail
    // here.
    EXPECT_EQ(Export(DataFile("audiogram.kel"), ExportFormat::Fhir), first);
    // Another examination: other ids throughout.
    const QByteArray other = Export(QStringLiteral(KEL_APP_TEST_DATA "/golden.kel"), ExportFormat::Fhir, false);
    const QString id = QJsonDocument::fromJson(first)["entry"][0]["resource"]["id"].toString();
    // An empty id is contained in every byte array, so the next check needs a real one.
    EXPECT_FALSE(id.isEmpty());
    EXPECT_FALSE(other.contains(id.toLatin1()));
}

// The program itself, as a clinic's IT would run it.
struct KelRun {
    int exitCode;
    QString err;
};

KelRun RunKel(const QStringList& args, const QString& timeZone = QString())
{
    QProcess kel;
    if (!timeZone.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", timeZone);
        kel.setProcessEnvironment(env);
    }
    kel.start(QStringLiteral(KEL_PROGRAM), args);
    kel.closeWriteChannel();
    EXPECT_TRUE(kel.waitForFinished(120000));
    return {kel.exitCode(), QString::fromLocal8Bit(kel.readAllStandardError())};
}

TEST_F(ExportTest, AFolderExportsEveryDocumentAndListsTheOnesItSkips)
{
    // QFile::copy does not create folders, so the tree is made first. The four .kel files are two
    // good ones, one of them with its extension in capitals, one cut off after 2000 bytes and one
    // that is plain text. The .txt file must not be counted.
    QDir().mkpath(PathOf("/exams/2026/jan"));
    QFile::copy(DataFile("audiogram.kel"), PathOf("/exams/2026/jan/sara.kel"));
    QFile::copy(QStringLiteral(KEL_APP_TEST_DATA "/golden.kel"), PathOf("/exams/2026/golden.KEL"));
    WriteBytes("/exams/2026/jan/cut.kel", FileBytes(DataFile("audiogram.kel")).left(2000));
    WriteBytes("/exams/notes.kel", "Patient called back on Monday.\n");
    WriteBytes("/exams/notes.txt", "not a document");

    // Named from the working directory, as typed in a terminal.
    const KelRun csv = RunKel({"--export", "csv", "exams", "out"});
    // One skipped document is enough for exit code 1, even though the others were exported.
    EXPECT_EQ(csv.exitCode, 1) << csv.err.toStdString();
    // The numbers fix the order as well as the total: documents are taken by relative path, so the
    // cut file comes second, before sara.kel in the same folder, and notes.kel last.
    EXPECT_TRUE(csv.err.contains("[1/4] 2026/golden.KEL")) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.contains("[2/4] skipped 2026/jan/cut.kel: it is damaged or it is not a Kel document"));
    EXPECT_TRUE(csv.err.contains("[4/4] skipped notes.kel: it is damaged or it is not a Kel document"));
    EXPECT_TRUE(csv.err.contains("2 of 4 documents exported"));
    const QByteArray sara = ReadBytes("/out/2026/jan/sara.csv");
    EXPECT_TRUE(sara.startsWith("document,patient_number,"));
    // The line break in front ties the match to the start of a row. The first column holds the
    // path relative to the exported folder, not the full path.
    EXPECT_TRUE(sara.contains("\n2026/jan/sara.kel,P-1024,"));
    // The output tree mirrors the input tree, and the new extension replaces the old one. A
    // skipped document leaves no output file, as the next two checks show.
    EXPECT_TRUE(QFile::exists(PathOf("/out/2026/golden.csv")));
    EXPECT_FALSE(QFile::exists(PathOf("/out/2026/jan/cut.csv")));
    EXPECT_FALSE(QFile::exists(PathOf("/out/notes.csv")));

    // With the two unreadable documents gone, the same folder must end with exit code 0.
    QDir(PathOf("/exams/2026/jan")).remove("cut.kel");
    QDir(PathOf("/exams")).remove("notes.kel");
    const KelRun fhir = RunKel({"--export", "fhir", "--no-form", Dir() + "/exams", Dir() + "/bundles"});
    EXPECT_EQ(fhir.exitCode, 0) << fhir.err.toStdString();
    EXPECT_FALSE(ReadBytes("/bundles/2026/jan/sara.json").contains("presentedForm"));
}

// Whether every object the cross-reference table lists starts where it says.
bool XrefIsWhole(const QByteArray& pdf)
{
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.mid(start + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    if (lines.size() < 3 || lines[0] != "xref")
        return false;
    const int count = lines[1].split(' ').value(1).toInt();
    for (int n = 1; n < count; ++n) {
        const qsizetype offset = lines[2 + n].left(10).toLongLong();
        if (!pdf.mid(offset).startsWith(QByteArray::number(n) + " 0 obj"))
            return false;
    }
    return count > 1;
}

// The printed form inside the bundle is dated in UTC: a clinic in Tehran and
// a hospital in New York get the same bytes.
TEST_F(ExportTest, TheBundleIsTheSameInEveryTimeZone)
{
    QByteArray first;
    for (const char* zone : {"UTC", "Asia/Tehran", "America/New_York"}) {
        SCOPED_TRACE(zone);
        const QString out = Dir() + "/" + QString::fromLatin1(zone).replace('/', '-') + ".json";
        const KelRun run = RunKel({"--export", "fhir", DataFile("audiogram.kel"), out}, QString::fromLatin1(zone));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray bundle = FileBytes(out);
        const QByteArray pdf = QByteArray::fromBase64(
            QJsonDocument::fromJson(bundle)["entry"][1]["resource"]["presentedForm"][0]["data"].toString().toLatin1());
        EXPECT_TRUE(pdf.contains("/CreationDate (D:20260115000000Z)"));
        EXPECT_TRUE(XrefIsWhole(pdf));
        if (first.isEmpty())
            first = bundle;
        EXPECT_EQ(bundle, first);
    }
}

// "a.kel", "a.KEL" and "a.Kel" exported onto one "a.csv": two patients'
// exports overwritten. A name in the 8-bit code page's bytes was skipped.
TEST_F(ExportTest, EveryDocumentGetsItsOwnExportWhateverItsNameIsWritten)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' file names are UTF-16 and their case is not told apart: these four names are one file";
#endif
    QDir().mkpath(PathOf("/exams"));
    QFile::copy(DataFile("audiogram.kel"), PathOf("/exams/a.kel"));
    QFile::copy(QStringLiteral(KEL_APP_TEST_DATA "/golden.kel"), PathOf("/exams/a.KEL"));
    QFile::copy(QStringLiteral(KEL_APP_TEST_DATA "/patient.kel"), PathOf("/exams/a.Kel"));
    // "Äli.kel" as Windows-1252 wrote it: one byte 0xC4, not UTF-8.
    const QByteArray codePageName = FileName::Encode(PathOf("/exams/")) + "\xC4li.kel";
    ASSERT_TRUE(NativeFile::Replace(FileName::Decode(codePageName), FileBytes(DataFile("audiogram.kel"))));

    const KelRun csv = RunKel({"--export", "csv", Dir() + "/exams", Dir() + "/out"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.contains("4 of 4 documents exported")) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.contains("\\xc4li.kel")) << csv.err.toStdString();
    EXPECT_TRUE(csv.err.contains("a.kel -> a (3).csv")) << csv.err.toStdString();
    std::set<QByteArray> patients;
    for (const char* name : {"/out/a.csv", "/out/a (2).csv", "/out/a (3).csv"}) {
        const QList<QByteArray> row = ReadBytes(name).split('\n').value(1).split(',');
        ASSERT_GT(row.size(), 4) << name;
        patients.insert(row[0] + row[1] + row[2]);
    }
    EXPECT_EQ(patients.size(), 3u);
    QByteArray exported;
    EXPECT_EQ(NativeFile::ReadWhole(FileName::Decode(FileName::Encode(PathOf("/out/")) + "\xC4li.csv"), exported),
              NativeFile::ReadResult::Read);
    EXPECT_TRUE(exported.contains("\n\\xC4li.kel,") || exported.contains(",P-1024,")) << exported.toStdString();
}

// An unreadable folder and an unreadable document were skipped silently: "0 of 0", status 0.
TEST_F(ExportTest, WhatCannotBeReadIsListedAndCountsAsRefused)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "POSIX file modes: the test support cannot take reading away from a file on Windows";
#endif
    QDir().mkpath(PathOf("/exams/locked"));
    QFile::copy(DataFile("audiogram.kel"), PathOf("/exams/locked/sara.kel"));
    QFile::copy(DataFile("audiogram.kel"), PathOf("/exams/secret.kel"));
    QFile::copy(DataFile("audiogram.kel"), PathOf("/exams/open.kel"));
    QDir().mkpath(PathOf("/out"));
    ExamExport::FolderReport report;
    {
        const Unprivileged nobody(Dir());
        ASSERT_TRUE(SetMode(PathOf("/exams/locked"), 0));
        ASSERT_TRUE(SetMode(PathOf("/exams/secret.kel"), 0));
        report = ExamExport::ExportFolder(PathOf("/exams"), PathOf("/out"), Options(ExportFormat::Csv),
                                          [](const QString&) {});
        SetMode(PathOf("/exams/locked"), 0755);
    }
    EXPECT_EQ(report.documents, 3);
    EXPECT_EQ(report.exported, 1);
    ASSERT_EQ(report.failures.size(), 2) << report.failures.join('\n').toStdString();
    EXPECT_TRUE(report.failures[0].startsWith("locked: the folder cannot be read ("))
        << report.failures[0].toStdString();
    EXPECT_TRUE(report.failures[1].startsWith("secret.kel: it cannot be read (")) << report.failures[1].toStdString();
}

// An export onto a link planted in a shared folder replaced the link's target.
TEST_F(ExportTest, AnExportNeverWritesThroughALinkItDidNotMake)
{
    WriteBytes("/victim.txt", "someone else's file\n");
    QDir().mkpath(PathOf("/shared"));
    ASSERT_TRUE(QFile::link(PathOf("/victim.txt"), PathOf("/shared/sara.csv")));
    QString why;
    ASSERT_TRUE(ExamExport::ExportDocument(DataFile("audiogram.kel"), PathOf("/shared/sara.csv"),
                                           Options(ExportFormat::Csv), why))
        << why.toStdString();
    EXPECT_EQ(ReadBytes("/victim.txt"), "someone else's file\n");
    EXPECT_FALSE(QFileInfo(PathOf("/shared/sara.csv")).isSymLink());
    EXPECT_TRUE(ReadBytes("/shared/sara.csv").startsWith("document,"));

    // A folder anyone may write to, kept apart by the sticky bit, that belongs to someone else.
    if (!RunningAsRoot())
        GTEST_SKIP() << "handing a folder to another user needs root";
    QDir().mkpath(PathOf("/tmpshared"));
    ASSERT_TRUE(SetMode(PathOf("/tmpshared"), 01777));
    ASSERT_TRUE(GiveToNobody(PathOf("/tmpshared")));
    EXPECT_FALSE(ExamExport::ExportDocument(DataFile("audiogram.kel"), PathOf("/tmpshared/sara.csv"),
                                            Options(ExportFormat::Csv), why));
    EXPECT_TRUE(why.contains("belongs to another user")) << why.toStdString();
    EXPECT_FALSE(QFile::exists(PathOf("/tmpshared/sara.csv")));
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
        {{"--export", "csv", Dir() + "/missing.kel", "out.csv"},
         1,
         "missing.kel\" was not exported: it cannot be opened"},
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
