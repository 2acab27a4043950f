#pragma once

#include <QDialog>

namespace kovrin {

// The about box: product, version, publisher, web site, and the machine's memory.
class TFrmAboutBox final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmAboutBox)

public:
    explicit TFrmAboutBox(QWidget *parent = nullptr);

    static const QString kWebSite;

private:
    void LblWebSiteClick();
};

} // namespace kovrin
