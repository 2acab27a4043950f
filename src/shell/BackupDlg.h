#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kovrin {

class Settings;

// The backup and restore windows share one arrangement: a note about the current file, its name
// and folder, and the folder to copy to or from with a Browse button. The folder last confirmed is
// remembered ("Backup/Path") and offered by both next time.
class TFrmBackupRestore : public QDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        QString caption;
        QString note;
        QString folderGroup;
        QString browsePrompt;
    };

    TFrmBackupRestore(const Texts &texts, const QString &fileNameShown, const QString &location,
                      const QString &folder, QWidget *parent = nullptr);

    QString folder() const;

protected:
    void BtnBrowseClick();

    QLabel *LblFileName = nullptr;
    QLabel *LblLocation = nullptr;
    QLineEdit *Path = nullptr;

private:
    QString m_browsePrompt;
};

class TFrmBackup final : public TFrmBackupRestore
{
    Q_OBJECT
public:
    TFrmBackup(const QString &currentFile, const QString &folder, QWidget *parent = nullptr);
};

class TFrmRestore final : public TFrmBackupRestore
{
    Q_OBJECT
public:
    TFrmRestore(const QString &currentFile, const QString &folder, QWidget *parent = nullptr);
};

// The dialog routines: show the window with the remembered folder; on OK with a folder that is not
// blank, remember it and return it.
std::optional<QString> AskBackupFolder(Settings &settings, const QString &currentFile, QWidget *parent);
std::optional<QString> AskRestoreFolder(Settings &settings, const QString &currentFile, QWidget *parent);

} // namespace kovrin
