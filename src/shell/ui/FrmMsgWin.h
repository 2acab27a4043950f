#pragma once

#include <QWidget>

class QLabel;

namespace kovrin {

// The small busy window shown during a long operation on the GUI thread: one bold, centred,
// word-wrapped line of text in a fixed 312 x 83 window centred on the screen, with no buttons in
// its title bar. It is shown without being modal; nothing in it reacts to the user.
class TFrmMsgWin final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmMsgWin)

public:
    explicit TFrmMsgWin(QWidget *parent = nullptr);

    void setMessage(const QString &text);
    QString message() const;

    // Shows the window centred and paints it at once, before the caller's long operation keeps
    // the event loop from doing so.
    void showNow();

private:
    void centreOnScreen(QRect frame);

    QLabel *m_lblMsg;
};

} // namespace kovrin
