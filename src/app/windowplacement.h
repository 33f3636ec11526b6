// The main window's size, place and bars, kept in the settings from one run to the next.
#pragma once

#include <QSize>

class QMainWindow;
class QWidget;
class QSettings;

namespace WindowPlacement {

// The smallest the main window may be (less on a smaller screen): the tab
// strip, the bars and some of a page; the page area scrolls the rest.
inline constexpr QSize kMinimumSize{640, 480};

// The minimum size for the window's screen.
void SetMinimumSize(QMainWindow& window);
// Shows the window as it was left: size, place, maximised or not, toolbar
// and status bar shown or hidden. The first time, maximised with both bars.
void Show(QMainWindow& window, QSettings& settings);
// Keeps what Show brings back. Nothing for a window that never showed.
void Save(const QMainWindow& window, QSettings& settings);
// Makes a window that is neither maximised nor full-screen fit the screen's
// available area whole, frame and status bar included: smaller if it is
// larger, moved in if it stands out.
void FitOnScreen(QWidget& window);

}
