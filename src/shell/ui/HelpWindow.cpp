#include "shell/ui/HelpWindow.h"

#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/UserInterface.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pages are compiled into the widgets library, a static library whose resource object the
// linker would otherwise drop; registering them by hand keeps them in. Outside any namespace, as
// the registration macro requires.
static void InitHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace kovrin {

namespace {

constexpr int kContentsTopic = 1;

// The window of the run; a guarded pointer, so that a window closed by the application's exit
// is created again if help is asked for after that.
QPointer<HelpWindow> &SingleWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

bool IsHelpPage(const QUrl &url)
{
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    static const bool registered = (InitHelpResources(), true);
    Q_UNUSED(registered);

    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(kAppTitle + QStringLiteral(" Help"));
    resize(760, 560);

    m_back = new QPushButton(QStringLiteral("&Back"), this);
    m_back->setObjectName(QStringLiteral("BtnBack"));
    m_back->setToolTip(QStringLiteral("Previous page (Alt+Left)"));
    m_back->setEnabled(false);
    m_forward = new QPushButton(QStringLiteral("&Forward"), this);
    m_forward->setObjectName(QStringLiteral("BtnForward"));
    m_forward->setToolTip(QStringLiteral("Next page (Alt+Right)"));
    m_forward->setEnabled(false);
    m_contents = new QPushButton(QStringLiteral("&Contents"), this);
    m_contents->setObjectName(QStringLiteral("BtnContents"));
    m_contents->setToolTip(QStringLiteral("Help contents"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("Browser"));
    // Links are followed here, so that web addresses leave through the user-interaction seam.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_contents);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QPushButton::clicked, this, [this] { showTopic(kContentsTopic); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, m_browser, &QTextBrowser::backward);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, m_browser, &QTextBrowser::forward);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QUrl HelpWindow::TopicUrl(int topic)
{
    const QUrl page(QStringLiteral("qrc:/help/topic-%1.html").arg(topic));
    if (IsHelpPage(page))
        return page;
    return QUrl(QStringLiteral("qrc:/help/topic-%1.html").arg(kContentsTopic));
}

void HelpWindow::showTopic(int topic)
{
    const QUrl page = TopicUrl(topic);
    // Asking again for the page on show leaves the history as it is.
    if (m_browser->source() != page)
        m_browser->setSource(page);
}

HelpWindow *HelpWindow::Instance()
{
    return SingleWindow().data();
}

void HelpWindow::ShowTopic(int topic)
{
    QPointer<HelpWindow> &window = SingleWindow();
    if (!window) {
        window = new HelpWindow;
        // Owned by no widget: it goes when the application quits.
        if (QCoreApplication *app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, window.data(), &QObject::deleteLater);
    }
    // Over a modal window the help window becomes its child: the modality blocks every other
    // window, so only a child of the modal window can be read, scrolled and raised while it is
    // open. It then closes with that window.
    QWidget *owner = QApplication::activeModalWidget();
    if (owner && owner != window && window->parentWidget() != owner)
        window->setParent(owner, Qt::Window);
    window->showTopic(topic);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void HelpWindow::followLink(const QUrl &link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (target.scheme() == QLatin1String("qrc")) {
        m_browser->setSource(target);
        return;
    }
    if (!userInterface().openExternal(target.toString()))
        ShowMessageBox(QStringLiteral("Unable to open ") + target.toString(), kAppTitle, MsgFlags::Error);
}

} // namespace kovrin
