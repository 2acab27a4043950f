// Kovrin 2022: start-up only. Everything else lives in the libraries.
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "shell/Startup.h"
#include "shell/ui/FrmMain.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/QtUserInterface.h"
#include "shell/ui/VisualStyle.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

using namespace kovrin;

// Everything below runs inside this scope, so the installed interface and the settings, data
// module and main window all live until app.exec() returns.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtUserInterface userInterface;
    userInterface.setHelpViewer(&HelpWindow::ShowTopic);
    ScopedUserInterface installed(userInterface);

    // primaryScreen() can return null, and then the size check is skipped and start-up goes on.
    if (const QScreen *screen = QGuiApplication::primaryScreen();
        screen && ScreenTooSmall(screen->size().width(), screen->size().height())) {
        ShowMessageBox(ScreenTooSmallMessage(), kAppTitle, MsgFlags::Ok);
        // A screen that is too small ends the program with status 0, after the message, before any
        // style or window is set up.
        return 0;
    }

    ApplyCyanNight(app);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setOrganizationName(QStringLiteral("Kovrin"));

    // Read before the data module and main window are built, so FormShow gets the folder that was
    // current at launch.
    const QString workingFolder = QDir::currentPath();
    Settings settings;
    TFrmDataModule data;
    TFrmMain main(data, settings, AppFolders::FromSystem());
    main.show();
    // KOVRIN_NO_SPLASH=1 skips the two-second splash (tests and scripted screenshots).
    const bool splash = qEnvironmentVariableIntValue("KOVRIN_NO_SPLASH") == 0;
    // mid(1) drops the program's own path: "kovrin a.PE22" passes just ["a.PE22"].
    main.FormShow(app.arguments().mid(1), workingFolder, splash);
    return app.exec();
}
