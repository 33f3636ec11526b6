/*
 * Puts a page's window into a shown tab and works its controls with key and mouse events. Show,
 * Type and Click each finish with Settle, so the test can look at the result as soon as they
 * return. Control finds the widget for Type and Click, and an unknown id fails the test there.
 */
#include "pagewindowfixture.h"

#include "pages/page.h"
#include "platform/dialogtemplate.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

void PageWindowTest::SetUp()
{
    WorkDirTest::SetUp();
    m_tab.resize(1200, 800);
    m_tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tab));
}

void PageWindowTest::TearDown()
{
    m_tab.hide();
    WorkDirTest::TearDown();
}

void PageWindowTest::Show(CPage& page)
{
    ASSERT_TRUE(page.Create(&m_tab));
    page.GetWindow()->show();
    Settle();
}

void PageWindowTest::Settle()
{
    // Paints come through the event loop a little after what asked for them.
    QElapsedTimer timer;
    timer.start();
    // Runs for the full 60 ms even when the queue is empty, since a paint may still be on its way.
    while (timer.elapsed() < 60)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

QWidget* PageWindowTest::Control(const CPage& page, int id)
{
    QWidget* control = FindControl(page.GetWindow(), id);
    EXPECT_NE(control, nullptr) << id;
    return control;
}

void PageWindowTest::Type(const CPage& page, int id, const QString& text)
{
    QWidget* control = Control(page, id);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        control = combo->lineEdit();
    control->setFocus();
    const bool lines = qobject_cast<QPlainTextEdit*>(control) != nullptr;
    // In a text of several lines End alone stops at the end of the line; Ctrl+End reaches the end
    // of the text.
    QTest::keyClick(control, Qt::Key_End, lines ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(control, text);
    Settle();
}

void PageWindowTest::Click(const CPage& page, int id)
{
    QWidget* control = Control(page, id);
    // Near the left edge, where check boxes and radio buttons have their mark; the middle of a
    // wide one may lie beyond its label.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    Settle();
}
