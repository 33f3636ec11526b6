// The program's place on the desktop: its entry in the menu group, the submenu, its icon and the ".kel" type.
#pragma once

#include "setup/installplaces.h"

#include <QString>

class DesktopIntegration {
public:
    DesktopIntegration(const InstallPlaces& places, const QString& destination, const QString& group);

    // The entry's desktop file id: "<group id>-kel.desktop".
    QString EntryId() const;
    // The entry's file in the group's folder.
    QString EntryPath() const;

    // Writes the entry (the program in the destination folder, started
    // there), the submenu, the icon and the document type from their sources,
    // makes the entry the type's default application and refreshes the
    // desktop's caches. A source that cannot be read is left out. False when
    // the entry itself could not be written.
    bool Install(const QString& iconSource, const QString& mimeSource) const;

private:
    bool WriteText(const QString& path, const QString& text) const;
    void WriteMenu() const;
    void InstallIcon(const QString& source) const;
    void InstallDocumentType(const QString& source) const;

    InstallPlaces m_places;
    QString m_strDestination;
    QString m_strGroup;
    QString m_strGroupId;
};
