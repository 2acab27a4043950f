#pragma once

#include "shell/WebUpdate.h"

namespace kovrin {

// Downloads over HTTP with Qt's network access, waiting on the GUI thread (the busy window is up).
class NetworkDownloader final : public Downloader
{
public:
    explicit NetworkDownloader(int timeoutMilliseconds = 30000);

    bool connected() override;
    bool download(const QString &url, const QString &file) override;

private:
    int m_timeout;
};

} // namespace kovrin
