// A stand-in installation medium and a user's home in a temporary folder, for the installer's tests.
#pragma once

#include "setup/installer.h"
#include "setup/installplaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What the copying dialog would show: each status text, "progress" for a
// step, and how many message boxes had been shown by then.
struct InstallRecorder : InstallObserver {
    QStringList events;
    const QStringList* messages = nullptr;
    QList<int> messagesAt;

    void ShowStatus(const QString& text) override;
    void StepProgress() override;
};

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Root() const { return m_root.path(); }
    // The user's places, all under the temporary home.
    const InstallPlaces& Places() const { return m_places; }
    QString Destination() const { return m_places.DefaultDestination(); }

    // A medium in the folder: "res" holding a stand-in of every file setup
    // takes (its content names it), the document type's real file, and
    // nothing of the names left out. The folder becomes the current directory.
    void MakeMedium(const QString& folder, const QStringList& leftOut = {});
    // Runs the installer as the copying dialog's "Setup" does.
    void Install(InstallRecorder& recorder, const QString& group = QStringLiteral("Kel Program"));

    static QByteArray StandIn(const QString& name);
    static QByteArray Read(const QString& path);
    static void Write(const QString& path, const QByteArray& bytes);

private:
    QTemporaryDir m_root;
    InstallPlaces m_places;
    QString m_previous;
};
