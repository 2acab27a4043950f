#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace kovrin {

// The program's help: a top-level, non-modal window showing the help pages built into the
// program, one page per topic number, with back, forward and contents buttons. The menus, the
// dialogs' help buttons and F1 all open it through ShowTopic, so one window serves the whole run.
class HelpWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the single help window, raised, at `topic`; an unknown topic shows the contents.
    // The window is created on first use without a parent and deleted when the application quits;
    // asked for over a modal window, it is that window's child, usable while it is open and
    // closed with it.
    static void ShowTopic(int topic);

    // The single help window, or nullptr before the first ShowTopic (and after the application
    // has quit).
    static HelpWindow *Instance();

    // The page of a topic, "qrc:/help/topic-N.html"; the contents page when no such page exists.
    static QUrl TopicUrl(int topic);

    // Moves this window to `topic`, keeping the way back in its history.
    void showTopic(int topic);

    QTextBrowser *browser() const { return m_browser; }

private:
    // Pages of the help open in the window; web and mail addresses go to the system's handler.
    void followLink(const QUrl &link);

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_contents = nullptr;
};

} // namespace kovrin
