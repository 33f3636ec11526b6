// Turns the user guide's Markdown into one HTML page for the desktop's viewer: kel-guide-html GUIDE.md GUIDE.html
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

// A readable column in any browser; pictures no wider than it.
const char kStyle[] = "<style>\n"
                      "body { font-family: sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; "
                      "line-height: 1.4; }\n"
                      "img { max-width: 100%; height: auto; border: 1px solid #ccc; }\n"
                      "table { border-collapse: collapse; }\n"
                      "td, th { border: 1px solid #ccc; padding: 0.2em 0.5em; vertical-align: top; }\n"
                      "code { font-family: monospace; }\n"
                      "</style>\n";

// "A day's examination" -> "a-days-examination", as the guide's contents links name its headings.
QString Anchor(QString heading)
{
    heading.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Letters of any script stay: a Persian guide's headings are Persian words.
    heading = heading.toLower().remove(QRegularExpression(QStringLiteral("[^\\p{L}\\p{M}\\p{N} -]")));
    return heading.replace(' ', '-');
}

// Every heading gets the id its contents link uses.
QString AnchorHeadings(const QString& html)
{
    static const QRegularExpression heading(QStringLiteral("<h([1-6])([^>]*)>(.*?)</h\\1>"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& m : heading.globalMatch(html)) {
        out += html.mid(last, m.capturedStart() - last);
        out += QStringLiteral("<h%1 id=\"%2\"%3>%4</h%1>")
                   .arg(m.captured(1), Anchor(m.captured(3)), m.captured(2), m.captured(3));
        last = m.capturedEnd();
    }
    return out + html.mid(last);
}

// Every picture goes into the page itself, so that the one file is the whole
// guide wherever it is copied: beside an installed program, onto a medium.
// A picture that cannot be read is an error: the guide would show a hole.
bool EmbedPictures(QString& html, const QDir& base, QString& missing)
{
    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& m : image.globalMatch(html)) {
        QFile picture(base.filePath(m.captured(1)));
        if (!picture.open(QIODevice::ReadOnly)) {
            missing = picture.fileName();
            return false;
        }
        out += html.mid(last, m.capturedStart() - last);
        out += QStringLiteral("<img src=\"data:image/png;base64,%1\"")
                   .arg(QString::fromLatin1(picture.readAll().toBase64()));
        last = m.capturedEnd();
    }
    html = out + html.mid(last);
    return true;
}

// The guide's language from its name: user-guide.fa.md is Persian; none for the English guide.
QString LanguageOf(const QString& path)
{
    const QStringList parts = QFileInfo(path).fileName().split('.');
    return parts.size() >= 3 ? parts.at(parts.size() - 2) : QString();
}

// Persian (and any other right-to-left language) reads from the right.
bool RightToLeft(const QString& language)
{
    return language == QLatin1String("fa") || language == QLatin1String("ar");
}

// The page says its language; a right-to-left one reads from the right as a
// whole (tables and paragraphs that begin with a Latin word too), numbers its
// lists in Persian digits and keeps command lines left to right.
void MarkLanguage(QString& html, const QString& language)
{
    if (!RightToLeft(language)) {
        html.replace(QStringLiteral("<html>"), QStringLiteral("<html lang=\"%1\">").arg(language));
        return;
    }
    html.replace(QStringLiteral("<html>"), QStringLiteral("<html dir=\"rtl\" lang=\"%1\">").arg(language));
    html.replace(QStringLiteral("</head>"), QStringLiteral("<style>ol { list-style-type: persian; }</style>\n</head>"));
    static const QRegularExpression code(
        QStringLiteral("<p( style=\"[^\"]*\"><span style=\" font-family:'monospace';\">[^<]*</span></p>)"));
    html.replace(code, QStringLiteral("<p dir=\"ltr\"\\1"));
}

QString ToHtml(const QString& markdown, const QString& title)
{
    QTextDocument doc;
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    doc.setMetaInformation(QTextDocument::DocumentTitle, title);
    QString html = doc.toHtml();
    // The document's own font and table borders give way to the style above.
    html.replace(QRegularExpression(QStringLiteral("<body style=\"[^\"]*\">")), QStringLiteral("<body>"));
    html.replace(QStringLiteral("</head>"), QString::fromLatin1(kStyle) + QStringLiteral("</head>"));
    return AnchorHeadings(html);
}

int Fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "kel-guide-html: cannot %s %s\n", what, qPrintable(path));
    return 1;
}

}

int main(int argc, char* argv[])
{
    // Runs during the build, where there may be no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kel-guide-html GUIDE.md GUIDE.html\n");
        return 2;
    }
    const QString in = QFile::decodeName(argv[1]);
    const QString out = QFile::decodeName(argv[2]);
    QFile source(in);
    if (!source.open(QIODevice::ReadOnly))
        return Fail("read", in);
    const QString markdown = QString::fromUtf8(source.readAll());
    // The first heading is the page's title.
    const QRegularExpressionMatch heading =
        QRegularExpression(QStringLiteral("^# (.+)$"), QRegularExpression::MultilineOption).match(markdown);
    QString html = ToHtml(markdown, heading.hasMatch() ? heading.captured(1) : QFileInfo(in).baseName());
    if (const QString language = LanguageOf(in); !language.isEmpty())
        MarkLanguage(html, language);
    QString missing;
    if (!EmbedPictures(html, QFileInfo(in).absoluteDir(), missing))
        return Fail("read the picture", missing);
    QFile target(out);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(html.toUtf8()) < 0)
        return Fail("write", out);
    return 0;
}
