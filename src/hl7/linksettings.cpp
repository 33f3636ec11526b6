/*
 * Loads and stores the link's settings, lets environment values override them, and decides which
 * peer addresses are admitted. ReadLinkSettings and WriteLinkSettings share one settings group and
 * the same key names, so a key changed in one must change in the other. ApplyEnvironment works on
 * settings already read and alters the structure in memory, not the stored values. Allowed takes a
 * list of addresses or subnets and the peer's address as text.
 */
#include "hl7/linksettings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSettings>

namespace {

constexpr char kGroup[] = "Hospital link";

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

}

Hl7::LinkSettings Hl7::ReadLinkSettings(QSettings& s)
{
    LinkSettings link;
    s.beginGroup(QLatin1String(kGroup));
    link.endpoint.host = s.value(QStringLiteral("host")).toString().trimmed();
    // The clamp must come before the narrowing: 70000 becomes 65535 here, while a bare quint16
    // would wrap it to 4464. A missing or non-numeric port gives 0.
    link.endpoint.port = quint16(std::clamp(s.value(QStringLiteral("port"), 0).toInt(), 0, 65535));
    link.endpoint.tls = s.value(QStringLiteral("tls"), false).toBool();
    link.endpoint.caFile = s.value(QStringLiteral("caFile")).toString();
    // A stored 0 or negative number becomes 1 second, and 900 becomes 300.
    link.deadlineSeconds = std::clamp(s.value(QStringLiteral("deadlineSeconds"), 10).toInt(), 1, 300);
    link.parties.sendingFacility = s.value(QStringLiteral("sendingFacility")).toString();
    link.parties.receivingApp = s.value(QStringLiteral("receivingApplication")).toString();
    link.parties.receivingFacility = s.value(QStringLiteral("receivingFacility")).toString();
    link.parties.assigningAuthority = s.value(QStringLiteral("assigningAuthority")).toString();
    link.sendAfterSave = s.value(QStringLiteral("sendAfterSave"), false).toBool();
    link.withForm = s.value(QStringLiteral("withForm"), true).toBool();
    link.listen = s.value(QStringLiteral("listen"), false).toBool();
    // The default is the value LinkSettings was constructed with, so it is kept in one place.
    link.listenHost = s.value(QStringLiteral("listenHost"), link.listenHost).toString();
    const int port = s.value(QStringLiteral("listenPort"), kDefaultListenPort).toInt();
    // Unlike the sending port, an unusable value is not clamped but replaced by the default: both
    // 0 and 70000 give kDefaultListenPort.
    link.listenPort = port > 0 && port < 65536 ? quint16(port) : kDefaultListenPort;
    link.allowed = s.value(QStringLiteral("allowed")).toStringList();
    link.listenCertificate = s.value(QStringLiteral("listenCertificate")).toString().trimmed();
    link.listenKey = s.value(QStringLiteral("listenKey")).toString().trimmed();
    s.endGroup();
    return link;
}

// Values are stored as they stand; the limits apply on reading, so a deadline of 0 written here is
// read back as 1.
void Hl7::WriteLinkSettings(QSettings& s, const LinkSettings& link)
{
    s.beginGroup(QLatin1String(kGroup));
    s.setValue(QStringLiteral("host"), link.endpoint.host);
    s.setValue(QStringLiteral("port"), int(link.endpoint.port));
    s.setValue(QStringLiteral("tls"), link.endpoint.tls);
    s.setValue(QStringLiteral("caFile"), link.endpoint.caFile);
    s.setValue(QStringLiteral("deadlineSeconds"), link.deadlineSeconds);
    s.setValue(QStringLiteral("sendingFacility"), link.parties.sendingFacility);
    s.setValue(QStringLiteral("receivingApplication"), link.parties.receivingApp);
    s.setValue(QStringLiteral("receivingFacility"), link.parties.receivingFacility);
    s.setValue(QStringLiteral("assigningAuthority"), link.parties.assigningAuthority);
    s.setValue(QStringLiteral("sendAfterSave"), link.sendAfterSave);
    s.setValue(QStringLiteral("withForm"), link.withForm);
    s.setValue(QStringLiteral("listen"), link.listen);
    s.setValue(QStringLiteral("listenHost"), link.listenHost);
    s.setValue(QStringLiteral("listenPort"), int(link.listenPort));
    s.setValue(QStringLiteral("allowed"), link.allowed);
    s.setValue(QStringLiteral("listenCertificate"), link.listenCertificate);
    s.setValue(QStringLiteral("listenKey"), link.listenKey);
    s.endGroup();
}

// An empty string leaves its part of the settings alone. False means a value was refused, with the
// reason in why.
bool Hl7::ApplyEnvironment(LinkSettings& link, const QString& hl7, const QString& listen, QString& why)
{
    if (!hl7.isEmpty()) {
        const std::optional<Mllp::Endpoint> endpoint = Mllp::Endpoint::FromUrl(hl7);
        if (!endpoint) {
            why = Tr("KEL_HL7 \"%1\" is no address of the form mllp://host:port").arg(hl7);
            return false;
        }
        // The whole endpoint is replaced by the one from the address, so the configured CA file is
        // set aside and put back.
        const QString caFile = link.endpoint.caFile;
        link.endpoint = *endpoint;
        link.endpoint.caFile = caFile;
    }
    if (!listen.isEmpty()) {
        // The last colon separates the port, so a host may contain colons: ::1:2575 is host ::1
        // and port 2575. An empty host, as in :2575, is refused by colon > 0.
        const qsizetype colon = listen.lastIndexOf(u':');
        bool ok = false;
        const int port = colon > 0 ? listen.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || port <= 0 || port > 65535) {
            why = Tr("KEL_HL7_LISTEN \"%1\" is no address of the form host:port").arg(listen);
            return false;
        }
        // Giving an address also switches listening on, whatever the stored setting says.
        link.listen = true;
        link.listenHost = listen.left(colon);
        link.listenPort = quint16(port);
    }
    return true;
}

bool Hl7::Allowed(const QStringList& allowed, const QString& text)
{
    QHostAddress address(text);
    // An IPv4 peer of a dual-stack server arrives as ::ffff:a.b.c.d.
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(v4);
    if (allowed.isEmpty())
        return address.isLoopback();
    for (const QString& entry : allowed) {
        const QString e = entry.trimmed();
        if (e.contains(u'/')) {
            if (address.isInSubnet(QHostAddress::parseSubnet(e)))
                return true;
        } else if (QHostAddress(e) == address) {
            return true;
        }
    }
    return false;
}
