// The hospital link's settings (Option > Hospital Link...): where results go, who the parties are, and whether and where orders are taken.
#pragma once

#include "hl7/mllpconnection.h"
#include "hl7/resultmessage.h"

#include <QStringList>

class QSettings;

namespace Hl7 {

inline constexpr quint16 kDefaultListenPort = 2575;

struct LinkSettings {
    Mllp::Endpoint endpoint;
    int deadlineSeconds = 10;
    Parties parties;
    bool sendAfterSave = false;
    bool withForm = true;

    bool listen = false;
    QString listenHost = QStringLiteral("0.0.0.0");
    quint16 listenPort = kDefaultListenPort;
    // Addresses or networks ("10.1.2.3", "10.1.0.0/16") that may send orders;
    // none: only this PC.
    QStringList allowed;
    // Orders over TLS when both are set: the listener's certificate (PEM)
    // and its private key (PEM). With one of them only, no order is taken.
    QString listenCertificate;
    QString listenKey;

    bool ListenTls() const { return !listenCertificate.isEmpty() || !listenKey.isEmpty(); }

    int DeadlineMs() const { return deadlineSeconds * 1000; }
};

// The group "Hospital link"; a missing or wrong value gives the default.
LinkSettings ReadLinkSettings(QSettings& settings);
void WriteLinkSettings(QSettings& settings, const LinkSettings& link);

// KEL_HL7 (mllp://host:port) names the receiver and KEL_HL7_LISTEN
// (host:port) turns the listener on there, over the settings; the values are
// passed in. False, with the reason, for a value that cannot be read.
bool ApplyEnvironment(LinkSettings& link, const QString& hl7, const QString& listen, QString& why);

// Whether a peer's address is one the settings allow.
bool Allowed(const QStringList& allowed, const QString& address);

}
