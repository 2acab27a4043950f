/*
 * Builds the dialog shared by backup and restore. One group shows the current file's name and
 * location, and another holds an editable folder path with a Browse button. ConfirmedFolder runs
 * the dialog through DialogRunner; on OK with a non-blank path, it stores that path in the
 * settings as the backup folder and returns it.
 */
#include "shell/ui/FrmBackupRestore.h"

#include "helpers/Interaction.h"
#include "helpers/TextHelpers.h"
#include "storage/Settings.h"
#include "ui/DialogRunner.h"
#include "ui/OkCancelButtons.h"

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

namespace {

// The widest a file name or folder is shown; a longer one loses its middle ("/home/…/Data/Acme.PE22")
// and shows whole in its tooltip, so the window keeps its width.
constexpr int kPathWidth = 340;

QLabel *pathLabel(const QString &path, QWidget *parent)
{
    // The elided text is computed once with the label's own font metrics, so the shown text fits
    // the fixed width the label is given.
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(kPathWidth);
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, kPathWidth));
    label->setToolTip(path);
    return label;
}

} // namespace

TFrmBackupRestore::TFrmBackupRestore(const Texts &texts, const QString &fileNameShown, const QString &location,
                                     const QString &folder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
    , m_browsePrompt(texts.browsePrompt)
{
    setWindowTitle(texts.caption);

    auto *current = new QGroupBox(QStringLiteral(" Current File: "), this);
    auto *note = new QLabel(texts.note, current);
    note->setWordWrap(true);
    // Plain text: a name with "&" shows it as it is.
    LblFileName = pathLabel(fileNameShown, current);
    LblFileName->setObjectName(QStringLiteral("LblFileName"));
    LblLocation = pathLabel(location, current);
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
    // Kept out of the dialog's automatic default-button handling, so pressing Enter does not
    // trigger Browse.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &TFrmBackupRestore::BtnBrowseClick);
    auto *targetLayout = new QHBoxLayout(target);
    targetLayout->addWidget(Path, 1);
    targetLayout->addWidget(browse);

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(current);
    layout->addWidget(target);
    layout->addLayout(buttons.row);
    // As wide as the file's name and folder are shown, whatever their length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts in the folder field, so a path can be typed at once.
    Path->setFocus();
}

QString TFrmBackupRestore::folder() const
{
    return Path->text();
}

void TFrmBackupRestore::BtnBrowseClick()
{
    // The browser starts from the typed path, and the field changes only when BrowseForFolder
    // reports a choice, so cancelling keeps what was typed.
    QString chosen = Path->text();
    if (BrowseForFolder(m_browsePrompt, chosen))
        Path->setText(chosen);
}

std::optional<QString> TFrmBackupRestore::ConfirmedFolder(Settings &settings)
{
    // A rejected dialog or a path that IsBlank accepts returns nothing and leaves the stored
    // folder untouched; otherwise the text is stored and returned exactly as typed, without
    // trimming.
    if (DialogRunner::Exec(*this) != QDialog::Accepted || IsBlank(folder()))
        return std::nullopt;
    settings.setBackupPath(folder());
    return folder();
}

} // namespace kovrin
