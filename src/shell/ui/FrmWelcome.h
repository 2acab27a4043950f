#pragma once

#include <QWidget>

namespace kovrin {

// The splash shown for two seconds at start: a borderless 406 x 151 panel with the product icon
// and the product, version and publisher lines.
class TFrmWelcome final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmWelcome)

public:
    explicit TFrmWelcome(QWidget *parent = nullptr);

    // Shows the splash, paints it at once and keeps it up for `milliseconds` while events run.
    void showFor(int milliseconds);
};

} // namespace kovrin
