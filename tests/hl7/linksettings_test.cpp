// The hospital link's settings: kept and read back whole, the environment over them, wrong values refused with the reason.
#include "hl7/linksettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LinkSettings, KeptWholeAndTheEnvironmentOverThem)
{
    QTemporaryDir dir;
    QSettings file(dir.filePath(QStringLiteral("kel.ini")), QSettings::IniFormat);
    // Nothing has been written to the file yet, so this reads the defaults.
    const Hl7::LinkSettings defaults = Hl7::ReadLinkSettings(file);
    EXPECT_FALSE(defaults.endpoint.IsSet());
    EXPECT_FALSE(defaults.listen) << "orders are taken only when the settings say so";
    EXPECT_EQ(defaults.deadlineSeconds, 10);

    Hl7::LinkSettings link;
    link.endpoint = *Mllp::Endpoint::FromUrl(QStringLiteral("mllps://engine.hosp:6661"));
    link.endpoint.caFile = QStringLiteral("/etc/hosp.pem");
    // 25 differs from the default of 10, so a value that was never written would show when read
    // back.
    link.deadlineSeconds = 25;
    // Filled by position: the third value is the receiving facility and the fourth the assigning
    // authority, as the checks below show. Reordering the struct's fields would silently swap
    // them.
    link.parties = {QStringLiteral("Clinic"), QStringLiteral("ENGINE"), QStringLiteral("HOSP"), QStringLiteral("MRN")};
    link.sendAfterSave = true;
    link.withForm = false;
    link.listen = true;
    link.listenHost = QStringLiteral("10.1.2.3");
    link.listenPort = 7777;
    link.allowed = {QStringLiteral("10.1.0.0/16"), QStringLiteral("10.9.9.9")};
    Hl7::WriteLinkSettings(file, link);
    const Hl7::LinkSettings back = Hl7::ReadLinkSettings(file);
    EXPECT_EQ(back.endpoint.Url(), "mllps://engine.hosp:6661");
    EXPECT_EQ(back.endpoint.caFile, "/etc/hosp.pem");
    EXPECT_EQ(back.deadlineSeconds, 25);
    EXPECT_EQ(back.parties.receivingFacility, "HOSP");
    EXPECT_EQ(back.parties.assigningAuthority, "MRN");
    EXPECT_TRUE(back.sendAfterSave);
    EXPECT_FALSE(back.withForm);
    EXPECT_EQ(back.listenHost + QString::number(back.listenPort), "10.1.2.37777");
    EXPECT_EQ(back.allowed, link.allowed);

    Hl7::LinkSettings env = back;
    QString why;
    ASSERT_TRUE(
        Hl7::ApplyEnvironment(env, QStringLiteral("mllp://127.0.0.1:2575"), QStringLiteral("0.0.0.0:2576"), why));
    EXPECT_EQ(env.endpoint.Url(), "mllp://127.0.0.1:2575");
    // The environment replaces the address alone; the CA file from the settings stays.
    EXPECT_EQ(env.endpoint.caFile, "/etc/hosp.pem");
    EXPECT_EQ(env.listenPort, 2576);
    // An empty string leaves that variable out, so each pair has one wrong value: a foreign
    // scheme, a port above 65535, a listen address without a port, and port 0.
    for (const auto& [hl7, listen] : {std::pair{"http://x:1", ""}, std::pair{"mllp://x:99999", ""},
                                      std::pair{"", "nohost"}, std::pair{"", "host:0"}}) {
        Hl7::LinkSettings wrong;
        EXPECT_FALSE(Hl7::ApplyEnvironment(wrong, QLatin1String(hl7), QLatin1String(listen), why)) << hl7 << listen;
        // The space after KEL_HL7 matters, because the name is also the beginning of
        // KEL_HL7_LISTEN and would match a message about the wrong variable. *hl7 is zero for an
        // empty string, which selects the listen name.
        EXPECT_TRUE(why.contains(*hl7 ? "KEL_HL7 " : "KEL_HL7_LISTEN")) << why.toStdString();
    }
}

}
