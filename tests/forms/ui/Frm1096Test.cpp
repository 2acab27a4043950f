// The Form 1096 window: the filer, the type cells that act as one group, the figures of the type
// set, and Print's two errors.
#include "forms/ui/Frm1096.h"
#include "forms/ui/FormScreenFixture.h"
#include "printing/ui/FrmSelectFormType.h"

#include <QLabel>
#include <QPushButton>

using namespace kovrin;
using namespace kovrin::test;

namespace {

class Form1096Test : public FormScreenFixture
{
protected:
    void SetUp() override
    {
        // Two 1099-NEC payees, a 1099-MISC payee with only box 11, and a 1099-R payee withholding
        // without a gross distribution.
        TPayeeRecord nec1 = Business(QStringLiteral("Baker"));
        nec1.setAmount(PayeeField::F1099NEC1, 1200);
        nec1.setAmount(PayeeField::F1099NEC4, 100);
        TPayeeRecord nec2 = Business(QStringLiteral("Carter"));
        nec2.setAmount(PayeeField::F1099NEC1, 34.5);
        TPayeeRecord misc = Business(QStringLiteral("Dale"));
        misc.setAmount(PayeeField::F1099MISC11, 700);
        TPayeeRecord retired = Business(QStringLiteral("Evans"));
        retired.setAmount(PayeeField::F1099R4, 50);
        Open(FormPayer(), {nec1, nec2, misc, retired});
    }

    QStringList Figures(const TFrm1096 &window) const
    {
        QStringList texts;
        for (const char *name : {"TotalForms", "FITW", "Total"})
            texts << window.Controls().Control<QLabel>(QLatin1String(name))->text();
        return texts;
    }

    QList<bool> Cells(const TFrm1096 &window) const
    {
        QList<bool> set;
        for (int type = 0; type < kFormTypeCount; ++type)
            set << window.TypeCell(type)->Checked();
        return set;
    }

    const ReportDefinition &Report() const { return m_reports.Report(QStringLiteral("Form1096")); }
};

// Each type cell shows the form's own square, as the types the program does not file do.
TEST_F(Form1096Test, TheTypeCellsShowTheFormsSquares)
{
    TFrm1096 window(m_data, m_settings, Report());
    ShowActive(window);
    for (int type = 1; type < kFormTypeCount; ++type) {
        SCOPED_TRACE(type);
        const TCheckBoxEdit &cell = *window.TypeCell(type);
        const int square = DrawnPixelsOfForm(*window.Picture, cell);
        ASSERT_GT(square, 4 * (cell.width() - 4)) << "no square under the cell";
        EXPECT_EQ(DrawnPixelsShown(*window.Picture, cell), square) << "the cell hides or frames the square";
    }
}

TEST_F(Form1096Test, OneTypeAtATimeWithItsFigures)
{
    TFrm1096 window(m_data, m_settings, Report());
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Form 1096 Annual Summary and Transmittal of U.S. Information Returns"));
    EXPECT_EQ(Figures(window), (QStringList{QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(Cells(window), QList<bool>(7, false));
    EXPECT_EQ(window.Controls().Control<QLabel>(QLatin1String("TradeName"))->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(window.Controls().Control<QLabel>(QLatin1String("EmpIDNum"))->text(), QStringLiteral("12-3456789"));

    // 1099-NEC, then 1099-MISC: only the last stays set; its box 11 counts.
    window.TypeCell(4)->SetChecked(true);
    EXPECT_EQ(m_data.CurrentFormType, FormType::Form1099NEC);
    EXPECT_EQ(Figures(window),
              (QStringList{QStringLiteral("2"), QStringLiteral("100.00"), QStringLiteral("1,234.50")}));
    window.TypeCell(3)->SetChecked(true);
    EXPECT_EQ(Cells(window), (QList<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(Figures(window), (QStringList{QStringLiteral("1"), QStringLiteral("0.00"), QStringLiteral("700.00")}));

    // A type without forms shows nothing, though a payee withholds.
    window.TypeCell(5)->SetChecked(true);
    EXPECT_EQ(Figures(window), (QStringList{QStringLiteral("0"), QStringLiteral("0.00"), QStringLiteral("0.00")}));
    window.BtnPrint->click();
    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("There are no forms of the selected type available for printing.")});

    // Clicking the set cell again clears it: nothing is selected.
    m_user.clear();
    window.TypeCell(5)->SetChecked(false);
    EXPECT_EQ(Cells(window), QList<bool>(7, false));
    EXPECT_EQ(m_data.CurrentFormType, FormType::Form1099R) << "the form type stays as it was";
    window.BtnPrint->click();
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("No forms have been selected for printing.")});
    EXPECT_EQ(window.focusWidget(), window.TypeCell(0));

    // With forms, Print offers the choice under the 1096's name.
    m_user.clear();
    window.TypeCell(4)->SetChecked(true);
    m_user.QueueWindow([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Form 1096"));
        return int(QDialog::Rejected);
    });
    window.BtnPrint->click();
    EXPECT_TRUE(m_user.messages().isEmpty());
    EXPECT_EQ(m_user.QueuedWindows(), 0);

    // Nothing is stored: Close closes without a question.
    const std::vector<TPayeeRecord> before = OnDisk();
    window.BtnClose->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(OnDisk(), before);
}

} // namespace
