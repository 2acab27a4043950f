// The pre-printed red copies as the printer gets them. For a payer and a payee with every box
// filled, each form prints every filled item at its place on the IRS stock (the slot's top plus
// the item's place, shifted by the form's offsets), in Courier New at the size that fits its box;
// a sheet holds two or three forms and a new sheet starts only when another form follows. The
// Form 1096 prints its one page from the payer and the run's figures.
//
// The places and sizes below are this test's own table of the IRS stock, kept apart from the
// layout tables of the program so that a slip in either shows here.
#include "printing/PrePrintedRun.h"

#include "helpers/DateHelpers.h"
#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "support/QtPrinters.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kovrin {
namespace {

using namespace Qt::StringLiterals;
using PE = PayeeField;
using PR = PayerField;

// ---------------------------------------------------------------------------------------------
// The filled payer and payee: every field a layout reads holds a value, texts in mixed case so
// that the upper-case items show, every amount a different value with cents.

const std::pair<PR, const char *> kPayerTexts[] = {
    {PR::PayerName, "Northwind Timber and Millwork Supply Co."}, // 40 characters: 9.6 points in 3.2 inches
    {PR::TradeName, "Northwind Mills"},
    {PR::Address1, "4150 Riverside Industrial Pkwy"}, // 30 characters, as many as the field holds
    {PR::Address2, "Suite 210b"},                     // the street line: 41 characters
    {PR::CityStZip, "Portland, OR 97201-3344"},
    {PR::Contact, "Dana Whitfield, Payroll Lead"},
    {PR::PhoneNum, "503-555-0142"},
    {PR::FaxNum, "503-555-0199"},
    {PR::Email, "Payroll.Desk@Northwind-Mills.example"},
    {PR::EmpIDNum, "12-3456789"},
    {PR::SocSecNum, "234-56-7890"},
    {PR::StateName1, "OR"},
    {PR::StateID1, "0123456789"},
    {PR::StateName2, "CA"},
    {PR::StateID2, "987654321098"},
    {PR::Locality1, "Multnomah Cnty"},
    {PR::Locality2, "Portland City"},
    {PR::RTN, "021000021"},
    {PR::SignerName, "Dana Whitfield"},
    {PR::SignerTitle, "Payroll Controller"},
};

// Texts are mixed case so the upper-cased items show; the 1098's borrower street and city print as
// typed. F1098_11 and F1099RDOP feed items that print only when IsValidDate accepts them.
const std::pair<PE, const char *> kPayeeTexts[] = {
    {PE::PayeeName, "Marguerite Oyelaran-Castellanos Jr."}, // 35 characters: 10.97 points in 3.2 inches
    {PE::CompName, "Harbor Light Studio LLC"},
    {PE::Address1, "77 Lantern Way, Apt 5b"},
    {PE::CityStZip, "Salem, OR 97301"},
    {PE::SSN_IDNum, "345-67-8901"},
    {PE::AcctNum1098, "LN-1098-0042"},
    {PE::AcctNum1099DIV, "DV-2201-7"},
    {PE::AcctNum1099INT, "IN-3301-8"},
    {PE::AcctNum1099MISC, "MS-4401-9"},
    {PE::AcctNum1099NEC, "NC-5501-1"},
    {PE::AcctNum1099R, "RT-6601-2"},
    {PE::AcctNum1099S, "SL-7701-3"},
    // Form 1098
    {PE::F1098_3, "03/15/2019"},
    {PE::F1098_8_1, "12 Birch Lane"},
    {PE::F1098_8_2, "Parcel 7b"},
    {PE::F1098_8_3, "Lot 14"},
    {PE::F1098_8_4, "Block c"},
    {PE::F1098_8_5, "Tract 9"},
    {PE::F1098_8_6, "Unit 2a"},
    {PE::F1098_8_7, "Marion County"},
    {PE::F1098_10, "Property tax paid 2022"},
    {PE::F1098_11, "04/01/2019"},
    // Form 1099-DIV
    {PE::F1099DIV8, "France"},
    // Form 1099-INT
    {PE::F1099INT7, "Canada"},
    {PE::F1099INT14, "037833100-Ab"},
    // Form 1099-R
    {PE::F1099R7, "7D"},
    {PE::F1099R11, "2018"},
    {PE::F1099RDOP, "06/30/2022"},
    // Form 1099-S
    {PE::F1099S1, "05/20/2022"},
    {PE::F1099S3_1, "88 Quarry Road"},
    {PE::F1099S3_2, "Lot 4, Block b"},
    {PE::F1099S3_3, "Salem, Oregon"},
};

// Each amount is distinct and carries cents. Its leading digits follow the form: 11xx for the
// 1098, 12xx for the 1099-DIV, and so on up to 17xx for the 1099-S. A value printed in the wrong
// box therefore shows where it came from, and all are above 0, so every money row prints.
const std::pair<PE, double> kPayeeAmounts[] = {
    // Form 1098
    {PE::F1098_1, 1101.01},
    {PE::F1098_2, 1102.02},
    {PE::F1098_4, 1104.04},
    {PE::F1098_5, 1105.05},
    {PE::F1098_6, 1106.06},
    // Form 1099-DIV
    {PE::F1099DIV1a, 1201.10},
    {PE::F1099DIV1b, 1201.20},
    {PE::F1099DIV2a, 1202.10},
    {PE::F1099DIV2b, 1202.20},
    {PE::F1099DIV2c, 1202.30},
    {PE::F1099DIV2d, 1202.40},
    {PE::F1099DIV2e, 1202.50},
    {PE::F1099DIV2f, 1202.60},
    {PE::F1099DIV3, 1203.03},
    {PE::F1099DIV4, 1204.04},
    {PE::F1099DIV5, 1205.05},
    {PE::F1099DIV6, 1206.06},
    {PE::F1099DIV7, 1207.07},
    {PE::F1099DIV9, 1209.09},
    {PE::F1099DIV10, 1210.10},
    {PE::F1099DIV12, 1212.12},
    {PE::F1099DIV13, 1213.13},
    {PE::F1099DIV16_1, 1216.10},
    {PE::F1099DIV16_2, 1216.20},
    // Form 1099-INT
    {PE::F1099INT1, 1301.01},
    {PE::F1099INT2, 1302.02},
    {PE::F1099INT3, 1303.03},
    {PE::F1099INT4, 1304.04},
    {PE::F1099INT5, 1305.05},
    {PE::F1099INT6, 1306.06},
    {PE::F1099INT8, 1308.08},
    {PE::F1099INT9, 1309.09},
    {PE::F1099INT10, 1310.10},
    {PE::F1099INT11, 1311.11},
    {PE::F1099INT12, 1312.12},
    {PE::F1099INT13, 1313.13},
    {PE::F1099INT17_1, 1317.10},
    {PE::F1099INT17_2, 1317.20},
    // Form 1099-MISC
    {PE::F1099MISC1, 1401.01},
    {PE::F1099MISC2, 1402.02},
    {PE::F1099MISC3, 1403.03},
    {PE::F1099MISC4, 1404.04},
    {PE::F1099MISC5, 1405.05},
    {PE::F1099MISC6, 1406.06},
    {PE::F1099MISC8, 1408.08},
    {PE::F1099MISC9, 1409.09},
    {PE::F1099MISC10, 1410.10},
    {PE::F1099MISC11, 1411.11},
    {PE::F1099MISC12, 1412.12},
    {PE::F1099MISC14, 1414.14},
    {PE::F1099MISC15, 1415.15},
    {PE::F1099MISC16_1, 1416.10},
    {PE::F1099MISC16_2, 1416.20},
    {PE::F1099MISC18_1, 1418.10},
    {PE::F1099MISC18_2, 1418.20},
    // Form 1099-NEC
    {PE::F1099NEC1, 1501.01},
    {PE::F1099NEC4, 1504.04},
    {PE::F1099NEC5_1, 1505.10},
    {PE::F1099NEC5_2, 1505.20},
    {PE::F1099NEC7_1, 1507.10},
    {PE::F1099NEC7_2, 1507.20},
    // Form 1099-R
    {PE::F1099R1, 1601.01},
    {PE::F1099R2, 1602.02},
    {PE::F1099R3, 1603.03},
    {PE::F1099R4, 1604.04},
    {PE::F1099R5, 1605.05},
    {PE::F1099R6, 1606.06},
    {PE::F1099R8, 1608.08}, // 7 characters in 0.6 inch: 10.28 points
    {PE::F1099R9b, 1609.20},
    {PE::F1099R10, 1610.10},
    {PE::F1099R14_1, 1614.10},
    {PE::F1099R14_2, 1614.20},
    {PE::F1099R16_1, 1616.10},
    {PE::F1099R16_2, 1616.20},
    {PE::F1099R17_1, 1617.10},
    {PE::F1099R17_2, 1617.20},
    {PE::F1099R19_1, 1619.10},
    {PE::F1099R19_2, 1619.20},
    // Form 1099-S
    {PE::F1099S2, 1702.02},
    {PE::F1099S6, 1706.06},
};

// Whole-number boxes: the 1098's box 9 prints through QString::number with no condition, while the
// 1099-R's 8a and 9a print only above 0.
const std::pair<PE, int> kPayeeNumbers[] = {{PE::F1098_9, 3}, {PE::F1099R8a, 15}, {PE::F1099R9a, 25}};

// Every mark the layouts read. filledPayee sets each one, so every "X" prints; keepOnlyBox clears
// them all.
const PE kPayeeFlags[] = {
    PE::Corrected1098,    PE::Corrected1099DIV, PE::Corrected1099INT, PE::Corrected1099MISC, PE::Corrected1099NEC,
    PE::Corrected1099R,   PE::Corrected1099S,   PE::SecTINnot1099DIV, PE::SecTINnot1099INT,  PE::SecTINnot1099MISC,
    PE::SecTINnot1099NEC, PE::FATCA1099DIV,     PE::FATCA1099INT,     PE::FATCA1099MISC,     PE::FATCA1099R,
    PE::F1098_7,          PE::F1099MISC7,       PE::F1099NEC2,        PE::F1099R2b1,         PE::F1099R2b2,
    PE::F1099R7a,         PE::F1099S4,          PE::F1099S5,
};

TPayerRecord filledPayer()
{
    TPayerRecord payer;
    for (const auto &[field, text] : kPayerTexts)
        payer.setText(field, QString::fromUtf8(text));
    // This flag alone decides whether the 1096 prints its signature, title and date.
    payer.setFlag(PR::SignerPresent, true);
    return payer;
}

TPayeeRecord filledPayee()
{
    // Applies the four tables in turn. keepOnlyBox walks the same tables, so what it clears always
    // matches what was filled.
    TPayeeRecord payee;
    for (const auto &[field, text] : kPayeeTexts)
        payee.setText(field, QString::fromUtf8(text));
    for (const auto &[field, value] : kPayeeAmounts)
        payee.setAmount(field, value);
    for (const auto &[field, value] : kPayeeNumbers)
        payee.setInteger(field, value);
    for (PE field : kPayeeFlags)
        payee.setFlag(field, true);
    return payee;
}

// The filled payee with another name, to tell the forms of a run apart.
TPayeeRecord filledPayee(const QString &name)
{
    // The copy keeps every other value of the filled payee, so only the name tells the forms of a
    // run apart.
    TPayeeRecord payee = filledPayee();
    payee.setText(PE::PayeeName, name);
    return payee;
}

// Every amount, whole number and mark of the payee cleared but one box.
void keepOnlyBox(TPayeeRecord &payee, PE kept)
{
    // Read before the loop below, which zeroes every amount in the table, the kept one included.
    const double value = payee.amount(kept);
    for (const auto &[field, unused] : kPayeeAmounts)
        payee.setAmount(field, 0.0);
    for (const auto &[field, unused] : kPayeeNumbers)
        payee.setInteger(field, 0);
    for (PE field : kPayeeFlags)
        payee.setFlag(field, false);
    // Restores just the kept box, so the payee still gets the form that box stands for while every
    // other money row prints nothing.
    payee.setAmount(kept, value);
}

// A payee with a name and the given amounts only.
TPayeeRecord payeeWith(std::vector<std::pair<PE, double>> amounts, const QString &name = u"Skipped Payee"_s)
{
    // Only the name and the given amounts are set. These payees serve cases about which payees get
    // a form, and the payees they make are never expected to print.
    TPayeeRecord payee;
    payee.setText(PE::PayeeName, name);
    for (const auto &[field, value] : amounts)
        payee.setAmount(field, value);
    return payee;
}

// The 1096's figures of the filled payer's 1099-NEC run, signed on a fixed day.
TransmittalFigures filledFigures()
{
    TransmittalFigures figures;
    figures.formType = FormType::Form1099NEC;
    // The count prints in box 3 as "7", right-aligned. The two totals print through amount() and
    // money().
    figures.formCount = 7;
    figures.totalWithheld = 2345.60;
    figures.totalAmount = 98765.43;
    figures.today = QDate(2023, 1, 31);
    return figures;
}

// ---------------------------------------------------------------------------------------------
// What the items print, composed here as a user reads the stock.

// Two decimals, no thousands separator: 1234.5 prints as 1234.50.
QString amount(double value)
{
    // The 'f' format with two decimals gives cents, so 0.0 prints as 0.00 and 12345.67 prints as
    // given.
    return QString::number(value, 'f', 2);
}

QString upper(const QString &text)
{
    return text.toUpper();
}

// The size at which Courier New (10 characters an inch at 12 points) fits `text` into `width`
// inches: 12 points up to 10 characters an inch (rounded to hundredths), else 120 / that.
double fit(const QString &text, double width)
{
    // Characters per inch are rounded to hundredths before the comparison. For the signer's title,
    // 18 characters in 1.3 inches is 13.846, rounded to 13.85, giving 120 / 13.85 ≈ 8.66 points.
    // Five characters in 0.6 inch is 8.33, at most 10, so 12 points.
    const double perInch = std::round(static_cast<double>(text.size()) / width * 100.0) / 100.0;
    // Exactly 10 per inch still prints at 12 points. The second state line, 15 characters in 1.5
    // inches, stays at 12.
    return perInch <= 10.0 ? 12.0 : 120.0 / perInch;
}

// The records one form reads, and the compositions its items share.
struct Filled
{
    // Filled holds references, so it must not outlive the records. expectSheets builds a fresh one
    // for each call of a layout.
    const TPayerRecord &payer;
    const TPayeeRecord &payee;

    // Er reads the payer's texts and Ee the payee's; the layouts read the records only through
    // these.
    QString Er(PR field) const { return payer.text(field); }
    QString Ee(PE field) const { return payee.text(field); }
    double Amount(PE field) const { return payee.amount(field); }
    bool Flag(PE field) const { return payee.flag(field); }

    // IsBlank decides, so a trade name made of blanks counts as none and moves nothing down.
    bool HasTradeName() const { return !IsBlank(Er(PR::TradeName)); }
    // How much lower the payer's lines below a printed trade name go.
    double D() const { return HasTradeName() ? 0.17 : 0.0; }
    // As with the trade name, blanks count as no second name. The formCases entry with three
    // blanks relies on this.
    bool HasCompName() const { return !IsBlank(Ee(PE::CompName)); }
    // The lower name line: the second name when there is one, else the payee's name.
    QString SecondNameLine() const { return HasCompName() ? Ee(PE::CompName) : Ee(PE::PayeeName); }
    // Address1 and a blank (31 characters at most), then Address2; 41 characters at most.
    QString Street() const { return ((Er(PR::Address1) + u' ').left(31) + Er(PR::Address2)).left(41); }
    // The state code and a blank (3 characters at most), then the state number; 15 at most.
    QString StateLine(PR name, PR id) const { return ((Er(name) + u' ').left(3) + Er(id)).left(15); }
    // A payer whose EmpIDNum fails IsValidEIN shows its SocSecNum in the same place instead.
    QString Tin() const { return IsValidEIN(Er(PR::EmpIDNum)) ? Er(PR::EmpIDNum) : Er(PR::SocSecNum); }
    double PayerNameSize() const { return fit(Er(PR::PayerName), 3.2); }
    // Both names are fitted in 3.2 inches. Wherever a layout reuses this size for the company
    // line, that line is sized by the payee name's length, not its own.
    double PayeeNameSize() const { return fit(Ee(PE::PayeeName), 3.2); }
};

// One item of a form: what it prints where when its condition holds. x is inches from the
// sheet's left edge, y the baseline in inches below the slot's top (the 1096: the sheet's top).
struct Row
{
    // The label a failure message names; expectSheets prefixes it with the slot.
    const char *item;
    QString text;
    double x;
    double y;
    // In points. Rows fitted to a box take the size fit() gives.
    double size = 12.0;
    TextAlign align = TextAlign::Left;
    // Cleared by onlyIf, mark and money. place() drops such rows, and rows with blank text as
    // well.
    bool printed = true;
    // Every row but the 1096 signature prints in this face.
    const char *font = "Courier New";
};

Row onlyIf(bool condition, Row row)
{
    // ANDs with the row's own flag, so a row already off stays off.
    row.printed = row.printed && condition;
    return row;
}

Row mark(const char *item, bool set, double x, double y, TextAlign align = TextAlign::Left)
{
    // A mark prints the single letter X at 12 points, and only when `set` holds.
    return Row{item, u"X"_s, x, y, 12.0, align, set};
}

// An amount box: printed when above 0.
Row money(const char *item, double value, double x, double y)
{
    // Only amounts above 0 print, so a box at 0 or below leaves no text. This differs from rows
    // that call amount() directly and print 0.00.
    return Row{item, amount(value), x, y, 12.0, TextAlign::Left, value > 0.0};
}

// Rows follow the form's reading order. Their y values may go back up, because expectPage matches
// by text and place, not by order. With the filled payer d is 0.17, so in the first slot (top
// 0.47) the street's baseline is 0.47 + 0.67 + 0.17 = 1.31.
std::vector<Row> rows1099Nec(const Filled &f)
{
    // Only the payer's street and city, and on other forms the telephone, move down by d. The
    // trade name keeps baseline 0.67 and the payer name's fitted size.
    const double d = f.D();
    const double nameSize = f.PayerNameSize();
    const double payeeSize = f.PayeeNameSize();
    // Box 6's first state line is "OR " plus ten digits, 13 characters in 1.5 inches: 8.67 per
    // inch, so 12 points. The second line's 15 characters reach exactly 10 per inch and also stay
    // at 12.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1099NEC), 3.16, -0.02),
        {"payer name", upper(f.Er(PR::PayerName)), 0.6, 0.47, nameSize},
        onlyIf(f.HasTradeName(), {"payer trade name", upper(f.Er(PR::TradeName)), 0.6, 0.67, nameSize}),
        {"payer street", upper(f.Street()), 0.6, 0.67 + d},
        {"calendar year", u"22"_s, 5.75, 0.97},
        {"payer city", upper(f.Er(PR::CityStZip)), 0.6, 0.84 + d},
        {"payer's TIN", f.Tin(), 0.6, 1.33},
        {"recipient's TIN", f.Ee(PE::SSN_IDNum), 2.3, 1.33},
        money("box 1 nonemployee compensation", f.Amount(PE::F1099NEC1), 4.0, 1.33),
        onlyIf(f.HasCompName(), {"recipient name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 1.67, payeeSize}),
        {"recipient name, second line", upper(f.SecondNameLine()), 0.6, 1.83, payeeSize},
        mark("box 2 direct sales", f.Flag(PE::F1099NEC2), 6.42, 1.62),
        {"recipient street", upper(f.Ee(PE::Address1)), 0.6, 2.17},
        money("box 4 federal income tax withheld", f.Amount(PE::F1099NEC4), 4.0, 2.33),
        {"recipient city", upper(f.Ee(PE::CityStZip)), 0.6, 2.5},
        money("box 5, first state", f.Amount(PE::F1099NEC5_1), 4.0, 2.67),
        {"box 6, first state", f.StateLine(PR::StateName1, PR::StateID1), 5.05, 2.67,
         fit(f.StateLine(PR::StateName1, PR::StateID1), 1.5)},
        money("box 7, first state", f.Amount(PE::F1099NEC7_1), 6.85, 2.67),
        {"account number", f.Ee(PE::AcctNum1099NEC), 0.6, 2.85},
        mark("2nd TIN not.", f.Flag(PE::SecTINnot1099NEC), 3.45, 2.85),
        money("box 5, second state", f.Amount(PE::F1099NEC5_2), 4.0, 2.85),
        {"box 6, second state", f.StateLine(PR::StateName2, PR::StateID2), 5.05, 2.85,
         fit(f.StateLine(PR::StateName2, PR::StateID2), 1.5)},
        money("box 7, second state", f.Amount(PE::F1099NEC7_2), 6.85, 2.85),
    };
}

// The payer name sits on 0.5 here, against 0.47 on the 1099-NEC. In the first slot the telephone
// falls on 0.5 + 1.01 + 0.17 = 1.68.
std::vector<Row> rows1099Misc(const Filled &f)
{
    const double d = f.D();
    const double nameSize = f.PayerNameSize();
    const double payeeSize = f.PayeeNameSize();
    // Box 17 fits its state line in 1.15 inches. For 13 characters that is 11.30 per inch and
    // 10.62 points; for the second state's 15 characters, 13.04 per inch and 9.20 points.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1099MISC), 3.16, -0.02),
        {"payer name", upper(f.Er(PR::PayerName)), 0.6, 0.5, nameSize},
        onlyIf(f.HasTradeName(), {"payer trade name", upper(f.Er(PR::TradeName)), 0.6, 0.67, nameSize}),
        {"payer street", upper(f.Street()), 0.6, 0.67 + d},
        {"calendar year", u"22"_s, 5.75, 0.97},
        {"payer city", upper(f.Er(PR::CityStZip)), 0.6, 0.84 + d},
        {"payer telephone", f.Er(PR::PhoneNum), 0.6, 1.01 + d},
        money("box 1 rents", f.Amount(PE::F1099MISC1), 4.05, 0.5),
        money("box 2 royalties", f.Amount(PE::F1099MISC2), 4.05, 1.0),
        money("box 3 other income", f.Amount(PE::F1099MISC3), 4.05, 1.33),
        money("box 4 federal income tax withheld", f.Amount(PE::F1099MISC4), 5.45, 1.33),
        {"payer's TIN", f.Tin(), 0.6, 2.0},
        {"recipient's TIN", f.Ee(PE::SSN_IDNum), 2.3, 2.0},
        money("box 5 fishing boat proceeds", f.Amount(PE::F1099MISC5), 4.05, 2.0),
        money("box 6 medical and health care payments", f.Amount(PE::F1099MISC6), 5.45, 2.0),
        onlyIf(f.HasCompName(), {"recipient name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 2.33, payeeSize}),
        {"recipient name, second line", upper(f.SecondNameLine()), 0.6, 2.5, payeeSize},
        mark("box 7 direct sales", f.Flag(PE::F1099MISC7), 5.0, 2.5),
        money("box 8 substitute payments", f.Amount(PE::F1099MISC8), 5.45, 2.5),
        {"recipient street", upper(f.Ee(PE::Address1)), 0.6, 3.0},
        money("box 9 crop insurance proceeds", f.Amount(PE::F1099MISC9), 4.05, 3.0),
        money("box 10 gross proceeds paid to an attorney", f.Amount(PE::F1099MISC10), 5.45, 3.0),
        {"recipient city", upper(f.Ee(PE::CityStZip)), 0.6, 3.5},
        money("box 11 fish purchased for resale", f.Amount(PE::F1099MISC11), 4.05, 3.5),
        money("box 12 section 409A deferrals", f.Amount(PE::F1099MISC12), 5.45, 3.5),
        mark("box 13 FATCA filing requirement", f.Flag(PE::FATCA1099MISC), 3.5, 3.98),
        mark("2nd TIN not.", f.Flag(PE::SecTINnot1099MISC), 3.5, 4.36),
        money("box 14 excess golden parachute payments", f.Amount(PE::F1099MISC14), 4.05, 4.0),
        money("box 15 nonqualified deferred compensation", f.Amount(PE::F1099MISC15), 5.45, 4.0),
        money("box 16, first state", f.Amount(PE::F1099MISC16_1), 4.05, 4.33),
        {"box 17, first state", f.StateLine(PR::StateName1, PR::StateID1), 5.45, 4.33,
         fit(f.StateLine(PR::StateName1, PR::StateID1), 1.15)},
        money("box 18, first state", f.Amount(PE::F1099MISC18_1), 6.85, 4.33),
        {"account number", f.Ee(PE::AcctNum1099MISC), 0.6, 4.53},
        money("box 16, second state", f.Amount(PE::F1099MISC16_2), 4.05, 4.53),
        {"box 17, second state", f.StateLine(PR::StateName2, PR::StateID2), 5.45, 4.53,
         fit(f.StateLine(PR::StateName2, PR::StateID2), 1.15)},
        money("box 18, second state", f.Amount(PE::F1099MISC18_2), 6.85, 4.53),
    };
}

std::vector<Row> rows1099Int(const Filled &f)
{
    const double d = f.D();
    const double payeeSize = f.PayeeNameSize();
    // The state code and number are separate rows here, the number fitted in 0.85 inch: 10
    // characters give 11.76 per inch and 10.20 points, 12 characters 14.12 and 8.50. Box 14's 12
    // characters in 1.1 inches give 10.91 per inch and 11.00 points.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1099INT), 3.15, -0.03),
        {"payer name", upper(f.Er(PR::PayerName)), 0.6, 0.5, f.PayerNameSize()},
        {"payer's RTN", f.Er(PR::RTN), 4.1, 0.5},
        onlyIf(f.HasTradeName(),
               {"payer trade name", upper(f.Er(PR::TradeName)), 0.6, 0.67, fit(f.Er(PR::TradeName), 3.2)}),
        {"payer street", upper(f.Street()), 0.6, 0.67 + d},
        {"calendar year", u"22"_s, 6.0, 0.97},
        {"payer city", upper(f.Er(PR::CityStZip)), 0.6, 0.84 + d},
        {"payer telephone", f.Er(PR::PhoneNum), 0.6, 1.01 + d},
        money("box 1 interest income", f.Amount(PE::F1099INT1), 4.1, 1.0),
        money("box 2 early withdrawal penalty", f.Amount(PE::F1099INT2), 4.1, 1.5),
        {"payer's TIN", f.Tin(), 0.6, 2.0},
        {"recipient's TIN", f.Ee(PE::SSN_IDNum), 2.3, 2.0},
        money("box 3 interest on U.S. Savings Bonds", f.Amount(PE::F1099INT3), 4.1, 2.0),
        onlyIf(f.HasCompName(), {"recipient name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 2.33, payeeSize}),
        {"recipient name, second line", upper(f.SecondNameLine()), 0.6, 2.5, payeeSize},
        money("box 4 federal income tax withheld", f.Amount(PE::F1099INT4), 4.1, 2.33),
        money("box 5 investment expenses", f.Amount(PE::F1099INT5), 5.5, 2.33),
        {"recipient street", upper(f.Ee(PE::Address1)), 0.6, 3.0},
        money("box 6 foreign tax paid", f.Amount(PE::F1099INT6), 4.1, 2.67),
        {"box 7 foreign country", upper(f.Ee(PE::F1099INT7)), 5.5, 2.67},
        {"recipient city", upper(f.Ee(PE::CityStZip)), 0.6, 3.5},
        money("box 8 tax-exempt interest", f.Amount(PE::F1099INT8), 4.1, 3.17),
        money("box 9 specified private activity bond interest", f.Amount(PE::F1099INT9), 5.5, 3.17),
        money("box 10 market discount", f.Amount(PE::F1099INT10), 4.1, 3.67),
        money("box 11 bond premium", f.Amount(PE::F1099INT11), 5.5, 3.67),
        mark("FATCA filing requirement", f.Flag(PE::FATCA1099INT), 3.48, 3.98),
        money("box 12 bond premium on Treasury obligations", f.Amount(PE::F1099INT12), 4.1, 4.0),
        money("box 13 bond premium on tax-exempt bond", f.Amount(PE::F1099INT13), 5.5, 4.0),
        mark("2nd TIN not.", f.Flag(PE::SecTINnot1099INT), 3.48, 4.34),
        {"box 15 state, first", f.Er(PR::StateName1), 5.4, 4.36},
        {"box 16 state identification no., first", f.Er(PR::StateID1), 5.7, 4.36, fit(f.Er(PR::StateID1), 0.85)},
        money("box 17 state tax withheld, first", f.Amount(PE::F1099INT17_1), 6.85, 4.36),
        {"account number", f.Ee(PE::AcctNum1099INT), 0.6, 4.53},
        {"box 14 CUSIP no.", f.Ee(PE::F1099INT14), 4.1, 4.53, fit(f.Ee(PE::F1099INT14), 1.1)},
        {"box 15 state, second", f.Er(PR::StateName2), 5.4, 4.53},
        {"box 16 state identification no., second", f.Er(PR::StateID2), 5.7, 4.53, fit(f.Er(PR::StateID2), 0.85)},
        money("box 17 state tax withheld, second", f.Amount(PE::F1099INT17_2), 6.85, 4.53),
    };
}

// Same head as the 1099-MISC. The state columns stand at 4.1, 4.4 and 5.5, not on one state line.
std::vector<Row> rows1099Div(const Filled &f)
{
    const double d = f.D();
    const double nameSize = f.PayerNameSize();
    const double payeeSize = f.PayeeNameSize();
    // The state number is fitted in 0.8 inch: 10 characters give 12.5 per inch and 9.6 points, 12
    // characters 15 per inch and 8.0 points.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1099DIV), 3.14, -0.02),
        {"payer name", upper(f.Er(PR::PayerName)), 0.6, 0.5, nameSize},
        onlyIf(f.HasTradeName(), {"payer trade name", upper(f.Er(PR::TradeName)), 0.6, 0.67, nameSize}),
        {"payer street", upper(f.Street()), 0.6, 0.67 + d},
        {"calendar year", u"22"_s, 5.75, 0.97},
        {"payer city", upper(f.Er(PR::CityStZip)), 0.6, 0.84 + d},
        {"payer telephone", f.Er(PR::PhoneNum), 0.6, 1.01 + d},
        money("box 1a total ordinary dividends", f.Amount(PE::F1099DIV1a), 4.1, 0.47),
        money("box 1b qualified dividends", f.Amount(PE::F1099DIV1b), 4.1, 1.0),
        money("box 2a total capital gain distributions", f.Amount(PE::F1099DIV2a), 4.1, 1.33),
        money("box 2b unrecaptured section 1250 gain", f.Amount(PE::F1099DIV2b), 5.5, 1.33),
        money("box 2c section 1202 gain", f.Amount(PE::F1099DIV2c), 4.1, 1.67),
        money("box 2d collectibles (28%) gain", f.Amount(PE::F1099DIV2d), 5.5, 1.67),
        {"payer's TIN", f.Tin(), 0.6, 2.0},
        {"recipient's TIN", f.Ee(PE::SSN_IDNum), 2.3, 2.0},
        money("box 2e section 897 ordinary dividends", f.Amount(PE::F1099DIV2e), 4.1, 2.0),
        money("box 2f section 897 capital gain", f.Amount(PE::F1099DIV2f), 5.5, 2.0),
        onlyIf(f.HasCompName(), {"recipient name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 2.33, payeeSize}),
        {"recipient name, second line", upper(f.SecondNameLine()), 0.6, 2.5, payeeSize},
        money("box 3 nondividend distributions", f.Amount(PE::F1099DIV3), 4.1, 2.33),
        money("box 4 federal income tax withheld", f.Amount(PE::F1099DIV4), 5.5, 2.33),
        {"recipient street", upper(f.Ee(PE::Address1)), 0.6, 3.0},
        money("box 5 section 199A dividends", f.Amount(PE::F1099DIV5), 4.1, 2.67),
        money("box 6 investment expenses", f.Amount(PE::F1099DIV6), 5.5, 2.67),
        money("box 7 foreign tax paid", f.Amount(PE::F1099DIV7), 4.1, 3.17),
        {"box 8 foreign country", upper(f.Ee(PE::F1099DIV8)), 5.4, 3.17},
        {"recipient city", upper(f.Ee(PE::CityStZip)), 0.6, 3.5},
        money("box 9 cash liquidation distributions", f.Amount(PE::F1099DIV9), 4.1, 3.5),
        money("box 10 noncash liquidation distributions", f.Amount(PE::F1099DIV10), 5.5, 3.5),
        mark("box 11 FATCA filing requirement", f.Flag(PE::FATCA1099DIV), 3.44, 4.0),
        money("box 12 exempt-interest dividends", f.Amount(PE::F1099DIV12), 4.1, 4.03),
        money("box 13 specified private activity bond interest dividends", f.Amount(PE::F1099DIV13), 5.5, 4.03),
        mark("2nd TIN not.", f.Flag(PE::SecTINnot1099DIV), 3.44, 4.36),
        {"box 14 state, first", f.Er(PR::StateName1), 4.1, 4.36},
        {"box 15 state identification no., first", f.Er(PR::StateID1), 4.4, 4.36, fit(f.Er(PR::StateID1), 0.8)},
        money("box 16 state tax withheld, first", f.Amount(PE::F1099DIV16_1), 5.5, 4.36),
        {"account number", f.Ee(PE::AcctNum1099DIV), 0.6, 4.53},
        {"box 14 state, second", f.Er(PR::StateName2), 4.1, 4.53},
        {"box 15 state identification no., second", f.Er(PR::StateID2), 4.4, 4.53, fit(f.Er(PR::StateID2), 0.8)},
        money("box 16 state tax withheld, second", f.Amount(PE::F1099DIV16_2), 5.5, 4.53),
    };
}

// The lender is the payer; the borrower's address prints as typed.
std::vector<Row> rows1098(const Filled &f)
{
    const double d = f.D();
    const double nameSize = f.PayerNameSize();
    const double payeeSize = f.PayeeNameSize();
    // Street() joins the 30-character first line, a blank and the 10-character second line into 41
    // characters, within both limits. Only the 1098 fits it, in 3.2 inches: 12.81 per inch, so
    // 9.37 points.
    const QString street = upper(f.Street());
    // Box 9 prints through QString::number with no condition, so 0 prints as "0". Box 10's 22
    // characters in 1.5 inches give 14.67 per inch and 8.18 points.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1098), 3.13, -0.02),
        {"lender's name", upper(f.Er(PR::PayerName)), 0.6, 0.5, nameSize},
        onlyIf(f.HasTradeName(), {"lender's trade name", upper(f.Er(PR::TradeName)), 0.6, 0.67, nameSize}),
        {"lender's street", street, 0.6, 0.67 + d, fit(street, 3.2)},
        {"calendar year", u"22"_s, 5.75, 0.97},
        {"lender's city", upper(f.Er(PR::CityStZip)), 0.6, 0.84 + d},
        {"lender's telephone", f.Er(PR::PhoneNum), 0.6, 1.01 + d},
        {"recipient's (lender's) TIN", f.Tin(), 0.6, 2.0},
        {"payer's (borrower's) TIN", f.Ee(PE::SSN_IDNum), 2.3, 2.0},
        onlyIf(f.HasCompName(), {"borrower name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 2.33, payeeSize}),
        {"borrower name, second line", upper(f.SecondNameLine()), 0.6, 2.5, payeeSize},
        {"borrower street", f.Ee(PE::Address1), 0.6, 3.0},
        {"borrower city", f.Ee(PE::CityStZip), 0.6, 3.5},
        money("box 1 mortgage interest received", f.Amount(PE::F1098_1), 4.1, 1.33),
        money("box 2 outstanding mortgage principal", f.Amount(PE::F1098_2), 4.1, 1.75),
        {"box 3 mortgage origination date", f.Ee(PE::F1098_3), 5.4, 1.75},
        money("box 4 refund of overpaid interest", f.Amount(PE::F1098_4), 4.1, 2.17),
        money("box 5 mortgage insurance premiums", f.Amount(PE::F1098_5), 5.4, 2.17),
        money("box 6 points paid on purchase of principal residence", f.Amount(PE::F1098_6), 4.1, 2.5),
        mark("box 7 property address same as borrower's", f.Flag(PE::F1098_7), 4.02, 2.68),
        {"box 8 property address, line 1", upper(f.Ee(PE::F1098_8_1)), 4.0, 3.5},
        {"box 8 property address, line 2", upper(f.Ee(PE::F1098_8_2)), 4.0, 3.67},
        {"box 8 property address, line 3", upper(f.Ee(PE::F1098_8_3)), 4.0, 3.83},
        {"box 8 property address, line 4", upper(f.Ee(PE::F1098_8_4)), 4.0, 4.0},
        {"box 8 property address, line 5", upper(f.Ee(PE::F1098_8_5)), 4.0, 4.17},
        {"box 8 property address, line 6", upper(f.Ee(PE::F1098_8_6)), 4.0, 4.33},
        {"box 8 property address, line 7", upper(f.Ee(PE::F1098_8_7)), 4.0, 4.5},
        {"box 9 number of properties", QString::number(f.payee.integer(PE::F1098_9)), 0.6, 4.0},
        {"box 10 other", f.Ee(PE::F1098_10), 2.3, 3.83, fit(f.Ee(PE::F1098_10), 1.5)},
        {"account number", f.Ee(PE::AcctNum1098), 0.6, 4.5},
        onlyIf(IsValidDate(f.Ee(PE::F1098_11)), {"box 11 mortgage acquisition date", f.Ee(PE::F1098_11), 6.7, 4.5}),
    };
}

// No tax year; the two box 2b marks and the distribution code are centred.
std::vector<Row> rows1099R(const Filled &f)
{
    const double d = f.D();
    const double nameSize = f.PayerNameSize();
    const double payeeSize = f.PayeeNameSize();
    // Formatted once and used both as the text and for the fit in 0.6 inch: 12345.67 is 8
    // characters, 13.33 per inch, so 9.00 points.
    const QString box8 = amount(f.Amount(PE::F1099R8));
    const int box8a = f.payee.integer(PE::F1099R8a);
    const int box9a = f.payee.integer(PE::F1099R9a);
    // Box 13 prints only when IsValidDate accepts it, fitted in 0.75 inch: 10 characters give
    // 13.33 per inch and 9.00 points.
    const QString paid = f.Ee(PE::F1099RDOP);
    // Box 1 goes through amount() with no condition, so it prints whatever the record holds, 0.00
    // included. The recipient's second name line stands at x 0.65, not 0.6. Box 15 uses the same
    // 1.15 inch fit as the 1099-MISC's box 17.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1099R), 3.17, 0.0),
        {"payer name", upper(f.Er(PR::PayerName)), 0.6, 0.5, nameSize},
        onlyIf(f.HasTradeName(), {"payer trade name", upper(f.Er(PR::TradeName)), 0.6, 0.67, nameSize}),
        {"payer street", upper(f.Street()), 0.6, 0.67 + d},
        {"payer city", upper(f.Er(PR::CityStZip)), 0.6, 0.84 + d},
        {"payer telephone", f.Er(PR::PhoneNum), 0.6, 1.01 + d},
        {"box 1 gross distribution", amount(f.Amount(PE::F1099R1)), 4.0, 0.5},
        money("box 2a taxable amount", f.Amount(PE::F1099R2), 4.0, 1.0),
        mark("box 2b taxable amount not determined", f.Flag(PE::F1099R2b1), 5.02, 1.29, TextAlign::Center),
        mark("box 2b total distribution", f.Flag(PE::F1099R2b2), 6.22, 1.29, TextAlign::Center),
        {"payer's TIN", f.Tin(), 0.6, 2.02},
        {"recipient's TIN", f.Ee(PE::SSN_IDNum), 2.3, 2.02},
        money("box 3 capital gain", f.Amount(PE::F1099R3), 4.0, 2.02),
        money("box 4 federal income tax withheld", f.Amount(PE::F1099R4), 5.4, 2.02),
        onlyIf(f.HasCompName(), {"recipient name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 2.52, payeeSize}),
        {"recipient name, second line", upper(f.SecondNameLine()), 0.65, 2.69, payeeSize},
        money("box 5 employee contributions", f.Amount(PE::F1099R5), 4.0, 2.69),
        money("box 6 net unrealized appreciation", f.Amount(PE::F1099R6), 5.4, 2.69),
        {"recipient street", upper(f.Ee(PE::Address1)), 0.6, 3.19},
        {"box 7 distribution code", f.Ee(PE::F1099R7), 4.4, 3.19, 12.0, TextAlign::Center},
        mark("box 7 IRA/SEP/SIMPLE", f.Flag(PE::F1099R7a), 5.0, 3.17),
        onlyIf(f.Amount(PE::F1099R8) > 0.0, {"box 8 other, amount", box8, 5.4, 3.17, fit(box8, 0.6)}),
        onlyIf(box8a > 0, {"box 8 other, percent", QString::number(box8a), 6.2, 3.17}),
        {"recipient city", upper(f.Ee(PE::CityStZip)), 0.6, 3.52},
        onlyIf(box9a > 0, {"box 9a your percentage of total distribution", QString::number(box9a), 4.8, 3.52}),
        money("box 9b total employee contributions", f.Amount(PE::F1099R9b), 5.4, 3.52),
        money("box 10 amount allocable to IRR", f.Amount(PE::F1099R10), 0.6, 4.02),
        {"box 11 1st year of designated Roth contributions", f.Ee(PE::F1099R11), 2.3, 4.02},
        mark("box 12 FATCA filing requirement", f.Flag(PE::FATCA1099R), 3.42, 4.0),
        money("box 14 state tax withheld, first", f.Amount(PE::F1099R14_1), 4.0, 3.86),
        {"box 15 state/payer's state no., first", f.StateLine(PR::StateName1, PR::StateID1), 5.4, 3.86,
         fit(f.StateLine(PR::StateName1, PR::StateID1), 1.15)},
        money("box 16 state distribution, first", f.Amount(PE::F1099R16_1), 6.8, 3.86),
        money("box 14 state tax withheld, second", f.Amount(PE::F1099R14_2), 4.0, 4.03),
        {"box 15 state/payer's state no., second", f.StateLine(PR::StateName2, PR::StateID2), 5.4, 4.03,
         fit(f.StateLine(PR::StateName2, PR::StateID2), 1.15)},
        money("box 16 state distribution, second", f.Amount(PE::F1099R16_2), 6.8, 4.03),
        money("box 17 local tax withheld, first", f.Amount(PE::F1099R17_1), 4.0, 4.36),
        {"box 18 name of locality, first", f.Er(PR::Locality1), 5.4, 4.36},
        money("box 19 local distribution, first", f.Amount(PE::F1099R19_1), 6.8, 4.36),
        {"account number", f.Ee(PE::AcctNum1099R), 0.6, 4.53},
        onlyIf(IsValidDate(paid), {"box 13 date of payment", paid, 3.05, 4.53, fit(paid, 0.75)}),
        money("box 17 local tax withheld, second", f.Amount(PE::F1099R17_2), 4.0, 4.53),
        {"box 18 name of locality, second", f.Er(PR::Locality2), 5.4, 4.53},
        money("box 19 local distribution, second", f.Amount(PE::F1099R19_2), 6.8, 4.53),
    };
}

// No trade name, so nothing moves down by it; the lower name line has three items.
std::vector<Row> rows1099S(const Filled &f)
{
    // With no trade name row, nothing shifts by d. Box 1 and box 2 print with no condition.
    const double payeeSize = f.PayeeNameSize();
    // With a company name, the payee name takes 1.67 and the company name 1.83, fitted to its own
    // length: 23 characters in 3.2 inches is 7.19 per inch, so 12 points. Without one, the payee
    // name stands alone on 1.83.
    return {
        mark("CORRECTED", f.Flag(PE::Corrected1099S), 3.16, 0.0),
        {"filer's name", upper(f.Er(PR::PayerName)), 0.6, 0.5, f.PayerNameSize()},
        {"filer's street", upper(f.Street()), 0.6, 0.67},
        {"calendar year", u"22"_s, 5.75, 1.0},
        {"filer's city", upper(f.Er(PR::CityStZip)), 0.6, 0.84},
        {"filer's telephone", f.Er(PR::PhoneNum), 0.6, 1.01},
        {"box 1 date of closing", f.Ee(PE::F1099S1), 4.1, 0.5},
        {"box 2 gross proceeds", amount(f.Amount(PE::F1099S2)), 4.1, 1.0},
        {"filer's TIN", f.Tin(), 0.6, 1.33},
        {"transferor's TIN", f.Ee(PE::SSN_IDNum), 2.3, 1.33},
        {"box 3 address or legal description, line 1", upper(f.Ee(PE::F1099S3_1)), 4.1, 1.33},
        {"box 3, line 2", upper(f.Ee(PE::F1099S3_2)), 4.1, 1.5},
        {"box 3, line 3", upper(f.Ee(PE::F1099S3_3)), 4.1, 1.67},
        onlyIf(f.HasCompName(), {"transferor name, first line", upper(f.Ee(PE::PayeeName)), 0.6, 1.67, payeeSize}),
        onlyIf(!f.HasCompName(), {"transferor name alone", upper(f.Ee(PE::PayeeName)), 0.6, 1.83, payeeSize}),
        onlyIf(f.HasCompName(),
               {"transferor name, second line", upper(f.Ee(PE::CompName)), 0.6, 1.83, fit(f.Ee(PE::CompName), 3.2)}),
        mark("box 4 transferor received property or services", f.Flag(PE::F1099S4), 6.47, 2.0),
        {"transferor street", upper(f.Ee(PE::Address1)), 0.6, 2.17},
        mark("box 5 transferor is a foreign person", f.Flag(PE::F1099S5), 6.47, 2.46),
        {"transferor city", upper(f.Ee(PE::CityStZip)), 0.6, 2.5},
        {"account number", f.Ee(PE::AcctNum1099S), 0.6, 2.83},
        money("box 6 buyer's part of real estate tax", f.Amount(PE::F1099S6), 4.1, 2.83),
    };
}

// Where the 1096 marks the type of the forms it sends: the first row of cells for the 1098,
// 1099-DIV and 1099-INT, the second for the others.
struct TypeCell
{
    FormType type;
    double x;
    double y;
};

// One cell for each of the seven form types, measured from the sheet's top.
const TypeCell kTypeCells[] = {
    {FormType::Form1098, 1.45, 4.25},    {FormType::Form1099DIV, 5.75, 4.25}, {FormType::Form1099INT, 6.58, 4.25},
    {FormType::Form1099MISC, 1.03, 4.9}, {FormType::Form1099NEC, 1.45, 4.9},  {FormType::Form1099R, 3.59, 4.9},
    {FormType::Form1099S, 4.02, 4.9},
};

const TypeCell &cellOf(FormType type)
{
    for (const TypeCell &cell : kTypeCells)
        if (cell.type == type)
            return cell;
    // A type missing from the table gets the first cell, the 1098's.
    return kTypeCells[0];
}

// The 1096: positions from the sheet's top; the signer's name in the script face.
std::vector<Row> rows1096(const TPayerRecord &payer, const TransmittalFigures &figures)
{
    const auto er = [&payer](PR field) { return payer.text(field); };
    // Exactly one of boxes 1 and 2 prints: the EIN when IsValidEIN accepts it, else the SSN.
    const bool ein = IsValidEIN(er(PR::EmpIDNum));
    // The flag alone gates the signature, title and date. A blank signer name still leaves no
    // text, because place() drops blank rows.
    const bool signer = payer.flag(PR::SignerPresent);
    const TypeCell &cell = cellOf(figures.formType);
    // The payer name is fitted in 3.9 inches: 40 characters give 10.26 per inch and 11.70 points.
    // The trade name and box 5 have no condition, though a blank trade name is dropped by place().
    // Box 4 prints only above 0. The form-type mark always prints, and the signature uses a
    // 22-point script face.
    return {
        {"filer's name", upper(er(PR::PayerName)), 0.8, 1.47, fit(er(PR::PayerName), 3.9)},
        {"filer's name, second line", upper(er(PR::TradeName)), 0.8, 1.63, fit(er(PR::TradeName), 3.9)},
        {"street address, first line", upper(er(PR::Address1)), 0.8, 1.97},
        {"street address, second line", upper(er(PR::Address2)), 0.8, 2.13},
        {"city, state and ZIP", upper(er(PR::CityStZip)), 0.8, 2.47},
        {"name of person to contact", upper(er(PR::Contact)), 0.6, 2.8, fit(er(PR::Contact), 2.47)},
        onlyIf(IsValidPhone(er(PR::PhoneNum)), {"telephone number", er(PR::PhoneNum), 3.4, 2.8}),
        {"email address", er(PR::Email), 0.6, 3.13, fit(er(PR::Email), 2.47)},
        onlyIf(IsValidPhone(er(PR::FaxNum)), {"fax number", er(PR::FaxNum), 3.4, 3.12}),
        onlyIf(ein, {"box 1 employer identification number", er(PR::EmpIDNum), 0.6, 3.47}),
        onlyIf(!ein, {"box 2 social security number", er(PR::SocSecNum), 2.1, 3.47}),
        {"box 3 total number of forms", QString::number(figures.formCount), 4.4, 3.47, 12.0, TextAlign::Right},
        money("box 4 federal income tax withheld", figures.totalWithheld, 4.7, 3.47),
        {"box 5 total amount reported", amount(figures.totalAmount), 6.1, 3.47},
        mark("form type", true, cell.x, cell.y),
        onlyIf(signer, {"signature", er(PR::SignerName), 1.1, 6.14, 22.0, TextAlign::Left, true, "Coronet"}),
        onlyIf(signer, {"title", er(PR::SignerTitle), 5.0, 6.14, fit(er(PR::SignerTitle), 1.3)}),
        onlyIf(signer, {"date", figures.today.toString(u"MM/dd/yyyy"_s), 6.7, 6.14}),
    };
}

// A payee form's stock: its slots on a sheet and its items.
struct FormStock
{
    FormType type;
    const char *name;
    // Their count is the number of forms on a sheet: three for the 1099-NEC and 1099-S, two for
    // the others.
    std::vector<double> slotTops; // inches from the sheet's top
    // The layout that gives this form's rows for one payer and payee.
    std::vector<Row> (*rows)(const Filled &);
    // keepOnlyBox keeps this box in the "only the box" case, so the payee still gets a form.
    PE formBox; // a box that alone gives the payee a form
};

const std::vector<FormStock> &stocks()
{
    // Built once, on the first call. This order is the order in which the every-item test walks
    // the forms.
    static const std::vector<FormStock> stocks{
        {FormType::Form1099NEC, "1099-NEC", {0.47, 4.2, 7.9}, rows1099Nec, PE::F1099NEC1},
        {FormType::Form1099MISC, "1099-MISC", {0.5, 6.05}, rows1099Misc, PE::F1099MISC1},
        {FormType::Form1099INT, "1099-INT", {0.5, 6.05}, rows1099Int, PE::F1099INT1},
        {FormType::Form1099DIV, "1099-DIV", {0.5, 6.05}, rows1099Div, PE::F1099DIV1a},
        {FormType::Form1098, "1098", {0.5, 6.03}, rows1098, PE::F1098_1},
        {FormType::Form1099R, "1099-R", {0.5, 6.03}, rows1099R, PE::F1099R1},
        {FormType::Form1099S, "1099-S", {0.5, 4.2, 7.9}, rows1099S, PE::F1099S2},
    };
    return stocks;
}

const FormStock &stockOf(FormType type)
{
    for (const FormStock &stock : stocks())
        if (stock.type == type)
            return stock;
    // An unknown type gets the first stock, the 1099-NEC.
    return stocks().front();
}

// ---------------------------------------------------------------------------------------------
// Printing into a recording and comparing the pages.

using Page = std::vector<RecordedItem>;

struct PrintedForms
{
    // What DrawPrePrintedForms returned, compared with the number of payees expected to print.
    int forms = 0;
    std::vector<Page> pages;
};

// Pages are numbered from 1. An empty recording gives an empty vector, which the no-form cases
// expect.
std::vector<Page> pagesOf(const ReportRecording &recording)
{
    std::vector<Page> pages;
    for (int page = 1; page <= recording.PageCount(); ++page)
        pages.push_back(recording.PageItems(page));
    return pages;
}

PrintedForms printForms(FormType type, const TPayerRecord &payer, const std::vector<TPayeeRecord> &payees,
                        PrintOffsets offsets = {})
{
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    std::size_t next = 0;
    // Hands out each payee once, in order, then nullptr. `next` is captured by reference, so the
    // lambda is usable only during this call.
    const NextPayee nextPayee = [&]() -> const TPayeeRecord * {
        return next < payees.size() ? &payees[next++] : nullptr;
    };
    PrintedForms run;
    run.forms = DrawPrePrintedForms(canvas, type, payer, nextPayee, offsets);
    // The canvas is finished before the recording, as in print1096, so every page is complete when
    // read.
    canvas.Finish();
    recording.Finish();
    run.pages = pagesOf(recording);
    return run;
}

std::vector<Page> print1096(const TPayerRecord &payer, const TransmittalFigures &figures, PrintOffsets offsets = {})
{
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    DrawPrePrinted1096(canvas, payer, figures, offsets);
    canvas.Finish();
    recording.Finish();
    return pagesOf(recording);
}

// A text expected on a page, at its place on the sheet.
struct Expected
{
    // The row's label with its slot prefix, shown in failure messages.
    std::string item;
    QString text;
    double x;
    double y;
    double size;
    TextAlign align;
    QString font;
};

// The printed rows of a form whose slot starts `top` inches below the sheet's top. Items whose
// text is blank show nothing and are not expected.
void place(std::vector<Expected> &expected, const std::string &slot, const std::vector<Row> &rows, double top,
           PrintOffsets offsets)
{
    for (const Row &row : rows) {
        // Unprinted rows and rows whose text IsBlank rejects are not expected, matching what
        // visibleTexts keeps on the page side.
        if (!row.printed || IsBlank(row.text))
            continue;
        // With offsets 0.1 right and 0.25 up, the 1099-NEC's CORRECTED mark in the second slot
        // (top 4.2, row at 3.16 and -0.02) is expected at x 3.26, y 4.2 - 0.25 - 0.02 = 3.93.
        expected.push_back(Expected{slot + row.item, row.text, row.x + offsets.horizontal,
                                    top + offsets.vertical + row.y, row.size, row.align, QString::fromUtf8(row.font)});
    }
}

const char *alignName(TextAlign align)
{
    // Names the alignment so EXPECT_STREQ prints it readably on failure; a value outside the three
    // gives "?".
    switch (align) {
    case TextAlign::Left:
        return "left";
    case TextAlign::Right:
        return "right";
    case TextAlign::Center:
        return "centre";
    }
    return "?";
}

bool at(const RecordedItem &item, double x, double y)
{
    // Compares only the recorded anchor point, within 1e-9 inch. For centred and right-aligned
    // rows, x1 is compared with the row's x as given.
    return std::abs(item.x1 - x) <= 1e-9 && std::abs(item.y1 - y) <= 1e-9;
}

// The texts a reader of the page sees: blank texts leave no ink.
std::vector<const RecordedItem *> visibleTexts(const Page &page)
{
    std::vector<const RecordedItem *> texts;
    // Keeps only text items with non-blank text, so an empty text is neither expected nor
    // reported.
    for (const RecordedItem &item : page)
        if (item.kind == RecordedItem::Kind::Text && !IsBlank(item.text))
            texts.push_back(&item);
    return texts;
}

// The page shows exactly the expected texts, each at its place, size, alignment and face, and no
// figure: the stock has its own.
void expectPage(const std::string &page, const Page &items, const std::vector<Expected> &expected)
{
    // The stock has its own lines and boxes, so any item that is not text fails.
    for (const RecordedItem &item : items)
        if (item.kind != RecordedItem::Kind::Text)
            ADD_FAILURE() << page << ": a line, box or bar on the pre-printed stock";
    const std::vector<const RecordedItem *> shown = visibleTexts(items);
    // The counts must agree even when every expected text is found, so a text printed twice shows.
    EXPECT_EQ(shown.size(), expected.size()) << page << ": the number of texts";
    // Each recorded text answers at most one expected item, so two equal items in one spot need
    // two recorded texts.
    std::vector<bool> matched(shown.size(), false);
    for (const Expected &e : expected) {
        std::size_t found = shown.size();
        // Takes the first unmatched text with the same string and place; the loop stops once
        // `found` is set.
        for (std::size_t i = 0; i < shown.size() && found == shown.size(); ++i)
            if (!matched[i] && shown[i]->text == e.text && at(*shown[i], e.x, e.y))
                found = i;
        if (found == shown.size()) {
            // Lists where else the same text stands, so a misplaced item reports its actual place
            // rather than only its absence.
            std::ostringstream elsewhere;
            for (const RecordedItem *item : shown)
                if (item->text == e.text)
                    elsewhere << " (" << item->x1 << ", " << item->y1 << ")";
            ADD_FAILURE() << page << ", " << e.item << ": \"" << e.text.toStdString() << "\" is not at x " << e.x
                          << ", y " << e.y
                          << (elsewhere.str().empty() ? std::string(" and nowhere else") : " but at" + elsewhere.str());
            continue;
        }
        matched[found] = true;
        const RecordedItem &item = *shown[found];
        EXPECT_NEAR(item.x1, e.x, 1e-9) << page << ", " << e.item;
        EXPECT_NEAR(item.y1, e.y, 1e-9) << page << ", " << e.item;
        // The size tolerance of 0.01 point covers the two-decimal sizes written in the tables,
        // such as 10.97 for a size of 10.969.
        EXPECT_NEAR(item.font.size, e.size, 0.01) << page << ", " << e.item << ": font size";
        EXPECT_STREQ(alignName(item.align), alignName(e.align)) << page << ", " << e.item << ": alignment";
        EXPECT_EQ(item.font.name, e.font) << page << ", " << e.item << ": font";
    }
    // Any recorded text left unmatched is an item the form's table does not know.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!matched[i])
            ADD_FAILURE() << page << ": \"" << shown[i]->text.toStdString() << "\" at x " << shown[i]->x1 << ", y "
                          << shown[i]->y1 << " is no item of the form";
}

// The run printed `printed` in this order, filling the slots whose tops each sheet lists.
void expectSheets(const std::string &label, const FormStock &stock, const TPayerRecord &payer,
                  const std::vector<const TPayeeRecord *> &printed, const std::vector<std::vector<double>> &sheets,
                  const PrintedForms &run, PrintOffsets offsets = {})
{
    EXPECT_EQ(run.forms, static_cast<int>(printed.size())) << label << ": forms drawn";
    // ASSERT stops here, so the loop below never reads past the recorded pages.
    ASSERT_EQ(run.pages.size(), sheets.size()) << label << ": sheets";
    // Walks `printed` across sheets, so the first slot of sheet 2 takes the payee after sheet 1's
    // last.
    std::size_t next = 0;
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        std::vector<Expected> expected;
        for (std::size_t slot = 0; slot < sheets[sheet].size(); ++slot) {
            // Stops a case that lists more slots than payees before it dereferences past the end.
            ASSERT_LT(next, printed.size()) << label;
            const std::string where = "slot " + std::to_string(slot + 1) + ": ";
            // The rows come from the very payee printed in that slot, so each slot expects its own
            // name. The Filled temporary lives through the call.
            place(expected, where, stock.rows(Filled{payer, *printed[next++]}), sheets[sheet][slot], offsets);
        }
        expectPage(label + ", sheet " + std::to_string(sheet + 1), run.pages[sheet], expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Every item of every form

struct FormCase
{
    const char *name;
    // Edits the filled payer and payee before printing. It gets the stock so keepOnlyBox can keep
    // that form's own box.
    std::function<void(TPayerRecord &, TPayeeRecord &, const FormStock &)> change;
    PrintOffsets offsets;
};

std::vector<FormCase> formCases()
{
    // Each case runs against every stock. The expected page is rebuilt from the changed records
    // with the same IsBlank, IsValidEIN and IsValidDate rules, so each case checks that the
    // printer follows the rules the rows apply.
    return {
        {"every field filled", [](TPayerRecord &, TPayeeRecord &, const FormStock &) {}, {}},
        {"payer without a trade name",
         [](TPayerRecord &payer, TPayeeRecord &, const FormStock &) { payer.setText(PR::TradeName, QString()); },
         {}},
        {"payee without a second name line",
         [](TPayerRecord &, TPayeeRecord &payee, const FormStock &) { payee.setText(PE::CompName, u"   "_s); },
         {}},
        {"only the box that gives the form, no marks, whole numbers 0",
         [](TPayerRecord &, TPayeeRecord &payee, const FormStock &stock) { keepOnlyBox(payee, stock.formBox); },
         {}},
        {"payer whose EIN is not valid prints its SSN",
         [](TPayerRecord &payer, TPayeeRecord &, const FormStock &) { payer.setText(PR::EmpIDNum, u"07-1234567"_s); },
         {}},
        {"offsets 0.1 inch right and 0.25 inch up", [](TPayerRecord &, TPayeeRecord &, const FormStock &) {},
         PrintOffsets{0.1, -0.25}},
    };
}

TEST(PrePrintedFormsTest, EachFormPrintsEveryFilledItemInEverySlotOfTheSheet)
{
    for (const FormStock &stock : stocks()) {
        for (const FormCase &c : formCases()) {
            const std::string label = std::string(stock.name) + ", " + c.name;
            SCOPED_TRACE(label);
            TPayerRecord payer = filledPayer();
            TPayeeRecord payee = filledPayee();
            c.change(payer, payee, stock);
            // A full sheet and one form on the next.
            const std::vector<TPayeeRecord> payees(stock.slotTops.size() + 1, payee);
            const PrintedForms run = printForms(stock.type, payer, payees, c.offsets);
            std::vector<const TPayeeRecord *> printed;
            for (const TPayeeRecord &p : payees)
                printed.push_back(&p);
            // The first sheet fills every slot top; the second uses only the first.
            expectSheets(label, stock, payer, printed, {stock.slotTops, {stock.slotTops.front()}}, run, c.offsets);
        }
    }
}

// The counts of the filled forms, so that a reader sees how much the table above checks.
TEST(PrePrintedFormsTest, TheFilledPayeePrintsEveryItemOfEachForm)
{
    const TPayerRecord payer = filledPayer();
    const TPayeeRecord payee = filledPayee();
    // Fixed numbers, apart from the row tables, so a row lost from both a table and the printer
    // still shows here.
    const std::pair<FormType, int> counts[] = {
        {FormType::Form1099NEC, 23}, {FormType::Form1099MISC, 36}, {FormType::Form1099INT, 37},
        {FormType::Form1099DIV, 40}, {FormType::Form1098, 31},     {FormType::Form1099R, 43},
        {FormType::Form1099S, 21}, // the transferor's name alone is for a payee without a second line
    };
    for (const auto &[type, count] : counts) {
        // One payee with every box filled gives one form on one sheet.
        const PrintedForms run = printForms(type, payer, {payee});
        ASSERT_EQ(run.pages.size(), 1u) << stockOf(type).name;
        EXPECT_EQ(visibleTexts(run.pages.front()).size(), static_cast<std::size_t>(count)) << stockOf(type).name;
    }
}

// ---------------------------------------------------------------------------------------------
// Sheets and slots

struct SheetCase
{
    const char *name;
    FormType type;
    std::vector<TPayeeRecord> payees;
    std::vector<int> printed;                // the payees that get a form, in print order
    std::vector<std::vector<double>> sheets; // the slot tops filled on each sheet
};

std::vector<SheetCase> sheetCases()
{
    // Distinct names tell the forms apart, because expectPage matches texts by string and place.
    const TPayeeRecord a = filledPayee(u"Ada Abernathy"_s);
    const TPayeeRecord b = filledPayee(u"Bo Brandt"_s);
    const TPayeeRecord c = filledPayee(u"Cyd Carvalho"_s);
    const TPayeeRecord d = filledPayee(u"Dee Dunmore"_s);
    const TPayeeRecord e = filledPayee(u"Eli Esposito"_s);
    // Payees without a form leave no empty slot. A box-1 amount of 0.004 rounds to 0.00 cents, and
    // box 4 or box 5 alone gives no form, so a, b and c fill the three slots of one sheet. With no
    // form at all, nothing prints.
    return {
        {"five 1099-NEC payees: three on the first sheet, two on the second and no third",
         FormType::Form1099NEC,
         {a, b, c, d, e},
         {0, 1, 2, 3, 4},
         {{0.47, 4.2, 7.9}, {0.47, 4.2}}},
        {"three 1099-NEC payees fill one sheet and no blank sheet follows",
         FormType::Form1099NEC,
         {a, b, c},
         {0, 1, 2},
         {{0.47, 4.2, 7.9}}},
        {"two 1099-MISC payees fill one sheet", FormType::Form1099MISC, {a, b}, {0, 1}, {{0.5, 6.05}}},
        {"a 1099-MISC payee with only box 11 after a full sheet gets no form and no sheet",
         FormType::Form1099MISC,
         {a, b, payeeWith({{PE::F1099MISC11, 500.00}})},
         {0, 1},
         {{0.5, 6.05}}},
        {"a 1099-INT payee with only box 10 after a full sheet gets no form and no sheet",
         FormType::Form1099INT,
         {a, b, payeeWith({{PE::F1099INT10, 500.00}})},
         {0, 1},
         {{0.5, 6.05}}},
        {"1099-NEC payees without a form take no slot",
         FormType::Form1099NEC,
         {payeeWith({{PE::F1099NEC1, 0.004}}), a, payeeWith({{PE::F1099NEC4, 80.00}}), b, c,
          payeeWith({{PE::F1099NEC5_1, 12.00}})},
         {1, 3, 4},
         {{0.47, 4.2, 7.9}}},
        {"no payee with a 1099-R: nothing is printed",
         FormType::Form1099R,
         {payeeWith({{PE::F1099R2, 100.00}}), payeeWith({{PE::F1099R4, 15.00}})},
         {},
         {}},
    };
}

TEST(PrePrintedFormsTest, FormsFillTheSlotsOfASheetInOrderAndASheetStartsOnlyForAForm)
{
    const TPayerRecord payer = filledPayer();
    for (const SheetCase &c : sheetCases()) {
        SCOPED_TRACE(c.name);
        const PrintedForms run = printForms(c.type, payer, c.payees);
        std::vector<const TPayeeRecord *> printed;
        // Indices into c.payees, naming the payees that must print, in print order.
        for (int index : c.printed)
            printed.push_back(&c.payees[static_cast<std::size_t>(index)]);
        expectSheets(c.name, stockOf(c.type), payer, printed, c.sheets, run);
    }
}

// Which payees get a form: the form's reported boxes; the 1099-NEC and 1099-MISC count their sum
// rounded to cents, the others as it is.
struct DataCase
{
    FormType type;
    std::vector<std::pair<PE, double>> amounts;
    bool form;
};

std::string describe(const DataCase &c)
{
    std::ostringstream text;
    text << stockOf(c.type).name << " with";
    for (const auto &[field, value] : c.amounts)
        text << ' ' << fieldDef(field).name << '=' << value;
    return text.str();
}

TEST(PrePrintedFormsTest, APayeeGetsAFormOnlyWhenAReportedBoxHoldsAnAmount)
{
    // Two MISC boxes of 0.003 sum to 0.006, which rounds to 0.01 cents, so the payee gets a form,
    // though 0.004 alone rounds to 0. For the 1098, 500 in box 1 and -500 in box 6 sum to 0, so no
    // form.
    const DataCase cases[] = {
        {FormType::Form1099NEC, {{PE::F1099NEC1, 0.01}}, true},
        {FormType::Form1099NEC, {{PE::F1099NEC1, 0.004}}, false},
        {FormType::Form1099NEC, {{PE::F1099NEC4, 50.00}}, false},
        {FormType::Form1099MISC, {{PE::F1099MISC14, 10.00}}, true},
        {FormType::Form1099MISC, {{PE::F1099MISC2, 0.003}, {PE::F1099MISC3, 0.003}}, true},
        {FormType::Form1099MISC, {{PE::F1099MISC1, 0.004}}, false},
        {FormType::Form1099MISC, {{PE::F1099MISC11, 500.00}}, false},
        {FormType::Form1099MISC, {{PE::F1099MISC4, 50.00}}, false},
        {FormType::Form1099INT, {{PE::F1099INT3, 10.00}}, true},
        {FormType::Form1099INT, {{PE::F1099INT8, 10.00}}, true},
        {FormType::Form1099INT, {{PE::F1099INT10, 500.00}}, false},
        {FormType::Form1099INT, {{PE::F1099INT11, 500.00}}, false},
        {FormType::Form1099INT, {{PE::F1099INT13, 500.00}}, false},
        {FormType::Form1099DIV, {{PE::F1099DIV12, 10.00}}, true},
        {FormType::Form1099DIV, {{PE::F1099DIV9, 10.00}}, true},
        {FormType::Form1099DIV, {{PE::F1099DIV1b, 10.00}}, false},
        {FormType::Form1098, {{PE::F1098_6, 10.00}}, true},
        {FormType::Form1098, {{PE::F1098_1, 500.00}, {PE::F1098_6, -500.00}}, false},
        {FormType::Form1098, {{PE::F1098_2, 90000.00}}, false},
        {FormType::Form1099R, {{PE::F1099R1, 10.00}}, true},
        {FormType::Form1099R, {{PE::F1099R2, 10.00}}, false},
        {FormType::Form1099S, {{PE::F1099S2, 10.00}}, true},
        {FormType::Form1099S, {{PE::F1099S6, 10.00}}, false},
    };
    const TPayerRecord payer = filledPayer();
    for (const DataCase &c : cases) {
        SCOPED_TRACE(describe(c));
        const TPayeeRecord payee = payeeWith(c.amounts);
        // HasPrePrintedForm's answer must decide both the number of forms drawn and whether a page
        // exists.
        EXPECT_EQ(HasPrePrintedForm(payee, c.type), c.form);
        const PrintedForms run = printForms(c.type, payer, {payee});
        EXPECT_EQ(run.forms, c.form ? 1 : 0);
        // No form means no sheet at all, not a blank one.
        EXPECT_EQ(run.pages.size(), c.form ? 1u : 0u);
    }
}

// ---------------------------------------------------------------------------------------------
// The Form 1096

struct TransmittalCase
{
    const char *name;
    std::function<void(TPayerRecord &, TransmittalFigures &)> change;
    PrintOffsets offsets;
};

TEST(PrePrintedFormsTest, Form1096PrintsThePayerTheFiguresAndTheSignatureLine)
{
    // The offsets case also switches to the 1099-R, so the type mark moves to that cell while
    // every item shifts 0.1 left and 0.1 down.
    const TransmittalCase cases[] = {
        {"every field filled", [](TPayerRecord &, TransmittalFigures &) {}, {}},
        {"payer without a trade name",
         [](TPayerRecord &payer, TransmittalFigures &) { payer.setText(PR::TradeName, QString()); },
         {}},
        {"payer whose EIN is not valid",
         [](TPayerRecord &payer, TransmittalFigures &) { payer.setText(PR::EmpIDNum, u"12-345678"_s); },
         {}},
        {"telephone and fax numbers not valid",
         [](TPayerRecord &payer, TransmittalFigures &) {
             payer.setText(PR::PhoneNum, u"503-5550142"_s);
             payer.setText(PR::FaxNum, u"(503) 555-0199"_s);
         },
         {}},
        {"no tax withheld and no amount",
         [](TPayerRecord &, TransmittalFigures &figures) {
             figures.totalWithheld = 0.0;
             figures.totalAmount = 0.0;
         },
         {}},
        {"no signer",
         [](TPayerRecord &payer, TransmittalFigures &) {
             payer.setText(PR::SignerName, QString());
             payer.setFlag(PR::SignerPresent, false);
         },
         {}},
        {"a signer without a title",
         [](TPayerRecord &payer, TransmittalFigures &) { payer.setText(PR::SignerTitle, QString()); },
         {}},
        {"1099-R forms, offsets 0.1 inch left and 0.1 inch down",
         [](TPayerRecord &, TransmittalFigures &figures) { figures.formType = FormType::Form1099R; },
         PrintOffsets{-0.1, 0.1}},
    };
    for (const TransmittalCase &c : cases) {
        SCOPED_TRACE(c.name);
        TPayerRecord payer = filledPayer();
        TransmittalFigures figures = filledFigures();
        c.change(payer, figures);
        const std::vector<Page> pages = print1096(payer, figures, c.offsets);
        ASSERT_EQ(pages.size(), 1u);
        std::vector<Expected> expected;
        // Top 0.0: the 1096's positions are measured from the sheet's top, so only the offsets
        // shift them.
        place(expected, std::string(), rows1096(payer, figures), 0.0, c.offsets);
        expectPage(std::string("1096, ") + c.name, pages.front(), expected);
    }
}

TEST(PrePrintedFormsTest, Form1096MarksTheCellOfTheFormTypeAndNoOther)
{
    struct CellCase
    {
        FormType type;
        PrintOffsets offsets;
        double x;
        double y;
    };
    // The offsets case shifts the 1099-MISC cell: 1.03 - 0.1 = 0.93 and 4.9 + 0.1 = 5.0.
    const CellCase cases[] = {
        {FormType::Form1098, {}, 1.45, 4.25},    {FormType::Form1099DIV, {}, 5.75, 4.25},
        {FormType::Form1099INT, {}, 6.58, 4.25}, {FormType::Form1099MISC, {}, 1.03, 4.9},
        {FormType::Form1099NEC, {}, 1.45, 4.9},  {FormType::Form1099R, {}, 3.59, 4.9},
        {FormType::Form1099S, {}, 4.02, 4.9},    {FormType::Form1099MISC, {-0.1, 0.1}, 0.93, 5.0},
    };
    const TPayerRecord payer = filledPayer();
    for (const CellCase &c : cases) {
        SCOPED_TRACE(stockOf(c.type).name);
        TransmittalFigures figures = filledFigures();
        figures.formType = c.type;
        const std::vector<Page> pages = print1096(payer, figures, c.offsets);
        ASSERT_EQ(pages.size(), 1u);
        std::vector<const RecordedItem *> marks;
        // rows1096 prints X only as the form-type mark, so exactly one must be found.
        for (const RecordedItem *item : visibleTexts(pages.front()))
            if (item->text == u"X"_s)
                marks.push_back(item);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(marks.front()->x1, c.x, 1e-9);
        EXPECT_NEAR(marks.front()->y1, c.y, 1e-9);
    }
}

// ---------------------------------------------------------------------------------------------
// Single places a user checks on the printed stock, written out by hand.

struct Shown
{
    // Counted from 1.
    int sheet;
    const char *text;
    double x;
    double y;
    double size;
};

struct Nothing
{
    // Counted from 1, marking a spot on that sheet where no visible text may stand.
    int sheet;
    double x;
    double y;
};

struct SpotCase
{
    const char *name;
    // Builds the pages the case inspects.
    std::function<std::vector<Page>()> print;
    std::vector<Shown> shown;
    std::vector<Nothing> nothing;
};

// Starts each payee from filledPayee and applies one change to each, so the number of changes sets
// the number of payees and forms.
std::vector<Page> pagesOfForms(FormType type, const std::function<void(TPayerRecord &)> &changePayer,
                               const std::vector<std::function<void(TPayeeRecord &)>> &changePayees,
                               PrintOffsets offsets = {})
{
    TPayerRecord payer = filledPayer();
    changePayer(payer);
    std::vector<TPayeeRecord> payees;
    for (const auto &change : changePayees) {
        payees.push_back(filledPayee());
        change(payees.back());
    }
    return printForms(type, payer, payees, offsets).pages;
}

// Changes that leave the record as filled; kSamePayee stands for a payee printed unchanged.
const auto kSamePayer = [](TPayerRecord &) {};
const auto kSamePayee = [](TPayeeRecord &) {};

std::vector<SpotCase> spotCases()
{
    // Each spot is the slot top plus the row's baseline. With a trade name on the 1099-NEC, d =
    // 0.17 puts the trade name on 0.47 + 0.67 = 1.14, the street on 1.31 and the city on 1.48. Box
    // 1 falls on 0.47 + 1.33 = 1.80 and box 6 on 0.47 + 2.67 = 3.14.
    return {
        {"1099-NEC without a trade name: name, street and city 0.2 and 0.17 inch apart",
         [] {
             // Without a trade name d is 0: the name stands on 0.47 + 0.47 = 0.94, the street on
             // 0.47 + 0.67 = 1.14 and the city on 0.47 + 0.84 = 1.31. The street is not fitted on
             // this form, so its 41 characters print at 12 points. Spot 1.48 must stay empty.
             return pagesOfForms(FormType::Form1099NEC, [](TPayerRecord &p) { p.setText(PR::TradeName, QString()); },
                                 {kSamePayee});
         },
         {{1, "NORTHWIND TIMBER AND MILLWORK SUPPLY CO.", 0.6, 0.94, 9.6},
          {1, "4150 RIVERSIDE INDUSTRIAL PKWY SUITE 210B", 0.6, 1.14, 12.0},
          {1, "PORTLAND, OR 97201-3344", 0.6, 1.31, 12.0}},
         {{1, 0.6, 1.48}}},
        {"1099-NEC with a trade name: the trade name at the name's size, street and city lower",
         [] { return pagesOfForms(FormType::Form1099NEC, kSamePayer, {kSamePayee}); },
         {{1, "NORTHWIND MILLS", 0.6, 1.14, 9.6},
          {1, "4150 RIVERSIDE INDUSTRIAL PKWY SUITE 210B", 0.6, 1.31, 12.0},
          {1, "PORTLAND, OR 97201-3344", 0.6, 1.48, 12.0},
          {1, "OR 0123456789", 5.05, 3.14, 12.0},
          {1, "1501.01", 4.0, 1.8, 12.0}},
         {}},
        {"1099-MISC payee without a second name line: the name on the lower line only",
         [] {
             // Slot top 0.5. The name stands alone on the second line, 0.5 + 2.5 = 3.0, and
             // nothing on the first, 0.5 + 2.33 = 2.83. The telephone falls on 0.5 + 1.01 + 0.17 =
             // 1.68 because the trade name is kept.
             return pagesOfForms(FormType::Form1099MISC, kSamePayer,
                                 {[](TPayeeRecord &p) { p.setText(PE::CompName, QString()); }});
         },
         {{1, "MARGUERITE OYELARAN-CASTELLANOS JR.", 0.6, 3.0, 10.97}, {1, "503-555-0142", 0.6, 1.68, 12.0}},
         {{1, 0.6, 2.83}}},
        {"1099-R box 8 of 12345.67 at 9 points, 95.00 at 12; the name alone at x 0.65",
         [] {
             // Two payees, in slots 0.5 and 6.03. The first's box 8 falls on 0.5 + 3.17 = 3.67 at
             // 9.00 points. The second's 95.00 is 5 characters, 8.33 per inch, so 12 points on
             // 6.03 + 3.17 = 9.2. Without a company name its payee name stands at x 0.65 on 6.03 +
             // 2.69 = 8.72, leaving 8.55 empty.
             return pagesOfForms(FormType::Form1099R, kSamePayer,
                                 {[](TPayeeRecord &p) { p.setAmount(PE::F1099R8, 12345.67); },
                                  [](TPayeeRecord &p) {
                                      p.setAmount(PE::F1099R8, 95.0);
                                      p.setText(PE::CompName, QString());
                                  }});
         },
         {{1, "12345.67", 5.4, 3.67, 9.0},
          {1, "95.00", 5.4, 9.2, 12.0},
          {1, "MARGUERITE OYELARAN-CASTELLANOS JR.", 0.65, 8.72, 10.97}},
         {{1, 0.6, 8.55}}},
        {"offsets move the marks: the second 1099-NEC form 0.1 inch right and 0.25 inch up",
         [] {
             // Second-slot marks: CORRECTED at 3.16 + 0.1 and 4.2 - 0.25 - 0.02 = 3.93, box 2 at
             // 6.42 + 0.1 and 4.2 - 0.25 + 1.62 = 5.57, and the TIN mark at 3.45 + 0.1 and 4.2 -
             // 0.25 + 2.85 = 6.8. The empty spots are where the first two would stand unshifted.
             return pagesOfForms(FormType::Form1099NEC, kSamePayer, {kSamePayee, kSamePayee}, PrintOffsets{0.1, -0.25});
         },
         {{1, "X", 3.26, 3.93, 12.0}, {1, "X", 6.52, 5.57, 12.0}, {1, "X", 3.55, 6.8, 12.0}},
         {{1, 3.16, 4.18}, {1, 6.42, 5.82}}},
        {"1099-INT: the routing number on the payer name's line, the year at x 6.0",
         [] { return pagesOfForms(FormType::Form1099INT, kSamePayer, {kSamePayee}); },
         {{1, "021000021", 4.1, 1.0, 12.0}, {1, "22", 6.0, 1.47, 12.0}},
         {{1, 5.75, 1.47}}},
        {"1098 with box 4 at 0 and box 5 at 850, box 9 at 0 and an acquisition date in month 13",
         [] {
             // Box 5 falls at 5.4 on 0.5 + 2.17 = 2.67, while box 4 at 0 is off through money(),
             // leaving 4.1 empty. Box 9 prints "0" on 0.5 + 4.0 = 4.5. The date IsValidDate
             // rejects leaves 6.7, 0.5 + 4.5 = 5.0 empty. The borrower street prints as typed on
             // 3.5.
             return pagesOfForms(FormType::Form1098, kSamePayer, {[](TPayeeRecord &p) {
                                     p.setAmount(PE::F1098_4, 0.0);
                                     p.setAmount(PE::F1098_5, 850.0);
                                     p.setInteger(PE::F1098_9, 0);
                                     p.setText(PE::F1098_11, u"13/01/2019"_s);
                                 }});
         },
         {{1, "850.00", 5.4, 2.67, 12.0}, {1, "0", 0.6, 4.5, 12.0}, {1, "77 Lantern Way, Apt 5b", 0.6, 3.5, 12.0}},
         {{1, 4.1, 2.67}, {1, 6.7, 5.0}}},
        {"1099-R date of payment that is no date: nothing, and box 17 after it at 12 points",
         [] {
             // IsValidDate rejects this date, so 3.05 on 0.5 + 4.53 = 5.03 stays empty. The second
             // local tax on the same baseline still prints at 4.0 and 12 points.
             return pagesOfForms(FormType::Form1099R, kSamePayer,
                                 {[](TPayeeRecord &p) { p.setText(PE::F1099RDOP, u"06/31/2022"_s); }});
         },
         {{1, "1617.20", 4.0, 5.03, 12.0}},
         {{1, 3.05, 5.03}}},
        {"1096 of a payer without a valid EIN: the SSN at x 2.1, nothing at x 0.6",
         [] {
             TPayerRecord payer = filledPayer();
             // A hyphen among blanks fails IsValidEIN, so box 1 is off and box 2 prints the SSN at
             // 2.1 on 3.47.
             payer.setText(PR::EmpIDNum, u"  -       "_s);
             return print1096(payer, filledFigures());
         },
         {{1, "234-56-7890", 2.1, 3.47, 12.0}},
         {{1, 0.6, 3.47}}},
        {"1096 with totals of 0: 0.00 in box 5, box 4 empty",
         [] {
             // Box 5 goes through amount() with no condition and prints 0.00, while box 4 goes
             // through money() and leaves 4.7 empty. The count "7" is anchored at 4.4,
             // right-aligned.
             TransmittalFigures figures = filledFigures();
             figures.totalWithheld = 0.0;
             figures.totalAmount = 0.0;
             return print1096(filledPayer(), figures);
         },
         {{1, "0.00", 6.1, 3.47, 12.0}, {1, "7", 4.4, 3.47, 12.0}},
         {{1, 4.7, 3.47}}},
        {"1096 signature line: the name in the script face, the title fitted, the date",
         [] { return print1096(filledPayer(), filledFigures()); },
         {{1, "Dana Whitfield", 1.1, 6.14, 22.0},
          {1, "Payroll Controller", 5.0, 6.14, 8.67},
          {1, "01/31/2023", 6.7, 6.14, 12.0},
          {1, "NORTHWIND TIMBER AND MILLWORK SUPPLY CO.", 0.8, 1.47, 11.7}},
         {}},
    };
}

TEST(PrePrintedFormsTest, SinglePlacesOnTheStock)
{
    for (const SpotCase &c : spotCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<Page> pages = c.print();
        for (const Shown &s : c.shown) {
            // Sheets are counted from 1, so a sheet number up to the page count can be read.
            ASSERT_LE(static_cast<std::size_t>(s.sheet), pages.size());
            const RecordedItem *found = nullptr;
            // Takes the first visible text with the same string at the spot. Its size is then
            // checked within 0.01 point, the rounding the written sizes carry.
            for (const RecordedItem *item : visibleTexts(pages[static_cast<std::size_t>(s.sheet - 1)]))
                if (!found && item->text == QString::fromUtf8(s.text) && at(*item, s.x, s.y))
                    found = item;
            if (!found) {
                ADD_FAILURE() << "\"" << s.text << "\" is not at x " << s.x << ", y " << s.y;
                continue;
            }
            EXPECT_NEAR(found->font.size, s.size, 0.01) << s.text;
        }
        for (const Nothing &n : c.nothing) {
            ASSERT_LE(static_cast<std::size_t>(n.sheet), pages.size());
            // Every visible text on that sheet must stand elsewhere; blank texts are not counted.
            for (const RecordedItem *item : visibleTexts(pages[static_cast<std::size_t>(n.sheet - 1)]))
                EXPECT_FALSE(at(*item, n.x, n.y))
                    << "\"" << item->text.toStdString() << "\" at x " << n.x << ", y " << n.y;
        }
    }
}

} // namespace
} // namespace kovrin
