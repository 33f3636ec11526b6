#include "app/windowplacement.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>

namespace {

const char kGeometry[] = "Window/Geometry";
const char kBars[] = "Window/Bars";
const char kStatusBar[] = "Window/StatusBar";
// What a window manager's frame may take while it is not known: a title bar and thin borders.
constexpr QMargins kFrameAllowance{8, 32, 8, 8};

}

namespace WindowPlacement {

void SetMinimumSize(QMainWindow& window)
{
    QSize minimum = kMinimumSize;
    if (const QScreen* screen = window.screen())
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    window.setMinimumSize(minimum);
}

void FitOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || window.isMaximized() || window.isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    const QRect inner = window.geometry();
    const QRect frame = window.frameGeometry();
    // The decorations the window manager adds; before it has framed the
    // window they are not known, and a title bar and borders are allowed for.
    QMargins decorations(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    if (decorations.isNull())
        decorations = kFrameAllowance;
    QRect outer(inner.topLeft() - QPoint(decorations.left(), decorations.top()),
                inner.size().boundedTo(available.marginsRemoved(decorations).size()).grownBy(decorations));
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    const QRect fitted = outer.marginsRemoved(decorations);
    if (fitted != inner)
        window.setGeometry(fitted);
}

void Show(QMainWindow& window, QSettings& settings)
{
    const QByteArray geometry = settings.value(QLatin1String(kGeometry)).toByteArray();
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) {
        // Its size for when it is no longer maximised: on this screen, whole.
        FitOnScreen(window);
        window.showMaximized();
        return;
    }
    // The toolbar's side and whether it shows; the status bar is not part of that state.
    window.restoreState(settings.value(QLatin1String(kBars)).toByteArray());
    window.statusBar()->setVisible(settings.value(QLatin1String(kStatusBar), true).toBool());
    // Left on a larger screen, or with the window manager's frame added: the whole window on this one.
    FitOnScreen(window);
    window.show();
    FitOnScreen(window);
}

void Save(const QMainWindow& window, QSettings& settings)
{
    if (!window.isVisible())
        return;
    settings.setValue(QLatin1String(kGeometry), window.saveGeometry());
    settings.setValue(QLatin1String(kBars), window.saveState());
    settings.setValue(QLatin1String(kStatusBar), !window.statusBar()->isHidden());
}

}
