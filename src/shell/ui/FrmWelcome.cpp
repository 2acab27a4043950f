/*
 * Shows the startup splash: a frameless, always-on-top panel of fixed size with a dark style
 * sheet, the product icon on the left and four bold centred lines of falling size on the right.
 * showFor centres the panel on the primary screen, paints it and blocks the caller in a local
 * event loop for the given time. Nothing here hides the panel afterwards.
 */
#include "shell/ui/FrmWelcome.h"

#include "helpers/AppInfo.h"
#include "ui/ToolIcons.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrin {

TFrmWelcome::TFrmWelcome(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmWelcome"));
    setFixedSize(406, 151);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#FrmWelcome { background: #10303b; border: 2px solid #23b5c3; }"
                                 "QLabel { color: #eaf6f7; }"));

    auto *icon = new QLabel(this);
    icon->setPixmap(ProductIcon().pixmap(64, 64));

    auto *lines = new QVBoxLayout;
    // Each line is a bold, centred label in the given point size, added top to bottom in call
    // order.
    const auto addLine = [this, lines](const QString &text, int pointSize) {
        auto *label = new QLabel(text, this);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(pointSize);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        lines->addWidget(label);
    };
    addLine(kProductName, 14);
    addLine(QStringLiteral("Version ") + kVersionText, 10);
    addLine(QStringLiteral("Kovrin Software"), 9);
    addLine(QStringLiteral("Information returns for small businesses"), 9);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->addWidget(icon);
    layout->addLayout(lines, 1);
}

void TFrmWelcome::showFor(int milliseconds)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    // The panel is painted at once so it is visible before the wait starts.
    repaint();
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    // Timers and painting keep running during the wait, while user input is held back until the
    // caller's event loop resumes.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kovrin
