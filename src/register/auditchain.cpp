/*
 * Joins an audit row's fields into bytes, hashes them, and walks a trail to the first place where
 * it is no longer whole. Verify works outwards: rows against each other, then their number and
 * last hash against the head, then the anchors. The anchors come last because a chain and head
 * recomputed together agree with each other, and only a mark kept elsewhere contradicts them.
 */
#include "register/auditchain.h"

#include "register/registerstamp.h"

#include <QCoreApplication>

namespace {

// "ab" is written as "2:ab;". The length, in bytes of UTF-8 for texts, keeps "ab" then "c" apart
// from "a" then "bc", whatever characters a field holds.
void Field(QByteArray& out, const QByteArray& bytes)
{
    out += QByteArray::number(bytes.size());
    out += ':';
    out += bytes;
    out += ';';
}

void Field(QByteArray& out, const QString& text)
{
    Field(out, text.toUtf8());
}

QString Text(const char* text)
{
    return QCoreApplication::translate("AuditChain", text);
}

AuditChain::Verdict Bad(qint64 rows, qint64 seq, const QString& reason)
{
    return {false, rows, seq, reason};
}

}

namespace AuditChain {

// The order of the fields and the leading tag are part of every stored hash: adding, moving or
// reformatting one makes existing rows fail in Verify. The row's own hash is left out, being the
// result.
QByteArray Content(const AuditRow& row)
{
    const AuditEvent& e = row.event;
    QByteArray out = "kel-audit-1;";
    Field(out, QByteArray::number(row.seq));
    Field(out, RegisterStamp::TimeText(e.at));
    Field(out, e.osUser);
    Field(out, e.host);
    Field(out, row.dbRole);
    Field(out, QByteArray(AuditWords::KindWord(e.kind)));
    Field(out, e.examinationId);
    Field(out, QByteArray::number(e.version));
    Field(out, e.sha256);
    Field(out, e.target);
    Field(out, e.detail);
    Field(out, e.kelVersion);
    Field(out, row.prevHash);
    return out;
}

QString HashOf(const AuditRow& row)
{
    return RegisterStamp::Sha256(Content(row));
}

Verdict Verify(std::span<const AuditRow> rows, const Mark& head, std::span<const Mark> anchors)
{
    const qint64 count = qint64(rows.size());
    QString previous;
    for (qint64 i = 0; i < count; ++i) {
        const AuditRow& row = rows[size_t(i)];
        const qint64 expected = i + 1;
        // Comes before the gap test: with the head at 5, a sixth row numbered 7 is an insertion,
        // not a missing row 6.
        if (row.seq > head.seq && expected > head.seq)
            return Bad(count, expected,
                       Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 was inserted after the trail's last row %2"))
                           .arg(expected)
                           .arg(head.seq));
        // Rows 1, 2, 4 stop at the third, where 3 is expected: row 3 was removed. Rows 1, 2, 2
        // stop there too, as a repeat.
        if (row.seq > expected)
            return Bad(count, expected, Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 was removed")).arg(expected));
        if (row.seq < expected)
            return Bad(count, row.seq, Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 is there twice")).arg(row.seq));
        // If a changed row's hash was recomputed as well, this test passes and the next row's
        // prevHash gives it away.
        if (HashOf(row) != row.hash)
            return Bad(count, row.seq, Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 was changed")).arg(row.seq));
        if (row.prevHash != previous)
            return Bad(
                count, row.seq,
                Text(QT_TRANSLATE_NOOP("AuditChain", "a row was inserted or removed before row %1")).arg(row.seq));
        previous = row.hash;
    }
    // The loop has proved the numbers run from 1 to count, so the head need only match the count
    // and the last hash. An empty trail needs a head at 0 with no hash.
    if (head.seq != count || head.hash != previous) {
        if (head.seq > count)
            return Bad(
                count, count + 1,
                Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 was removed: the trail ends at row %2, its head says %3"))
                    .arg(count + 1)
                    .arg(count)
                    .arg(head.seq));
        if (head.seq < count)
            return Bad(count, head.seq + 1,
                       Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 was inserted after the trail's last row %2"))
                           .arg(head.seq + 1)
                           .arg(head.seq));
        return Bad(
            count, count,
            Text(QT_TRANSLATE_NOOP("AuditChain", "row %1 was changed: its hash is not the one the trail's head keeps"))
                .arg(count));
    }
    for (const Mark& anchor : anchors) {
        if (anchor.seq < 1)
            continue;
        // The head may have been moved back with the rows: 40 rows and an anchor at 43 mean that
        // 41 to 43 are gone. This test also keeps the index below in range.
        if (anchor.seq > count)
            return Bad(count, count + 1,
                       Text(QT_TRANSLATE_NOOP("AuditChain",
                                              "rows %1 to %2 were removed: a PC recorded the trail up to row %2"))
                           .arg(count + 1)
                           .arg(anchor.seq));
        if (rows[size_t(anchor.seq - 1)].hash != anchor.hash)
            return Bad(count, anchor.seq,
                       Text(QT_TRANSLATE_NOOP("AuditChain",
                                              "the trail was rewritten up to row %1: a PC recorded another hash there"))
                           .arg(anchor.seq));
    }
    return {true, count, 0, QString()};
}

}
