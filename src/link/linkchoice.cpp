/*
 * Turns the text of a link setting into a LinkChoice, and a choice into a transport, back into
 * setting text or into a phrase for the user. LinkSetting picks the text, the environment going
 * before the remembered value, and TransportFor takes such a text through ParseLinkChoice and
 * MakeTransport. Parsing and formatting share one keyword table, so a keyword added there works in
 * both directions. Text that cannot be parsed still ends in a transport object, one that fails to
 * open.
 */
#include "link/linkchoice.h"

#include "link/autotransport.h"
#include "link/d2xxtransport.h"
#include "link/serialtransport.h"
#include "link/siminstrument.h"
#include "link/simtransport.h"
#include "platform/ticks.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char kSerialPrefix[] = "serial:";

struct Keyword {
    const char* text;
    LinkChoice::Kind kind;
};
// Each choice for the user, before anything is open (%1: the port).
struct Description {
    LinkChoice::Kind kind;
    const char* text;
};
// The texts are only marked for translation here; DescribeLinkChoice looks them up at run time,
// under the same "LinkChoice" context.
constexpr Description kDescriptions[] = {
    {LinkChoice::Auto,
     QT_TRANSLATE_NOOP("LinkChoice", "a ZR70 (looked for: the D2XX driver, then an FTDI serial port)")},
    {LinkChoice::D2xx, QT_TRANSLATE_NOOP("LinkChoice", "the ZR70 through the D2XX driver")},
    {LinkChoice::Serial, QT_TRANSLATE_NOOP("LinkChoice", "the serial port %1")},
    {LinkChoice::Sim, QT_TRANSLATE_NOOP("LinkChoice", "the simulated instrument")},
    {LinkChoice::None, QT_TRANSLATE_NOOP("LinkChoice", "no instrument")},
    {LinkChoice::Unknown, QT_TRANSLATE_NOOP("LinkChoice", "a link Kel does not know")},
};

// Auto stands here twice: the empty text lets a blank setting parse as Auto, and FormatLinkChoice
// passes over it to write "auto".
constexpr Keyword kKeywords[] = {
    {"", LinkChoice::Auto},   {"auto", LinkChoice::Auto}, {"d2xx", LinkChoice::D2xx},
    {"sim", LinkChoice::Sim}, {"none", LinkChoice::None},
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
        // Only the prefix is matched without regard to case; the port keeps its own, as device
        // paths need: "SERIAL:/dev/ttyUSB0" gives "/dev/ttyUSB0".
        const QString port = text.mid(int(qstrlen(kSerialPrefix)));
        // A bare "serial:" names no port and falls through to Unknown.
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
    case LinkChoice::None:
    case LinkChoice::Unknown: break;
    }
    return std::make_unique<AbsentTransport>();
}

QString FormatLinkChoice(const LinkChoice& choice)
{
    // Serial has no entry in kKeywords, since its text depends on the port.
    if (choice.kind == LinkChoice::Serial)
        return QString::fromLatin1(kSerialPrefix) + choice.port;
    for (const Keyword& keyword : kKeywords) {
        if (keyword.kind == choice.kind && *keyword.text)
            return QString::fromLatin1(keyword.text);
    }
    return QString();
}

QString DescribeLinkChoice(const LinkChoice& choice)
{
    for (const Description& d : kDescriptions) {
        if (d.kind == choice.kind) {
            const QString text = QCoreApplication::translate("LinkChoice", d.text);
            // Only the serial text has a %1; arg() on a text without one would log a warning.
            return choice.kind == LinkChoice::Serial ? text.arg(choice.port) : text;
        }
    }
    return QString();
}

std::unique_ptr<Transport> TransportFor(const QString& setting)
{
    const LinkChoice choice = ParseLinkChoice(setting);
    // None also gets an AbsentTransport but is a deliberate choice, so only Unknown is reported.
    if (choice.kind == LinkChoice::Unknown) {
        std::fprintf(stderr, "Kel: %s is not a link this program knows (auto, d2xx, serial:PORT, sim)\n",
                     setting.toLocal8Bit().constData());
    }
    return MakeTransport(choice);
}

bool LinkChosenByEnvironment()
{
    return !qEnvironmentVariable(kLinkVariable).trimmed().isEmpty();
}

QString LinkSetting(const QString& strRemembered)
{
    // The value is not checked here: KEL_LINK=foo still wins over a remembered "sim" and becomes
    // Unknown when parsed. One of blanks only counts as unset.
    const QString value = qEnvironmentVariable(kLinkVariable).trimmed();
    if (!value.isEmpty())
        return value;
    return strRemembered.trimmed().isEmpty() ? QStringLiteral("auto") : strRemembered.trimmed();
}

bool AbsentTransport::ReadByte(std::uint8_t&)
{
    // Waits as long as a timed-out read would, so that a caller polling until a deadline does not
    // spin.
    SleepMs(kReadTimeoutMs);
    return false;
}
