#pragma once

#include <QString>

namespace kovrin {

// Fetches a URL into a file. The program's implementation is on the network; tests may use
// their own.
class Downloader
{
public:
    virtual ~Downloader() = default;
    // Whether the system reports a connection to the internet (true when it cannot tell).
    virtual bool connected() = 0;
    // Saves the body of a successful GET of `url` as `file` (replacing it); false on any failure,
    // leaving no partial file behind.
    virtual bool download(const QString &url, const QString &file) = 0;
};

// The announcement the publisher's server offers: an INI text with section "Kovrin2022", key
// "Version" (a number like the program's, 2022.03) and key "SHA256" (the installer's digest, hex).
struct UpdateAnnouncement
{
    double version = 0;
    QString sha256;

    // Missing keys give the program's own version (so no update) and no digest.
    static UpdateAnnouncement Read(const QString &iniFile);
};

// Web update: compares the program's version with the announced one and, when asked to,
// downloads the installer, checks its SHA-256 against the announcement and starts it with the
// system's handler. The downloaded files go to `downloadFolder`; they are removed at the next
// start. Errors are raised as EDownloadException.
class WebUpdate
{
public:
    WebUpdate(Downloader &downloader, QString serverUrl, QString downloadFolder);

    // Runs the whole command; true when the installer was started and the program must close.
    bool Run();

    QString announcementFile() const { return m_folder + QStringLiteral("update.ini"); }
    QString installerFile() const { return m_folder + QStringLiteral("Kovrin_22.EXE"); }

    // The files a web update leaves behind in `folder`, deleted at start.
    static void RemoveLeftovers(const QString &folder);

private:
    UpdateAnnouncement fetchAnnouncement();
    void fetchInstaller(const QString &expectedSha256);

    Downloader &m_downloader;
    QString m_server;
    QString m_folder;
};

} // namespace kovrin
