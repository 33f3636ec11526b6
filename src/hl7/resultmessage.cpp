/*
 * Turns one examination into the bytes of an HL7 result message. A short-lived writer goes through
 * the input once, gathers finished segments in a list and joins them at the end. Thresholds,
 * computed figures and the form take the same path: an OBX is started with the next number, given
 * its value, then stored, which moves the count on. The observation time and the final or
 * corrected status come from the input once for the whole message, so the request and its
 * observations agree on them.
 */
#include "hl7/resultmessage.h"

#include "clinical/fhircodes.h"
#include "clinical/patientsex.h"
#include "clinical/summarytext.h"
#include "hl7/hl7fields.h"
#include "hl7/hl7message.h"
#include "pages/asehistory.h"

#include <QDate>
#include <QUuid>

namespace {

using namespace Clinical;
using Hl7::SegmentWriter;

constexpr char kResultType[] = "ORU";
constexpr char kResultEvent[] = "R01";
constexpr char kResultStructure[] = "ORU_R01";
// ORC-1: the observations follow.
constexpr char kResultsFollow[] = "RE";
constexpr char kCompleted[] = "CM";
constexpr char kFinal[] = "F";
constexpr char kCorrected[] = "C";
constexpr char kPanelText[] = "Pure-tone audiogram";
constexpr char kApplication[] = "AP";
constexpr char kPdf[] = "PDF";
constexpr char kBase64[] = "Base64";
// Picked by the numeric value of Conduction, so the order here must stay that of the enum: air,
// then bone.
const char* const kConductionCodes[] = {"AC", "BC"};

// HL7's codes of the patient's sex (table 0001), in the order of Clinical::Sex; "U" for a text that names neither.
const char* const kSexCodes[] = {"F", "M"};
constexpr char kUnknownSex[] = "U";

// PID-8 from the free text of the case history. Blank text leaves the field empty, which keeps
// "nothing recorded" apart from "recorded but not recognised".
QString Sex(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QString();
    const std::optional<Clinical::Sex> sex = Clinical::SexOf(text);
    return QLatin1String(sex ? kSexCodes[size_t(*sex)] : kUnknownSex);
}

// HL7's time with its offset from UTC, to the second: YYYYMMDDHHMMSS+ZZZZ.
QString Timestamp(const QDateTime& when)
{
    // In minutes, negative west of Greenwich. The sign is written on its own and the parts are
    // taken from the absolute value: 330 gives "+0530", and -30 gives "-0030", where the hours
    // alone would lose the sign.
    const int offset = when.offsetFromUtc() / 60;
    return when.toString(QStringLiteral("yyyyMMddHHmmss"))
        + QStringLiteral("%1%2%3")
              .arg(QChar(offset < 0 ? u'-' : u'+'))
              .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
              .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
}

// Builds one message from one input. It keeps a reference to the input, which must outlive it, and
// its list and count are never reset, so each message needs a writer of its own.
class ResultWriter {
public:
    explicit ResultWriter(const Hl7::ResultInput& input)
        : m_in(input)
    {
        // An ISO date in the case history gives the day alone, without a time. A blank or
        // unreadable one falls back to the full time the message was created, so the field is
        // never left out for want of a date.
        const QDate date = QDate::fromString(input.history.m_strDate.trimmed(), Qt::ISODate);
        m_observed = date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : Timestamp(input.created);
    }

    // The order of the calls is the order of the segments: MSH, PID, ORC if there is an order,
    // OBR, then the OBX. The OBX are numbered as they are added, so moving a block renumbers those
    // after it.
    QByteArray Write()
    {
        m_segments.push_back(Header());
        m_segments.push_back(Patient());
        // Without a placer or filler number there is no order to answer and no ORC. The OBR is
        // written all the same, since the observations belong to it.
        if (!m_in.order.IsEmpty())
            m_segments.push_back(Order());
        m_segments.push_back(Request());
        for (Ear ear : {Ear::Right, Ear::Left})
            AddThresholds(ear);
        for (Ear ear : {Ear::Right, Ear::Left})
            AddComputed(ear);
        if (!m_in.formPdf.isEmpty())
            AddForm();
        return Hl7::Join(m_segments);
    }

private:
    QByteArray Header() const
    {
        using namespace Hl7::Msh;
        // MSH-2 is written raw because it consists of the separator characters themselves.
        return SegmentWriter(Hl7::kMsh)
            .Raw(kEncoding, Hl7::kEncodingChars)
            .Text(kSendingApp, QLatin1String(Hl7::kSendingApp))
            .Text(kSendingFacility, m_in.parties.sendingFacility)
            .Text(kReceivingApp, m_in.parties.receivingApp)
            .Text(kReceivingFacility, m_in.parties.receivingFacility)
            .Text(kTime, Timestamp(m_in.created))
            .Components(kType, {kResultType, kResultEvent, kResultStructure})
            .Text(kControlId, m_in.controlId)
            .Text(kProcessing, QLatin1String(Hl7::kProcessingProduction))
            .Text(kVersion, QLatin1String(Hl7::kVersion))
            .Text(kCharset, QLatin1String(Hl7::kCharset))
            .Bytes();
    }

    // The names, number and sex come from the case history, the birth date only from the order, so
    // without an order PID-7 is empty.
    QByteArray Patient() const
    {
        using namespace Hl7::Pid;
        const CCaseHistory& h = m_in.history;
        SegmentWriter pid(Hl7::kPid);
        pid.Text(kSetId, QStringLiteral("1"));
        // Without a number the whole identifier is left out; otherwise the authority and the
        // identifier type would stand there with no number to describe.
        if (!h.m_strNumber.trimmed().isEmpty())
            pid.Components(kIdentifiers,
                           {h.m_strNumber.trimmed(), QString(), QString(), m_in.parties.assigningAuthority,
                            QLatin1String(Hl7::kMedicalRecord)});
        pid.Components(kName, {h.m_strFamily.trimmed(), h.m_strName.trimmed()});
        pid.Text(kBirth, m_in.order.birthDate);
        pid.Text(kSex, Sex(h.m_strSex));
        return pid.Bytes();
    }

    QByteArray Order() const
    {
        using namespace Hl7::Orc;
        return SegmentWriter(Hl7::kOrc)
            .Text(kControl, QLatin1String(kResultsFollow))
            .Text(kPlacer, m_in.order.placer)
            .Text(kFiller, m_in.order.filler)
            .Text(kStatus, QLatin1String(kCompleted))
            .Components(kOrdering, m_in.order.referrer)
            .Bytes();
    }

    // The one request that all observations hang from. Its order numbers are the same as the
    // ORC's, and empty when no order was given.
    QByteArray Request() const
    {
        using namespace Hl7::Obr;
        SegmentWriter obr(Hl7::kObr);
        obr.Text(kSetId, QStringLiteral("1"))
            .Text(kPlacer, m_in.order.placer)
            .Text(kFiller, m_in.order.filler)
            .Components(kService, {FhirCodes::kAudiogramPanel, kPanelText, Hl7::kLoincSystem})
            .Text(kObserved, m_observed);
        // The order's own components go back unchanged. Failing those, the name typed in the case
        // history goes into the second component, with the first, the provider's id, left empty.
        if (!m_in.order.referrer.isEmpty())
            obr.Components(kOrdering, m_in.order.referrer);
        else if (!m_in.history.m_strReferredBy.trimmed().isEmpty())
            obr.Components(kOrdering, {QString(), m_in.history.m_strReferredBy.trimmed()});
        // The report time is when the message was made, apart from the observation time, which is
        // the examination's day.
        return obr.Text(kReported, Timestamp(m_in.created))
            .Text(kSection, QLatin1String(FhirCodes::kAudiologySection))
            .Text(kStatus, QLatin1String(Status()))
            .Bytes();
    }

    // One status for the request and every observation: a correction marks them all "C", not just
    // the values that changed.
    const char* Status() const { return m_in.correction ? kCorrected : kFinal; }

    // Starts an OBX with what all kinds share; the caller sets the value and passes it to Add. The
    // number is only read here, so a second one started before the first is added would get the
    // same number.
    SegmentWriter Observation(const char* type, const QStringList& code, const QString& subId) const
    {
        using namespace Hl7::Obx;
        SegmentWriter obx(Hl7::kObx);
        obx.Text(kSetId, QString::number(m_obx + 1)).Text(kType, QLatin1String(type)).Components(kCode, code);
        obx.Text(kSubId, subId).Text(kStatus, QLatin1String(Status())).Text(kObserved, m_observed);
        return obx;
    }

    // The only place where the count moves, so OBX-1 runs 1, 2, 3 through both ears, the figures
    // and the form.
    void Add(const SegmentWriter& obx)
    {
        m_segments.push_back(obx.Bytes());
        ++m_obx;
    }

    // As the FHIR export codes it: LOINC for air conduction where it has a code, Kel's own otherwise.
    static QStringList ThresholdCode(Ear ear, Conduction conduction, int hz)
    {
        const QString text = QStringLiteral("%1 hearing threshold, %2, %3 Hz")
                                 .arg(Text::ConductionName(conduction), Text::EarLabel(ear).toLower())
                                 .arg(hz);
        // Bone conduction is never looked up, and an air frequency without a LOINC code gives
        // null; both take the local code below.
        const char* loinc = conduction == Conduction::Air ? FhirCodes::ThresholdLoinc(hz, ear) : nullptr;
        if (loinc)
            return {QLatin1String(loinc), text, QLatin1String(Hl7::kLoincSystem)};
        return {FhirCodes::KelThresholdCode(conduction, hz, ear), text, QLatin1String(Hl7::kLocalSystem)};
    }

    // One measured point. A response at 55 is sent as a number, "55"; no response at 110 is sent
    // as structured numeric, comparator and level in separate components, so that a receiver
    // cannot take the limit for a threshold.
    void AddThreshold(Ear ear, Conduction conduction, int hz, const Threshold& t)
    {
        using namespace Hl7::Obx;
        const char* kind = kConductionCodes[size_t(conduction)];
        SegmentWriter obx = Observation(t.noResponse ? Hl7::kStructuredNumeric : Hl7::kNumeric,
                                        ThresholdCode(ear, conduction, hz), QLatin1String(kind));
        if (t.noResponse)
            obx.Components(kValue, {QLatin1String(FhirCodes::kAboveComparator), QString::number(t.level)});
        else
            obx.Text(kValue, QString::number(t.level));
        obx.Components(kUnits, {FhirCodes::kDecibel, FhirCodes::kDecibelHl, Hl7::kUcumSystem});
        const QString method = QStringLiteral("%1, %2%3")
                                   .arg(Text::ConductionName(conduction), t.masked ? "masked" : "unmasked",
                                        t.noResponse ? ", no response" : "");
        // The masked flag serves as the second index: 0 for unmasked, 1 for masked.
        obx.Components(kMethod,
                       {QLatin1String(FhirCodes::kMethod[size_t(conduction)][t.masked]), method,
                        QLatin1String(Hl7::kLocalSystem)});
        Add(obx);
    }

    // Goes up the frequencies, air before bone at each. A point not measured holds no value and
    // gives no OBX, so an ear without thresholds adds nothing.
    void AddThresholds(Ear ear)
    {
        const EarThresholds& thresholds = m_in.summary.audiogram.Of(ear);
        for (int f = 0; f < kFrequencies; ++f) {
            for (Conduction conduction : {Conduction::Air, Conduction::Bone}) {
                if (const std::optional<Threshold>& t = thresholds.Of(conduction)[size_t(f)])
                    AddThreshold(ear, conduction, kFrequencyHz[size_t(f)], *t);
            }
        }
    }

    // A coded figure (CWE): SNOMED CT's code where it has one, then Kel's; the text alone for a bound.
    void AddFigure(const char* loinc, const QString& text, const QString& value, const char* kelCode,
                   const char* snomed)
    {
        using namespace Hl7::Obx;
        SegmentWriter obx =
            Observation(Hl7::kCoded, {QLatin1String(loinc), text, QLatin1String(Hl7::kLoincSystem)}, QString());
        // With both codes the value has six components, with one of them three. The same text
        // accompanies either code.
        QStringList coded;
        if (snomed)
            coded = {QLatin1String(snomed), value, QLatin1String(Hl7::kSnomedSystem)};
        if (kelCode) // the alternate code (CWE-4 to 6), or the only one
            coded << QLatin1String(kelCode) << value << QLatin1String(Hl7::kLocalSystem);
        // The empty first component keeps the text in the second, where CWE has it; alone in the
        // first it would read as a code.
        if (coded.isEmpty())
            coded = {QString(), value};
        obx.Components(kValue, coded).Components(kMethod, {QString(), Text::Heading()});
        Add(obx);
    }

    // Adds the grade and the type of one ear, each only if it could be computed. A grade known
    // only as "at least" passes no code, as the plain grade's code would state more than was
    // measured.
    void AddComputed(Ear ear)
    {
        const EarSummary& s = m_in.summary.Of(ear);
        const QString earText = Text::EarLabel(ear).toLower();
        if (s.grade)
            AddFigure(FhirCodes::kDegreeOfLoss[size_t(ear)],
                      QStringLiteral("Degree of hearing loss, %1 (WHO 2021)").arg(earText), Text::Grade(*s.grade),
                      s.grade->atLeast ? nullptr : FhirCodes::kGrades[size_t(s.grade->grade)], nullptr);
        if (s.type.type)
            AddFigure(FhirCodes::kTypeOfLoss[size_t(ear)], QStringLiteral("Type of hearing loss, %1").arg(earText),
                      Text::TypeName(*s.type.type), FhirCodes::kLossTypes[size_t(*s.type.type)],
                      FhirCodes::kLossTypeSnomed[size_t(*s.type.type)]);
    }

    // Sends the PDF inside the message as encapsulated data. The separators are put in by hand
    // because the five components are written as one raw value. Base64 makes four characters of
    // every three bytes, so a 300,000 byte form adds 400,000 characters.
    void AddForm()
    {
        using namespace Hl7::Obx;
        SegmentWriter obx = Observation(Hl7::kEncapsulated,
                                        {Hl7::kFormCode, Hl7::kFormTitle, QLatin1String(Hl7::kLocalSystem)}, QString());
        // Base64 holds no separator: the data is written as it is.
        obx.Raw(kValue,
                QByteArray(Hl7::kSendingApp) + '^' + kApplication + '^' + kPdf + '^' + kBase64 + '^'
                    + m_in.formPdf.toBase64());
        Add(obx);
    }

    const Hl7::ResultInput& m_in;
    QString m_observed;
    std::vector<QByteArray> m_segments;
    // The OBX added so far; the next one's number is this plus one.
    int m_obx = 0;
};

}

QByteArray Hl7::BuildResult(const ResultInput& input)
{
    return ResultWriter(input).Write();
}

// The UUID's 32 hexadecimal digits are cut to 20, the length v2.5.1 allows for MSH-10. Uniqueness
// rests on the random digits that remain, not on a counter, so nothing needs to be stored between
// runs.
QString Hl7::NewControlId()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(20).toUpper();
}
