// What the register stamps on what it keeps: who and which PC, when, new keys and SHA-256 digests.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace RegisterStamp {

// This PC's name.
QString HostName();
// "user@host": the user's login name on this PC.
QString UserAtHost();
// A time as the register keeps it: UTC, "yyyy-MM-ddTHH:mm:ss.zzzZ" (sorts as times do).
QString TimeText(const QDateTime& time);
// The time of a register text; invalid when it is not one.
QDateTime ParseTime(const QString& text);
// A key for a new patient or examination, unique across PCs.
QString NewId();
// The SHA-256 of the bytes, lower-case hexadecimal.
QString Sha256(const QByteArray& bytes);

}
