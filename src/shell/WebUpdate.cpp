/*
 * Runs the web-update command. It asks what to do when no connection is detected and downloads the
 * announcement INI into the download folder. It then compares the announced version with the
 * program's and, with the user's consent, downloads the installer, checks its SHA-256 and opens it
 * with the system's handler. Each download runs inside a busy window that is taken down even when
 * the download throws.
 */
#include "shell/WebUpdate.h"

#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/UserInterface.h"

#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>

namespace kovrin {

namespace {

// A file that cannot be read gives an empty string, which never equals a non-empty expected
// digest. toHex produces lowercase hex, which matches the lowercased digest that Read keeps.
QString sha256Of(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&in);
    return QString::fromLatin1(hash.result().toHex());
}

QString withSlash(QString text)
{
    if (!text.endsWith(u'/'))
        text += u'/';
    return text;
}

// Busy window and hourglass for one download, taken down however it ends.
template <typename Work>
auto whileBusy(const QString &text, Work &&work)
{
    ShowBusyMessage(kAppTitle, text);
    // The guard runs both on a normal return and on an exception from work; the busy cursor,
    // declared after it, is released first.
    const auto hide = qScopeGuard([] { HideBusyMessage(); });
    BusyCursor busy;
    return work();
}

} // namespace

UpdateAnnouncement UpdateAnnouncement::Read(const QString &iniFile)
{
    QSettings ini(iniFile, QSettings::IniFormat);
    UpdateAnnouncement announcement;
    bool ok = false;
    // A missing or non-numeric Version falls back to the program's own number, and the version
    // check in Run treats that as up to date.
    announcement.version = ini.value(QStringLiteral("Kovrin2022/Version")).toString().trimmed().toDouble(&ok);
    if (!ok)
        announcement.version = kVersionNumber;
    announcement.sha256 = ini.value(QStringLiteral("Kovrin2022/SHA256")).toString().trimmed().toLower();
    return announcement;
}

WebUpdate::WebUpdate(Downloader &downloader, QString serverUrl, QString downloadFolder)
    : m_downloader(downloader)
    , m_server(withSlash(std::move(serverUrl)))
    , m_folder(withSlash(std::move(downloadFolder)))
{}

void WebUpdate::RemoveLeftovers(const QString &folder)
{
    const QString base = withSlash(folder);
    // QFile::remove on a file that is not there returns false and does nothing, so a start with
    // nothing left behind is unaffected.
    QFile::remove(base + QStringLiteral("Kovrin_22.EXE"));
    QFile::remove(base + QStringLiteral("update.ini"));
}

UpdateAnnouncement WebUpdate::fetchAnnouncement()
{
    return whileBusy(QStringLiteral("Contacting Server... Please Wait"), [this] {
        if (!m_downloader.download(m_server + QStringLiteral("public/update.txt"), announcementFile()))
            throw EDownloadException(QStringLiteral("Unable to contact server."));
        return UpdateAnnouncement::Read(announcementFile());
    });
}

void WebUpdate::fetchInstaller(const QString &expectedSha256)
{
    whileBusy(QStringLiteral("Downloading Update... Please Wait"), [this] {
        if (!m_downloader.download(m_server + QStringLiteral("public/Kovrin_22.EXE"), installerFile()))
            throw EDownloadException(QStringLiteral("Unable to download update."));
        return 0;
    });
    // Never start what the announcement does not vouch for.
    if (expectedSha256.isEmpty() || sha256Of(installerFile()) != expectedSha256) {
        QFile::remove(installerFile());
        throw EDownloadException(QStringLiteral("The downloaded update did not match its published check sum and "
                                                "has been deleted. Please try again later."));
    }
}

bool WebUpdate::Run()
{
    if (!m_downloader.connected()
        && ShowMessageBox(QStringLiteral("An internet connection was not detected. Proceed anyway?"), kAppTitle,
                          MsgFlags::OkCancelQuestion)
            != MsgResult::Ok) {
        return false;
    }

    const UpdateAnnouncement announcement = fetchAnnouncement();
    // Written as a negated less-than, so an announced version equal to the program's also counts
    // as up to date.
    if (!(kVersionNumber < announcement.version)) {
        ShowMessageBox(QStringLiteral("Your current version is up-to-date."), kAppTitle, MsgFlags::Information);
        return false;
    }
    if (ShowMessageBox(QStringLiteral("There is an update available.~Would you like to download and install it?"),
                       kAppTitle, MsgFlags::OkCancelQuestion)
        != MsgResult::Ok) {
        return false;
    }

    fetchInstaller(announcement.sha256);
    ShowMessageBox(QStringLiteral("The program must shut down in order to install the update."), kAppTitle,
                   MsgFlags::Ok);
    // Reached only after fetchInstaller's checksum test has passed, because a failed test has
    // already thrown.
    userInterface().openExternal(installerFile());
    return true;
}

} // namespace kovrin
