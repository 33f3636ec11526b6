// A fresh, empty working directory made current for the length of one test.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

class WorkDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The directory as objects capture it, and a file's path in it.
    QString Dir() const;
    QString PathOf(const QString& name) const; // name begins with "/"
    QByteArray ReadBytes(const QString& name) const;
    void WriteBytes(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Bytes from a hex string such as "FE 08 00 FF".
QByteArray Hex(const char* hex);

// The first line of each message: the owner's own words, above the line a
// write fault adds on the file and the system's reason.
QStringList FirstLines(const QStringList& texts);

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
