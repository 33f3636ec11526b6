/*
 * Recognises a console by its having a console mode, and reads a line with that mode's echo bit
 * cleared for the length of the read.
 */
#include "platform/terminal.h"

#include <iostream>

#include <io.h>
#include <windows.h>

bool Terminal::IsTerminal(std::FILE* stream)
{
    // _isatty is true for the NUL device too; the console answers GetConsoleMode.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

std::optional<std::string> Terminal::ReadHiddenLine()
{
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD saved = 0;
    // One call both tests for a console and saves the mode to restore.
    if (!::GetConsoleMode(input, &saved))
        return std::nullopt;
    ::SetConsoleMode(input, saved & ~DWORD(ENABLE_ECHO_INPUT));
    std::string line;
    std::getline(std::cin, line);
    ::SetConsoleMode(input, saved);
    return line;
}
