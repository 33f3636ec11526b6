/*
 * Writes one escaped line to a stream and flushes it.
 */
#include "platform/say.h"

#include "platform/messagebox.h"
#include "platform/oneline.h"

void Say(std::FILE* to, const QString& text)
{
    std::fprintf(to, "%s: %s\n", kApplicationTitle, OneLine::Escape(text).constData());
    std::fflush(to);
}
