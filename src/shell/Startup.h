#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kovrin {

// The program's folders for the run.
struct AppFolders
{
    QString ProgramFolder;   // the executable's folder, with a trailing "/"
    QString DocumentsFolder; // the user's documents folder, as the system reports it
    QString DataFolder;      // DocumentsFolder/Kovrin/2022/Data/: default home of payer files

    // The page recording of label and form print runs ("Kovrin.RPT"): in the user's cache folder,
    // because the program's own folder is not writable once installed.
    QString ReportRecordingFile() const { return CacheFolder + QStringLiteral("Kovrin.RPT"); }
    QString CacheFolder; // per-user scratch folder, with a trailing "/"

    static AppFolders FromSystem();
    // Creates the data folder and the cache folder with every level that is missing. A
    // folder that cannot be created is not reported here; the commands that need it will fail.
    void CreateFolders() const;
};

// A screen smaller than 1024 x 768 in both directions cannot hold the program's windows.
bool ScreenTooSmall(int width, int height);
QString ScreenTooSmallMessage();

// The payee file named on the command line: every argument followed by one blank, joined, and
// trimmed at the right (so an unquoted path with blanks arrives whole). Nothing unless it ends
// in ".PE22" (exactly) and exists; a relative name is taken from `workingFolder`.
std::optional<QString> StartupFile(const QStringList &arguments, const QString &workingFolder);

} // namespace kovrin
