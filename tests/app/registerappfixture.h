// The application with a register of the test's own: a file in the working folder, or a throwaway server; and what the register holds, read back.
#pragma once

#include "appfixture.h"
#include "register/registerconfig.h"
#include "register/registerconnection.h"
#include "register/registerrecord.h"

#include <functional>
#include <memory>

class RegisterAppTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts with the register in the file "register.sqlite" of the working folder.
    void StartWithFile();
    // Starts with KEL_REGISTER set to the value.
    void StartWithEnvironment(const QByteArray& value);
    RegisterConfig FileConfig() const;

    // The case history's patient and the right ear's first thresholds, as the pages would write them.
    void TypePatient(const QString& name, const QString& family, const QString& number, const QString& date);
    void SetRightThresholds(int level);

    void SaveAs(const QString& path);
    void Save();
    // Waits (the window's events going on) until so many saves and opens were
    // registered, or failed to be; false after a few seconds.
    bool WaitForRegistered(int count);
    bool WaitForFailed(int count);
    static bool WaitFor(const std::function<bool()>& condition);

    // A connection of the test's to the register, opened.
    std::unique_ptr<RegisterConnection> Look(const RegisterConfig& config);
    // Every examination, as the register lists them.
    std::vector<ExamRow> Examinations(RegisterConnection& connection);

    int m_nRegistered = 0;
    int m_nFailed = 0;

private:
    void Listen();
    QByteArray m_previousRegister;
    bool m_bHadRegister = false;
};
