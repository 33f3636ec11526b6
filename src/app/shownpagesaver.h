// The shown page writes what is typed in it a moment after typing stops, so that a crash or a power cut loses nothing typed.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class CPage;

// Each edit on the shown page (re)starts a wait of about a second; when it
// runs out, the page writes what its window holds to its file, as it does
// when its tab is left, without moving the caret or the selection. Not
// while a dialog, a menu or a command holding the thread is under way: the
// write then waits as long again.
class CShownPageSaver : public QObject {
public:
    static constexpr int kDelayMs = 1000;

    // shownPage: the page shown now, null when there is none (or the view is closing).
    CShownPageSaver(std::function<CPage*()> shownPage, QObject* pParent);

    // The user changed something on the shown page.
    void Arm();
    // The page wrote its file for a command, or it goes: nothing is due.
    void Stop();

private:
    void OnDue();

    std::function<CPage*()> m_shownPage;
    QTimer m_timer;
};
