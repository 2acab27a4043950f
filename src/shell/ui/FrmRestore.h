#pragma once

#include "shell/ui/FrmBackupRestore.h"

namespace kovrin {

// File, Restore: copies the pair of the same name back from the folder chosen here.
class TFrmRestore final : public TFrmBackupRestore
{
    Q_OBJECT
public:
    TFrmRestore(const QString &currentFile, const QString &folder, QWidget *parent = nullptr);
};

// The dialog routine: shows the window with the remembered folder; on OK with a folder that is not
// blank, remembers it and returns it.
std::optional<QString> AskRestoreFolder(Settings &settings, const QString &currentFile, QWidget *parent);

} // namespace kovrin
