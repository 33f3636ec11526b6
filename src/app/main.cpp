// Kel: the desktop companion of the ZR70 clinical audiometer.
#include "archive/codepage.h"
#include "platform/fontmapper.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // Made first, since Qt's fonts and widgets, the message box included, need the application
    // object.
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    // An unknown code page does not stop the start; the message names the one in use.
    if (!CodePage::SelectFromEnvironment())
        ShowMessageBox(QStringLiteral("Unknown code page in KEL_CODEPAGE; %1 is used.").arg(CodePage::Current()));
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Untitled - %1").arg(kApplicationTitle));
    frame.showMaximized();
    return app.exec();
}
