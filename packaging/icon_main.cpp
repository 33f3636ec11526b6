// kel-icon: writes Kel's icon as a square PNG picture of the given side, for the desktop.
#include "setup/setupart.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // A build machine need not have a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int side = args.size() == 3 ? args[2].toInt() : 0;
    if (side <= 0) {
        std::fprintf(stderr, "usage: kel-icon FILE.png SIDE\n");
        return 2;
    }
    return SetupArt::Icon(side).save(args[1], "PNG") ? 0 : 1;
}
