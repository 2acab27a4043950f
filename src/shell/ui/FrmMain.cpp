/*
 * Builds the main window from tables of command rows and routes each menu item and tool button to
 * its handler. Every menu row becomes an action registered in m_commands by object name. Each tool
 * button forwards its trigger to the menu action it stands for, so each command's handler runs in
 * one place, always through RunCommand. Actions whose row needs an open file are gathered in
 * m_fileCommands, and handlers attached through ConnectCommand are recorded in m_wired;
 * EnableMenuItems uses both sets to decide what is enabled. Handlers that change the open file
 * call afterFileChange, which refreshes the caption, the enabled commands and the notice panel. F1
 * reads a "helpTopic" property from the highlighted menu item or from the window itself.
 */
#include "shell/ui/FrmMain.h"

#include "exchange/ui/FrmExportPayees.h"
#include "exchange/ui/FrmImportPayees.h"
#include "filing/ui/FrmElectronicFiling.h"
#include "forms/FormScreen.h"
#include "forms/ui/Frm1096.h"
#include "forms/ui/FrmFormScreen.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/RunCommand.h"
#include "helpers/TextHelpers.h"
#include "payers/ui/FrmPayee.h"
#include "payers/ui/FrmPayer.h"
#include "printing/LabelShell.h"
#include "printing/PrintRuns.h"
#include "printing/ui/FrmPrinterSetup.h"
#include "printing/ui/PrintOutput.h"
#include "shell/WebUpdate.h"
#include "shell/ui/FrmAboutBox.h"
#include "shell/ui/FrmBackup.h"
#include "shell/ui/FrmNewFileDlg.h"
#include "shell/ui/FrmPassword.h"
#include "shell/ui/FrmRestore.h"
#include "shell/ui/FrmTransfer.h"
#include "shell/ui/FrmWelcome.h"
#include "shell/ui/NetworkDownloader.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "ui/DialogRunner.h"
#include "ui/ToolIcons.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace kovrin {

// One menu command: its name, caption, shortcut, help topic (0: none) and whether it needs an
// open payer file.
struct CommandDef
{
    // A null name marks a separator row, and addCommand then ignores the other fields.
    const char *name;
    const char *caption;
    // An empty string means no shortcut. It must not be null in a named row, because addCommand
    // dereferences it.
    const char *shortcut;
    // 0 leaves the action without a help property, so F1 over it is not handled by the menu
    // filter.
    int helpTopic;
    // True puts the action in m_fileCommands, so it is enabled only while a payer file is open.
    bool needsFile;
};

namespace {

// The File menu in display order, where each null row becomes a separator. buildMenus appends the
// recent-file items, their separator and Exit after these rows.
constexpr CommandDef kFileCommands[] = {
    {"MnuOpen", "&Open...", "Ctrl+O", 5, false},
    {"MnuNew", "&New...", "Ctrl+N", 6, false},
    {"MnuSaveAs", "Save &As...", "Ctrl+A", 7, true},
    {"MnuBackup", "&Backup...", "Ctrl+B", 8, true},
    {"MnuRestore", "&Restore...", "Ctrl+R", 9, true},
    {"MnuClose", "&Close Payer File", "Ctrl+F4", 0, true},
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuPayer", "&Payer", "Ctrl+P", 10, true},
    {"MnuPayee", "Paye&e", "Ctrl+E", 11, true},
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuPrintSetup", "Print &Setup", "", 19, true},
    {"MnuPrintLabels", "Print &Labels", "", 24, true},
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuElectronicFiling", "Electronic &Filing (FIRE)...", "", kElectronicFilingHelpTopic, true},
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuImportPayees", "&Import Payees...", "", kImportPayeesHelpTopic, true},
    {"MnuExportPayees", "Expor&t Payees...", "", kExportPayeesHelpTopic, true},
    {nullptr, nullptr, nullptr, 0, false},
};

// Row 0 must stay the 1096: buildMenus pairs row type + 1 with FormType(type), so the rows after
// it must follow the FormType order. The two-per-line layout is only formatting; the menu lists
// them one after another.
constexpr CommandDef kFormCommands[] = {
    {"Mnu1096", "109&6", "", 12, true},          {"Mnu1098", "109&8", "", 13, true},
    {"Mnu1099DIV", "1099-&DIV", "", 14, true},   {"Mnu1099INT", "1099-&INT", "", 15, true},
    {"Mnu1099MISC", "1099-&MISC", "", 16, true}, {"Mnu1099NEC", "1099-&NEC", "", 26, true},
    {"Mnu1099R", "1099-&R", "", 17, true},       {"Mnu1099S", "1099-&S", "", 18, true},
};

// Transfer works without an open file, while Password needs one.
constexpr CommandDef kToolCommands[] = {
    {"MnuTransfer", "&Transfer", "", 20, false},
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuPassword", "&Password...", "", 22, true},
};

// These rows carry no help topic, but their handlers open topics 1 to 3 directly.
constexpr CommandDef kHelpCommands[] = {
    {"MnuContents", "&Contents", "", 0, false},
    {"MnuTechnicalSupport", "&Technical Support", "", 0, false},
    {"MnuLicenseAgreement", "&License Agreement", "", 0, false},
};

// Entry i opens kInstructionDocuments[i], so the two tables must stay in the same order.
constexpr CommandDef kInstructionCommands[] = {
    {"MnuForm1098", "Form 109&8", "", 0, false},        {"MnuForm1099DIV", "Form 1099-&DIV", "", 0, false},
    {"MnuForm1099INT", "Form 1099-&INT", "", 0, false}, {"MnuForm1099MISC", "Form 1099-&MISC/NEC", "", 0, false},
    {"MnuForm1099R", "Form 1099-&R", "", 0, false},     {"MnuForm1099S", "Form 1099-&S", "", 0, false},
};

// The IRS instruction document each of those items opens, from the program's folder.
constexpr const char *kInstructionDocuments[] = {
    "i1098_22.pdf", "i1099div22.pdf", "i1099int22.pdf", "i1099misc22.pdf", "i1099r22.pdf", "i1099s22.pdf",
};
// Keeps the menu rows and the document names the same length at compile time.
static_assert(std::size(kInstructionDocuments) == std::size(kInstructionCommands));

// Added to Help after the IRS Instructions submenu, so the leading separator divides the two.
constexpr CommandDef kUpdateCommands[] = {
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuWebUpdate", "&Web Update", "", 0, false},
    {nullptr, nullptr, nullptr, 0, false},
    {"MnuAbout", "&About...", "", 0, false},
};

// The tool bar, left to right: button name, hint, and the menu command it stands for.
struct ToolButtonDef
{
    // Object name of both the button action and the QToolButton.
    const char *name;
    const char *hint;
    // Looked up by object name in m_commands, so it must name a menu action that buildMenus has
    // already added.
    const char *command;
    // When set, the icon comes from ToolIcon; when empty, FormIcon draws formLabel instead.
    std::optional<ToolGlyph> glyph;
    // Read only when glyph is empty.
    const char *formLabel;
};

// Buttons are laid out in this order, left to right.
const ToolButtonDef kToolButtons[] = {
    {"BtnOpen", "Open Payer File", "MnuOpen", ToolGlyph::Open, nullptr},
    {"BtnNew", "New Payer File", "MnuNew", ToolGlyph::New, nullptr},
    {"BtnPayer", "Edit Payer Data", "MnuPayer", ToolGlyph::Payer, nullptr},
    {"BtnPayee", "Edit Payee Data", "MnuPayee", ToolGlyph::Payee, nullptr},
    {"BtnBackup", "Backup Payer File", "MnuBackup", ToolGlyph::Backup, nullptr},
    {"BtnRestore", "Restore Payer File", "MnuRestore", ToolGlyph::Restore, nullptr},
    {"BtnSaveAs", "Save Payer File As", "MnuSaveAs", ToolGlyph::SaveAs, nullptr},
    {"Btn1096", "Edit Form 1096", "Mnu1096", std::nullopt, "1096"},
    {"Btn1098", "Edit Form 1098", "Mnu1098", std::nullopt, "1098"},
    {"Btn1099DIV", "Edit Form 1099-DIV", "Mnu1099DIV", std::nullopt, "DIV"},
    {"Btn1099INT", "Edit Form 1099-INT", "Mnu1099INT", std::nullopt, "INT"},
    {"Btn1099MISC", "Edit Form 1099-MISC", "Mnu1099MISC", std::nullopt, "MISC"},
    {"Btn1099NEC", "Edit Form 1099-NEC", "Mnu1099NEC", std::nullopt, "NEC"},
    {"Btn1099R", "Edit Form 1099-R", "Mnu1099R", std::nullopt, "R"},
    {"Btn1099S", "Edit Form 1099-S", "Mnu1099S", std::nullopt, "S"},
    {"BtnHelp", "Help", "MnuContents", ToolGlyph::Help, nullptr},
};

// Shared by menu actions, which get their row's topic, and by the window itself, which gets topic
// 1.
const char kHelpTopicProperty[] = "helpTopic";

} // namespace

// m_fileCommandsCore is given m_folders rather than `folders`, because `folders` has already been
// moved from. This works because m_folders is declared, and so initialised, before
// m_fileCommandsCore.
TFrmMain::TFrmMain(TFrmDataModule &data, Settings &settings, AppFolders folders, QWidget *parent)
    : QMainWindow(parent)
    , m_data(data)
    , m_settings(settings)
    , m_folders(std::move(folders))
    , m_fileCommandsCore(data, m_folders)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowIcon(ProductIcon());
    // The window's own topic, shown by keyPressEvent when F1 reaches the window directly.
    setProperty(kHelpTopicProperty, 1);

    auto *client = new QWidget(this);
    // With the fixed-size constraint below, the window is exactly this client area plus the menu
    // bar.
    client->setFixedSize(632, 426);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(client);

    // The menus must exist first: buildToolBar looks up each menu action by name and copies its
    // needsFile membership.
    buildMenus();
    buildToolBar(client, layout);
    m_messagePanel = buildMessagePanel(client);
    // The stretches on both sides and above and below centre the notice panel in the fixed client
    // area.
    auto *centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(m_messagePanel);
    centre->addStretch(1);
    layout->addStretch(1);
    layout->addLayout(centre);
    layout->addStretch(1);

    // Single fixed border: the window is exactly as large as the menu bar and the client area.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
    // There is no maximise button, and the fixed-size hint keeps the border from resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(kIdleCaption);

    // Lets the data module refresh the recent-file items whenever its list changes. The hook is
    // cleared again in the destructor.
    m_data.OnRecentFilesChanged = [this] { RefreshRecentFiles(); };
}

TFrmMain::~TFrmMain()
{
    // The data module outlives the window, so a hook left in place would call into a destroyed
    // window.
    m_data.OnRecentFilesChanged = nullptr;
}

// Returns nullptr for separator rows, so callers that use the result must only pass named rows.
QAction *TFrmMain::addCommand(QMenu *menu, const CommandDef &def)
{
    if (!def.name) {
        menu->addSeparator();
        return nullptr;
    }
    QAction *action = menu->addAction(QString::fromLatin1(def.caption));
    action->setObjectName(QString::fromLatin1(def.name));
    // An empty shortcut string is skipped rather than set as an empty key sequence.
    if (*def.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
    if (def.helpTopic)
        action->setProperty(kHelpTopicProperty, def.helpTopic);
    if (def.needsFile)
        m_fileCommands << action;
    // Keyed by object name, so a second action with the same name would replace the first in the
    // lookup.
    m_commands.insert(action->objectName(), action);
    return action;
}

void TFrmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    // Routes key presses inside the open menu to eventFilter, so F1 shows the highlighted item's
    // topic.
    file->installEventFilter(this);
    file->setObjectName(QStringLiteral("MnuFile"));
    for (const CommandDef &def : kFileCommands)
        addCommand(file, def);
    // There are always RecentFiles::Count items; they start hidden and RefreshRecentFiles sets
    // their text and visibility. They are not in m_fileCommands, so they stay enabled with no file
    // open. Each one captures its own index i by value.
    for (int i = 0; i < RecentFiles::Count; ++i) {
        QAction *recent = file->addAction(QString());
        recent->setObjectName(QStringLiteral("MnuMRU%1").arg(i));
        recent->setVisible(false);
        m_commands.insert(recent->objectName(), recent);
        connect(recent, &QAction::triggered, this, [this, i] { RunCommand([this, i] { OpenMRUFileClick(i); }); });
    }
    // Hidden until RefreshRecentFiles finds a first recent entry.
    m_recentLine = file->addSeparator();
    m_recentLine->setObjectName(QStringLiteral("MnuMRULine"));
    m_recentLine->setVisible(false);
    // Added outside the table so that Exit comes after the recent-file items.
    addCommand(file, {"MnuExit", "E&xit", "Ctrl+X", 0, false});

    QMenu *forms = menuBar()->addMenu(QStringLiteral("F&orms"));
    forms->setObjectName(QStringLiteral("MnuForms"));
    forms->installEventFilter(this);
    for (const CommandDef &def : kFormCommands)
        addCommand(forms, def);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("MnuTools"));
    tools->installEventFilter(this);
    for (const CommandDef &def : kToolCommands)
        addCommand(tools, def);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    help->installEventFilter(this);
    for (const CommandDef &def : kHelpCommands)
        addCommand(help, def);
    QMenu *instructions = help->addMenu(QStringLiteral("&IRS Instructions"));
    instructions->setObjectName(QStringLiteral("MnuIRSInstructions"));
    // Each item captures a copy of its document name, and the click passes it on to
    // MnuIRSInstructionsClick.
    for (std::size_t i = 0; i < std::size(kInstructionCommands); ++i) {
        const QString document = QString::fromLatin1(kInstructionDocuments[i]);
        connect(addCommand(instructions, kInstructionCommands[i]), &QAction::triggered, this,
                [this, document] { RunCommand([this, &document] { MnuIRSInstructionsClick(document); }); });
    }
    for (const CommandDef &def : kUpdateCommands)
        addCommand(help, def);

    // Each ConnectCommand also records the action in m_wired. A file command that is never
    // connected here stays disabled even while a file is open.
    ConnectCommand(command(QStringLiteral("MnuOpen")), &TFrmMain::MnuOpenClick);
    ConnectCommand(command(QStringLiteral("MnuNew")), &TFrmMain::MnuNewClick);
    ConnectCommand(command(QStringLiteral("MnuPayer")), &TFrmMain::MnuPayerClick);
    ConnectCommand(command(QStringLiteral("MnuPayee")), &TFrmMain::MnuPayeeClick);
    ConnectCommand(command(QStringLiteral("MnuPassword")), &TFrmMain::MnuPasswordClick);
    ConnectCommand(command(QStringLiteral("MnuPrintSetup")), &TFrmMain::MnuPrintSetupClick);
    ConnectCommand(command(QStringLiteral("MnuPrintLabels")), &TFrmMain::MnuPrintLabelsClick);
    ConnectCommand(command(QStringLiteral("MnuElectronicFiling")), &TFrmMain::MnuElectronicFilingClick);
    ConnectCommand(command(QStringLiteral("MnuImportPayees")), &TFrmMain::MnuImportPayeesClick);
    ConnectCommand(command(QStringLiteral("MnuExportPayees")), &TFrmMain::MnuExportPayeesClick);
    ConnectCommand(command(QStringLiteral("MnuTransfer")), &TFrmMain::MnuTransferClick);
    ConnectCommand(command(QStringLiteral("MnuSaveAs")), &TFrmMain::MnuSaveAsClick);
    ConnectCommand(command(QStringLiteral("MnuBackup")), &TFrmMain::MnuBackupClick);
    ConnectCommand(command(QStringLiteral("MnuRestore")), &TFrmMain::MnuRestoreClick);
    ConnectCommand(command(QStringLiteral("MnuClose")), &TFrmMain::MnuCloceClick);
    ConnectCommand(command(QStringLiteral("MnuExit")), &TFrmMain::MnuExitClick);
    ConnectCommand(command(QStringLiteral("MnuWebUpdate")), &TFrmMain::MnuWebUpdateClick);
    ConnectCommand(command(QStringLiteral("MnuAbout")), &TFrmMain::MnuAboutClick);
    ConnectCommand(command(QStringLiteral("MnuContents")), &TFrmMain::MnuContentsClick);
    ConnectCommand(command(QStringLiteral("MnuTechnicalSupport")), &TFrmMain::MnuTechnicalSupportClick);
    ConnectCommand(command(QStringLiteral("MnuLicenseAgreement")), &TFrmMain::MnuLicenseAgreementClick);
    ConnectCommand(command(QStringLiteral("Mnu1096")), &TFrmMain::Mnu1096Click);
    // The form screens, in form-type order after the 1096.
    for (int type = 0; type < kFormTypeCount; ++type) {
        ConnectCommand(command(QString::fromLatin1(kFormCommands[type + 1].name)),
                       [this, type] { MnuFormClick(FormType(type)); });
    }
}

void TFrmMain::ConnectCommand(QAction *action, void (TFrmMain::*handler)())
{
    // Adapts a member-function handler to the std::function overload, so both kinds are wired the
    // same way.
    ConnectCommand(action, [this, handler] { (this->*handler)(); });
}

void TFrmMain::ConnectCommand(QAction *action, std::function<void()> handler)
{
    // Marks the action as one that does something, for EnableMenuItems.
    m_wired.insert(action);
    // Every handler runs inside RunCommand; the std::function is moved into the lambda and kept
    // there.
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { RunCommand(handler); });
}

const ReportDefinition &TFrmMain::FormReport(const QString &name)
{
    // The report project is read once, on the first form window the user opens.
    if (!m_reports.IsOpen())
        m_reports.Open(m_folders.ProgramFolder + QStringLiteral("TaxForms.RAV"));
    // The reference points into m_reports and stays valid as long as the window exists.
    return m_reports.Report(name);
}

void TFrmMain::MnuFormClick(FormType type, QWidget *parent)
{
    // Set before the screen is shown, so the screen finds its type already in the data module.
    m_data.CurrentFormType = type;
    const QString report(FormScreenOf(type).binding.report);
    // Falls back to the main window when no parent is given, as happens for menu clicks.
    ShowFormScreen(m_data, m_settings, m_folders, FormReport(report), type, parent ? parent : this);
}

void TFrmMain::Mnu1096Click()
{
    // Unlike MnuFormClick, this leaves CurrentFormType alone.
    ShowForm1096(m_data, m_settings, FormReport(QString(Form1096Screen().binding.report)), this);
}

void TFrmMain::buildToolBar(QWidget *parent, QVBoxLayout *layout)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("ToolBarPanel"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    for (const ToolButtonDef &def : kToolButtons) {
        QAction *menuCommand = command(QString::fromLatin1(def.command));
        // Each button gets its own action, separate from the menu action, so that it can carry its
        // own icon and tooltip.
        auto *action = new QAction(def.glyph ? ToolIcon(*def.glyph) : FormIcon(QString::fromLatin1(def.formLabel)),
                                   QString::fromLatin1(def.hint), this);
        action->setObjectName(QString::fromLatin1(def.name));
        action->setToolTip(QString::fromLatin1(def.hint));
        m_commands.insert(action->objectName(), action);
        // A button shares its menu command's needsFile rule by joining m_fileCommands whenever
        // that command is there.
        if (m_fileCommands.contains(menuCommand))
            m_fileCommands << action;
        // Lets EnableMenuItems judge a button by whether its menu command is wired.
        m_buttonCommand.insert(action, menuCommand);
        // Forwards the click, so the menu action's single RunCommand-wrapped handler does the
        // work. The button's own action is never in m_wired.
        connect(action, &QAction::triggered, menuCommand, &QAction::trigger);

        auto *button = new QToolButton(bar);
        button->setObjectName(action->objectName());
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFixedSize(30, 30);
        button->setIconSize(QSize(24, 24));
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addWidget(bar);
}

QWidget *TFrmMain::buildMessagePanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("MessagePanel"));
    // Without this attribute, a plain QWidget does not paint the style sheet background.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#MessagePanel { background: #0f7f86; border-radius: 6px; }"
                                        "QLabel { color: white; }"));
    panel->setFixedSize(460, 150);

    auto *title = new QLabel(QStringLiteral("There is no Payer file open"), panel);
    title->setObjectName(QStringLiteral("LblNoFile"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(16);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    auto *hints = new QLabel(QStringLiteral("\u2022  To create a new payer, select New from the File menu.<br>"
                                            "\u2022  To open an existing payer, select Open from the File menu."),
                             panel);
    // Rich text, so that the <br> between the two hints breaks the line.
    hints->setTextFormat(Qt::RichText);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(title);
    layout->addSpacing(8);
    layout->addWidget(hints, 0, Qt::AlignHCenter);
    return panel;
}

void TFrmMain::FormShow(const QStringList &arguments, const QString &workingFolder, bool showSplash)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    // Creates the folders before the update cleanup and the file opening below need them.
    m_folders.CreateFolders();
    if (showSplash) {
        TFrmWelcome welcome;
        welcome.showFor(2000);
    }
    WebUpdate::RemoveLeftovers(m_folders.CacheFolder);

    setWindowTitle(kIdleCaption);
    // Starts with file commands disabled and the notice shown, until a file opens.
    EnableMenuItems(false);
    // Loads the list from settings before the menu items are filled from it.
    m_data.RecentFilesList.load(m_settings);
    RefreshRecentFiles();

    // A file named on the command line is opened inside RunCommand, so a failure is reported the
    // same way as a menu command's.
    if (const auto file = StartupFile(arguments, workingFolder)) {
        // afterFileChange runs after the open attempt, so the caption and menus match whatever
        // state the file is left in.
        RunCommand([this, &file] {
            m_data.OpenPayerFile(*file);
            afterFileChange();
        });
    }
}

void TFrmMain::EnableMenuItems(bool enableIt)
{
    // A command whose window comes with a later version of this program stays disabled.
    for (QAction *action : std::as_const(m_fileCommands))
        action->setEnabled(enableIt && m_wired.contains(m_buttonCommand.value(action, action)));
    // The whole Forms menu title follows the same switch, on top of its items, which are also file
    // commands.
    if (QMenu *forms = menuBar()->findChild<QMenu *>(QStringLiteral("MnuForms")))
        forms->menuAction()->setEnabled(enableIt);
    // The notice panel is the opposite of the commands: it shows exactly when they are disabled.
    m_messagePanel->setVisible(!enableIt);
}

void TFrmMain::UpdateFormCaption()
{
    if (m_data.PayerFileOpen) {
        // A window title shows "&" as it is: doubling it is for menu and button captions only.
        setWindowTitle(
            QStringLiteral("Kovrin Version %1 - %2").arg(kVersionText, m_data.WorkPayer.text(PayerField::PayerName)));
    } else {
        setWindowTitle(kIdleCaption);
    }
}

void TFrmMain::RefreshRecentFiles()
{
    for (int i = 0; i < RecentFiles::Count; ++i) {
        QAction *item = command(QStringLiteral("MnuMRU%1").arg(i));
        const QString entry = m_data.RecentFilesList.entry(i);
        // Every item gets a fresh caption from its slot index, and a slot with an empty entry is
        // hidden.
        item->setText(RecentFiles::menuCaption(i, entry));
        item->setVisible(!entry.isEmpty());
    }
    // The separator goes by the first item alone, showing whenever entry 0 is not empty.
    m_recentLine->setVisible(command(QStringLiteral("MnuMRU0"))->isVisible());
}

void TFrmMain::afterFileChange()
{
    // Both steps read PayerFileOpen, so they agree after any open, close or failure.
    UpdateFormCaption();
    EnableMenuItems(m_data.PayerFileOpen);
}

void TFrmMain::MnuOpenClick()
{
    // The dialog starts in the data folder, with "*.PE22" as the filter and "PE22" as the default
    // extension.
    const auto chosen =
        userInterface().askOpenFile({m_folders.DataFolder, QStringLiteral("*.PE22"), QStringLiteral("PE22")});
    if (!chosen)
        return;
    // OpenChosen reports whether the payer window should follow. afterFileChange runs first, so
    // the caption and menus already match the new file.
    const bool showPayer = m_fileCommandsCore.OpenChosen(*chosen);
    afterFileChange();
    if (showPayer)
        MnuPayerClick();
}

void TFrmMain::MnuNewClick()
{
    const auto name = AskNewFileName(this);
    // Stops on a cancelled name or when CreateNew refuses.
    if (!name || !m_fileCommandsCore.CreateNew(*name))
        return;
    afterFileChange();
    // Stops if the creation left no file open, so the two edit windows only open on a file.
    if (!m_data.PayerFileOpen)
        return;
    MnuPayerClick();
    MnuPayeeClick();
    // Runs again after both windows, so the enabled state matches the file as it is once they
    // close.
    EnableMenuItems(m_data.PayerFileOpen);
}

void TFrmMain::MnuPayeeClick()
{
    ShowPayeeDialog(m_data, this);
}

void TFrmMain::MnuPayerClick()
{
    // The payer window may change the payer name, so the caption is rebuilt.
    ShowPayerDialog(m_data, this);
    UpdateFormCaption();
}

void TFrmMain::MnuPrintSetupClick()
{
    ShowPrinterOffsets(m_settings, this);
}

// One label a payee in file order, through the preview with the sheet's outlines (paper gets none).
void TFrmMain::MnuPrintLabelsClick()
{
    const ReportRun labels{QStringLiteral("Payee Labels"),
                           QStringLiteral("Payee Labels Preview (Avery 5160)"),
                           QStringLiteral("Kovrin Labels"),
                           m_folders.ReportRecordingFile(),
                           [this](ReportCanvas &canvas) {
                               PayeeWalk walk(m_data, PayeeWalk::Order::File);
                               return LabelShell::DrawLabels(canvas, walk.Source());
                           },
                           [](ReportCanvas &canvas) { LabelShell::DrawOutlines(canvas); }};
    RunReport(labels, this);
}

// The filing window opens the form screens and the payer window as the menus do, over itself.
void TFrmMain::MnuElectronicFilingClick()
{
    // Three callbacks, for a form screen, the payer window and the payee window, each opening over
    // the filing window. The payer callback refreshes the caption the way MnuPayerClick does.
    FilingScreens screens{[this](FormType type, QWidget *parent) { MnuFormClick(type, parent); },
                          [this](QWidget *parent) {
                              ShowPayerDialog(m_data, parent);
                              UpdateFormCaption();
                          },
                          [this](QWidget *parent) { ShowPayeeDialog(m_data, parent); }};
    ShowElectronicFiling(m_data, m_settings, m_folders.DataFolder, std::move(screens), this);
}

// The import offers File, Backup first, with its window over the import window.
void TFrmMain::MnuImportPayeesClick()
{
    // The callback runs BackUpForImport over the import window's own parent widget.
    ShowImportPayees(
        m_data, m_settings, m_folders.DocumentsFolder, [this](QWidget *parent) { return BackUpForImport(parent); },
        this);
}

bool TFrmMain::BackUpForImport(QWidget *parent)
{
    // A cancelled folder prompt stops the import.
    const auto folder = AskBackupFolder(m_settings, m_data.CurrentFileName, parent);
    if (!folder)
        return false;
    {
        // The guard refreshes the caption and menus even when BackupTo raises an error.
        const auto refresh = qScopeGuard([this] { afterFileChange(); });
        m_fileCommandsCore.BackupTo(*folder);
    }
    // A backup refused (its folder is the file's own, or another copy holds the target) has told
    // the user why; the import goes on only when the folder holds the file as it is now.
    if (!m_data.PayerFileOpen)
        return false;
    const QDir target(*folder);
    const QFileInfo payee(m_data.CurrentFileName);
    const QFileInfo payer(m_data.PayerFileName);
    // A backup into the file's own folder holds no separate copy, so it does not count.
    if (target.absolutePath() == payee.absolutePath())
        return false;
    // Opens both files and compares their whole contents; if either cannot be opened, the copy
    // counts as missing.
    const auto sameBytes = [](const QString &a, const QString &b) {
        QFile left(a);
        QFile right(b);
        return left.open(QIODevice::ReadOnly) && right.open(QIODevice::ReadOnly) && left.readAll() == right.readAll();
    };
    // The payee file and the payer file must both match their copies of the same name in the
    // folder. For example, C:/Data/X.PE22 is compared with <folder>/X.PE22.
    return sameBytes(payee.absoluteFilePath(), target.filePath(payee.fileName()))
        && sameBytes(payer.absoluteFilePath(), target.filePath(payer.fileName()));
}

void TFrmMain::MnuExportPayeesClick()
{
    ShowExportPayees(m_data, m_folders.DocumentsFolder, this);
}

void TFrmMain::MnuPasswordClick()
{
    TFrmPassword window(m_data, this);
    DialogRunner::Exec(window);
}

void TFrmMain::MnuTransferClick()
{
    // Closes the open file first and refreshes, so the commands are disabled while the transfer
    // window runs.
    m_fileCommandsCore.Close();
    afterFileChange();
    TFrmTransfer window(m_folders, this);
    DialogRunner::Exec(window);
}

void TFrmMain::MnuSaveAsClick()
{
    // The caption and menus follow the copy (or the source again after a failed copy), also
    // when the copy raised its error.
    const auto refresh = qScopeGuard([this] { afterFileChange(); });
    // Unlike Backup and Restore, there is no folder prompt here, so the guard always runs.
    m_fileCommandsCore.SaveAs();
}

void TFrmMain::MnuCloceClick()
{
    // Closing always needs a refresh, which disables the file commands and brings back the notice.
    m_fileCommandsCore.Close();
    afterFileChange();
}

void TFrmMain::MnuBackupClick()
{
    if (const auto folder = AskBackupFolder(m_settings, m_data.CurrentFileName, this)) {
        // The guard exists only when a folder was chosen, so a cancelled prompt changes nothing.
        const auto refresh = qScopeGuard([this] { afterFileChange(); });
        m_fileCommandsCore.BackupTo(*folder);
    }
}

void TFrmMain::MnuRestoreClick()
{
    // Refused before the window asks for a folder, when it could not be restored anyway.
    if (!m_fileCommandsCore.RestoreAllowed())
        return;
    if (const auto folder = AskRestoreFolder(m_settings, m_data.CurrentFileName, this)) {
        // The refresh also runs when the restore raises an error, so the menus follow whatever
        // file is open afterwards.
        const auto refresh = qScopeGuard([this] { afterFileChange(); });
        m_fileCommandsCore.RestoreFrom(*folder);
    }
}

void TFrmMain::MnuExitClick()
{
    // Goes through closeEvent, which closes the file and saves the recent list.
    close();
}

void TFrmMain::OpenMRUFileClick(int index)
{
    // The index is the item's slot, 0 to RecentFiles::Count - 1, as captured in buildMenus.
    m_fileCommandsCore.OpenRecent(index);
    afterFileChange();
}

void TFrmMain::MnuWebUpdateClick()
{
    NetworkDownloader downloader;
    WebUpdate update(downloader, m_settings.updateServer(), m_folders.CacheFolder);
    // When Run returns true, the window closes, which runs closeEvent.
    if (update.Run())
        close();
}

void TFrmMain::MnuAboutClick()
{
    TFrmAboutBox about(this);
    DialogRunner::Exec(about);
}

void TFrmMain::MnuIRSInstructionsClick(const QString &document)
{
    const QString path = m_folders.ProgramFolder + document;
    // The error is shown both when the document is missing and when opening it externally fails.
    if (!QFile::exists(path) || !userInterface().openExternal(path))
        ShowMessageBox(QStringLiteral("The IRS Instructions cannot no be found"), kAppTitle, MsgFlags::Error);
}

bool TFrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only F1 is handled, and only from the menus that had this filter installed in buildMenus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (const auto *menu = qobject_cast<QMenu *>(watched); menu && menu->activeAction()) {
            // An item with no topic property reads as 0, and the key goes on to the base handler.
            if (const int topic = menu->activeAction()->property(kHelpTopicProperty).toInt()) {
                userInterface().showHelp(topic);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmMain::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // The window's own topic, set to 1 in the constructor.
        userInterface().showHelp(property(kHelpTopicProperty).toInt());
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFrmMain::MnuContentsClick()
{
    userInterface().showHelp(1);
}

void TFrmMain::MnuTechnicalSupportClick()
{
    userInterface().showHelp(2);
}

void TFrmMain::MnuLicenseAgreementClick()
{
    userInterface().showHelp(3);
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    // Closing the file inside RunCommand lets a failure be reported without stopping the rest of
    // the shutdown.
    RunCommand([this] { m_data.ClosePayerFile(); });
    // Removes the report recording file that label printing uses.
    QFile::remove(m_folders.ReportRecordingFile());
    m_data.RecentFilesList.save(m_settings);
    // The close is always accepted; nothing here can cancel it.
    event->accept();
}

} // namespace kovrin
