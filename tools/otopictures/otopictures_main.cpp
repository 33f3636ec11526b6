// kel-otopictures: draws the otoscopy pictures, a normal drum and one picture per condition, for each ear.
#include "contactsheet.h"
#include "otopicture.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: kel-otopictures FOLDER\n"
                 "       kel-otopictures --sheet FILE.png\n");
    return 2;
}

// Every picture of both ears into the folder, under the names the page loads.
int WritePictures(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "kel-otopictures: cannot make %s\n", qPrintable(folder));
        return 1;
    }
    for (int picture = 0; picture < OtoPictures::kCount; ++picture) {
        for (Ear ear : {Ear::Right, Ear::Left}) {
            const QString path = folder + OtoPictures::FileName(picture, ear);
            if (!OtoPicture::SaveBmp(OtoPicture::Render(picture, ear), path)) {
                std::fprintf(stderr, "kel-otopictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}

int WriteSheet(int argc, char* argv[], const QString& file)
{
    // The names on the sheet need fonts, and fonts an application.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!ContactSheet::Make().save(file, "PNG")) {
        std::fprintf(stderr, "kel-otopictures: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

}

int main(int argc, char* argv[])
{
    if (argc == 2 && argv[1][0] != '-')
        return WritePictures(QString::fromLocal8Bit(argv[1]));
    if (argc == 3 && std::strcmp(argv[1], "--sheet") == 0)
        return WriteSheet(argc, argv, QString::fromLocal8Bit(argv[2]));
    return Usage();
}
