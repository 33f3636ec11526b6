#include "clinical/fhirbundle.h"

#include "clinical/fhircodes.h"
#include "clinical/jsonwriter.h"
#include "clinical/summarytext.h"
#include "pages/asehistory.h"

#include <QDate>
#include <QUuid>

#include <algorithm>

namespace {

using namespace Clinical;

constexpr char kUrnUuid[] = "urn:uuid:";
constexpr char kFinal[] = "final";
constexpr char kPdf[] = "application/pdf";
constexpr char kFormTitle[] = "Hearing Evaluation Form";
constexpr char kReportText[] = "Pure-tone audiogram";
// The case history's texts that say the patient's sex, and FHIR's words for them.
struct GenderWord {
    const char* text;
    const char* gender;
};
// The English words are the Sex list's; the Persian ones, as a Persian
// audiologist types them ("زن" woman, "مرد" man, "مؤنث"/"مونث" and "مذکر").
constexpr GenderWord kGenders[] = {
    {"Female", "female"}, {"Male", "male"},
    {"\u0632\u0646", "female"}, {"\u0645\u0624\u0646\u062B", "female"}, {"\u0645\u0648\u0646\u062B", "female"},
    {"\u0645\u0631\u062F", "male"}, {"\u0645\u0630\u06A9\u0631", "male"},
};

const char* const kConductionKeys[] = {"air", "bone"};
const char* const kEarKeys[] = {"right", "left"};

JsonValue Coding(const char* system, const char* code)
{
    return JsonValue::Object().Add("system", system).Add("code", code);
}

JsonValue Concept(const char* system, const char* code, const QString& text)
{
    JsonValue codeable = JsonValue::Object();
    if (code)
        codeable.Add("coding", JsonValue::Array().Append(Coding(system, code)));
    return codeable.Add("text", text);
}

JsonValue TextConcept(const QString& text)
{
    return JsonValue::Object().Add("text", text);
}

class BundleWriter {
public:
    explicit BundleWriter(const FhirBundle::Input& input)
        : m_input(input)
        , m_namespace(QUuid::fromRfc4122(input.documentSha256.left(16)))
    {
        const QDate date = QDate::fromString(input.history.m_strDate.trimmed(), Qt::ISODate);
        if (date.isValid())
            m_effective = date.toString(Qt::ISODate);
    }

    QByteArray Write()
    {
        for (Ear ear : {Ear::Right, Ear::Left})
            AddThresholds(ear);
        for (Ear ear : {Ear::Right, Ear::Left})
            AddComputed(ear);
        JsonValue entries = JsonValue::Array();
        entries.Append(Entry(QStringLiteral("Patient"), Patient()));
        entries.Append(Entry(QStringLiteral("DiagnosticReport"), Report()));
        for (size_t i = 0; i < m_observations.size(); ++i)
            entries.Append(Entry(m_observationNames[i], m_observations[i]));
        return JsonValue::Object()
            .Add("resourceType", "Bundle")
            .Add("id", Id(QStringLiteral("Bundle")))
            .Add("type", "collection")
            .Add("entry", entries)
            .ToJson();
    }

private:
    QString Id(const QString& name) const
    {
        return QUuid::createUuidV5(m_namespace, name).toString(QUuid::WithoutBraces);
    }

    JsonValue Reference(const QString& name) const
    {
        return JsonValue::Object().Add("reference", QString::fromLatin1(kUrnUuid) + Id(name));
    }

    JsonValue Entry(const QString& name, JsonValue resource) const
    {
        return JsonValue::Object().Add("fullUrl", QString::fromLatin1(kUrnUuid) + Id(name)).Add("resource", resource);
    }

    JsonValue Patient() const
    {
        const CCaseHistory& h = m_input.history;
        JsonValue patient = JsonValue::Object().Add("resourceType", "Patient").Add("id", Id(QStringLiteral("Patient")));
        if (!h.m_strNumber.trimmed().isEmpty())
            patient.Add("identifier", JsonValue::Array().Append(JsonValue::Object().Add("value", h.m_strNumber.trimmed())));
        JsonValue name = JsonValue::Object();
        if (!h.m_strFamily.trimmed().isEmpty())
            name.Add("family", h.m_strFamily.trimmed());
        if (!h.m_strName.trimmed().isEmpty())
            name.Add("given", JsonValue::Array().Append(h.m_strName.trimmed()));
        if (!name.IsEmpty())
            patient.Add("name", JsonValue::Array().Append(name));
        if (!h.m_strTel.trimmed().isEmpty())
            patient.Add("telecom", JsonValue::Array().Append(
                                       JsonValue::Object().Add("system", "phone").Add("value", h.m_strTel.trimmed())));
        // A part of a list entry, as files written before the field took the
        // entry kept it ("Fem"), stands for the entry.
        const QString sex = CCaseHistory::SexEntryOf(h.m_strSex).trimmed();
        for (const GenderWord& word : kGenders) {
            if (sex.compare(QString::fromUtf8(word.text), Qt::CaseInsensitive) == 0) {
                patient.Add("gender", word.gender);
                break;
            }
        }
        if (!h.m_strAddress.trimmed().isEmpty())
            patient.Add("address", JsonValue::Array().Append(TextConcept(h.m_strAddress.trimmed())));
        return patient;
    }

    // The parts every observation of the audiogram shares, up to its code.
    JsonValue Observation(const QString& name, JsonValue code) const
    {
        JsonValue observation = JsonValue::Object()
                                    .Add("resourceType", "Observation")
                                    .Add("id", Id(name))
                                    .Add("status", kFinal)
                                    .Add("category", JsonValue::Array().Append(JsonValue::Object().Add(
                                                         "coding", JsonValue::Array().Append(Coding(
                                                                       FhirCodes::kObservationCategory,
                                                                       FhirCodes::kExamCategory)))))
                                    .Add("code", code)
                                    .Add("subject", Reference(QStringLiteral("Patient")));
        if (!m_effective.isEmpty())
            observation.Add("effectiveDateTime", m_effective);
        return observation;
    }

    static JsonValue EarSite(Ear ear)
    {
        return Concept(FhirCodes::kSnomed, FhirCodes::kEarSite[size_t(ear)], Text::EarLabel(ear));
    }

    static QString ThresholdName(Ear ear, Conduction conduction, int hz)
    {
        return QStringLiteral("Observation/threshold/%1/%2/%3")
            .arg(QLatin1String(kEarKeys[size_t(ear)]), QLatin1String(kConductionKeys[size_t(conduction)]))
            .arg(hz);
    }

    void AddObservation(const QString& name, JsonValue observation)
    {
        m_observationNames.push_back(name);
        m_observations.push_back(std::move(observation));
    }

    void AddThresholds(Ear ear)
    {
        const EarThresholds& thresholds = m_input.summary.audiogram.Of(ear);
        for (int f = 0; f < kFrequencies; ++f) {
            const int hz = kFrequencyHz[size_t(f)];
            for (Conduction conduction : {Conduction::Air, Conduction::Bone}) {
                const std::optional<Threshold>& t = thresholds.Of(conduction)[size_t(f)];
                if (!t)
                    continue;
                const QString text = QStringLiteral("Hearing threshold, %1, %2 Hz").arg(Text::EarLabel(ear).toLower()).arg(hz);
                JsonValue quantity = JsonValue::Object().Add("value", t->level);
                if (t->noResponse)
                    quantity.Add("comparator", FhirCodes::kAboveComparator);
                quantity.Add("unit", FhirCodes::kDecibelHl).Add("system", FhirCodes::kUcum).Add("code", FhirCodes::kDecibel);
                const QString method = QStringLiteral("%1, %2%3")
                                           .arg(Text::ConductionName(conduction), t->masked ? "masked" : "unmasked",
                                                t->noResponse ? ", no response" : "");
                const QString name = ThresholdName(ear, conduction, hz);
                AddObservation(name, Observation(name, Concept(FhirCodes::kLoinc, FhirCodes::ThresholdLoinc(hz, ear), text))
                                         .Add("valueQuantity", quantity)
                                         .Add("bodySite", EarSite(ear))
                                         .Add("method", TextConcept(method)));
            }
        }
    }

    JsonValue DerivedFrom(Ear ear, const std::vector<std::pair<Conduction, std::vector<int>>>& sets) const
    {
        JsonValue refs = JsonValue::Array();
        std::vector<QString> seen;
        for (const auto& [conduction, frequencies] : sets) {
            for (int hz : frequencies) {
                const QString name = ThresholdName(ear, conduction, hz);
                if (std::find(seen.begin(), seen.end(), name) == seen.end()
                    && std::find(m_observationNames.begin(), m_observationNames.end(), name) != m_observationNames.end()) {
                    seen.push_back(name);
                    refs.Append(Reference(name));
                }
            }
        }
        return refs;
    }

    // A figure Kel computed for one ear, derived from the thresholds of the sets given.
    struct Computed {
        const char* kind;
        const char* loinc;
        QString text;
        QString value;
        QString method;
        std::vector<std::pair<Conduction, std::vector<int>>> from;
    };

    void AddComputed(Ear ear, const Computed& c)
    {
        const QString name = QStringLiteral("Observation/%1/%2").arg(QLatin1String(c.kind), QLatin1String(kEarKeys[size_t(ear)]));
        AddObservation(name, Observation(name, Concept(FhirCodes::kLoinc, c.loinc, c.text))
                                 .Add("valueCodeableConcept", TextConcept(c.value))
                                 .Add("bodySite", EarSite(ear))
                                 .Add("method", TextConcept(QString::fromLatin1(kHeading) + QStringLiteral(": ") + c.method))
                                 .Add("derivedFrom", DerivedFrom(ear, c.from)));
    }

    void AddComputed(Ear ear)
    {
        const EarSummary& s = m_input.summary.Of(ear);
        const QString earText = Text::EarLabel(ear).toLower();
        const std::vector<int> gradeSet(kGradeFrequencies.begin(), kGradeFrequencies.end());
        if (s.grade)
            AddComputed(ear, {"grade", FhirCodes::kDegreeOfLoss[size_t(ear)],
                              QStringLiteral("Degree of hearing loss, %1 (WHO 2021)").arg(earText), Text::Grade(*s.grade),
                              QStringLiteral("WHO 2021 grade of the %1 air conduction average, %2 dB")
                                  .arg(Text::Frequencies(gradeSet), Text::Figure(*s.gradeAverage.value)),
                              {{Conduction::Air, gradeSet}}});
        const std::vector<int>& typeSet = m_input.summary.settings.typeFrequencies;
        if (s.type.type)
            AddComputed(ear, {"type", FhirCodes::kTypeOfLoss[size_t(ear)],
                              QStringLiteral("Type of hearing loss, %1").arg(earText), Text::TypeName(*s.type.type),
                              TypeFigures(s.type) + Text::TypeRule(m_input.summary.settings),
                              {{Conduction::Air, gradeSet}, {Conduction::Air, typeSet}, {Conduction::Bone, typeSet}}});
    }

    // "Air conduction 40 dB, bone conduction 11.67 dB, air-bone gap 28.33 dB (500/1000/2000 Hz). "
    static QString TypeFigures(const TypeFigure& type)
    {
        if (!type.gap)
            return QString();
        return QStringLiteral("air conduction %1 dB, bone conduction %2 dB, air-bone gap %3 dB (%4). ")
            .arg(Text::Figure(*type.air.value), Text::Figure(*type.bone.value), Text::Figure(*type.gap),
                 Text::Frequencies(type.air.frequencies));
    }

    JsonValue Report() const
    {
        JsonValue results = JsonValue::Array();
        for (const QString& name : m_observationNames)
            results.Append(Reference(name));
        JsonValue report =
            JsonValue::Object()
                .Add("resourceType", "DiagnosticReport")
                .Add("id", Id(QStringLiteral("DiagnosticReport")))
                .Add("status", kFinal)
                .Add("category", JsonValue::Array().Append(Concept(FhirCodes::kDiagnosticServiceSection,
                                                                   FhirCodes::kAudiologySection,
                                                                   QStringLiteral("Audiology"))))
                .Add("code", Concept(FhirCodes::kLoinc, FhirCodes::kAudiogramPanel, QString::fromLatin1(kReportText)))
                .Add("subject", Reference(QStringLiteral("Patient")));
        if (!m_effective.isEmpty())
            report.Add("effectiveDateTime", m_effective);
        const QString audiologist = m_input.history.m_strAudiologist.trimmed();
        if (!audiologist.isEmpty())
            report.Add("performer", JsonValue::Array().Append(JsonValue::Object().Add("display", audiologist)));
        if (!results.IsEmpty())
            report.Add("result", results);
        report.Add("conclusion", Text::Lines(m_input.summary).join(u'\n'));
        if (!m_input.formPdf.isEmpty())
            report.Add("presentedForm", JsonValue::Array().Append(
                                            JsonValue::Object()
                                                .Add("contentType", kPdf)
                                                .Add("data", QString::fromLatin1(m_input.formPdf.toBase64()))
                                                .Add("title", kFormTitle)));
        return report;
    }

    const FhirBundle::Input& m_input;
    QUuid m_namespace;
    QString m_effective;
    std::vector<QString> m_observationNames;
    std::vector<JsonValue> m_observations;
};

}

QByteArray FhirBundle::Write(const Input& input)
{
    return BundleWriter(input).Write();
}
