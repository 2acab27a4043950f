// The 1099-R screen's own aid for box 7: the hint while the box has the focus, the code list on a
// double click, and its store before the rules on close.
#include "forms/ui/Frm1099R.h"
#include "controls/ui/TabbedListBox.h"
#include "forms/ui/FormScreenFixture.h"
#include "forms/ui/FrmDistCodes.h"
#include "storage/ui/RSNavigator.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace kovrin;
using namespace kovrin::test;

namespace {

class Form1099RTest : public FormScreenFixture
{
protected:
    void SetUp() override
    {
        Open(FormPayer(), {Business(QStringLiteral("Baker")), Business(QStringLiteral("Carter"))});
    }

    std::unique_ptr<TFrm1099R> MakeScreen()
    {
        return std::make_unique<TFrm1099R>(m_data, m_settings, m_folders,
                                           m_reports.Report(QStringLiteral("Form1099R")));
    }

    static QLineEdit *Box7(const TFrm1099R &screen)
    {
        return screen.Controls().Control<QLineEdit>(QLatin1String("F1099R7"));
    }

    // The user double-clicks box 7 and picks line `row` of the list (-1: Cancel).
    void PickFromList(TFrm1099R &screen, int row)
    {
        m_user.QueueWindow([row](QDialog &dialog) {
            auto &list = static_cast<TFrmDistCodes &>(dialog);
            EXPECT_EQ(list.windowTitle(), QStringLiteral("Form 1099-R Box 7 Distribution codes"));
            EXPECT_EQ(list.DistCodesList->count(), 29);
            if (row < 0) {
                list.BtnCancel->click();
                return list.result();
            }
            list.DistCodesList->setCurrentRow(row);
            list.BtnOk->click();
            return list.result();
        });
        QTest::mouseDClick(Box7(screen), Qt::LeftButton);
    }
};

TEST_F(Form1099RTest, TheHintShowsWhileBox7HasTheFocus)
{
    const auto screen = MakeScreen();
    ShowActive(*screen);
    const QLabel *hint = screen->Controls().Control<QLabel>(QLatin1String("LblBox7Hint"));
    EXPECT_EQ(hint->text(), QStringLiteral(" Double click within    box 7 for a list of   Distribution codes "));
    EXPECT_FALSE(hint->isVisible());
    Box7(*screen)->setFocus();
    EXPECT_TRUE(hint->isVisible());
    // The whole hint can be read inside its box, in whatever face stands in for Tahoma.
    const QRect inside = hint->contentsRect();
    const QRect needed = QFontMetrics(hint->font()).boundingRect(inside, Qt::TextWordWrap, hint->text());
    EXPECT_LE(needed.width(), inside.width());
    EXPECT_LE(needed.height(), inside.height());
    EXPECT_EQ(Box7(*screen)->toolTip(), QStringLiteral("Double click for a list of valid Distribution codes"));
    screen->Controls().Control(QLatin1String("F1099R7a"))->setFocus();
    EXPECT_FALSE(hint->isVisible());
    screen->close();
}

// The descriptions start where the "Code" heading ends, and every one can be scrolled into view
// whole, in whatever face stands in for Tahoma.
TEST_F(Form1099RTest, TheCodeListLinesUpUnderItsHeadingAndShowsWholeLines)
{
    TFrmDistCodes list;
    const TTabbedListBox &codes = *list.DistCodesList;
    ASSERT_EQ(codes.count(), 29);
    for (int row = 0; row < codes.count(); ++row) {
        const QString text = codes.item(row)->text();
        SCOPED_TRACE(text.toStdString());
        const QList<int> columns = codes.TabbedColumns(text);
        ASSERT_EQ(columns.size(), 2);
        EXPECT_EQ(columns[1], list.Header1->sectionSize(0));
        EXPECT_LE(columns[1] + codes.fontMetrics().horizontalAdvance(text.section(u'\t', 1)), codes.HorzExtent());
    }
    EXPECT_EQ(codes.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Scrolled to its end, the list shows the end of its longest line.
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(codes.horizontalScrollBar()->maximum(), std::max(codes.HorzExtent() - codes.viewport()->width(), 0));
}

TEST_F(Form1099RTest, TheCodeListFillsBox7OrMakesAPair)
{
    const auto screen = MakeScreen();
    ShowActive(*screen);
    Box7(*screen)->setText(QStringLiteral("7"));
    PickFromList(*screen, 10); // B
    EXPECT_EQ(Box7(*screen)->text(), QStringLiteral("7B"));
    PickFromList(*screen, 15); // G replaces a pair
    EXPECT_EQ(Box7(*screen)->text(), QStringLiteral("G"));
    PickFromList(*screen, -1);
    EXPECT_EQ(Box7(*screen)->text(), QStringLiteral("G"));
    EXPECT_EQ(m_user.QueuedWindows(), 0);
    screen->close();
}

TEST(DistCodesWindow, OkWithoutAChosenLineAndEscapeChooseNothing)
{
    ScriptedUser user;
    user.QueueWindow([](QDialog &dialog) {
        auto &list = static_cast<TFrmDistCodes &>(dialog);
        EXPECT_EQ(list.DistCodesList->item(0)->text(), QStringLiteral("1\tEarly distribution, no known exception."));
        list.BtnOk->click();
        return list.result();
    });
    EXPECT_EQ(ChooseDistributionCode(nullptr), std::nullopt);
    user.QueueWindow([](QDialog &dialog) {
        auto &list = static_cast<TFrmDistCodes &>(dialog);
        list.DistCodesList->setCurrentRow(3);
        QTest::keyClick(list.DistCodesList, Qt::Key_Escape);
        EXPECT_EQ(list.Selected, -1);
        return list.result();
    });
    EXPECT_EQ(ChooseDistributionCode(nullptr), std::nullopt);
    user.QueueWindow([](QDialog &dialog) {
        auto &list = static_cast<TFrmDistCodes &>(dialog);
        QListWidgetItem *item = list.DistCodesList->item(28);
        list.DistCodesList->setCurrentItem(item);
        Q_EMIT list.DistCodesList->itemDoubleClicked(item);
        return list.result();
    });
    EXPECT_EQ(ChooseDistributionCode(nullptr), QChar(u'W'));
}

// On close the 1099-R stores the screen into the working payee before its rules run; a broken
// rule still keeps it open and posts nothing. Moving on checks first and stores nothing.
TEST_F(Form1099RTest, CloseStoresBeforeTheRulesMovingDoesNot)
{
    const std::vector<TPayeeRecord> before = OnDisk();
    const auto screen = MakeScreen();
    ShowActive(*screen);
    SetControl(screen->Controls(), "F1099R1", 1000.0);
    screen->RSNavigator->Button(baLast)->click();
    EXPECT_EQ(m_data.WorkPayee.amount(PayeeField::F1099R1), 0) << "moving checks before it stores";
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Distribution code is missing.")});

    screen->BtnClose->click();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(m_data.WorkPayee.amount(PayeeField::F1099R1), 1000) << "closing stores first";
    EXPECT_EQ(OnDisk(), before) << "and posts nothing";
    screen->hide();
}

} // namespace
