#include "setup/desktopfile.h"

#include <QStringList>

namespace {

constexpr char kDefaultGroup[] = "[Default Applications]";

QString Key(const QString& line)
{
    return line.section(u'=', 0, 0).trimmed();
}

// The line after which a new key goes: the group's last line that is not blank.
qsizetype InsertionPoint(const QStringList& lines, qsizetype group, qsizetype end)
{
    qsizetype last = group;
    for (qsizetype i = group + 1; i < end; ++i) {
        if (!lines[i].trimmed().isEmpty())
            last = i;
    }
    return last + 1;
}

}

QString DesktopFile::Escape(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString DesktopFile::ExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        // A percent sign would start a field code.
        if (c == u'%')
            quoted += u'%';
    }
    return quoted + u'"';
}

QString DesktopFile::ExecCommand(const QString& program)
{
    // The desktop (GLib) looks for the program named first before it turns
    // "%%" back into "%", and hides an entry whose program it cannot find: a
    // program whose path holds a percent sign is started by the shell, which
    // is found, and which runs the path it is given as its own name.
    if (!program.contains(u'%'))
        return ExecArgument(program);
    return QStringList{ExecArgument(QStringLiteral("/bin/sh")), ExecArgument(QStringLiteral("-c")),
                       ExecArgument(QStringLiteral("exec \"$0\" \"$@\"")), ExecArgument(program)}
        .join(u' ');
}

QString DesktopFile::ApplicationEntry(const QString& program, const QString& folder)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kel\n"
                          "GenericName=Audiometer results\n"
                          "Comment=Read, show and print the results of the ZR70 audiometer\n"
                          "Exec=%1 %f\n"
                          "Path=%2\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "Categories=X-Kel;\n"
                          "MimeType=%4;\n")
        .arg(Escape(ExecCommand(program)), Escape(folder), QLatin1String(kIconName), QLatin1String(kMimeType));
}

QString DesktopFile::DirectoryEntry(const QString& name)
{
    return QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\nIcon=%2\n")
        .arg(Escape(name), QLatin1String(kIconName));
}

QString DesktopFile::MergedMenu(const QString& groupId, const QString& entryId)
{
    // The document type line is the desktop menu format's own, public
    // identifier and address as the desktops' menu files carry them.
    return QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                          " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                          "<Menu>\n"
                          "  <Name>Applications</Name>\n"
                          "  <Menu>\n"
                          "    <Name>%1</Name>\n"
                          "    <Directory>%1.directory</Directory>\n"
                          "    <Include>\n"
                          "      <Filename>%2</Filename>\n"
                          "    </Include>\n"
                          "  </Menu>\n"
                          "</Menu>\n")
        .arg(groupId, entryId);
}

QString DesktopFile::WithDefaultApplication(const QString& mimeApps, const QString& mimeType, const QString& entryId)
{
    QStringList lines = mimeApps.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    const QString entry = mimeType + u'=' + entryId + u';';
    const qsizetype group = lines.indexOf(QLatin1String(kDefaultGroup));
    if (group < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1String(kDefaultGroup) << entry;
        return lines.join(u'\n') + u'\n';
    }
    qsizetype end = group + 1;
    while (end < lines.size() && !lines[end].startsWith(u'['))
        ++end;
    bool replaced = false;
    for (qsizetype i = group + 1; i < end; ++i) {
        if (Key(lines[i]) == mimeType) {
            lines[i] = entry;
            replaced = true;
        }
    }
    if (!replaced)
        lines.insert(InsertionPoint(lines, group, end), entry);
    return lines.join(u'\n') + u'\n';
}
