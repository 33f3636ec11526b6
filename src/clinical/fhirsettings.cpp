/*
 * Reads the system of the patient numbers from the settings and falls back on a UUID kept for the
 * installation. Load opens the group before it calls Installation, whose key is relative to it;
 * outside the group another key would be used.
 */
#include "clinical/fhirsettings.h"

#include <QSettings>
#include <QUrl>
#include <QUuid>

namespace Clinical {
namespace {

constexpr char kGroup[] = "FHIR";
constexpr char kPatientSystem[] = "PatientIdentifierSystem";
constexpr char kInstallation[] = "Installation";
constexpr char kUrnUuid[] = "urn:uuid:";

// The installation's name, made the first time it is asked for.
QUuid Installation(QSettings& settings)
{
    // A missing or malformed value parses to the null UUID, and either way a new one is made.
    QUuid installation = QUuid::fromString(settings.value(QLatin1String(kInstallation)).toString());
    if (installation.isNull()) {
        installation = QUuid::createUuid();
        settings.setValue(QLatin1String(kInstallation), installation.toString(QUuid::WithoutBraces));
        // Written out at once, so that later runs find the same name.
        settings.sync();
    }
    return installation;
}

}

FhirSettings FhirSettings::Load(QSettings& settings)
{
    FhirSettings loaded;
    settings.beginGroup(QLatin1String(kGroup));
    const QString chosen = settings.value(QLatin1String(kPatientSystem)).toString().trimmed();
    // A system is an absolute URI; anything else would make the identifier meaningless.
    if (!chosen.isEmpty() && !QUrl(chosen).scheme().isEmpty() && !chosen.contains(u' '))
        loaded.patientSystem = chosen;
    else
        loaded.patientSystem = QLatin1String(kUrnUuid) + Installation(settings).toString(QUuid::WithoutBraces);
    settings.endGroup();
    return loaded;
}

}
