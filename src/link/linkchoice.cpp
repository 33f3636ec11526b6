#include "link/linkchoice.h"

#include "link/autotransport.h"
#include "link/d2xxtransport.h"
#include "link/serialtransport.h"
#include "link/siminstrument.h"
#include "link/simtransport.h"
#include "platform/ticks.h"

#include <QtGlobal>

#include <cstdio>

namespace {

const char kVariable[] = "KEL_LINK";
const char kSerialPrefix[] = "serial:";

struct Keyword {
    const char* text;
    LinkChoice::Kind kind;
};
constexpr Keyword kKeywords[] = {
    {"", LinkChoice::Auto},
    {"auto", LinkChoice::Auto},
    {"d2xx", LinkChoice::D2xx},
    {"sim", LinkChoice::Sim},
};

}

LinkChoice ParseLinkChoice(const QString& value)
{
    const QString text = value.trimmed();
    for (const Keyword& keyword : kKeywords) {
        if (text.compare(QLatin1String(keyword.text), Qt::CaseInsensitive) == 0)
            return {keyword.kind, {}};
    }
    if (text.startsWith(QLatin1String(kSerialPrefix), Qt::CaseInsensitive)) {
        const QString port = text.mid(int(qstrlen(kSerialPrefix)));
        if (!port.isEmpty())
            return {LinkChoice::Serial, port};
    }
    return {LinkChoice::Unknown, {}};
}

std::unique_ptr<Transport> MakeTransport(const LinkChoice& choice)
{
    switch (choice.kind) {
    case LinkChoice::Auto: return std::make_unique<AutoTransport>();
    case LinkChoice::D2xx: return std::make_unique<D2xxTransport>();
    case LinkChoice::Serial: return std::make_unique<SerialTransport>(choice.port);
    case LinkChoice::Sim: return std::make_unique<SimTransport>(std::make_shared<SimInstrument>(), true);
    case LinkChoice::Unknown: break;
    }
    return std::make_unique<AbsentTransport>();
}

std::unique_ptr<Transport> TransportFromEnvironment()
{
    const QString value = qEnvironmentVariable(kVariable);
    const LinkChoice choice = ParseLinkChoice(value);
    if (choice.kind == LinkChoice::Unknown) {
        std::fprintf(stderr, "Kel: %s=%s is not a link this program knows (auto, d2xx, serial:PORT, sim)\n",
                     kVariable, value.toLocal8Bit().constData());
    }
    return MakeTransport(choice);
}

QString LinkSetting()
{
    const QString value = qEnvironmentVariable(kVariable).trimmed();
    return value.isEmpty() ? QStringLiteral("auto") : value;
}

bool AbsentTransport::ReadByte(std::uint8_t&)
{
    SleepMs(kReadTimeoutMs);
    return false;
}
