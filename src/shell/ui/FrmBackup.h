#pragma once

#include "shell/ui/FrmBackupRestore.h"

namespace kovrin {

// File, Backup: copies the open payer file pair into the folder chosen here.
class TFrmBackup final : public TFrmBackupRestore
{
    Q_OBJECT
public:
    TFrmBackup(const QString &currentFile, const QString &folder, QWidget *parent = nullptr);
};

// The dialog routine: shows the window with the remembered folder; on OK with a folder that is not
// blank, remembers it and returns it.
std::optional<QString> AskBackupFolder(Settings &settings, const QString &currentFile, QWidget *parent);

} // namespace kovrin
