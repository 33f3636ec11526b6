// The register's tests run on both engines: a file of the test's own, and a database on a throwaway PostgreSQL server.
#pragma once

#include "register/registerconfig.h"
#include "register/registerconnection.h"
#include "register/registerrecord.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class ThrowawayServer;

enum class Engine { File, Server };
std::ostream& operator<<(std::ostream& os, Engine engine);

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Each test has a register of its own: a new file, or a new database on the
// one server the test program starts (at the first test that needs it).
class RegisterTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;

    // A new connection to the test's register (opened by the caller).
    std::unique_ptr<RegisterConnection> Connect();
    // A connection opened, failing the test when it cannot be.
    std::unique_ptr<RegisterConnection> Opened();

    // The server of the test program; null with the engine File.
    static ThrowawayServer* Server();

    // A count from the register, by a statement of the test's.
    int Count(RegisterConnection& connection, const QString& sql);

    RegisterConfig m_config;
    QTemporaryDir m_dir;
};

// An examination of a patient, its document being the given bytes.
ExamEntry Record(const QString& family, const QString& name, const QString& number, const QByteArray& document);

// The engines of a parameterised suite, named for the test's name.
#define KEL_ON_BOTH_ENGINES(suite)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Engines, suite, ::testing::Values(Engine::File, Engine::Server),                                               \
        [](const ::testing::TestParamInfo<Engine>& info) { return info.param == Engine::File ? "File" : "Server"; })
