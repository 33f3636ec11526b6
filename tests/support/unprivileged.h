// Runs part of a test as a user whom file permissions stop, also when the tests run as root.
#pragma once

#include <QString>

// While it exists, file permissions apply to the process: as root the
// effective user and group become "nobody" (the folder is handed to that
// user first, so that it can be used as before); as another user nothing
// changes. The destructor gives root back its rights.
class Unprivileged {
public:
    explicit Unprivileged(const QString& folder);
    ~Unprivileged();
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool m_bSwitched = false;
};

// Sets a file's or folder's permission bits (as chmod does); false when it cannot.
bool SetMode(const QString& path, unsigned mode);

// Whether the tests run as root, who may hand a file to another user (never on Windows).
bool RunningAsRoot();
// Hands the file or folder to the user "nobody"; false when it cannot.
bool GiveToNobody(const QString& path);
