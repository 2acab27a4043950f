/*
 * Specialises the shared backup/restore window with the backup texts and the open file's name and
 * folder. It also provides the routine that shows the window, starting at the remembered backup
 * folder.
 */
#include "shell/ui/FrmBackup.h"

#include "storage/Settings.h"

#include <QFileInfo>

namespace kovrin {

TFrmBackup::TFrmBackup(const QString &currentFile, const QString &folder, QWidget *parent)
    : TFrmBackupRestore(
        {QStringLiteral("Kovrin File Backup"),
         QStringLiteral("You are about to make a backup of the current file. If you are backing-up to a removable "
                        "storerage device (such as a USB flash drive), connnect it to your system before clicking "
                        "Ok. Use the Restore command to retrieve the backup."),
         QStringLiteral(" Backup Current File To: "), QStringLiteral("Select the backup to folder")},
        QFileInfo(currentFile).fileName(), QFileInfo(currentFile).path(), folder, parent)
{
    setObjectName(QStringLiteral("FrmBackup"));
}

std::optional<QString> AskBackupFolder(Settings &settings, const QString &currentFile, QWidget *parent)
{
    TFrmBackup window(currentFile, settings.backupPath(), parent);
    return window.ConfirmedFolder(settings);
}

} // namespace kovrin
