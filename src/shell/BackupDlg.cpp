/*
 * Builds the shared backup/restore dialog and its two subclasses, which differ only in their texts
 * and in how the current file is shown. confirmedFolder runs either one modally. On OK with a
 * non-blank folder, it stores that folder as the settings' backup path, which both Ask routines
 * load as the starting folder the next time. Browse and typing both end up in the same line edit,
 * and folder() reads that line edit, so a browsed folder and a typed one are treated the same.
 */
#include "shell/BackupDlg.h"

#include "helpers/Interaction.h"
#include "helpers/TextHelpers.h"
#include "shell/DialogButtons.h"
#include "shell/DialogRunner.h"
#include "storage/Settings.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace kovrin {

TFrmBackupRestore::TFrmBackupRestore(const Texts &texts, const QString &fileNameShown, const QString &location,
                                     const QString &folder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
    , m_browsePrompt(texts.browsePrompt)
{
    setWindowTitle(texts.caption);

    auto *current = new QGroupBox(QStringLiteral(" Current File: "), this);
    auto *note = new QLabel(texts.note, current);
    note->setWordWrap(true);
    LblFileName = new QLabel(fileNameShown, current);
    LblFileName->setObjectName(QStringLiteral("LblFileName"));
    LblLocation = new QLabel(location, current);
    LblLocation->setObjectName(QStringLiteral("LblLocation"));
    auto *facts = new QFormLayout;
    facts->addRow(QStringLiteral("File name:"), LblFileName);
    facts->addRow(QStringLiteral("Location:"), LblLocation);
    auto *currentLayout = new QVBoxLayout(current);
    currentLayout->addWidget(note);
    currentLayout->addLayout(facts);

    auto *target = new QGroupBox(texts.folderGroup, this);
    Path = new QLineEdit(folder, target);
    Path->setObjectName(QStringLiteral("Path"));
    auto *browse = new QPushButton(QStringLiteral("&Browse"), target);
    browse->setObjectName(QStringLiteral("BtnBrowse"));
    // Keeps Browse from becoming the default button when it has focus, so Enter does not open the
    // folder browser.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &TFrmBackupRestore::BtnBrowseClick);
    auto *targetLayout = new QHBoxLayout(target);
    // Stretch factor 1 gives the path field all the spare width next to the button.
    targetLayout->addWidget(Path, 1);
    targetLayout->addWidget(browse);

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(current);
    layout->addWidget(target);
    layout->addLayout(buttons.row);
    // As wide as the file's name and folder need, never narrower than the note reads well.
    setMinimumWidth(440);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Path->setFocus();
}

QString TFrmBackupRestore::folder() const
{
    return Path->text();
}

void TFrmBackupRestore::BtnBrowseClick()
{
    // The browser starts at whatever the field holds. The field changes only when BrowseForFolder
    // returns true, so cancelling keeps a typed path.
    QString chosen = Path->text();
    if (BrowseForFolder(m_browsePrompt, chosen))
        Path->setText(chosen);
}

// The backup window shows only the file's name, with its ampersands doubled by DoubleAmpersands.
// The restore window passes currentFile unchanged.
TFrmBackup::TFrmBackup(const QString &currentFile, const QString &folder, QWidget *parent)
    : TFrmBackupRestore(
          {QStringLiteral("Kovrin File Backup"),
           QStringLiteral("You are about to make a backup of the current file. If you are backing-up to a removable "
                          "storerage device (such as a USB flash drive), connnect it to your system before clicking "
                          "Ok. Use the Restore command to retrieve the backup."),
           QStringLiteral(" Backup Current File To: "), QStringLiteral("Select the backup to folder")},
          DoubleAmpersands(QFileInfo(currentFile).fileName()), QFileInfo(currentFile).path(), folder, parent)
{
    setObjectName(QStringLiteral("FrmBackup"));
}

TFrmRestore::TFrmRestore(const QString &currentFile, const QString &folder, QWidget *parent)
    : TFrmBackupRestore(
          {QStringLiteral("Kovrin Restore File Backup"),
           QStringLiteral("You are about to restore the current file from a previous backup. If you are restoring "
                          "from a removable storage device (such as a USB flash drive), connect it to your system "
                          "before clicking Ok."),
           QStringLiteral(" Restore Current File Backup From: "), QStringLiteral("Select the folder to restore from")},
          currentFile, QFileInfo(currentFile).path(), folder, parent)
{
    setObjectName(QStringLiteral("FrmRestore"));
}

namespace {

std::optional<QString> confirmedFolder(TFrmBackupRestore &window, Settings &settings)
{
    // A blank folder is handled like Cancel: nothing is stored and nothing is returned.
    if (DialogRunner::Exec(window) != QDialog::Accepted || IsBlank(window.folder()))
        return std::nullopt;
    // Stored only after OK with a folder, so a cancelled window leaves the remembered folder as it
    // was.
    settings.setBackupPath(window.folder());
    return window.folder();
}

} // namespace

std::optional<QString> AskBackupFolder(Settings &settings, const QString &currentFile, QWidget *parent)
{
    // Backup and restore both start from the same stored backup path, so a folder confirmed in one
    // is offered by the other.
    TFrmBackup window(currentFile, settings.backupPath(), parent);
    return confirmedFolder(window, settings);
}

std::optional<QString> AskRestoreFolder(Settings &settings, const QString &currentFile, QWidget *parent)
{
    TFrmRestore window(currentFile, settings.backupPath(), parent);
    return confirmedFolder(window, settings);
}

} // namespace kovrin
