// Input to a window is dropped while a blocking command runs; other windows still take it.
#include "platform/inputblocker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Clicks the button with the mouse; true when it took the click.
bool Click(QPushButton& button)
{
    // The lambda below writes to this local, so the connection has to be cut before the function
    // returns.
    bool clicked = false;
    const QMetaObject::Connection connection =
        QObject::connect(&button, &QPushButton::clicked, [&clicked] { clicked = true; });
    const QPointF centre(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A release event carries the buttons still held after it, hence NoButton here where the press
    // has LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent() delivers before it returns, so the flag is already final when it is read below.
    QApplication::sendEvent(&button, &press);
    QApplication::sendEvent(&button, &release);
    QObject::disconnect(connection);
    return clicked;
}

TEST(InputBlocker, DropsInputToItsWindowOnlyWhileItExists)
{
    QWidget window;
    // The window owns this button, while the other one is a window of its own and so stays
    // clickable during the block.
    auto* inside = new QPushButton("Connect", &window);
    QPushButton elsewhere("Ok");
    window.show();
    elsewhere.show();
    {
        InputBlocker blocker(inside);
        EXPECT_TRUE(InputBlocker::AnyActive());
        EXPECT_FALSE(Click(*inside));
        EXPECT_TRUE(Click(elsewhere));
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(InputBlocker::AnyActive());
    // A null cursor means that no override is left on the application's stack, so the wait cursor
    // went with the blocker.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Click(*inside));
}

TEST(InputBlocker, InputQueuedDuringTheCommandIsDroppedWhenItEnds)
{
    QPushButton button("Connect");
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    {
        InputBlocker blocker(&button);
        const QPointF centre(10, 10);
        // postEvent() takes ownership of the event and only queues it. Nothing between here and
        // the closing brace runs the event loop, so both events are still waiting when the blocker
        // ends.
        QCoreApplication::postEvent(&button,
                                    new QMouseEvent(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(&button,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, button.mapToGlobal(centre),
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    // Had the press and release stayed in the queue, they would be delivered here, with no blocker
    // left, and count one click.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

}
