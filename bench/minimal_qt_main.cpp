// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a main window.
#include "platform/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Ready")));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    ReportFirstPaint(&window);
    window.showMaximized();
    return app.exec();
}
