// The check-box cell driven with keys and clicks under the offscreen platform.
#include "controls/ui/CheckBoxEdit.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace Qt::StringLiterals;

namespace {

// Pins the constructor's defaults; Alignment is read through the meta-object property of that name
// rather than a getter, so the cell has to expose it under exactly that name.
TEST(CheckBoxEditTest, StartsAsAnEmptyCentredCell)
{
    TCheckBoxEdit cell;
    EXPECT_FALSE(cell.Checked());
    EXPECT_EQ(cell.text(), QString());
    EXPECT_EQ(cell.property("Alignment").value<Qt::Alignment>(), Qt::AlignCenter);
    EXPECT_EQ(cell.maxLength(), 1);
    EXPECT_EQ(cell.size(), QSize(21, 21));
    EXPECT_EQ(cell.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(cell.font().family(), u"Tahoma"_s);
    EXPECT_EQ(cell.font().pointSize(), 10);
    EXPECT_TRUE(cell.font().bold());
}

// Checked is read back from the text, not kept apart from it: SetChecked(true) runs first, yet the
// later setText alone decides the result, and only an upper-case X reads as checked.
TEST(CheckBoxEditTest, ReadsCheckedExactlyWhenTheTextIsX)
{
    const struct
    {
        const char *text;
        bool checked;
    } cases[] = {{"X", true}, {"", false}, {"x", false}, {" ", false}, {"Y", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TCheckBoxEdit cell;
        cell.SetChecked(true);
        cell.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(cell.Checked(), c.checked);
    }
}

// Four writes give three signals, with the values true, false, true: SetChecked(false) must give
// the false one and the setText the last true, so only one of the two SetChecked(true) calls
// signals. A plain text load therefore notifies too.
TEST(CheckBoxEditTest, WritingCheckedSetsTheTextAndSignalsEachChange)
{
    TCheckBoxEdit cell;
    QSignalSpy changes(&cell, &TCheckBoxEdit::checkedChanged);

    cell.SetChecked(true);
    EXPECT_EQ(cell.text(), u"X"_s);
    cell.SetChecked(true);
    cell.SetChecked(false);
    EXPECT_EQ(cell.text(), QString());
    cell.setText(u"X"_s); // loaded as text, not through the property

    ASSERT_EQ(changes.size(), 3);
    EXPECT_TRUE(changes[0][0].toBool());
    EXPECT_FALSE(changes[1][0].toBool());
    EXPECT_TRUE(changes[2][0].toBool());
    // The Checked property follows the text loaded last, not the last value passed to SetChecked.
    EXPECT_TRUE(cell.property("Checked").toBool());
}

// Space and a left click each flip the state, but clicked counts only the mouse click, so the
// Space toggle emits no clicked. In both states, typed characters, editing and arrow keys and the
// Ctrl+V, Ctrl+X and Ctrl+Z shortcuts leave the text alone, so toggling is the only way the text
// changes.
TEST(CheckBoxEditTest, SpaceAndClickToggleOtherKeysDoNothing)
{
    TCheckBoxEdit cell;
    QSignalSpy clicks(&cell, &TCheckBoxEdit::clicked);
    cell.setText(u"X"_s);
    ASSERT_TRUE(cell.Checked());

    QTest::keyClick(&cell, Qt::Key_Space);
    EXPECT_FALSE(cell.Checked());
    EXPECT_EQ(cell.text(), QString());

    QTest::mouseClick(&cell, Qt::LeftButton);
    EXPECT_TRUE(cell.Checked());
    EXPECT_EQ(cell.text(), u"X"_s);
    EXPECT_EQ(clicks.size(), 1);

    for (bool checked : {true, false}) {
        cell.SetChecked(checked);
        const QString before = cell.text();
        QTest::keyClicks(&cell, u"xXa1-"_s);
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Up})
            QTest::keyClick(&cell, key);
        QTest::keyClick(&cell, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&cell, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(&cell, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(cell.text(), before);
        EXPECT_EQ(cell.Checked(), checked);
    }

    QTest::mouseClick(&cell, Qt::RightButton);
    EXPECT_FALSE(cell.Checked()) << "only the left button clicks";
}

// Read-only stops both ways of toggling, yet the left click still emits clicked once; the Space
// press adds nothing to the count.
TEST(CheckBoxEditTest, AReadOnlyCellCannotBeToggledButStillReportsClicks)
{
    TCheckBoxEdit cell;
    cell.setReadOnly(true);
    QSignalSpy clicks(&cell, &TCheckBoxEdit::clicked);

    QTest::keyClick(&cell, Qt::Key_Space);
    QTest::mouseClick(&cell, Qt::LeftButton);

    EXPECT_FALSE(cell.Checked());
    EXPECT_EQ(clicks.size(), 1);
}

// The cell must let Escape pass on to its QDialog, whose own handling rejects and hides it. The
// wait for an active window makes sure the setFocus and the key press reach the cell.
TEST(CheckBoxEditTest, EscapeStillReachesTheDialog)
{
    QDialog dialog;
    auto *cell = new TCheckBoxEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(cell);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    cell->setFocus();

    QTest::keyClick(cell, Qt::Key_Escape);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
