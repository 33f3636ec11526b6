#include "app/userguide.h"

#include "app/helpwindow.h"
#include "platform/interfacelanguage.h"
#include "platform/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// From the program's folder to the guide's: beside it (as setup installs it),
// then as cmake --install and the build lay them out.
constexpr const char* kGuideFolders[] = {".", "../share/kel/guide", "../../docs"};

const char kMissing[] = QT_TRANSLATE_NOOP("UserGuide", "The user guide was not found. Kel looked for it here:\n%1");

}

namespace UserGuide {

QStringList Candidates(const QString& strProgramDir)
{
    // For a program in /opt/kel/bin the second folder gives /opt/kel/share/kel/guide, as cleanPath
    // resolves the "..".
    QStringList paths;
    for (const char* folder : kGuideFolders)
        paths << QDir::cleanPath(QDir(strProgramDir).filePath(QLatin1String(folder) + '/' + QLatin1String(kFileName)));
    return paths;
}

QString Find(const QString& strProgramDir)
{
    QStringList paths = Candidates(strProgramDir);
    if (InterfaceLanguage::IsPersian()) {
        QStringList persian = paths;
        persian.replaceInStrings(QLatin1String(kFileName), QLatin1String(kPersianFileName));
        // All Persian paths come before the others, so a Persian guide in the last folder wins
        // over the default one in the first.
        paths = persian + paths;
    }
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

void Open(const QString& strProgramDir, QWidget* pOwner)
{
    const QString path = Find(strProgramDir);
    if (path.isEmpty()) {
        ShowMessageBox(QCoreApplication::translate("UserGuide", kMissing).arg(Candidates(strProgramDir).join('\n')),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return;
    }
    // Kel's own window: no web browser is needed, nor any other program.
    CHelpWindow::ShowFor(pOwner, path);
}

}
