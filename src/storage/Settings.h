#pragma once

#include "forms/PrintOffsets.h"

#include <QSettings>
#include <QStringList>

#include <optional>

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

    // "Offsets/<form>VO" and "<form>HO" ("F1099NECVO"): a form's print offsets; nothing when the
    // group "Offsets" has never been written. A value missing or not a number reads as 0.
    std::optional<PrintOffsets> FormOffsets(const QString &form) const;
    void SetFormOffsets(const QString &form, const PrintOffsets &offsets);

    QSettings &store() { return m_settings; }

private:
    QSettings m_settings;
};

} // namespace kovrin
