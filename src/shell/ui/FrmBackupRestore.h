#pragma once

#include <QDialog>

#include <optional>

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

    TFrmBackupRestore(const Texts &texts, const QString &fileNameShown, const QString &location, const QString &folder,
                      QWidget *parent = nullptr);

    QString folder() const;

    // Runs the window; on OK with a folder that is not blank, remembers the folder in `settings`
    // and returns it.
    std::optional<QString> ConfirmedFolder(Settings &settings);

protected:
    void BtnBrowseClick();

    QLabel *LblFileName = nullptr;
    QLabel *LblLocation = nullptr;
    QLineEdit *Path = nullptr;

private:
    QString m_browsePrompt;
};

} // namespace kovrin
