// A shown tab for the form pages' windows, and the user's hands: typing, clicking, and the paints that follow.
#pragma once

#include "workdirfixture.h"

#include <QWidget>

class CPage;

class PageWindowTest : public WorkDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the page's window in the shown tab and lets it paint.
    void Show(CPage& page);
    // Lets every queued paint and message run, as the event loop would.
    static void Settle();

    // As a user does it, with key and mouse events on the control of that id;
    // typing goes to the end of what the control holds.
    static void Type(const CPage& page, int id, const QString& text);
    static void Click(const CPage& page, int id);
    static QWidget* Control(const CPage& page, int id);

    QWidget m_tab;
};
