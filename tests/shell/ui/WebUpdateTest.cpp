// Web update against a small HTTP server on 127.0.0.1 started by the test.
#include "shell/WebUpdate.h"
#include "helpers/AppException.h"
#include "shell/ui/NetworkDownloader.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Serves fixed bodies by path; anything else is a 404.
class TinyHttpServer
{
public:
    // Listening on port 0 of loopback picks a free port; url() reports the port actually bound.
    TinyHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        // Each accepted socket answers whenever data arrives; the socket is the context object, so
        // the handler goes away with the socket.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    void serve(const QString &path, const QByteArray &body) { m_files[path] = body; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList requested() const { return m_requested; }

private:
    // Records the requested path, then replies with the served body or a 404 and closes the
    // connection after every reply.
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        // For "GET /public/update.txt HTTP/1.1" this yields "/public/update.txt"; a request with
        // no space gives an empty path, which ends in a 404.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_requested << path;
        QByteArray response;
        if (m_files.contains(path)) {
            const QByteArray &body = m_files[path];
            response = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                + "\r\nConnection: close\r\n\r\n" + body;
        } else {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    // Calling serve() again for a path replaces its body, which the looping tests rely on.
    QMap<QString, QByteArray> m_files;
    // Every path asked for, in order, including the ones answered with 404.
    QStringList m_requested;
};

// Reports no connection but still downloads through a real NetworkDownloader, so a test can reach
// both the question and what happens after it.
class OfflineDownloader final : public Downloader
{
public:
    bool connected() override { return false; }
    bool download(const QString &url, const QString &file) override { return m_real.download(url, file); }

private:
    NetworkDownloader m_real{5000};
};

const QByteArray kInstaller = "#!/bin/sh\necho installing Kovrin 2022.04\n";

// Builds the update text as a [Kovrin2022] section with Version and SHA256 keys on CRLF lines.
QByteArray announcement(const QByteArray &version, const QByteArray &digest)
{
    return "[Kovrin2022]\r\nVersion=" + version + "\r\nSHA256=" + digest + "\r\n";
}

// Lower-case hex SHA-256 of the bytes, the form the announcement carries.
QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class WebUpdateTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    TinyHttpServer m_server;
    ScriptedUser m_user;
    NetworkDownloader m_downloader{5000};
    // Declared last, because members are built in order of declaration; the folder, server and
    // downloader must already exist when it is constructed.
    WebUpdate m_update{m_downloader, m_server.url(), m_dir.path()};
};

TEST_F(WebUpdateTest, SameOrMissingVersionIsUpToDate)
{
    // Two texts: version 2022.03 with no digest, and a file lacking the [Kovrin2022] section. Both
    // must end in the up-to-date message with the busy message cleared.
    for (const QByteArray &text : {announcement("2022.03", ""), QByteArray("[Other]\nVersion=2030.1\n")}) {
        m_user.clear();
        m_server.serve(QStringLiteral("/public/update.txt"), text);
        EXPECT_FALSE(m_update.Run());
        EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Your current version is up-to-date.")});
        EXPECT_EQ(m_user.busyMessages(), QStringList{QStringLiteral("Contacting Server... Please Wait")});
        EXPECT_FALSE(m_user.busyMessageShown());
    }
}

TEST_F(WebUpdateTest, NewerVersionIsOfferedAndAVerifiedInstallerStarted)
{
    // "2022.1" must be taken as newer than the running version for the offer to appear.
    m_server.serve(QStringLiteral("/public/update.txt"), announcement("2022.1", digestOf(kInstaller)));
    m_server.serve(QStringLiteral("/public/Kovrin_22.EXE"), kInstaller);
    // Answers are used in order: the first accepts the download and the second acknowledges the
    // shutdown notice.
    m_user.answerNextMessage(MsgResult::Ok); // download and install it
    m_user.answerNextMessage(MsgResult::Ok); // must shut down

    EXPECT_TRUE(m_update.Run());

    EXPECT_EQ(m_user.messageTexts(),
              (QStringList{QStringLiteral("There is an update available.\nWould you like to download and install it?"),
                           QStringLiteral("The program must shut down in order to install the update.")}));
    EXPECT_EQ(ReadWholeFile(m_update.installerFile()), kInstaller);
    // The downloaded file is the installer byte for byte, and it is the one handed to the external
    // opener.
    EXPECT_EQ(m_user.openedExternally(), QStringList{m_update.installerFile()});
}

TEST_F(WebUpdateTest, DecliningTheUpdateDownloadsNothing)
{
    m_server.serve(QStringLiteral("/public/update.txt"), announcement("2022.04", digestOf(kInstaller)));
    m_user.answerNextMessage(MsgResult::Cancel);
    EXPECT_FALSE(m_update.Run());
    // Only the announcement was fetched; the installer was never requested.
    EXPECT_EQ(m_server.requested(), QStringList{QStringLiteral("/public/update.txt")});
    EXPECT_FALSE(QFileInfo::exists(m_update.installerFile()));
    EXPECT_TRUE(m_user.openedExternally().isEmpty());
}

TEST_F(WebUpdateTest, InstallerWhoseDigestDoesNotMatchIsDeletedAndNeverStarted)
{
    // A digest of other bytes and an empty digest must both be rejected; the downloaded file is
    // removed and nothing is started.
    for (const QByteArray &digest : {digestOf("something else"), QByteArray()}) {
        m_user.clear();
        m_server.serve(QStringLiteral("/public/update.txt"), announcement("2022.04", digest));
        m_server.serve(QStringLiteral("/public/Kovrin_22.EXE"), kInstaller);
        m_user.answerNextMessage(MsgResult::Ok);
        EXPECT_THROW(m_update.Run(), EDownloadException);
        EXPECT_FALSE(QFileInfo::exists(m_update.installerFile()));
        EXPECT_TRUE(m_user.openedExternally().isEmpty());
    }
}

TEST_F(WebUpdateTest, MissingServerOrInstallerGivesItsMessage)
{
    m_server.serve(QStringLiteral("/public/update.txt"), announcement("2022.04", digestOf(kInstaller)));
    m_user.answerNextMessage(MsgResult::Ok);
    // try with FAIL is used so the exception's message can be checked, not just its type.
    try {
        m_update.Run();
        FAIL();
    } catch (const EDownloadException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to download update."));
    }
    EXPECT_FALSE(m_user.busyMessageShown());

    // Nothing is expected to listen on port 1 of loopback, so the very first request fails.
    WebUpdate nowhere(m_downloader, QStringLiteral("http://127.0.0.1:1"), m_dir.path());
    try {
        nowhere.Run();
        FAIL();
    } catch (const EDownloadException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to contact server."));
    }
}

TEST_F(WebUpdateTest, WithoutAConnectionTheUserDecides)
{
    OfflineDownloader offline;
    WebUpdate update(offline, QStringLiteral("http://127.0.0.1:1"), m_dir.path());
    m_user.answerNextMessage(MsgResult::Cancel);
    EXPECT_FALSE(update.Run());
    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("An internet connection was not detected. Proceed anyway?")});
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::OkCancelQuestion);

    // With Ok the update goes on regardless, cannot reach port 1, and throws.
    m_user.answerNextMessage(MsgResult::Ok);
    EXPECT_THROW(update.Run(), EDownloadException);
}

TEST_F(WebUpdateTest, LeftoversAreRemovedAtTheNextStart)
{
    // Both leftover files are written at the paths a WebUpdate uses; the static call, given only
    // the folder, must remove them.
    WriteWholeFile(m_update.announcementFile(), "x");
    WriteWholeFile(m_update.installerFile(), "y");
    WebUpdate::RemoveLeftovers(m_dir.path());
    EXPECT_FALSE(QFileInfo::exists(m_update.announcementFile()));
    EXPECT_FALSE(QFileInfo::exists(m_update.installerFile()));
}

} // namespace
