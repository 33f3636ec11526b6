// kel-speech-state: writes the speech page's empty state, "speech_test.tmp", into a folder for the
// installation medium and the package, with the page's own code, as a new patient's document leaves it.
#include "pages/speech3.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kel-speech-state FOLDER\n");
        return 2;
    }
    CSpeech3 page(nullptr, QDir(args[1]).absolutePath());
    page.ResetState();
    return page.SaveState() ? 0 : 1;
}
