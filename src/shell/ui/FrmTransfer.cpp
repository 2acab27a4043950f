/*
 * Runs the transfer in one dialog with three phases. First the user types or browses to a folder,
 * and BtnOkClick lists the prior payer files through PriorYearTransfer, marking those already
 * transferred with a leading '*' and locking the folder controls. Next, each change of selection
 * runs FileListBoxClick, which keeps Select All, Deselect All, Transfer and the status line in
 * step with the count selected. Last, BtnTransferClick disables everything, transferSelected
 * copies each selected file with the overwrite choice and appends the count, and a scope guard
 * leaves only Exit usable. The command buttons run through RunCommand, which is where the throws
 * in BtnOkClick go.
 */
#include "shell/ui/FrmTransfer.h"

#include "controls/ui/TabbedListBox.h"
#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/FileHelpers.h"
#include "helpers/Interaction.h"
#include "helpers/RunCommand.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"
#include "shell/PriorYearTransfer.h"
#include "ui/CommandButton.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovrin {

namespace {

QString selectionText(int count)
{
    // Example: 1 gives " 1 file selected", while 0 or 3 give " 0 files selected" or " 3 files
    // selected".
    return count == 1 ? QStringLiteral(" 1 file selected") : QStringLiteral(" %1 files selected").arg(count);
}

QString transferredText(int count)
{
    // This text is appended to the selection text, as in " 3 files selected - 2 files
    // transferred".
    return count == 1 ? QStringLiteral(" - %1 file transferred").arg(count)
                      : QStringLiteral(" - %1 files transferred").arg(count);
}

} // namespace

TFrmTransfer::TFrmTransfer(const AppFolders &folders, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
    , m_folders(folders)
{
    setObjectName(QStringLiteral("FrmTransfer"));
    setWindowTitle(QStringLiteral("Kovrin Transfer Utility"));
    InstallHelpKey(*this, 20);

    auto *intro = new QLabel(this);
    intro->setObjectName(QStringLiteral("LblIntro"));
    intro->setText(
        QStringLiteral("This utility will transfer your 2021 data files to the new 2022 version format. In\n"
                       "the  field   below,   enter  the  complete  path  to  your  2021  data files  (if it is\n"
                       "different from the default  path), click Ok, select the files to be transferred and\n"
                       "then click Transfer to begin the transfer process.\n\n"
                       "NOTE: Your 2021 data files will be unaffected by this process."));
    intro->setAutoFillBackground(true);
    intro->setStyleSheet(QStringLiteral("QLabel#LblIntro { background: white; color: #10222a; padding: 8px; }"));

    Path = new QLineEdit(this);
    Path->setObjectName(QStringLiteral("Path"));
    BtnBrowse = new QToolButton(this);
    BtnBrowse->setObjectName(QStringLiteral("BtnBrowse"));
    BtnBrowse->setText(QStringLiteral("&Browse"));
    BtnHelp = new QToolButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setText(QStringLiteral("?"));
    BtnHelp->setToolTip(QStringLiteral("Form Help"));
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(Path, 1);
    pathRow->addWidget(BtnBrowse);
    pathRow->addWidget(BtnHelp);

    FileListBox = new TTabbedListBox(this);
    FileListBox->setObjectName(QStringLiteral("FileListBox"));
    FileListBox->SetMultiSelect(true);
    // The list is disabled until OK has found files, and FileListBoxClick checks this so that the
    // buttons stay off while the list is disabled.
    FileListBox->setEnabled(false);
    FileListBox->setMinimumHeight(150);

    auto *options = new QGroupBox(this);
    ChkNoOverwrite = new QCheckBox(QStringLiteral("Do not overwrite files"), options);
    ChkNoOverwrite->setObjectName(QStringLiteral("ChkNoOverwrite"));
    // Files are not overwritten by default. Clearing the box asks for confirmation in
    // ChkNoOverwriteClick.
    ChkNoOverwrite->setChecked(true);
    LblAlreadyTransferred = new QLabel(QStringLiteral("* = Already transferred"), options);
    LblAlreadyTransferred->setObjectName(QStringLiteral("LblAlreadyTransferred"));
    // The legend stays hidden until the list can show '*' marks.
    LblAlreadyTransferred->setVisible(false);
    auto *optionsLayout = new QHBoxLayout(options);
    optionsLayout->addWidget(ChkNoOverwrite);
    optionsLayout->addStretch(1);
    optionsLayout->addWidget(LblAlreadyTransferred);

    BtnOk = MakeCommandButton(QStringLiteral("BtnOk"), QStringLiteral("&Ok"), this);
    BtnSelectAll = MakeCommandButton(QStringLiteral("BtnSelectAll"), QStringLiteral("Select &All"), this);
    BtnDeselectAll = MakeCommandButton(QStringLiteral("BtnDeselectAll"), QStringLiteral("&Deselect All"), this);
    BtnTransfer = MakeCommandButton(QStringLiteral("BtnTransfer"), QStringLiteral("&Transfer"), this);
    BtnCancel = MakeCommandButton(QStringLiteral("BtnCancel"), QStringLiteral("&Cancel"), this);
    // These three buttons wait for a file list; BtnOkClick enables Select All, and selection
    // enables the other two.
    for (QPushButton *b : {BtnSelectAll, BtnDeselectAll, BtnTransfer})
        b->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {BtnOk, BtnSelectAll, BtnDeselectAll, BtnTransfer, BtnCancel})
        buttons->addWidget(b);

    StatusBar = new QLabel(selectionText(0), this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::StyledPanel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(pathRow);
    layout->addWidget(FileListBox, 1);
    layout->addWidget(options);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar);

    // Wraps a member handler so that each click runs it inside RunCommand. Help and Cancel are
    // connected without this wrapper.
    const auto guarded = [this](void (TFrmTransfer::*handler)()) {
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(BtnBrowse, &QToolButton::clicked, this, guarded(&TFrmTransfer::BtnBrowseClick));
    connect(BtnHelp, &QToolButton::clicked, this, [] { userInterface().showHelp(20); });
    connect(BtnOk, &QPushButton::clicked, this, guarded(&TFrmTransfer::BtnOkClick));
    connect(BtnSelectAll, &QPushButton::clicked, this, guarded(&TFrmTransfer::BtnSelectAllClick));
    connect(BtnDeselectAll, &QPushButton::clicked, this, guarded(&TFrmTransfer::BtnDeselectAllClick));
    connect(BtnTransfer, &QPushButton::clicked, this, guarded(&TFrmTransfer::BtnTransferClick));
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Select All and Deselect All also call FileListBoxClick directly after changing the
    // selection.
    connect(FileListBox, &QListWidget::itemSelectionChanged, this, &TFrmTransfer::FileListBoxClick);
    // toggled fires on both check and uncheck, and the handler acts only on uncheck.
    connect(ChkNoOverwrite, &QCheckBox::toggled, this, &TFrmTransfer::ChkNoOverwriteClick);
}

void TFrmTransfer::showEvent(QShowEvent *event)
{
    if (IsBlank(Path->text()))
        Path->setText(m_folders.DocumentsFolder + QStringLiteral("/Kovrin/2021/Data"));
    QDialog::showEvent(event);
}

void TFrmTransfer::BtnBrowseClick()
{
    // The folder serves as both the starting point and the result of the browse, and the field is
    // updated only when the browse returns true.
    QString folder = Path->text();
    if (BrowseForFolder(QStringLiteral("Select the location of your 2021 client files"), folder))
        Path->setText(folder);
}

void TFrmTransfer::BtnOkClick()
{
    if (IsBlank(Path->text()))
        throw ETransferException(QStringLiteral("Path to 2021 data files is missing"));
    Path->setText(AddTrailingSeparator(Path->text()));
    // Path is disabled below, so transferSelected builds its PriorYearTransfer from this same
    // trimmed folder.
    const PriorYearTransfer transfer(TrimText(Path->text()), m_folders.DataFolder);
    const QStringList names = transfer.priorPayerFiles();
    if (names.isEmpty())
        throw ETransferException(QStringLiteral("2021 data files not found in specified location"));

    Path->setEnabled(false);
    BtnBrowse->setEnabled(false);
    BtnOk->setEnabled(false);
    FileListBox->setEnabled(true);
    // Only Select All is enabled here; Deselect All and Transfer wait until something is selected.
    BtnSelectAll->setEnabled(true);
    FileListBox->setFocus();
    LblAlreadyTransferred->setVisible(true);
    for (const QString &name : names)
        FileListBox->addItem(transfer.alreadyTransferred(name) ? u'*' + name : name);
}

void TFrmTransfer::BtnSelectAllClick()
{
    FileListBox->selectAll();
    // Calling FileListBoxClick directly brings the buttons and status up to date after the bulk
    // change.
    FileListBoxClick();
}

void TFrmTransfer::BtnDeselectAllClick()
{
    FileListBox->clearSelection();
    FileListBoxClick();
}

void TFrmTransfer::FileListBoxClick()
{
    const int selected = int(FileListBox->selectedItems().size());
    // Example with 5 items: with 5 selected, Select All is off (5 < 5 is false) and Deselect All
    // and Transfer are on; with 0 selected, only Select All is on.
    BtnSelectAll->setEnabled(FileListBox->isEnabled() && selected < FileListBox->count());
    BtnDeselectAll->setEnabled(FileListBox->isEnabled() && selected > 0);
    // Transfer needs the same things as Deselect All: an enabled list and at least one selection.
    BtnTransfer->setEnabled(BtnDeselectAll->isEnabled());
    StatusBar->setText(selectionText(selected));
}

void TFrmTransfer::ChkNoOverwriteClick(bool checked)
{
    if (checked)
        return;
    const int answer = ShowMessageBox(
        QStringLiteral("                          WARNING!~~Unchecking this box will cause the transfer process~to  "
                       "overwrite  any  data file with the same name as~the file being transferred.~~This may result "
                       "in LOSS OF DATA, are you sure?"),
        kAppTitle, MsgFlags::YesNoWarningNoDefault);
    // Any answer but Yes puts the check back.
    if (answer != MsgResult::Yes) {
        // The blocker keeps the restoring setChecked from emitting toggled again.
        const QSignalBlocker quiet(ChkNoOverwrite);
        ChkNoOverwrite->setChecked(true);
    }
}

void TFrmTransfer::pause() const
{
    // The local loop quits after m_pause milliseconds. User input is excluded, so clicks cannot
    // reach the dialog, while other events such as painting still run and the busy message is
    // drawn.
    QEventLoop wait;
    QTimer::singleShot(m_pause, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void TFrmTransfer::BtnTransferClick()
{
    // Cancel is disabled as well, so nothing in the window can be clicked while files are copied.
    for (QWidget *w : std::initializer_list<QWidget *>{BtnCancel, FileListBox, ChkNoOverwrite, LblAlreadyTransferred,
                                                       BtnSelectAll, BtnDeselectAll, BtnTransfer})
        w->setEnabled(false);
    // However the transfer ends, even stopped by an error, the window can be left.
    const auto done = qScopeGuard([this] {
        BtnCancel->setEnabled(true);
        BtnCancel->setText(QStringLiteral("E&xit"));
        BtnCancel->setDefault(true);
        BtnCancel->setFocus();
    });
    // An exception here still runs the guard above before it reaches RunCommand.
    transferSelected();
}

void TFrmTransfer::transferSelected()
{
    ShowBusyMessage(kAppTitle, QStringLiteral("Transferring files... please wait"));
    // The guard hides the busy message if a TransferData call throws.
    auto hide = qScopeGuard([] { HideBusyMessage(); });
    BusyCursor busy;
    // The first pause lets the busy message be painted and read before the copying blocks the
    // event loop.
    pause();

    const PriorYearTransfer transfer(TrimText(Path->text()), m_folders.DataFolder);
    int transferred = 0;
    for (int row = 0; row < FileListBox->count(); ++row) {
        QListWidgetItem *line = FileListBox->item(row);
        if (!line->isSelected())
            continue;
        QString name = line->text();
        if (name.startsWith(u'*'))
            name.remove(0, 1);
        if (transfer.TransferData(name, ChkNoOverwrite->isChecked()))
            ++transferred;
    }

    pause();
    // The guard is dismissed and the message hidden here, so the message is gone before the status
    // text changes.
    hide.dismiss();
    HideBusyMessage();
    // Example: 3 selected with one copy refused gives " 3 files selected - 2 files transferred".
    StatusBar->setText(StatusBar->text() + transferredText(transferred));
    // Without the blocker, clearing the selection would run FileListBoxClick, which would reset
    // the status to " 0 files selected" and lose the count.
    const QSignalBlocker quiet(FileListBox);
    FileListBox->clearSelection();
}

} // namespace kovrin
