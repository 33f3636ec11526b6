// The main window's commands: who serves each, when it is enabled and whether it shows checked.
#pragma once

class CMainFrame;

// Who serves a command (ids first ... last), when it is enabled (always, when
// no rule is given) and whether it shows a check mark.
struct CommandRoute {
    int first;
    int last;
    void (*handler)(CMainFrame& frame, int id);
    bool (*enabled)(const CMainFrame& frame, int id) = nullptr;
    bool (*checked)(const CMainFrame& frame, int id) = nullptr;
};

// The route of a command id; none for a command nothing serves.
const CommandRoute* FindRoute(int id);

// What Option > Print's command id writes as the chosen form: the number of
// its form, or -1 for an id that is not one of those commands.
int PrintFormOfCommand(int id);
