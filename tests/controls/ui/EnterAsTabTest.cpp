// Enter-as-Tab on real windows under the offscreen platform: focus moving, Escape closing.
#include "controls/ui/EnterAsTab.h"

#include "controls/ui/CheckBoxEdit.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "helpers/Interaction.h"
#include "helpers/UserInterface.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;
using namespace Qt::StringLiterals;

namespace {

// A data-entry window whose close validates, as the payer dialog and form screens do: closing
// with an empty name is refused with a message.
class EntryDialog final : public QDialog
{
public:
    // The widgets are created in member declaration order, before this body runs, and Qt uses
    // creation order as the default tab order. That order, name, state, zip, corrected, then ok,
    // is what the Enter test walks through, so reordering the members changes the expected
    // sequence.
    EntryDialog()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *field : std::initializer_list<QWidget *>{name, state, zip, corrected, ok})
            layout->addWidget(field);
        // The pattern is a bracketed, comma-separated list in which "0..9" is a range, so zip
        // takes digits and the hyphen.
        zip->SetValidChars(u"[0..9,-]"_s);
    }

    TFilterEdit *name = new TFilterEdit(this);
    TStateEdit *state = new TStateEdit(this);
    TFilterEdit *zip = new TFilterEdit(this);
    TCheckBoxEdit *corrected = new TCheckBoxEdit(this);
    QPushButton *ok = new QPushButton(u"&Ok"_s, this);
    // It is constructed with the dialog as its parent, and the first test expects that alone to
    // make the dialog its served window.
    TEnterAsTab *enterAsTab = new TEnterAsTab(this);
    // This counts every closeEvent, refused ones included, so the Escape test can tell a refused
    // close from one that never happened.
    int closeRequests = 0;

protected:
    // A close with an empty name shows an error message, puts the focus back on the name and
    // ignores the event, so the window stays open. Any other close goes on to the base QDialog
    // handling.
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        if (name->text().isEmpty()) {
            ShowMessageBox(u"Enter the name"_s, QString(), MsgFlags::Error);
            name->setFocus();
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
    }
};

// The window is shown, made active and given one round of event processing. Without this, setFocus
// on a window that is not active does not make hasFocus true.
void Activate(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

class EnterAsTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Activate(m_dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
        // TabFocusReason gives the name field focus the way keyboard navigation would, so each
        // test starts from the first field.
        m_dialog.name->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(m_dialog.name->hasFocus());
    }

    // m_user is declared before m_dialog, so it is built before the dialog and destroyed after it.
    // The Escape test reads the refused close's message from it.
    ScriptedUser m_user;
    EntryDialog m_dialog;
};

TEST_F(EnterAsTabTest, StartsWithEnterOnAndEscapeOffForItsWindow)
{
    EXPECT_TRUE(m_dialog.enterAsTab->EnterAsTabKey());
    EXPECT_FALSE(m_dialog.enterAsTab->EscapeAsClose());
    EXPECT_EQ(m_dialog.enterAsTab->ParentForm(), &m_dialog);
    EXPECT_EQ(m_dialog.enterAsTab->parent(), &m_dialog);
}

TEST_F(EnterAsTabTest, EnterMovesThroughTheFieldsInTabOrderAndWraps)
{
    const QWidget *expected[] = {m_dialog.state, m_dialog.zip, m_dialog.corrected, m_dialog.ok};
    for (const QWidget *field : expected) {
        // Each click goes to whatever widget has focus now, so every Return acts on the field the
        // previous one reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The button takes Enter itself; Tab goes on from it to the first field.
    QTest::keyClick(m_dialog.ok, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), m_dialog.name);

    m_dialog.corrected->setFocus();
    // A disabled button leaves the tab chain, which makes corrected the last field. The keypad
    // Enter key must then wrap to name without accepting the dialog.
    m_dialog.ok->setEnabled(false);
    QTest::keyClick(m_dialog.corrected, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_dialog.name) << "Enter in the last field moves to the first";
    EXPECT_TRUE(m_dialog.isVisible());
}

TEST_F(EnterAsTabTest, EnterIsNeverTypedIntoTheFields)
{
    m_dialog.name->setText(u"Baker"_s);
    // end(false) puts the cursor after the text without selecting it, so a typed line break would
    // be appended and not replace the text.
    m_dialog.name->end(false);
    QTest::keyClick(m_dialog.name, Qt::Key_Return);
    EXPECT_EQ(m_dialog.name->text(), u"Baker"_s);
    EXPECT_TRUE(m_dialog.isVisible()) << "Enter does not accept the dialog";
}

TEST_F(EnterAsTabTest, EnterOnAFocusedButtonPressesIt)
{
    QSignalSpy clicks(m_dialog.ok, &QPushButton::clicked);
    m_dialog.ok->setFocus();
    QTest::keyClick(m_dialog.ok, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(EnterAsTabTest, WithEnterAsTabKeyOffEnterStaysInTheField)
{
    // With the flag off, Return reaches QLineEdit itself, which emits returnPressed once and keeps
    // the focus.
    m_dialog.enterAsTab->SetEnterAsTabKey(false);
    QSignalSpy returns(m_dialog.name, &QLineEdit::returnPressed);
    QTest::keyClick(m_dialog.name, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 1);
    EXPECT_FALSE(m_dialog.state->hasFocus());
}

TEST_F(EnterAsTabTest, EscapeClosesThroughTheWindowsCloseHandling)
{
    // Escape-as-close starts off, as the first test checks, so it has to be switched on here.
    m_dialog.enterAsTab->SetEscapeAsClose(true);

    // The close handler refuses: the window stays open with its message.
    QTest::keyClick(m_dialog.name, Qt::Key_Escape);
    EXPECT_EQ(m_dialog.closeRequests, 1);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_user.messageTexts(), QStringList{u"Enter the name"_s});
    EXPECT_TRUE(m_dialog.name->hasFocus());

    m_dialog.name->setText(u"Baker"_s);
    // Escape pressed in another field still goes through closeEvent. Because the name is now
    // filled, this second request closes the window.
    QTest::keyClick(m_dialog.corrected, Qt::Key_Escape);
    EXPECT_EQ(m_dialog.closeRequests, 2);
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST(EnterAsTabWindowTest, WithEscapeAsCloseOffEscapeLeavesTheWindowOpen)
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(first);
    window.layout()->addWidget(second);
    // Without a parent at construction, setParent alone does not make the window served. The Enter
    // below stays ignored until SetParentForm is called.
    auto *enterAsTab = new TEnterAsTab;
    enterAsTab->setParent(&window);
    Activate(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();

    // Not yet serving the window: Enter does nothing.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());

    // Escape stays off by default, so the window must stay open, while Enter now moves from first
    // to second.
    enterAsTab->SetParentForm(&window);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
}

TEST(EnterAsTabWindowTest, KeysOfOtherWindowsAreLeftAlone)
{
    QWidget served;
    (new QVBoxLayout(&served))->addWidget(new QLineEdit(&served));
    auto *enterAsTab = new TEnterAsTab(&served);
    // Escape is on for the served window, yet keys pressed in the other window must neither move
    // the focus nor close either window.
    enterAsTab->SetEscapeAsClose(true);
    // This window is shown but never activated, so the other window is the active one.
    served.show();

    QWidget other;
    auto *first = new QLineEdit(&other);
    auto *second = new QLineEdit(&other);
    (new QVBoxLayout(&other))->addWidget(first);
    other.layout()->addWidget(second);
    Activate(other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    first->setFocus();

    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(other.isVisible());
    EXPECT_TRUE(served.isVisible());
}

} // namespace
