#pragma once

#include <QSettings>
#include <QStringList>

namespace kovrin {

// Typed access to the program's settings: organisation "Kovrin", application "2022", one group
// per concern. Tests redirect every instance to a temporary folder with
// QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder).
class Settings
{
public:
    Settings();

    // "RecentFiles": ten values "0" to "9"; nothing when the group has never been written.
    bool hasRecentFiles() const;
    QStringList recentFiles(int count) const;
    void setRecentFiles(const QStringList &files);

    // "Backup/Path": the last backup folder, shared by Backup and Restore.
    QString backupPath() const;
    void setBackupPath(const QString &folder);

    // "WebUpdate/Server": the publisher's web server for the update check.
    QString updateServer() const;
    static const QString kDefaultUpdateServer;

    QSettings &store() { return m_settings; }

private:
    QSettings m_settings;
};

} // namespace kovrin
