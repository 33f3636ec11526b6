/*
 * Turns one examination into the JSON text of a FHIR Bundle. The constructor of BundleWriter fixes
 * the namespace of the ids and the date; Write then collects the threshold observations, after
 * them the computed figures, and only then builds the patient and the report. The order matters:
 * the figures refer to thresholds already collected, and the report refers to the panels and
 * figures collected. Resources are known by name strings, from which both ids and references are
 * hashed, so links need no table of ids.
 */
#include "clinical/fhirbundle.h"

#include "clinical/fhircodes.h"
#include "clinical/fhirnarrative.h"
#include "clinical/jsonwriter.h"
#include "clinical/patientsex.h"
#include "clinical/summarytext.h"
#include "pages/asehistory.h"
#include "platform/typeddate.h"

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
// FHIR's words for the patient's sex.
const char* const kGenders[] = {"female", "male"};

// Both key tables are indexed by the enum's value and go into observation names. The ids are
// hashed from those names, so a changed word here changes the ids of the same examination's
// observations.
const char* const kConductionKeys[] = {"air", "bone"};
const char* const kEarKeys[] = {"right", "left"};

JsonValue Coding(const char* system, const char* code)
{
    return JsonValue::Object().Add("system", system).Add("code", code);
}

// A null code leaves out the "coding" array, and the concept carries its text alone.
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

JsonValue KelConcept(const char* code, const QString& text)
{
    return Concept(FhirCodes::kKelCodes, code, text);
}

// "Air conduction, masked, no response".
QString MethodText(Conduction conduction, const Threshold& t)
{
    return QStringLiteral("%1, %2%3")
        .arg(Text::ConductionName(conduction), t.masked ? QStringLiteral("masked") : QStringLiteral("unmasked"),
             t.noResponse ? QStringLiteral(", no response") : QString());
}

// Keeps a reference to the input, which must outlive the writer. Write adds to the member lists
// without clearing them, so one object serves one call.
class BundleWriter {
public:
    // The first 16 bytes of the document's hash become the namespace of its ids. fromRfc4122 needs
    // exactly 16 bytes and gives the null UUID otherwise, so a shorter hash would let two
    // documents share their ids.
    explicit BundleWriter(const FhirBundle::Input& input)
        : m_input(input)
        , m_namespace(QUuid::fromRfc4122(input.documentSha256.left(16)))
    {
        // Three cases: a date that reads becomes the ISO date of the report and observations; text
        // that doesn't read becomes a line of the report's conclusion; a blank field leaves both
        // strings empty.
        const std::optional<QDate> date = TypedDate::Read(input.history.m_strDate);
        if (date)
            m_effective = date->toString(Qt::ISODate);
        else if (!input.history.m_strDate.trimmed().isEmpty())
            m_unreadDate = Text::UnreadDate(input.history.m_strDate);
    }

    QByteArray Write()
    {
        // This nesting fixes the order of the observations in the bundle, and with it the bytes
        // written.
        for (Ear ear : {Ear::Right, Ear::Left}) {
            for (Conduction conduction : {Conduction::Air, Conduction::Bone})
                AddThresholds(ear, conduction);
        }
        // Must follow the thresholds of both conductions: DerivedFrom keeps only names already
        // collected, so run earlier it would return empty lists.
        for (Ear ear : {Ear::Right, Ear::Left})
            AddComputed(ear);
        JsonValue entries = JsonValue::Array();
        entries.Append(Entry(QStringLiteral("Patient"), Patient()));
        entries.Append(Entry(QStringLiteral("DiagnosticReport"), Report()));
        // The two vectors run in step: name i belongs to observation i.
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
    // A version 5 UUID is a hash of namespace and name, so a name gives the same id each time it
    // is asked for within a document. Two resources must therefore never share a name.
    QString Id(const QString& name) const
    {
        return QUuid::createUuidV5(m_namespace, name).toString(QUuid::WithoutBraces);
    }

    // Gives the very string Entry writes as "fullUrl" for the same name, which is how a reference
    // finds its resource inside the bundle.
    JsonValue Reference(const QString& name) const
    {
        return JsonValue::Object().Add("reference", QString::fromLatin1(kUrnUuid) + Id(name));
    }

    // The name must be the one the resource's own "id" was made from, or the URL and the id would
    // disagree.
    JsonValue Entry(const QString& name, JsonValue resource) const
    {
        return JsonValue::Object().Add("fullUrl", QString::fromLatin1(kUrnUuid) + Id(name)).Add("resource", resource);
    }

    // Fields are trimmed, and a blank one is left out altogether, because FHIR allows neither
    // empty strings nor empty arrays.
    JsonValue Patient() const
    {
        const CCaseHistory& h = m_input.history;
        const QString number = h.m_strNumber.trimmed();
        // The outer trim removes the space that join leaves when one part is blank: "" and "Doe"
        // join to " Doe", which becomes "Doe".
        const QString shownName = QStringList{h.m_strName.trimmed(), h.m_strFamily.trimmed()}.join(u' ').trimmed();
        QStringList narrative{
            QStringLiteral("Patient: %1").arg(shownName.isEmpty() ? QStringLiteral("no name") : shownName)};
        if (!number.isEmpty())
            narrative << QStringLiteral("Number: %1").arg(number);
        JsonValue patient = JsonValue::Object()
                                .Add("resourceType", "Patient")
                                .Add("id", Id(QStringLiteral("Patient")))
                                .Add("text", FhirNarrative::Generated(narrative));
        if (!number.isEmpty()) {
            // Without a system the number is still written, as a value alone.
            JsonValue identifier = JsonValue::Object();
            if (!m_input.patientSystem.isEmpty())
                identifier.Add("system", m_input.patientSystem);
            patient.Add("identifier", JsonValue::Array().Append(identifier.Add("value", number)));
        }
        // Filled first and tested afterwards: with both names blank the object stays empty and the
        // patient gets no "name".
        JsonValue name = JsonValue::Object();
        if (!h.m_strFamily.trimmed().isEmpty())
            name.Add("family", h.m_strFamily.trimmed());
        if (!h.m_strName.trimmed().isEmpty())
            name.Add("given", JsonValue::Array().Append(h.m_strName.trimmed()));
        if (!name.IsEmpty())
            patient.Add("name", JsonValue::Array().Append(name));
        if (!h.m_strTel.trimmed().isEmpty())
            patient.Add("telecom",
                        JsonValue::Array().Append(
                            JsonValue::Object().Add("system", "phone").Add("value", h.m_strTel.trimmed())));
        // kGenders must stand in the order of Sex's values. Text that SexOf can't read leaves the
        // gender out.
        if (const std::optional<Sex> sex = SexOf(h.m_strSex))
            patient.Add("gender", kGenders[size_t(*sex)]);
        // The address is one free text and isn't split into street and city. TextConcept serves
        // here because a FHIR address may also be an object with just a "text".
        if (!h.m_strAddress.trimmed().isEmpty())
            patient.Add("address", JsonValue::Array().Append(TextConcept(h.m_strAddress.trimmed())));
        return patient;
    }

    // The parts every observation of the audiogram shares, up to its code.
    JsonValue Observation(const QString& name, JsonValue code, const QStringList& narrative) const
    {
        JsonValue observation =
            JsonValue::Object()
                .Add("resourceType", "Observation")
                .Add("id", Id(name))
                .Add("text", FhirNarrative::Generated(narrative))
                .Add("status", kFinal)
                .Add("category",
                     JsonValue::Array().Append(JsonValue::Object().Add(
                         "coding",
                         JsonValue::Array().Append(Coding(FhirCodes::kObservationCategory, FhirCodes::kExamCategory)))))
                .Add("code", code)
                .Add("subject", Reference(QStringLiteral("Patient")));
        // With a blank or unreadable date the member is left out, not filled with a substitute.
        if (!m_effective.isEmpty())
            observation.Add("effectiveDateTime", m_effective);
        return observation;
    }

    static JsonValue EarSite(Ear ear)
    {
        return Concept(FhirCodes::kSnomed, FhirCodes::kEarSite[size_t(ear)], Text::EarLabel(ear));
    }

    // AddThresholds and DerivedFrom both take their names from here, since the lookup compares
    // whole strings. The right ear's air conduction at 1000 Hz gives
    // "Observation/threshold/right/air/1000".
    static QString ThresholdName(Ear ear, Conduction conduction, int hz)
    {
        return QStringLiteral("Observation/threshold/%1/%2/%3")
            .arg(QLatin1String(kEarKeys[size_t(ear)]), QLatin1String(kConductionKeys[size_t(conduction)]))
            .arg(hz);
    }

    // The one place where the two vectors grow, which keeps their indexes in step.
    void AddObservation(const QString& name, JsonValue observation)
    {
        m_observationNames.push_back(name);
        m_observations.push_back(std::move(observation));
    }

    // Each threshold of one ear and conduction, then the panel whose members they are.
    void AddThresholds(Ear ear, Conduction conduction)
    {
        const EarThresholds& thresholds = m_input.summary.audiogram.Of(ear);
        const QString earText = Text::EarLabel(ear).toLower();
        const QString kind = Text::ConductionName(conduction);
        JsonValue members = JsonValue::Array();
        QStringList shown;
        for (int f = 0; f < kFrequencies; ++f) {
            const int hz = kFrequencyHz[size_t(f)];
            // Empty where no threshold counts at this frequency; it then gets no observation and
            // no place in the panel.
            const std::optional<Threshold>& t = thresholds.Of(conduction)[size_t(f)];
            if (!t)
                continue;
            const QString text = QStringLiteral("%1 hearing threshold, %2, %3 Hz").arg(kind, earText).arg(hz);
            // With no response at 110 the quantity is value 110 with comparator ">", and the text
            // reads "> 110 dB HL": the level is a lower bound, not a measured threshold.
            JsonValue quantity = JsonValue::Object().Add("value", t->level);
            if (t->noResponse)
                quantity.Add("comparator", FhirCodes::kAboveComparator);
            quantity.Add("unit", FhirCodes::kDecibelHl)
                .Add("system", FhirCodes::kUcum)
                .Add("code", FhirCodes::kDecibel);
            const QString method = MethodText(conduction, *t);
            const QString value =
                QStringLiteral("%1%2 dB HL").arg(t->noResponse ? QStringLiteral("> ") : QString()).arg(t->level);
            const QString name = ThresholdName(ear, conduction, hz);
            // Null for air conduction at 125 Hz, which has no row in the LOINC table; it then
            // takes Kel's code, as bone conduction does at every frequency.
            const char* loinc = conduction == Conduction::Air ? FhirCodes::ThresholdLoinc(hz, ear) : nullptr;
            // Held in a variable so that the characters behind constData live until the concept
            // has taken them.
            const QByteArray kelCode = FhirCodes::KelThresholdCode(conduction, hz, ear).toLatin1();
            JsonValue code = loinc ? Concept(FhirCodes::kLoinc, loinc, text) : KelConcept(kelCode.constData(), text);
            AddObservation(name,
                           Observation(name, code, {QStringLiteral("%1: %2 (%3)").arg(text, value, method)})
                               .Add("valueQuantity", quantity)
                               .Add("bodySite", EarSite(ear))
                               .Add("method", KelConcept(FhirCodes::kMethod[size_t(conduction)][t->masked], method)));
            members.Append(Reference(name));
            shown << QStringLiteral("%1 Hz %2").arg(hz).arg(value);
        }
        // No panel is written without members, and its name stays out of m_panels, so the report
        // can't refer to a panel that isn't in the bundle.
        if (members.IsEmpty())
            return;
        const QString text = QStringLiteral("%1 hearing thresholds, %2").arg(kind, earText);
        const QString name =
            QStringLiteral("Observation/panel/%1/%2")
                .arg(QLatin1String(kEarKeys[size_t(ear)]), QLatin1String(kConductionKeys[size_t(conduction)]));
        const JsonValue code = conduction == Conduction::Air
            ? Concept(FhirCodes::kLoinc, FhirCodes::kAudiogramPanel, text)
            : KelConcept(FhirCodes::kBonePanel, text);
        // The narrative lists the values in one line, such as "500 Hz 20 dB HL, 1000 Hz > 110 dB
        // HL".
        AddObservation(name,
                       Observation(name, code, {QStringLiteral("%1: %2").arg(text, shown.join(QStringLiteral(", ")))})
                           .Add("bodySite", EarSite(ear))
                           .Add("hasMember", members));
        // The report refers to the panel only; the single thresholds are reached through its
        // "hasMember".
        m_panels.push_back(name);
    }

    // Goes through the sets in order and refers once to each threshold that has an observation. A
    // frequency without a threshold is passed over, as a reference to it would lead nowhere.
    JsonValue DerivedFrom(Ear ear, const std::vector<std::pair<Conduction, std::vector<int>>>& sets) const
    {
        JsonValue refs = JsonValue::Array();
        std::vector<QString> seen;
        for (const auto& [conduction, frequencies] : sets) {
            for (int hz : frequencies) {
                const QString name = ThresholdName(ear, conduction, hz);
                // The sets may overlap: if 1000 Hz is in both air conduction sets of the type of
                // loss, only its first occurrence is kept.
                if (std::find(seen.begin(), seen.end(), name) == seen.end()
                    && std::find(m_observationNames.begin(), m_observationNames.end(), name)
                        != m_observationNames.end()) {
                    seen.push_back(name);
                    refs.Append(Reference(name));
                }
            }
        }
        return refs;
    }

    // A figure Kel computed for one ear, derived from the thresholds of the sets given.
    struct Computed {
        // Middle part of the observation's name, "grade" or "type", and so part of what its id is
        // hashed from.
        const char* kind;
        const char* loinc;
        QString text;
        QString value;
        const char* valueCode; // in kKelCodes; null: the value is a bound, text only
        const char* snomed;    // SNOMED CT's code of the value, where it has one
        QString method;
        // May repeat a frequency or hold one without a threshold; DerivedFrom sorts that out.
        std::vector<std::pair<Conduction, std::vector<int>>> from;
    };

    // SNOMED CT's code where it has one, Kel's, and the words as shown.
    static JsonValue ValueConcept(const Computed& c)
    {
        if (!c.valueCode)
            return TextConcept(c.value);
        // A conductive loss gets two codings, SNOMED CT's 44057004 and then "loss-conductive"; a
        // WHO grade gets Kel's alone.
        JsonValue codings = JsonValue::Array();
        if (c.snomed)
            codings.Append(Coding(FhirCodes::kSnomed, c.snomed));
        codings.Append(Coding(FhirCodes::kKelCodes, c.valueCode));
        return JsonValue::Object().Add("coding", codings).Add("text", c.value);
    }

    // Also notes the name in m_computed, from which the report takes its results.
    void AddComputed(Ear ear, const Computed& c)
    {
        const QString name =
            QStringLiteral("Observation/%1/%2").arg(QLatin1String(c.kind), QLatin1String(kEarKeys[size_t(ear)]));
        const QString method = QString::fromLatin1(kHeading) + QStringLiteral(": ") + c.method;
        AddObservation(name,
                       Observation(name, Concept(FhirCodes::kLoinc, c.loinc, c.text),
                                   {QStringLiteral("%1: %2").arg(c.text, c.value), method})
                           .Add("valueCodeableConcept", ValueConcept(c))
                           .Add("bodySite", EarSite(ear))
                           .Add("method", TextConcept(method))
                           .Add("derivedFrom", DerivedFrom(ear, c.from)));
        m_computed.push_back(name);
    }

    // Adds up to two observations: a figure the summary leaves empty gets none.
    void AddComputed(Ear ear)
    {
        const EarSummary& s = m_input.summary.Of(ear);
        const QString earText = Text::EarLabel(ear).toLower();
        const std::vector<int> gradeSet(kGradeFrequencies.begin(), kGradeFrequencies.end());
        // A grade must come with its average, whose value is read here without a test. A grade
        // that is only "at least" gets no code, since a code would state it as exact.
        if (s.grade)
            AddComputed(ear,
                        {"grade",
                         FhirCodes::kDegreeOfLoss[size_t(ear)],
                         QStringLiteral("Degree of hearing loss, %1 (WHO 2021)").arg(earText),
                         Text::Grade(*s.grade),
                         s.grade->atLeast ? nullptr : FhirCodes::kGrades[size_t(s.grade->grade)],
                         nullptr,
                         QStringLiteral("WHO 2021 grade of the %1 air conduction average, %2 dB")
                             .arg(Text::Frequencies(gradeSet), Text::Figure(*s.gradeAverage.value)),
                         {{Conduction::Air, gradeSet}}});
        // The grade's frequencies are fixed, these come from the settings. The type's sources name
        // both sets for air conduction, but only this one for bone.
        const std::vector<int>& typeSet = m_input.summary.settings.typeFrequencies;
        if (s.type.type)
            AddComputed(ear,
                        {"type",
                         FhirCodes::kTypeOfLoss[size_t(ear)],
                         QStringLiteral("Type of hearing loss, %1").arg(earText),
                         Text::TypeName(*s.type.type),
                         FhirCodes::kLossTypes[size_t(*s.type.type)],
                         FhirCodes::kLossTypeSnomed[size_t(*s.type.type)],
                         Text::Type(s.type) + QStringLiteral(". ") + Text::TypeRule(m_input.summary.settings),
                         {{Conduction::Air, gradeSet}, {Conduction::Air, typeSet}, {Conduction::Bone, typeSet}}});
    }

    // Reads m_panels and m_computed, so it must run after the observations have been collected.
    JsonValue Report() const
    {
        // The panels (the thresholds are their members) and the computed figures.
        JsonValue results = JsonValue::Array();
        for (const std::vector<QString>* names : {&m_panels, &m_computed}) {
            for (const QString& name : *names)
                results.Append(Reference(name));
        }
        // The same lines serve the narrative, under the report's title, and the "conclusion"; an
        // unreadable date comes last in both.
        QStringList conclusion = Text::Lines(m_input.summary);
        if (!m_unreadDate.isEmpty())
            conclusion << m_unreadDate;
        JsonValue report =
            JsonValue::Object()
                .Add("resourceType", "DiagnosticReport")
                .Add("id", Id(QStringLiteral("DiagnosticReport")))
                .Add("text", FhirNarrative::Generated(QStringList{QString::fromLatin1(kReportText)} + conclusion))
                .Add("status", kFinal)
                .Add("category",
                     JsonValue::Array().Append(Concept(FhirCodes::kDiagnosticServiceSection,
                                                       FhirCodes::kAudiologySection, QStringLiteral("Audiology"))))
                .Add("code", Concept(FhirCodes::kLoinc, FhirCodes::kAudiogramPanel, QString::fromLatin1(kReportText)))
                .Add("subject", Reference(QStringLiteral("Patient")));
        if (!m_effective.isEmpty())
            report.Add("effectiveDateTime", m_effective);
        const QString audiologist = m_input.history.m_strAudiologist.trimmed();
        if (!audiologist.isEmpty())
            report.Add("performer", JsonValue::Array().Append(JsonValue::Object().Add("display", audiologist)));
        // Empty when no threshold counts and no figure was computed; the member is then left out.
        if (!results.IsEmpty())
            report.Add("result", results);
        report.Add("conclusion", conclusion.join(u'\n'));
        // JSON can't hold raw bytes, so the PDF goes in as Base64 text.
        if (!m_input.formPdf.isEmpty())
            report.Add("presentedForm",
                       JsonValue::Array().Append(JsonValue::Object()
                                                     .Add("contentType", kPdf)
                                                     .Add("data", QString::fromLatin1(m_input.formPdf.toBase64()))
                                                     .Add("title", kFormTitle)));
        return report;
    }

    const FhirBundle::Input& m_input;
    QUuid m_namespace;
    // Empty when the history's date is blank or can't be read.
    QString m_effective;
    QString m_unreadDate;
    std::vector<QString> m_observationNames;
    std::vector<QString> m_panels;
    std::vector<QString> m_computed;
    std::vector<JsonValue> m_observations;
};

}

QByteArray FhirBundle::Write(const Input& input)
{
    return BundleWriter(input).Write();
}
