/*
 * Edits the document information of a PDF held in memory, in two ways that rest on the same
 * trailer and cross-reference table. AddAuthor appends: the old bytes stay, and a second copy of
 * the information object, with a small table of its own, overrides the first. SetCreationDate
 * rewrites in place and must shift the offsets that lie behind the date. When both are wanted the
 * date goes first: after the append the last table no longer begins at object 0, and both
 * functions then refuse the bytes.
 */
#include "platform/pdfinfo.h"

#include "platform/nativefile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// An entry of the cross-reference table: ten digits of offset, five of generation, a letter, two end bytes.
constexpr qsizetype kXrefEntryLength = 20;

struct Trailer {
    qint64 xref = -1; // where the last cross-reference table starts
    int size = 0;     // objects in the file, the free object 0 included
    int info = 0;     // the document information's object
    int root = 0;     // the catalogue's object
};

bool ReadTrailer(const QByteArray& pdf, Trailer& t)
{
    // The last trailer counts, as an incremental update adds a newer one at the end.
    const qsizetype at = pdf.lastIndexOf("trailer");
    if (at < 0)
        return false;
    const QString tail = QString::fromLatin1(pdf.mid(at));
    // A missing number gives -1 and one too large gives 0, so both fail the checks for > 0 below.
    const auto number = [&tail](const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(pattern)).match(tail);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    };
    t.size = int(number("/Size\\s+(\\d+)"));
    t.info = int(number("/Info\\s+(\\d+)\\s+0\\s+R"));
    t.root = int(number("/Root\\s+(\\d+)\\s+0\\s+R"));
    t.xref = number("startxref\\s+(\\d+)");
    return t.size > 0 && t.info > 0 && t.root > 0 && t.xref > 0 && t.xref < pdf.size();
}

// Where object n starts, from a table of one section that begins at object 0, as Qt writes it.
qint64 ObjectOffset(const QByteArray& pdf, const Trailer& t, int n)
{
    const QRegularExpression head(QStringLiteral("^xref\\s+0\\s+(\\d+)\\s*?\\n"));
    const QRegularExpressionMatch m = head.match(QString::fromLatin1(pdf.mid(t.xref, 64)));
    if (!m.hasMatch() || n >= m.captured(1).toInt())
        return -1;
    // The match ends where entry 0 begins. With the table at 1000 and an 11-byte head, object 3
    // has its entry at 1000 + 11 + 3 * 20 = 1071.
    const qsizetype entry = t.xref + m.capturedEnd(0) + n * kXrefEntryLength;
    bool ok = false;
    const qint64 offset = pdf.mid(entry, 10).toLongLong(&ok);
    return ok && offset > 0 && offset < t.xref ? offset : -1;
}

}

namespace PdfInfo {

bool SetCreationDate(QByteArray& pdf, const QByteArray& date)
{
    static const QRegularExpression creation(QStringLiteral("/CreationDate \\((D:\\d{14}(?:Z|[+-]\\d\\d'\\d\\d'))\\)"));
    Trailer t;
    const QRegularExpressionMatch m = creation.match(QString::fromLatin1(pdf));
    // Latin-1 makes one character of each byte, so match positions are byte positions. The date
    // must lie before the table, since the table's own start is moved by delta too.
    if (!m.hasMatch() || !ReadTrailer(pdf, t) || m.capturedEnd(1) > t.xref)
        return false;
    const QRegularExpression head(QStringLiteral("^xref\\s+0\\s+(\\d+)\\s*?\\n"));
    const QRegularExpressionMatch table = head.match(QString::fromLatin1(pdf.mid(t.xref, 64)));
    if (!table.hasMatch())
        return false;
    const qsizetype at = m.capturedStart(1);
    const qsizetype delta = date.size() - m.capturedLength(1);
    // The work is done on a copy, so a return half way through the table leaves the caller's bytes
    // alone.
    QByteArray out = pdf;
    const qsizetype first = t.xref + table.capturedEnd(0);
    for (int n = 0; n < table.captured(1).toInt(); ++n) {
        const qsizetype entry = first + n * kXrefEntryLength;
        bool ok = false;
        const qint64 offset = out.mid(entry, 10).toLongLong(&ok);
        if (!ok || entry + kXrefEntryLength > out.size())
            return false;
        // Byte 17 (10 digits, space, 5 digits, space) is the entry's letter; free entries hold no
        // position to move. If the date shrinks from 23 to 17 bytes, delta is -6 and 0000005000
        // becomes 0000004994, ten digits again, so the table keeps its length.
        if (offset > at && out.at(entry + 17) == 'n')
            out.replace(entry, 10, QByteArray::number(offset + delta).rightJustified(10, '0'));
    }
    const qsizetype start = out.lastIndexOf("startxref");
    out.replace(start, out.size() - start, "startxref\n" + QByteArray::number(t.xref + delta) + " \n%%EOF\n");
    // The date goes in last: it lies before the table and startxref, and a change of length here
    // would make their positions above wrong.
    out.replace(at, m.capturedLength(1), date);
    pdf = out;
    return true;
}

QByteArray TextString(const QString& text)
{
    // Each UTF-16 unit becomes four digits, so "Aé" gives <FEFF004100E9> and a character beyond
    // U+FFFF gives two groups. Hexadecimal needs no escapes for brackets or backslashes.
    QByteArray hex("<FEFF");
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

bool AddAuthor(QByteArray& pdf, const QString& strAuthor, QString* pError)
{
    Trailer t;
    // Each step passes -1 on when the one before it failed, so the single check below covers them
    // all.
    const qint64 object = ReadTrailer(pdf, t) ? ObjectOffset(pdf, t, t.info) : -1;
    const QByteArray head = QByteArray::number(t.info) + " 0 obj";
    const qsizetype open = object < 0 ? -1 : pdf.indexOf("<<", object);
    const qsizetype end = open < 0 ? -1 : pdf.indexOf("endobj", open);
    if (end < 0 || !pdf.mid(object, head.size()).startsWith(head)) {
        if (pError)
            *pError = QCoreApplication::translate("PdfInfo", "it is not a PDF file as Kel writes them");
        return false;
    }
    // The information again, with the author first, then what it held.
    QByteArray update = "\n";
    // The object starts after the line break just added: in a file of 10000 bytes, at 10001.
    const qint64 updated = pdf.size() + update.size();
    // The copy starts behind the old "<<" and runs up to "endobj", so it brings the closing ">>"
    // with it.
    update += head + "\n<<\n/Author " + TextString(strAuthor) + '\n' + pdf.mid(open + 2, end - open - 2) + "endobj\n";
    const qint64 xref = pdf.size() + update.size();
    // The object keeps its number, so /Size stays as it was. /Prev leads to the old table for all
    // other objects.
    update += "xref\n" + QByteArray::number(t.info) + " 1\n" + QByteArray::number(updated).rightJustified(10, '0')
        + " 00000 n \ntrailer\n<<\n/Size " + QByteArray::number(t.size) + "\n/Info " + QByteArray::number(t.info)
        + " 0 R\n/Root " + QByteArray::number(t.root) + " 0 R\n/Prev " + QByteArray::number(t.xref)
        + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    pdf += update;
    return true;
}

bool SetAuthor(const QString& strPath, const QString& strAuthor, QString* pError)
{
    QByteArray pdf;
    if (NativeFile::ReadWhole(strPath, pdf, pError) != NativeFile::ReadResult::Read)
        return false;
    // The file is written only when the author went in.
    return AddAuthor(pdf, strAuthor, pError) && NativeFile::Replace(strPath, pdf, pError);
}

}
