// The help window and its pages, driven for real under the offscreen platform.
#include "shell/ui/HelpWindow.h"
#include "shell/ui/QtUserInterface.h"
#include "support/ScriptedUser.h"
#include "ui/HelpButton.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// One help topic number paired with the title its page must carry.
struct TopicPage
{
    int topic;
    const char *title;
};

// Every topic the program opens, with the subject its page must name.
const TopicPage kTopics[] = {
    {1, "Kovrin 2022 Help Contents"},
    {2, "Technical Support"},
    {3, "License Agreement"},
    {5, "Opening a Payer File"},
    {6, "Creating a New Payer File"},
    {7, "Save Payer File As"},
    {8, "Backing Up a Payer File"},
    {9, "Restoring a Payer File"},
    {10, "Payer Data Dialog"},
    {11, "Payee Data Dialog"},
    {12, "Form 1096 Summary Screen"},
    {13, "Form 1098 Screen"},
    {14, "Form 1099-DIV Screen"},
    {15, "Form 1099-INT Screen"},
    {16, "Form 1099-MISC Screen"},
    {17, "Form 1099-R Screen"},
    {18, "Form 1099-S Screen"},
    {19, "Printer Offsets Setup"},
    {20, "Prior-Year Transfer Utility"},
    {21, "Printing Forms"},
    {22, "File Password"},
    {23, "Printer Setup"},
    {24, "Printing Payee Labels"},
    {25, "Report Preview Window"},
    {26, "Form 1099-NEC Screen"},
    {28, "Electronic Filing (FIRE)"},
    {29, "Importing Payees from a CSV File"},
    {30, "Exporting Payees to a CSV File"},
};

// Builds a help page's resource URL. For example, PageUrl(12) is qrc:/help/topic-12.html.
QUrl PageUrl(int topic)
{
    return QUrl(QStringLiteral("qrc:/help/topic-%1.html").arg(topic));
}

// Returns the trimmed text of the first level-1 heading, or an empty string if there is none,
// which then fails the comparison with the expected title.
QString FirstHeading(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1)
            return block.text().trimmed();
    }
    return {};
}

// One link of a page: where it points, and where it sits in the document.
struct Link
{
    QString href;
    int position = 0;
    int length = 0;
};

// Walks every text fragment and keeps those that are anchors with a non-empty href. Named targets
// with no href are skipped. A link split into differently formatted runs is listed once per
// fragment.
QList<Link> Links(const QTextDocument &document)
{
    QList<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty())
                links.push_back({fragment.charFormat().anchorHref(), fragment.position(), fragment.length()});
        }
    }
    return links;
}

// The names a link's "#name" can jump to.
QSet<QString> AnchorNames(const QTextDocument &document)
{
    // Collects the names from every fragment's anchorNames, which are the targets a "#name"
    // fragment can reach.
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString &name : it.fragment().charFormat().anchorNames())
                names.insert(name);
        }
    }
    return names;
}

// A page loaded the way the help window loads it.
std::unique_ptr<QTextDocument> LoadPage(int topic)
{
    // Uses the ":/" file form of the same resource PageUrl addresses. Returns null when the
    // resource cannot be opened, so the tests that call it construct a HelpWindow first.
    QFile file(QStringLiteral(":/help/topic-%1.html").arg(topic));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    // setHtml is given no base URL, so relative hrefs stay exactly as written in the page. The
    // link test resolves them against PageUrl itself.
    document->setHtml(QString::fromUtf8(file.readAll()));
    return document;
}

// Clicks the link to `href` in the browser's page the way a user does: scrolls it into view and
// presses and releases the left mouse button on it.
bool ClickLink(QTextBrowser &browser, const QString &href)
{
    for (const Link &link : Links(*browser.document())) {
        if (link.href != href || link.length < 3)
            continue;
        QTextCursor cursor(browser.document());
        cursor.setPosition(link.position + 2);
        browser.setTextCursor(cursor);
        browser.ensureCursorVisible();
        // cursorRect is in viewport coordinates, which is why the click below goes to the
        // viewport.
        const QPoint inside = browser.cursorRect(cursor).center();
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        return true;
    }
    return false;
}

class HelpWindowTest : public ::testing::Test
{
protected:
    // A window of its own, so that the history starts empty.
    std::unique_ptr<HelpWindow> makeWindow()
    {
        auto window = std::make_unique<HelpWindow>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static QPushButton *button(const HelpWindow &window, const char *name)
    {
        // Returns null when there is no button by that name; callers ASSERT before using it.
        return window.findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Records the help topics, messages and external opens the code under test asks for, and
    // answers in their place.
    ScriptedUser m_user;
};

TEST_F(HelpWindowTest, EveryTopicOpensThePageNamingItsSubject)
{
    for (const TopicPage &page : kTopics) {
        SCOPED_TRACE(page.topic);
        // The static ShowTopic creates the shared window on first use and reuses it afterwards.
        HelpWindow::ShowTopic(page.topic);
        HelpWindow *window = HelpWindow::Instance();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->browser()->source(), PageUrl(page.topic));
        EXPECT_EQ(window->browser()->documentTitle(), QString::fromLatin1(page.title));
        // The expected title must appear twice: as the document title and as the page's first
        // heading.
        EXPECT_EQ(FirstHeading(*window->browser()->document()), QString::fromLatin1(page.title));
    }
}

TEST_F(HelpWindowTest, OneTopLevelNonModalWindowServesEveryRequest)
{
    HelpWindow::ShowTopic(5);
    // QPointer turns null if the window is deleted, so it shows whether the same object survives
    // the second request.
    QPointer<HelpWindow> first = HelpWindow::Instance();
    ASSERT_FALSE(first.isNull());
    HelpWindow::ShowTopic(12);

    EXPECT_EQ(HelpWindow::Instance(), first.data());
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_TRUE(first->isWindow());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Kovrin 2022 Help"));
    EXPECT_EQ(first->browser()->source(), PageUrl(12));
}

TEST_F(HelpWindowTest, UnknownTopicShowsTheContents)
{
    // 0, 4 and 27 fall in the gaps of kTopics, while -1 and 1000 lie outside its range. Each round
    // starts from topic 26, so landing on page 1 proves the request moved the window.
    for (int topic : {0, 4, 27, -1, 1000}) {
        SCOPED_TRACE(topic);
        HelpWindow::ShowTopic(26);
        HelpWindow::ShowTopic(topic);
        EXPECT_EQ(HelpWindow::Instance()->browser()->source(), PageUrl(1));
        EXPECT_EQ(HelpWindow::Instance()->browser()->documentTitle(), QStringLiteral("Kovrin 2022 Help Contents"));
    }
}

TEST_F(HelpWindowTest, EveryLinkOfEveryPageLeadsToAnExistingPage)
{
    // Constructed only so that the help pages are registered as resources for LoadPage.
    HelpWindow resources; // the first window registers the pages
    for (const TopicPage &page : kTopics) {
        SCOPED_TRACE(page.topic);
        const std::unique_ptr<QTextDocument> document = LoadPage(page.topic);
        ASSERT_NE(document, nullptr);
        const QList<Link> links = Links(*document);
        EXPECT_FALSE(links.isEmpty());
        for (const Link &link : links) {
            SCOPED_TRACE(link.href.toStdString());
            // Resolves relative hrefs against the page's own URL. For example, "topic-6.html" seen
            // from topic 1 becomes qrc:/help/topic-6.html.
            const QUrl target = PageUrl(page.topic).resolved(QUrl(link.href));
            if (target.scheme() == QLatin1String("qrc")) {
                // Prefixing ":" to the resolved path gives the resource file name that QFile
                // understands.
                EXPECT_TRUE(QFile::exists(QLatin1Char(':') + target.path()));
                if (target.hasFragment()) {
                    // Pulls the topic number from the linked path so that page can be loaded and
                    // checked for the anchor the fragment names.
                    const int topic =
                        QRegularExpression(QStringLiteral("topic-(\\d+)")).match(target.path()).captured(1).toInt();
                    const std::unique_ptr<QTextDocument> linked = LoadPage(topic);
                    ASSERT_NE(linked, nullptr);
                    EXPECT_TRUE(AnchorNames(*linked).contains(target.fragment()));
                }
            } else {
                // Any link outside the resources must be https.
                EXPECT_EQ(target.scheme(), QStringLiteral("https"));
            }
        }
    }
}

TEST_F(HelpWindowTest, ContentsLinksToEveryTopicAndEveryPageLinksBack)
{
    HelpWindow resources;
    const std::unique_ptr<QTextDocument> contents = LoadPage(1);
    ASSERT_NE(contents, nullptr);
    QSet<QString> linked;
    // hrefs are stored as written, so each topic is looked up by its relative form "topic-N.html".
    for (const Link &link : Links(*contents))
        linked.insert(link.href);
    for (const TopicPage &page : kTopics) {
        SCOPED_TRACE(page.topic);
        if (page.topic == 1)
            continue;
        EXPECT_TRUE(linked.contains(QStringLiteral("topic-%1.html").arg(page.topic)));

        const std::unique_ptr<QTextDocument> document = LoadPage(page.topic);
        ASSERT_NE(document, nullptr);
        bool linksBack = false;
        for (const Link &link : Links(*document))
            linksBack = linksBack || link.href == QStringLiteral("topic-1.html");
        EXPECT_TRUE(linksBack);
    }
}

TEST_F(HelpWindowTest, BackForwardAndContentsButtonsWalkTheHistory)
{
    const std::unique_ptr<HelpWindow> window = makeWindow();
    QPushButton *back = button(*window, "BtnBack");
    QPushButton *forward = button(*window, "BtnForward");
    QPushButton *contents = button(*window, "BtnContents");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(contents, nullptr);

    // Only one page has been shown so far, so neither Back nor Forward has anywhere to go.
    window->showTopic(5);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    window->showTopic(7);
    EXPECT_TRUE(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(window->browser()->source(), PageUrl(5));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());

    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(window->browser()->source(), PageUrl(7));
    EXPECT_FALSE(forward->isEnabled());

    // Contents is pushed onto the history after topic 7, so Back from it returns to 7, not to 5.
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(window->browser()->source(), PageUrl(1));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(window->browser()->source(), PageUrl(7));
}

TEST_F(HelpWindowTest, ClickingALinkOpensThatTopic)
{
    const std::unique_ptr<HelpWindow> window = makeWindow();
    window->showTopic(1);
    ASSERT_TRUE(ClickLink(*window->browser(), QStringLiteral("topic-6.html")));
    EXPECT_EQ(window->browser()->source(), PageUrl(6));
    EXPECT_EQ(window->browser()->documentTitle(), QStringLiteral("Creating a New Payer File"));
    EXPECT_TRUE(m_user.openedExternally().isEmpty());
}

TEST_F(HelpWindowTest, WebAddressesOpenWithTheSystemsBrowser)
{
    const std::unique_ptr<HelpWindow> window = makeWindow();
    window->showTopic(2);
    const QString site = QStringLiteral("https://www.kovrin-software.com/support");
    ASSERT_TRUE(ClickLink(*window->browser(), site));
    // A web address goes to the system through the user interface, and the help page stays where
    // it was.
    EXPECT_EQ(m_user.openedExternally(), QStringList{site});
    EXPECT_EQ(window->browser()->source(), PageUrl(2));
    EXPECT_TRUE(m_user.messages().isEmpty());

    // When the external open fails, one message names the address and the page still does not
    // change.
    m_user.setExternalOpensSucceed(false);
    ASSERT_TRUE(ClickLink(*window->browser(), site));
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages().front().text, QStringLiteral("Unable to open ") + site);
    EXPECT_EQ(window->browser()->source(), PageUrl(2));
}

TEST_F(HelpWindowTest, TheWindowGoesWhenTheApplicationQuitsAndComesBackOnRequest)
{
    HelpWindow::ShowTopic(8);
    QPointer<HelpWindow> window = HelpWindow::Instance();
    ASSERT_FALSE(window.isNull());

    // A zero-delay timer quits the event loop as soon as exec starts it. That runs the
    // application's quit path, after which the shared window must be gone and Instance null. The
    // next ShowTopic then builds a new window.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(HelpWindow::Instance(), nullptr);

    HelpWindow::ShowTopic(9);
    ASSERT_NE(HelpWindow::Instance(), nullptr);
    EXPECT_EQ(HelpWindow::Instance()->browser()->source(), PageUrl(9));
}

// Asked for from a modal window (its help button or F1), the help window opens in front of it and
// takes the mouse and keys while that window is open; it goes when the window goes.
TEST(HelpOverAModalWindow, IsUsableWhileTheWindowIsOpen)
{
    // Uses the real user interface with HelpWindow::ShowTopic as its help viewer, installed only
    // for this test's scope.
    QtUserInterface ui;
    ui.setHelpViewer(&HelpWindow::ShowTopic);
    ScopedUserInterface installed(ui);
    auto dialog = std::make_unique<QDialog>();
    QPushButton *help = MakeHelpButton(*dialog, 10);
    QPointer<HelpWindow> window;
    bool ran = false;
    // The timer fires after exec has started the dialog's modal loop, so everything inside it runs
    // while the dialog is the active modal widget.
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), dialog.get());
        help->click();
        window = HelpWindow::Instance();
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->browser()->source(), PageUrl(10));
        // A click through the window system, as the user's mouse makes it: a window blocked by
        // the modal one would never see it.
        const QPushButton *contents = window->findChild<QPushButton *>(QStringLiteral("BtnContents"));
        // The click goes to the native window handle, so it passes through the application's modal
        // blocking; a click sent straight to the widget would not. The button's centre is mapped
        // into the help window's coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(window.data(), contents->rect().center()));
        EXPECT_EQ(window->browser()->source(), PageUrl(1));
        ran = true;
        // Rejecting ends exec, so control returns to the test.
        dialog->reject();
    });
    dialog->exec();
    EXPECT_TRUE(ran);
    // Destroying the dialog must take the help window down with it, which the QPointer reveals by
    // turning null.
    dialog.reset();
    EXPECT_TRUE(window.isNull()) << "the help went with its window";
}

} // namespace
