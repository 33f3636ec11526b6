// Message boxes turned into lines on standard error while nobody is there to answer them.
#pragma once

#include "platform/messagebox.h"

#include <optional>

// While it exists, message boxes are not shown: their texts go to standard
// error (unless a capture of the caller's takes them already).
class ConsoleMessages {
public:
    ConsoleMessages();
    ~ConsoleMessages();
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

private:
    std::optional<MessageCapture> m_capture;
};
