#include "platform/say.h"

#include "platform/messagebox.h"

void Say(std::FILE* to, const QString& text)
{
    std::fprintf(to, "%s: %s\n", kApplicationTitle, text.toLocal8Bit().constData());
    std::fflush(to);
}
