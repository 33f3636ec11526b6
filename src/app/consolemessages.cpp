#include "app/consolemessages.h"

#include "platform/say.h"

#include <QString>

#include <cstdio>

ConsoleMessages::ConsoleMessages()
{
    if (!MessageCapture::Active())
        m_capture.emplace();
}

ConsoleMessages::~ConsoleMessages()
{
    if (!m_capture)
        return;
    // Each of the message's own lines, its outside text (file names) escaped.
    for (const QString& text : m_capture->Texts()) {
        for (const QString& line : text.split(u'\n'))
            Say(stderr, line);
    }
}
