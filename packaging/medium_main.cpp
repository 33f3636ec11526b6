// kel-medium: lays out the installation medium's "res" folder from the build's files and says which
// files setup takes that the medium lacks.
#include "setup/mediumlayout.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kel-medium RES-FOLDER SOURCE...\n");
        return 2;
    }
    const QStringList absent = MediumLayout::Lay(args[1], args.mid(2));
    if (!absent.isEmpty())
        std::printf("not on the medium (setup passes over them): %s\n", qPrintable(absent.join(u' ')));
    return 0;
}
