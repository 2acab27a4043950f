/*
 * Checks whether the network is reachable through Qt's network-information backend, and fetches
 * one URL into a file. The fetch blocks in a local event loop until the reply finishes, and only a
 * complete 200 response is written to the target file.
 */
#include "shell/ui/NetworkDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace kovrin {

NetworkDownloader::NetworkDownloader(int timeoutMilliseconds)
    : m_timeout(timeoutMilliseconds)
{}

bool NetworkDownloader::connected()
{
    // The backend is loaded on the first call. If none can be loaded, the answer is "connected"
    // and the download itself decides.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true; // the system cannot tell: let the download decide
    const auto *info = QNetworkInformation::instance();
    // Unknown counts as online, so a platform that gives no verdict still tries the download.
    return info->reachability() == QNetworkInformation::Reachability::Online
        || info->reachability() == QNetworkInformation::Reachability::Unknown;
}

bool NetworkDownloader::download(const QString &url, const QString &file)
{
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_timeout);
    // The reply is declared after the manager, so it is destroyed first, while the manager still
    // exists.
    std::unique_ptr<QNetworkReply> reply(network.get(request));

    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // User input is excluded, so windows keep painting while clicks and keys wait until the reply
    // has finished.
    wait.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        return false;
    // QSaveFile writes to a temporary file, and only commit replaces `file`. A failed open or a
    // short write leaves any existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray body = reply->readAll();
    return out.write(body) == body.size() && out.commit();
}

} // namespace kovrin
