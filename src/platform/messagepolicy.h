// Where the program's message boxes and unscripted dialogs go: a window, standard error, or nowhere; chosen at start.
#pragma once

enum class MessageRoute {
    Window,        // shown to a person; standard error while there is no application with windows
    StandardError, // one line "Kel: <text>" each, answered with the default button at once
    Silent,        // answered with the default button at once, nothing written
};

// The route of the messages while it exists. The program makes one at start,
// before its first message; a test makes its own where it needs another.
// Policies nest like scopes: the innermost one holds. Without any (a tool, a
// benchmark), messages go where FromEnvironment says.
//
//     MessagePolicy messages(MessagePolicy::FromEnvironment());
//     ...
//     messages.SetRoute(MessageRoute::StandardError); // the display is gone
class MessagePolicy {
public:
    explicit MessagePolicy(MessageRoute route);
    ~MessagePolicy();
    MessagePolicy(const MessagePolicy&) = delete;
    MessagePolicy& operator=(const MessagePolicy&) = delete;

    // The route an automated run asks for: KEL_MESSAGES=stderr is standard
    // error, anything else a window. Read once, by whoever makes the policy.
    static MessageRoute FromEnvironment();
    // The route messages take now, with the fall-back from a window to standard
    // error where there is no application with windows.
    static MessageRoute Current();

    MessageRoute Route() const { return m_route; }
    // For the one change a run makes: the display went away under it.
    void SetRoute(MessageRoute route) { m_route = route; }

private:
    MessageRoute m_route;
    MessagePolicy* m_previous;
};
