#include "shell/ui/FrmMsgWin.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace kovrin {

TFrmMsgWin::TFrmMsgWin(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_lblMsg(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmMsgWin"));
    setFixedSize(312, 83);

    m_lblMsg->setObjectName(QStringLiteral("LblMsg"));
    m_lblMsg->setTextFormat(Qt::PlainText); // file names are shown as they are
    m_lblMsg->setAlignment(Qt::AlignCenter);
    m_lblMsg->setWordWrap(true);
    m_lblMsg->setMargin(6);
    QFont bold = m_lblMsg->font();
    bold.setBold(true);
    m_lblMsg->setFont(bold);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblMsg);
}

void TFrmMsgWin::setMessage(const QString &text)
{
    m_lblMsg->setText(text);
}

QString TFrmMsgWin::message() const
{
    return m_lblMsg->text();
}

void TFrmMsgWin::showNow()
{
    // Centred by the client size first; once shown, the window frame is known and the whole
    // window is centred (a move of a few pixels at most).
    centreOnScreen(QRect(QPoint(), size()));
    show();
    raise();
    repaint();
    // Let the window system map and draw the window; user input waits for the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (frameGeometry().size() != size())
        centreOnScreen(frameGeometry());
}

void TFrmMsgWin::centreOnScreen(QRect frame)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace kovrin
