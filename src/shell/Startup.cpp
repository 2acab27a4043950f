/*
 * Works out the run's folders from the system and creates the ones the program writes to. It also
 * decides whether the screen is large enough and picks a payee file from the command line.
 */
#include "shell/Startup.h"

#include "helpers/AppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kovrin {

AppFolders AppFolders::FromSystem()
{
    AppFolders folders;
    folders.ProgramFolder = QCoreApplication::applicationDirPath() + u'/';
    folders.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // DocumentsFolder carries no trailing slash, so the fixed middle part starts with one; the tax
    // year names a folder level of its own.
    folders.DataFolder = folders.DocumentsFolder + QStringLiteral("/Kovrin/") + kTaxYear + QStringLiteral("/Data/");
    folders.CacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u'/';
    return folders;
}

void AppFolders::CreateFolders() const
{
    // Every missing level, the documents folder itself included: a new account may not have one.
    QDir().mkpath(DataFolder);
    QDir().mkpath(CacheFolder);
}

bool ScreenTooSmall(int width, int height)
{
    // The screen counts as too small only when both sides fall short: 800 x 600 is refused, and
    // 1280 x 720 is accepted because its width suffices.
    return width < 1024 && height < 768;
}

QString ScreenTooSmallMessage()
{
    return QStringLiteral("Unable to run Kovrin!~~This program will not run under screen~"
                          "resolutions of less than 1,024 X 768.");
}

std::optional<QString> StartupFile(const QStringList &arguments, const QString &workingFolder)
{
    if (arguments.isEmpty())
        return std::nullopt;
    QString candidate;
    // The arguments "My" and "Payer.PE22" join to "My Payer.PE22 ", and the loop below drops the
    // trailing blank.
    for (const QString &argument : arguments)
        candidate += argument + u' ';
    while (candidate.endsWith(u' '))
        candidate.chop(1);
    if (!candidate.endsWith(kPayeeExtension, Qt::CaseSensitive))
        return std::nullopt;
    const QString path = QDir(workingFolder).absoluteFilePath(candidate);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

} // namespace kovrin
