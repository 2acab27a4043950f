#pragma once

#include "forms/FormType.h"
#include "printing/ReportProject.h"
#include "shell/PayerFileCommands.h"
#include "shell/Startup.h"

#include <QHash>
#include <QMainWindow>

#include <QSet>
#include <functional>

class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kovrin {

class Settings;
class TFrmDataModule;

// The one main window: menu bar, tool bar and, while no payer file is open, the notice panel.
// Every command starts here and is routed to the window or routine that carries it out.
class TFrmMain final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmMain)

public:
    // The window works on `data` and `settings` (not owned; both outlive it).
    TFrmMain(TFrmDataModule &data, Settings &settings, AppFolders folders, QWidget *parent = nullptr);
    ~TFrmMain() override;

    // The start-up work of the first show: folders, splash (when `showSplash`), leftovers of a web
    // update, caption, recent files, and the payee file named by `arguments` (relative names are
    // taken from `workingFolder`).
    void FormShow(const QStringList &arguments, const QString &workingFolder, bool showSplash);

    // Enables every command that needs an open payer file, or disables them and shows the notice.
    void EnableMenuItems(bool enableIt);
    // "Kovrin Version 2022.03 - <payer>" while a file is open, else "Kovrin Version 2022.03"; the
    // name shows as it is, "&" included.
    void UpdateFormCaption();
    // Captions and visibility of the ten recent-file items.
    void RefreshRecentFiles();

    // A menu item or tool-bar button by its name ("MnuOpen", "BtnPayer", "MnuMRU3").
    QAction *command(const QString &name) const { return m_commands.value(name); }
    QWidget *messagePanel() const { return m_messagePanel; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // F1: the help topic of the highlighted menu item, or the main window's own.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    void buildToolBar(QWidget *parent, QVBoxLayout *layout);
    QWidget *buildMessagePanel(QWidget *parent);
    QAction *addCommand(QMenu *menu, const struct CommandDef &def);
    void ConnectCommand(QAction *action, void (TFrmMain::*handler)());
    void ConnectCommand(QAction *action, std::function<void()> handler);
    // The drawing of the form named `name`, from the report project beside the program.
    const ReportDefinition &FormReport(const QString &name);
    void afterFileChange();

    void MnuOpenClick();
    void MnuNewClick();
    void MnuPasswordClick();
    void MnuPrintSetupClick();
    void MnuPrintLabelsClick();
    void MnuElectronicFilingClick();
    void MnuImportPayeesClick();
    void MnuExportPayeesClick();
    // File, Backup for the payee import, over `parent`; true when the folder chosen now holds a
    // copy of the open file as it is.
    bool BackUpForImport(QWidget *parent);
    void MnuTransferClick();
    void MnuSaveAsClick();
    void MnuPayerClick();
    void MnuPayeeClick();
    void MnuCloceClick();
    void MnuBackupClick();
    void MnuRestoreClick();
    void MnuExitClick();
    void OpenMRUFileClick(int index);
    void MnuWebUpdateClick();
    void MnuAboutClick();
    void MnuIRSInstructionsClick(const QString &document);
    void MnuContentsClick();
    void MnuTechnicalSupportClick();
    void MnuLicenseAgreementClick();
    // A form screen, over `parent` (the main window when none): CurrentFormType becomes its type
    // first. The 1096 sets it from its cells.
    void MnuFormClick(FormType type, QWidget *parent = nullptr);
    void Mnu1096Click();

    TFrmDataModule &m_data;
    Settings &m_settings;
    AppFolders m_folders;
    PayerFileCommands m_fileCommandsCore;
    ReportProject m_reports;
    QHash<QString, QAction *> m_commands;
    QList<QAction *> m_fileCommands;                         // enabled exactly while a payer file is open
    QSet<const QAction *> m_wired;                           // menu commands that do something in this version
    QHash<const QAction *, const QAction *> m_buttonCommand; // tool-bar button -> its menu command
    QAction *m_recentLine = nullptr;
    QWidget *m_messagePanel = nullptr;
};

} // namespace kovrin
