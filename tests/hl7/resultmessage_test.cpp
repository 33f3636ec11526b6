// The result message read back by python-hl7, an HL7 reader independent of Kel's, and by Kel's own; the escapes.
#include "clinical/fhircodes.h"
#include "hl7/hl7fields.h"
#include "hl7/hl7message.h"
#include "hl7/resultmessage.h"
#include "pages/asehistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace Clinical;

// A name holding every separator, a Persian family name and a line end.
const QString kHostileName = QStringLiteral("A|B^C&D~E\\F");
// The name ends in the literal characters \E\, which look like an escape already written. They
// survive when each backslash is escaped in turn; otherwise the reader would turn them into a
// single backslash.
const QString kFamily = QStringLiteral("کریمی-Nasser\\E\\");

// One examination with hand-picked thresholds, and the message built from it. Ear 0 is the right
// one and ear 1 the left. The expected OBX rows further down are derived from these figures, so a
// change here has to be made there too.
struct Fixture {
    Fixture()
        : history(nullptr, dir.path())
    {
        history.m_strName = kHostileName;
        history.m_strFamily = kFamily;
        history.m_strNumber = QStringLiteral("P-77|1");
        history.m_strSex = QStringLiteral("Female");
        history.m_strDate = QStringLiteral("2027-01-04");
        Audiogram a;
        const auto at = [](int hz) { return size_t(FrequencyIndex(hz)); };
        // Four equal thresholds of 40 dB give a mean of 40 dB, which the grade check below expects
        // as Moderate.
        for (int hz : {500, 1000, 2000, 4000})
            a.ears[0].air[at(hz)] = Threshold{40, false, false};
        // After the level come the masked flag and the no-response flag. This one must be reported
        // as masked bone conduction; the 90 dB on the left must be reported as >90, since no
        // response was heard at that level.
        a.ears[0].bone[at(1000)] = Threshold{35, true, false};
        a.ears[1].air[at(4000)] = Threshold{90, false, true};
        // 125 Hz is here because it is expected under Kel's own code system, 99KEL, while the
        // other air thresholds have LOINC codes.
        a.ears[1].air[at(125)] = Threshold{10, false, false};
        summary = Summarize(a, ClinicalSettings());
    }

    QByteArray Build(const QByteArray& pdf = "%PDF-1.4 form") const
    {
        // The values are filled by position. Separators are planted in the facility, the authority
        // and the filler number too, so escaping is tested outside the name as well. The zone is 3
        // h 30 min ahead of UTC, written in seconds.
        Hl7::ResultInput in{summary,
                            history,
                            {QStringLiteral("Clinic^One"), QStringLiteral("ENGINE"), QStringLiteral("HOSP"),
                             QStringLiteral("HOSP&MRN")},
                            {QStringLiteral("PL-1"),
                             QStringLiteral("FI~2"),
                             {QStringLiteral("D123"), QStringLiteral("Rahimi"), QStringLiteral("Sara")},
                             QStringLiteral("19800214")},
                            QStringLiteral("C0FFEE0123456789ABCD"),
                            QDateTime(QDate(2027, 1, 5), QTime(9, 30), QTimeZone(3600 * 3 + 1800)),
                            pdf};
        return Hl7::BuildResult(in);
    }

    // dir has to come before history, whose constructor is given dir.path().
    QTemporaryDir dir;
    CCaseHistory history;
    ClinicalSummary summary;
};

// python-hl7's view: segments of fields of repetitions of components.
QJsonArray ReadWithPythonHl7(const QByteArray& message, const QString& folder)
{
    const QString file = folder + QStringLiteral("/message.hl7");
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(message);
    out.close();
    QProcess reader;
    // The reader is a Python script that takes the message file and prints JSON. Being a separate
    // implementation, it can catch a mistake that Kel's writer and parser share.
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KEL_HL7_READER), file});
    EXPECT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    // Output that isn't JSON becomes an empty array, which the caller checks for.
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

QJsonArray Segment(const QJsonArray& segments, const char* name, int nth = 0)
{
    for (const QJsonValue& s : segments) {
        // nth goes down only on a segment of the right name, because && skips the decrement
        // otherwise. For nth = 1 the first OBX compares 1 with 0 and lowers it, and the second
        // matches.
        if (s.toArray()[0].toString() == QLatin1String(name) && nth-- == 0)
            return s.toArray()[1].toArray();
    }
    // An empty array means there is no such segment; the search for the PDF uses this to find the
    // end of the OBX segments.
    return {};
}

// Fields and components are numbered as HL7 numbers them, from 1, while repetitions count from 0.
// Just the component needs shifting, because fields[0] is not a numbered field.
QString At(const QJsonArray& fields, int field, int component = 1, int repetition = 0)
{
    return fields[field].toArray()[repetition].toArray()[component - 1].toString();
}

TEST(ResultMessage, IsReadWholeByAnIndependentReader)
{
    const Fixture f;
    // \x01 and \xff could not pass as plain text in a UTF-8 message, so the form arrives intact
    // only if it is really Base64.
    const QByteArray pdf("%PDF-1.4\n\x01\xff binary form");
    const QJsonArray m = ReadWithPythonHl7(f.Build(pdf), f.dir.path());
    ASSERT_FALSE(m.isEmpty());
    const QJsonArray msh = Segment(m, "MSH");
    EXPECT_EQ(At(msh, 3), "Kel");
    EXPECT_EQ(At(msh, 4), "Clinic^One");
    EXPECT_EQ(At(msh, 5), "ENGINE");
    EXPECT_EQ(At(msh, 7), "20270105093000+0330");
    // The three components are joined for one comparison: ORU, R01 and ORU_R01.
    EXPECT_EQ(At(msh, 9, 1) + At(msh, 9, 2) + At(msh, 9, 3), "ORUR01ORU_R01");
    EXPECT_EQ(At(msh, 10), "C0FFEE0123456789ABCD");
    EXPECT_EQ(At(msh, 12), "2.5.1");
    EXPECT_EQ(At(msh, 18), "UNICODE UTF-8");

    const QJsonArray pid = Segment(m, "PID");
    EXPECT_EQ(At(pid, 3, 1), "P-77|1");
    EXPECT_EQ(At(pid, 3, 4), "HOSP&MRN");
    EXPECT_EQ(At(pid, 3, 5), "MR");
    EXPECT_EQ(At(pid, 5, 1), kFamily);
    EXPECT_EQ(At(pid, 5, 2), kHostileName);
    EXPECT_EQ(pid[5].toArray().size(), 1) << "the ~ in the name made a repetition";
    // The birth date is the one supplied with the order.
    EXPECT_EQ(At(pid, 7), "19800214");
    EXPECT_EQ(At(pid, 8), "F");

    const QJsonArray orc = Segment(m, "ORC"), obr = Segment(m, "OBR");
    EXPECT_EQ(At(orc, 2), "PL-1");
    EXPECT_EQ(At(orc, 3), "FI~2");
    EXPECT_EQ(At(obr, 2), "PL-1");
    EXPECT_EQ(At(obr, 3), "FI~2");
    EXPECT_EQ(At(obr, 4, 1), FhirCodes::kAudiogramPanel);
    EXPECT_EQ(At(obr, 4, 3), "LN");
    // The day of the examination, 4 January in the history, not the 5 January on which the message
    // was made.
    EXPECT_EQ(At(obr, 7), "20270104");
    EXPECT_EQ(At(obr, 16, 2), "Rahimi");

    // Every threshold, each under the FHIR export's code for its ear, frequency and kind.
    struct Row {
        const char* type;
        QString code;
        const char* system;
        const char* subId;
        QString value;
        const char* method;
    };
    const auto kel = [](Conduction c, int hz, Ear ear) { return FhirCodes::KelThresholdCode(c, hz, ear); };
    // kMethod is indexed by conduction, then by masking: [0][0] is unmasked air and [1][1] masked
    // bone.
    const char* const unmaskedAir = FhirCodes::kMethod[0][0];
    // The order is part of the test: the right ear before the left, rising frequency within an
    // ear, and air before bone at the same frequency, as at 1000 Hz.
    const std::vector<Row> rows = {
        {"NM", FhirCodes::ThresholdLoinc(500, Ear::Right), "LN", "AC", "40", unmaskedAir},
        {"NM", FhirCodes::ThresholdLoinc(1000, Ear::Right), "LN", "AC", "40", unmaskedAir},
        {"NM", kel(Conduction::Bone, 1000, Ear::Right), "99KEL", "BC", "35", FhirCodes::kMethod[1][1]},
        {"NM", FhirCodes::ThresholdLoinc(2000, Ear::Right), "LN", "AC", "40", unmaskedAir},
        {"NM", FhirCodes::ThresholdLoinc(4000, Ear::Right), "LN", "AC", "40", unmaskedAir},
        {"NM", kel(Conduction::Air, 125, Ear::Left), "99KEL", "AC", "10", unmaskedAir},
        {"SN", FhirCodes::ThresholdLoinc(4000, Ear::Left), "LN", "AC", ">90", unmaskedAir},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const QJsonArray obx = Segment(m, "OBX", int(i));
        SCOPED_TRACE(i);
        // OBX-1 numbers the segments from 1 while the loop counts from 0.
        EXPECT_EQ(At(obx, 1), QString::number(i + 1));
        EXPECT_EQ(At(obx, 2), rows[i].type);
        EXPECT_EQ(At(obx, 3, 1), rows[i].code);
        EXPECT_EQ(At(obx, 3, 3), rows[i].system);
        EXPECT_EQ(At(obx, 4), rows[i].subId);
        // A no-response threshold is a structured number, with > in the first component and 90 in
        // the second; joined they give >90. A plain number has one component.
        EXPECT_EQ(At(obx, 5, 1) + (rows[i].type == QLatin1String("SN") ? At(obx, 5, 2) : QString()), rows[i].value);
        EXPECT_EQ(At(obx, 6, 1), "dB");
        EXPECT_EQ(At(obx, 6, 3), "UCUM");
        EXPECT_EQ(At(obx, 11), "F");
        EXPECT_EQ(At(obx, 17, 1), rows[i].method);
    }
    EXPECT_TRUE(At(Segment(m, "OBX", 0), 3, 2).contains("right ear, 500 Hz"));
    EXPECT_EQ(At(Segment(m, "OBX", 2), 17, 2), "Bone conduction, masked");
    EXPECT_EQ(At(Segment(m, "OBX", 6), 17, 2), "Air conduction, unmasked, no response");

    // The computed figures, coded as the FHIR export codes them.
    const QJsonArray grade = Segment(m, "OBX", 7);
    EXPECT_EQ(At(grade, 2), "CWE");
    EXPECT_EQ(At(grade, 3, 1), FhirCodes::kDegreeOfLoss[0]);
    EXPECT_EQ(At(grade, 5, 1), FhirCodes::kGrades[int(WhoGrade::Moderate)]);
    EXPECT_EQ(At(grade, 5, 2), "Moderate");
    EXPECT_EQ(At(grade, 5, 3), "99KEL");
    QJsonArray form;
    // The form is found by its type ED, since its position depends on how many figures were
    // computed before it.
    for (int i = 0; !Segment(m, "OBX", i).isEmpty(); ++i) {
        if (At(Segment(m, "OBX", i), 2) == QLatin1String("ED"))
            form = Segment(m, "OBX", i);
    }
    ASSERT_FALSE(form.isEmpty());
    EXPECT_EQ(At(form, 2), "ED");
    EXPECT_EQ(At(form, 5, 2) + At(form, 5, 3) + At(form, 5, 4), "APPDFBase64");
    EXPECT_EQ(QByteArray::fromBase64(At(form, 5, 5).toLatin1()), pdf);
}

TEST(ResultMessage, NoOrderNoOrcAndNoFormNoEd)
{
    Fixture f;
    // The sex as a Persian audiologist types it.
    f.history.m_strSex = QStringLiteral("مرد");
    // The empty braces stand for the parties, the order and the PDF. With no order there must be
    // no ORC, and with no PDF no ED segment.
    Hl7::ResultInput in{f.summary, f.history, {}, {}, Hl7::NewControlId(), QDateTime::currentDateTime(), {}};
    QString why;
    const std::optional<Hl7::Message> m = Hl7::Message::Parse(Hl7::BuildResult(in), why);
    ASSERT_TRUE(m) << why.toStdString();
    EXPECT_FALSE(m->First(Hl7::kOrc));
    for (const Hl7::Segment* obx : m->All(Hl7::kObx))
        EXPECT_NE(m->Value(*obx, Hl7::Obx::kType), "ED");
    EXPECT_EQ(m->Value(*m->First(Hl7::kPid), Hl7::Pid::kName, 2), kHostileName);
    // The typed Persian word for a man has to reach the receiver as the code M.
    EXPECT_EQ(m->Value(*m->First(Hl7::kPid), Hl7::Pid::kSex), "M");
    EXPECT_EQ(m->ControlId().size(), 20);

    // A type of loss SNOMED CT has a disorder for: its code first, Kel's as the alternate.
    Audiogram a;
    for (int hz : {500, 1000, 2000, 4000}) {
        // Air at 50 dB and bone at 45 leave a gap of 5 dB with both raised, which is expected to
        // be classed as sensorineural.
        a.ears[0].air[size_t(FrequencyIndex(hz))] = Threshold{50, false, false};
        a.ears[0].bone[size_t(FrequencyIndex(hz))] = Threshold{45, true, false};
    }
    const ClinicalSummary sensorineural = Summarize(a, ClinicalSettings());
    Hl7::ResultInput typed{sensorineural, f.history, {}, {}, Hl7::NewControlId(), QDateTime::currentDateTime(), {}};
    const std::optional<Hl7::Message> t = Hl7::Message::Parse(Hl7::BuildResult(typed), why);
    ASSERT_TRUE(t);
    // The pointer leads into t, which must outlive it.
    const Hl7::Segment* type = nullptr;
    for (const Hl7::Segment* obx : t->All(Hl7::kObx)) {
        if (t->Value(*obx, Hl7::Obx::kCode) == QLatin1String(FhirCodes::kTypeOfLoss[0]))
            type = obx;
    }
    ASSERT_TRUE(type);
    QStringList parts;
    // The six components are two triples of code, text and system: first SNOMED CT, then Kel's own
    // as the alternate.
    for (int c = 1; c <= 6; ++c)
        parts << t->Value(*type, Hl7::Obx::kValue, c);
    EXPECT_EQ(parts, QStringList({"60700002", "Sensorineural", "SCT", "loss-sensorineural", "Sensorineural", "99KEL"}));
    EXPECT_NE(Hl7::NewControlId(), Hl7::NewControlId());
}

TEST(Hl7Escape, EveryTextComesBackWhole)
{
    const Hl7::Delimiters d;
    const struct {
        QString text;
        QByteArray written;
    } cases[] = {
        {QStringLiteral("a|b"), "a\\F\\b"},       {QStringLiteral("a^b"), "a\\S\\b"},
        {QStringLiteral("a&b"), "a\\T\\b"},       {QStringLiteral("a~b"), "a\\R\\b"},
        {QStringLiteral("a\\b"), "a\\E\\b"},      {QStringLiteral("line\r\nnext"), "line\\X0D\\\\X0A\\next"},
        {QStringLiteral("\\F\\"), "\\E\\F\\E\\"}, {QStringLiteral("کیان"), QStringLiteral("کیان").toUtf8()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hl7::Escape(c.text, d), c.written) << c.text.toStdString();
        EXPECT_EQ(Hl7::Unescape(c.written, d), c.text) << c.text.toStdString();
    }
    // What others write: a line break, highlighting, an unfinished escape kept as it is.
    EXPECT_EQ(Hl7::Unescape("a\\.br\\b\\H\\c\\N\\", d), "a\nbc");
    EXPECT_EQ(Hl7::Unescape("tail\\", d), "tail\\");
    // An escape with an unknown letter is left as it stands, backslashes included, so no text is
    // lost.
    EXPECT_EQ(Hl7::Unescape("\\Q\\", d), "\\Q\\");
}

TEST(Hl7Message, ReadsOtherSeparatorsAndRefusesNonMessages)
{
    QString why;
    // The separators are taken from the header: # for fields, * for components, ! for repetitions,
    // @ for escapes and $ for subcomponents. One segment ends in \r\n and the other in \n; both
    // are accepted.
    const std::optional<Hl7::Message> m = Hl7::Message::Parse("MSH#*!@$#A\r\nPID#1##77*x*y$z!second#Fam*Name\n", why);
    ASSERT_TRUE(m) << why.toStdString();
    // After the segment come field, component, repetition and subcomponent. Repetition 0 of PID-3
    // is 77*x*y$z; its third component is y$z, and the second part of that is z.
    EXPECT_EQ(m->Value(*m->First("PID"), 3, 3, 0, 2), "z");
    EXPECT_EQ(m->Value(*m->First("PID"), 3, 1, 1), "second");
    EXPECT_EQ(m->Repetitions(*m->First("PID"), 3), 2);
    EXPECT_EQ(m->Value(*m->First("PID"), 4, 2), "Name");
    // Refused are empty input, a message that doesn't begin with MSH, a header that uses ^ for two
    // separators, and one that ends before its encoding characters.
    for (const QByteArray& bad : {QByteArray(), QByteArray("PID|1"), QByteArray("MSH|^^\\&|x"), QByteArray("MSH|")})
        EXPECT_FALSE(Hl7::Message::Parse(bad, why)) << bad.toStdString();
    // Latin-1 declared in MSH-18 is read as such.
    const std::optional<Hl7::Message> latin =
        Hl7::Message::Parse("MSH|^~\\&|||||||ADT^A08|1|P|2.5.1||||||8859/1\rPID|1||1||M\xfcller\r", why);
    ASSERT_TRUE(latin);
    // The byte 0xFC alone is not valid UTF-8, so the ü appears only if the declared character set
    // is followed.
    EXPECT_EQ(latin->Value(*latin->First("PID"), 5), QStringLiteral("Müller"));
}

}
