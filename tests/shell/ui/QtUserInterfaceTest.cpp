/*
 * Drives the real QtUserInterface through the message boxes, busy window, busy cursor, password
 * prompt and folder picker it puts up. Most of these calls run a modal loop and block, so
 * whenShown queues a zero-delay timer before the call. That timer fires inside the loop, finds the
 * active modal widget of the expected type and acts on it as a user would, by keys, clicks, accept
 * or reject. What the box looked like is captured into a ShownBox by describe and checked after
 * the call returns, together with the returned code.
 */
#include "shell/ui/QtUserInterface.h"

#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "shell/ui/FrmMsgWin.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kovrin {
namespace {

// What the user saw in a message box.
struct ShownBox
{
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Names only the four standard buttons the tests use. Any other button comes out as "other", which
// then fails the comparison.
QString buttonName(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("OK");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    default:
        return QStringLiteral("other");
    }
}

// Runs `act` on the modal window of type T once it is up (the call that shows it blocks).
template <typename T>
void whenShown(std::function<void(T *)> act)
{
    // Must be called before the blocking call. The timer runs inside that call's modal event loop,
    // once the window is up. If the active modal widget is missing or of another type, the test
    // records a failure and closes whatever is modal, so the blocking call can return instead of
    // hanging.
    QTimer::singleShot(0, qApp, [act] {
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window) {
            ADD_FAILURE() << "no modal window of the expected kind";
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        act(window);
    });
}

// Lists buttons in the fixed order OK, Cancel, Yes, No, whatever their on-screen layout, so the
// expectations do not depend on the platform's button order.
ShownBox describe(QMessageBox *box)
{
    ShownBox shown;
    shown.text = box->text();
    shown.caption = box->windowTitle();
    shown.icon = box->icon();
    const QList<QMessageBox::StandardButton> order{QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                   QMessageBox::No};
    for (QMessageBox::StandardButton button : order)
        if (box->standardButtons() & button)
            shown.buttons << buttonName(button);
    shown.defaultButton = buttonName(box->standardButton(box->defaultButton()));
    return shown;
}

// One flags value for messageBox, with the icon, buttons and default button it must show and the
// code that pressing Enter must return.
struct FlagsCase
{
    int flags;
    QMessageBox::Icon icon;
    QStringList buttons;
    QString defaultButton;
    int defaultResult;
};

// Traced rows: 308 must show a Warning icon with Yes and No, No as the default, and Enter
// returning 7. 289 keeps OK and Cancel like 33 but makes Cancel the default, so Enter returns 2.
const FlagsCase kFlagsCases[] = {
    {0, QMessageBox::NoIcon, {QStringLiteral("OK")}, QStringLiteral("OK"), 1},
    {16, QMessageBox::Critical, {QStringLiteral("OK")}, QStringLiteral("OK"), 1},
    {33, QMessageBox::Question, {QStringLiteral("OK"), QStringLiteral("Cancel")}, QStringLiteral("OK"), 1},
    {48, QMessageBox::Warning, {QStringLiteral("OK")}, QStringLiteral("OK"), 1},
    {64, QMessageBox::Information, {QStringLiteral("OK")}, QStringLiteral("OK"), 1},
    {289, QMessageBox::Question, {QStringLiteral("OK"), QStringLiteral("Cancel")}, QStringLiteral("Cancel"), 2},
    {308, QMessageBox::Warning, {QStringLiteral("Yes"), QStringLiteral("No")}, QStringLiteral("No"), 7},
};

TEST(QtUserInterface, MessageBoxLooksAsTheFlagsSayAndEnterPressesTheDefault)
{
    QtUserInterface ui;
    for (const FlagsCase &c : kFlagsCases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        ShownBox shown;
        whenShown<QMessageBox>([&shown](QMessageBox *box) {
            shown = describe(box);
            // Return activates whichever button is the default, so the result checks the default
            // as well as the look.
            QTest::keyClick(box, Qt::Key_Return);
        });
        const int result = ui.messageBox(QStringLiteral("Save the changes?"), QStringLiteral("Kovrin 2022"), c.flags);
        EXPECT_EQ(shown.text, QStringLiteral("Save the changes?"));
        EXPECT_EQ(shown.caption, QStringLiteral("Kovrin 2022"));
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
        EXPECT_EQ(result, c.defaultResult);
    }
}

TEST(QtUserInterface, EachButtonReturnsItsCode)
{
    struct Case
    {
        int flags;
        QMessageBox::StandardButton button;
        int result;
    };
    // Each flags value appears once per button it offers, so every button is clicked by mouse and
    // its code checked.
    const Case cases[] = {
        {33, QMessageBox::Ok, 1},      {33, QMessageBox::Cancel, 2}, {289, QMessageBox::Ok, 1},
        {289, QMessageBox::Cancel, 2}, {308, QMessageBox::Yes, 6},   {308, QMessageBox::No, 7},
        {64, QMessageBox::Ok, 1},
    };
    QtUserInterface ui;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", " << buttonName(c.button).toStdString());
        const QMessageBox::StandardButton button = c.button;
        whenShown<QMessageBox>([button](QMessageBox *box) {
            QAbstractButton *pressed = box->button(button);
            if (!pressed) {
                ADD_FAILURE() << "button missing";
                // Rejecting when the button is missing lets messageBox return, so the loop goes on
                // to the next case.
                box->reject();
                return;
            }
            QTest::mouseClick(pressed, Qt::LeftButton);
        });
        EXPECT_EQ(ui.messageBox(QStringLiteral("Question"), kAppTitle, c.flags), c.result);
    }
}

TEST(QtUserInterface, EscapeCancels)
{
    QtUserInterface ui;
    whenShown<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ui.messageBox(QStringLiteral("Go on?"), kAppTitle, 33), MsgResult::Cancel);
}

TEST(QtUserInterface, ShowMessageBoxBreaksTheLineAtTheTilde)
{
    QtUserInterface ui;
    // ShowMessageBox goes through the installed user interface, so ui is installed for the test's
    // scope.
    ScopedUserInterface installed(ui);
    ShownBox shown;
    whenShown<QMessageBox>([&shown](QMessageBox *box) {
        shown = describe(box);
        box->accept();
    });
    // The tilde becomes a line break, and an empty caption falls back to kAppTitle.
    ShowMessageBox(QStringLiteral("Backup completed successfully~to /media/usb"), QString(), 0);
    EXPECT_EQ(shown.text, QStringLiteral("Backup completed successfully\nto /media/usb"));
    EXPECT_EQ(shown.caption, kAppTitle);
}

// Collects every top-level TFrmMsgWin. topLevelWidgets includes hidden ones, so an empty result
// means the busy window no longer exists at all.
QList<TFrmMsgWin *> busyWindows()
{
    QList<TFrmMsgWin *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<TFrmMsgWin *>(widget))
            found << window;
    return found;
}

TEST(QtUserInterface, BusyWindowShowsTheTextUntilHidden)
{
    QtUserInterface ui;
    // Returns without blocking, since the busy window is not modal; no whenShown is needed.
    ui.showBusyMessage(kAppTitle, QStringLiteral("Copying files to /media/usb/"));

    QList<TFrmMsgWin *> windows = busyWindows();
    ASSERT_EQ(windows.size(), 1);
    TFrmMsgWin *window = windows.first();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), kAppTitle);
    EXPECT_EQ(window->size(), QSize(312, 83));
    // Compares the frame's centre with the centre of its screen's available area, allowing two
    // pixels of Manhattan distance.
    const QPoint offCentre = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2); // centred, give or take the rounding of odd sizes
    auto *label = window->findChild<QLabel *>(QStringLiteral("LblMsg"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Copying files to /media/usb/"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->geometry(), window->rect()); // the label fills the window

    // A second message replaces the text; there is still one window.
    ui.showBusyMessage(kAppTitle, QStringLiteral("Transferring files... please wait"));
    windows = busyWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first()->findChild<QLabel *>(QStringLiteral("LblMsg"))->text(),
              QStringLiteral("Transferring files... please wait"));

    ui.hideBusyMessage();
    EXPECT_TRUE(busyWindows().isEmpty());
    // A second hide with nothing shown must be harmless.
    ui.hideBusyMessage(); // nothing left to hide
}

TEST(QtUserInterface, BusyCursorNests)
{
    {
        QtUserInterface ui;
        // Each true call pushes onto a nesting count. Two trues need two falses before the
        // override cursor goes.
        ui.setBusyCursor(true);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui.setBusyCursor(true);
        ui.setBusyCursor(false);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        ui.setBusyCursor(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // With the count at zero, an extra false leaves alone any override cursor set elsewhere.
        // The true after it leaves one outstanding for destruction to clear.
        ui.setBusyCursor(false); // one too many takes down nobody else's cursor
        ui.setBusyCursor(true);
    }
    // Leaving a busy cursor up when the seam goes away does not leave the hourglass behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUserInterface, PasswordPromptAppliesTheLetterCase)
{
    QtUserInterface ui;
    QString caption;
    QString prompt;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    whenShown<QDialog>([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        prompt = dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Password"));
        echo = edit->echoMode();
        // Typed mixed case; with PasswordCase::Upper the prompt returns "SECRET7".
        QTest::keyClicks(edit, QStringLiteral("secRet7"));
        QTest::keyClick(edit, Qt::Key_Return); // OK is the default button
    });
    EXPECT_EQ(ui.askPassword(kAppTitle, QStringLiteral("Enter File Password"), PasswordCase::Upper),
              std::optional<QString>(QStringLiteral("SECRET7")));
    EXPECT_EQ(caption, kAppTitle);
    EXPECT_EQ(prompt, QStringLiteral("Enter File Password"));
    EXPECT_EQ(echo, QLineEdit::Password);

    whenShown<QDialog>([&](QDialog *dialog) {
        prompt = dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text();
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("Password")), QStringLiteral("MiXed"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    // PasswordCase::Normal returns the text exactly as typed.
    EXPECT_EQ(ui.askPassword(kAppTitle, QString(), PasswordCase::Normal),
              std::optional<QString>(QStringLiteral("MiXed")));
    EXPECT_EQ(prompt, QStringLiteral("Enter pasword")); // a blank prompt keeps the window's own line

    whenShown<QDialog>([](QDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("Password")), QStringLiteral("ABC"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("BtnCancel")), Qt::LeftButton);
    });
    // Cancel yields no value even though text was typed.
    EXPECT_EQ(ui.askPassword(kAppTitle, QString(), PasswordCase::Lower), std::nullopt);
}

TEST(QtUserInterface, FolderPickerReturnsTheChosenFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtUserInterface ui;
    QString prompt;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        prompt = dialog->windowTitle();
        // Points the dialog at the temporary folder and selects that folder itself, so accepting
        // returns its path.
        dialog->setDirectory(folder.path());
        dialog->selectFile(folder.path());
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its override protected
    });
    EXPECT_EQ(ui.browseForFolder(QStringLiteral("Select the backup to folder"), QDir::homePath()),
              std::optional<QString>(folder.path()));
    EXPECT_EQ(prompt, QStringLiteral("Select the backup to folder"));

    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    // Rejecting the picker yields no value.
    EXPECT_EQ(ui.browseForFolder(QStringLiteral("Select the backup to folder"), folder.path()), std::nullopt);
}

} // namespace
} // namespace kovrin
