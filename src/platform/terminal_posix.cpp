/*
 * Asks the system whether a stream is a terminal, and reads one line with echo switched off around
 * the read.
 */
#include "platform/terminal.h"

#include <iostream>

#include <termios.h>
#include <unistd.h>

bool Terminal::IsTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream));
}

std::optional<std::string> Terminal::ReadHiddenLine()
{
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    termios saved{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        // Echo is cleared in a copy, so that the settings put back afterwards are exactly those
        // found.
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (quiet)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    return line;
}
