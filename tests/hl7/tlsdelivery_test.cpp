// Results over MLLP in TLS to a real TLS receiver: delivered when its certificate is the one trusted and names the host, refused otherwise.
#include "hl7/resultsender.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A self-signed certificate for "localhost", made by openssl in the folder.
bool MakeCertificate(const QString& folder, const QString& name)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                   "-addext", "subjectAltName=DNS:localhost", "-keyout", folder + "/" + name + ".key", "-out",
                   folder + "/" + name + ".pem"});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

TEST(TlsDelivery, TrustedReceiverOnlyAndItsNameChecked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(MakeCertificate(dir.path(), "receiver"));
    ASSERT_TRUE(MakeCertificate(dir.path(), "stranger"));
    QProcess receiver;
    receiver.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KEL_TLS_RECEIVER), dir.filePath("receiver.pem"),
                                                        dir.filePath("receiver.key")});
    ASSERT_TRUE(receiver.waitForReadyRead(30000));
    const quint16 port = quint16(receiver.readLine().trimmed().toUInt());
    ASSERT_NE(port, 0);
    const QByteArray message = "MSH|^~\\&|Kel|Clinic|||20270105||ORU^R01^ORU_R01|TLS1|P|2.5.1\rPID|1||77\r";

    const struct {
        const char* host;
        const char* trusted;
        bool delivered;
    } cases[] = {
        {"localhost", "receiver.pem", true},
        {"localhost", "stranger.pem", false}, // a certificate nobody vouches for
        {"127.0.0.1", "receiver.pem", false}, // the certificate names another host
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.trusted);
        Mllp::Endpoint endpoint;
        endpoint.host = QLatin1String(c.host);
        endpoint.port = port;
        endpoint.tls = true;
        endpoint.caFile = dir.filePath(QLatin1String(c.trusted));
        const Hl7::Delivery d = Hl7::Deliver(*Mllp::TcpConnection(endpoint), message, QStringLiteral("TLS1"), 5000);
        EXPECT_EQ(d.acknowledged, c.delivered) << d.why.toStdString();
        if (!c.delivered) {
            EXPECT_TRUE(d.why.contains("no TLS connection")) << d.why.toStdString();
        }
    }
    receiver.closeWriteChannel();
    receiver.waitForFinished(5000);
}

}
