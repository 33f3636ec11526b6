#include "app/windowplacement.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

namespace {

const char kGeometry[] = "Window/Geometry";
const char kBars[] = "Window/Bars";
const char kStatusBar[] = "Window/StatusBar";

}

namespace WindowPlacement {

void SetMinimumSize(QMainWindow& window)
{
    QSize minimum = kMinimumSize;
    if (const QScreen* screen = window.screen())
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    window.setMinimumSize(minimum);
}

void Show(QMainWindow& window, QSettings& settings)
{
    const QByteArray geometry = settings.value(QLatin1String(kGeometry)).toByteArray();
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) {
        window.showMaximized();
        return;
    }
    // The toolbar's side and whether it shows; the status bar is not part of that state.
    window.restoreState(settings.value(QLatin1String(kBars)).toByteArray());
    window.statusBar()->setVisible(settings.value(QLatin1String(kStatusBar), true).toBool());
    window.show();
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
