/*
 * Places payer and payee data on the IRS red-copy stock, for real runs, for the Form 1096 and for
 * a calibration page. Each entry point picks a PrePrintedLayout and passes its items, one slot top
 * at a time, to drawItems. For each item, drawItems builds the text with PrePrintedItemText, tests
 * the item's condition with isPrinted, sizes the font with fontSizeOf and prints the text at the
 * item's position plus the offsets. DrawPrePrintedForms takes payees from a NextPayee source and
 * fills the slots in order. DrawCalibrationPage fills every slot with sample records and marks
 * each anchor with a crosshair.
 */
#include "printing/PrePrintedRun.h"

#include "forms/FormLabels.h"
#include "helpers/DateHelpers.h"
#include "helpers/IdentifierChecks.h"
#include "helpers/NumberHelpers.h"
#include "helpers/TextHelpers.h"
#include "printing/ReportCanvas.h"

namespace kovrin {

namespace {

// Every item except the signature uses this face; only ItemSize::Script switches to kScript.
const QString kCourier = QStringLiteral("Courier New");
const QString kScript = QStringLiteral("Coronet");
constexpr double kCourierSize = 12.0;
constexpr double kScriptSize = 22.0;
// The calibration page's crosshairs: arms this long each way, lines this wide (inches).
constexpr double kCrosshairArm = 0.08;
constexpr double kCrosshairWidth = 0.005;

// Adds the raw amounts of the listed boxes without rounding; HasPrePrintedForm rounds the result
// only for some form types.
double sumOf(const TPayeeRecord &payee, std::initializer_list<PayeeField> boxes)
{
    double sum = 0.0;
    for (const PayeeField box : boxes)
        sum += payee.amount(box);
    return sum;
}

// An amount as the red copies take it: two decimals, no thousands separator.
QString plainAmount(double value)
{
    // Rounds first, then formats with 'f' and two decimals, which adds no group separators: 1234.5
    // gives "1234.50".
    return QString::number(RoundAmount(value), 'f', 2);
}

// The number an item's "above 0" condition looks at.
double valueOf(const PrePrintedItem &item, const TPayeeRecord &payee, const TransmittalFigures &figures)
{
    switch (item.text) {
    case ItemText::Amount:
        return payee.amount(item.payeeField);
    case ItemText::PayeeNumber:
        return payee.integer(item.payeeField);
    case ItemText::TotalWithheld:
        return figures.totalWithheld;
    case ItemText::TotalAmount:
        return figures.totalAmount;
    case ItemText::FormCount:
        return figures.formCount;
    // Only the numeric item kinds have a value here; every other kind gives 0, so a Positive
    // condition on a text item never prints it.
    default:
        return 0.0;
    }
}

bool isPrinted(const PrePrintedItem &item, const QString &text, const TPayerRecord &payer, const TPayeeRecord &payee,
               const TransmittalFigures &figures)
{
    // Conditions that read `text` see it before upper-casing, because drawItems calls this before
    // toUpper.
    switch (item.when) {
    case ItemWhen::Always:
        return true;
    case ItemWhen::Positive:
        return valueOf(item, payee, figures) > 0.0;
    case ItemWhen::FlagSet:
        return payee.flag(item.payeeField);
    case ItemWhen::NotBlank:
        return !IsBlank(text);
    case ItemWhen::ValidDate:
        return IsValidDate(text);
    case ItemWhen::CompNameBlank:
        return IsBlank(payee.text(PayeeField::CompName));
    case ItemWhen::CompNameNotBlank:
        return !IsBlank(payee.text(PayeeField::CompName));
    case ItemWhen::TradeNameNotBlank:
        return !IsBlank(payer.text(PayerField::TradeName));
    case ItemWhen::ValidPhone:
        return IsValidPhone(text);
    case ItemWhen::ValidEin:
        return IsValidEIN(text);
    case ItemWhen::NoValidEin:
        return !IsValidEIN(payer.text(PayerField::EmpIDNum));
    case ItemWhen::SignerPresent:
        return payer.flag(PayerField::SignerPresent);
    case ItemWhen::FormType:
        return figures.formType == item.formType;
    }
    return false;
}

double fontSizeOf(const PrePrintedItem &item, const QString &text, const TPayerRecord &payer, const TPayeeRecord &payee)
{
    switch (item.size) {
    case ItemSize::Twelve:
        return kCourierSize;
    case ItemSize::Fit:
        // The text passed in is already upper-cased when item.upper is set, so Fit sizes the text
        // exactly as it will print.
        return FitFontSize(text, item.fitWidth);
    case ItemSize::FitPayeeName:
        // These sizes fit a record field rather than the printed text, so every item sized from
        // the same field gets the same size, whatever each one prints.
        return FitFontSize(payee.text(PayeeField::PayeeName), item.fitWidth);
    case ItemSize::FitCompName:
        return FitFontSize(payee.text(PayeeField::CompName), item.fitWidth);
    case ItemSize::FitTradeName:
        return FitFontSize(payer.text(PayerField::TradeName), item.fitWidth);
    case ItemSize::FitPayerName:
        return FitFontSize(payer.text(PayerField::PayerName), item.fitWidth);
    case ItemSize::Script:
        return kScriptSize;
    }
    return kCourierSize;
}

// Draws the layout's items for one payee (or for the 1096) with the slot's top at `top`; with
// `crosshairs` a cross marks each printed item's anchor.
void drawItems(ReportCanvas &canvas, std::span<const PrePrintedItem> items, double top, PrintOffsets offsets,
               const TPayerRecord &payer, const TPayeeRecord &payee, const TransmittalFigures &figures,
               bool crosshairs = false)
{
    // Computed once per call, so every belowTradeName item moves down 0.17 inch whenever the payer
    // has a trade name, even if the trade-name item itself is not printed.
    const double tradeShift = IsBlank(payer.text(PayerField::TradeName)) ? 0.0 : kTradeNameShift;
    for (const PrePrintedItem &item : items) {
        // The text is built before the condition is checked because NotBlank, ValidDate,
        // ValidPhone and ValidEin test that text.
        QString text = PrePrintedItemText(item, payer, payee, figures);
        if (!isPrinted(item, text, payer, payee, figures))
            continue;
        if (item.upper)
            text = text.toUpper();
        canvas.SetFont(item.size == ItemSize::Script ? kScript : kCourier, fontSizeOf(item, text, payer, payee));
        const double x = item.x + offsets.horizontal;
        // Only the horizontal offset is added on this axis; the vertical offset is already in
        // `top`. For example, a slot top of 5.5, a vertical offset of 0.1, an item y of 0.75 and a
        // trade name give a baseline of 5.5 + 0.1 + 0.75 + 0.17 = 6.52 inches.
        const double y = top + item.y + (item.belowTradeName ? tradeShift : 0.0);
        if (crosshairs) {
            // The cross is centred on the anchor, and each arm reaches 0.08 inch each way, so each
            // line is 0.16 inch long; it is drawn before the text.
            canvas.Line(x - kCrosshairArm, y, x + kCrosshairArm, y, kCrosshairWidth);
            canvas.Line(x, y - kCrosshairArm, x, y + kCrosshairArm, kCrosshairWidth);
        }
        canvas.GotoXY(x, y);
        switch (item.align) {
        case TextAlign::Left:
            canvas.PrintLeft(text, x);
            break;
        case TextAlign::Right:
            canvas.PrintRight(text, x);
            break;
        case TextAlign::Center:
            canvas.PrintCenter(text, x);
            break;
        }
    }
}

// A record with every field filled for the calibration page: texts with their field's name (in
// upper case, so the page shows which field lands where), except those whose form is checked
// before they print; flags set; amounts and numbers a sample figure.
template <typename Record>
Record sampleRecord(std::span<const FieldDef> fields)
{
    Record record;
    for (const FieldDef &field : fields) {
        switch (field.type) {
        case FieldType::Text:
            // Each text field holds its own upper-cased name, so the page shows which field prints
            // at which anchor.
            RecordImage::setText(record.bytes(), field, QString::fromLatin1(field.name).toUpper());
            break;
        case FieldType::Flag:
            // Every flag is set, so every FlagSet mark prints.
            RecordImage::setFlag(record.bytes(), field, true);
            break;
        case FieldType::Amount:
            // Every amount is 1234.56 and every number is 12; both are above 0, so every Positive
            // item prints.
            RecordImage::setAmount(record.bytes(), field, 1234.56);
            break;
        case FieldType::Int32:
            RecordImage::setInteger(record.bytes(), field, 12);
            break;
        // Reserved fields keep whatever a default-constructed record holds.
        case FieldType::Reserved:
            break;
        }
    }
    return record;
}

TPayerRecord samplePayer()
{
    auto payer = sampleRecord<TPayerRecord>(PayerFields());
    // The payer's EIN and phone numbers get well-formed values, since their upper-cased field
    // names would fail the EIN and telephone checks of isPrinted and hide the items that depend on
    // them.
    payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    payer.setText(PayerField::PhoneNum, QStringLiteral("555-555-0100"));
    payer.setText(PayerField::FaxNum, QStringLiteral("555-555-0101"));
    return payer;
}

TPayeeRecord samplePayee()
{
    auto payee = sampleRecord<TPayeeRecord>(PayeeFields());
    // Date fields get a well-formed date so that their ValidDate items print.
    payee.setText(PayeeField::F1099RDOP, QStringLiteral("12/31/2022"));
    payee.setText(PayeeField::F1098_11, QStringLiteral("12/31/2022"));
    return payee;
}

} // namespace

// A payee gets a form only when the sum of that form's listed boxes is above 0, so zero or
// negative totals give no form. The 1099-NEC and 1099-MISC compare the rounded sum, so a total of
// 0.004 counts as no form for them but as a form for the 1099-R or 1099-S.
bool HasPrePrintedForm(const TPayeeRecord &payee, FormType type)
{
    using F = PayeeField;
    switch (type) {
    case FormType::Form1098:
        return sumOf(payee, {F::F1098_1, F::F1098_6}) > 0.0;
    case FormType::Form1099DIV:
        return sumOf(payee, {F::F1099DIV1a, F::F1099DIV2a, F::F1099DIV3, F::F1099DIV9, F::F1099DIV10, F::F1099DIV12})
            > 0.0;
    case FormType::Form1099INT:
        return sumOf(payee, {F::F1099INT1, F::F1099INT3, F::F1099INT8}) > 0.0;
    case FormType::Form1099MISC:
        return RoundAmount(sumOf(payee,
                                 {F::F1099MISC1, F::F1099MISC2, F::F1099MISC3, F::F1099MISC5, F::F1099MISC6,
                                  F::F1099MISC8, F::F1099MISC9, F::F1099MISC10, F::F1099MISC14}))
            > 0.0;
    case FormType::Form1099NEC:
        return RoundAmount(payee.amount(F::F1099NEC1)) > 0.0;
    case FormType::Form1099R:
        return payee.amount(F::F1099R1) > 0.0;
    case FormType::Form1099S:
        return payee.amount(F::F1099S2) > 0.0;
    }
    return false;
}

QString PrePrintedItemText(const PrePrintedItem &item, const TPayerRecord &payer, const TPayeeRecord &payee,
                           const TransmittalFigures &figures)
{
    // Returns the raw text; upper-casing and the print condition are applied afterwards by
    // drawItems.
    switch (item.text) {
    case ItemText::Mark:
        return QStringLiteral("X");
    case ItemText::Amount:
        return plainAmount(payee.amount(item.payeeField));
    case ItemText::PayeeText:
        return payee.text(item.payeeField);
    case ItemText::PayeeNumber:
        return QString::number(payee.integer(item.payeeField));
    case ItemText::PayerText:
        return payer.text(item.payerField);
    case ItemText::PayerStreet:
        return PayerStreetLine(payer);
    case ItemText::PayerStateLine1:
        return PayerStateLine(payer, 1);
    case ItemText::PayerStateLine2:
        return PayerStateLine(payer, 2);
    case ItemText::PayerTin:
        return PayerTin(payer);
    case ItemText::TaxYear:
        return QStringLiteral("22");
    case ItemText::PayeeNameFirst:
        return payee.text(PayeeField::PayeeName);
    case ItemText::PayeeNameSecond: {
        const QString company = payee.text(PayeeField::CompName);
        // When CompName is blank, the second name line carries PayeeName, so a payee with only one
        // name still gets it printed.
        return IsBlank(company) ? payee.text(PayeeField::PayeeName) : company;
    }
    case ItemText::FormCount:
        return QString::number(figures.formCount);
    case ItemText::TotalWithheld:
        return plainAmount(figures.totalWithheld);
    case ItemText::TotalAmount:
        return plainAmount(figures.totalAmount);
    case ItemText::Today:
        // A null QDate gives an empty string here, so a 1096 drawn with default figures leaves the
        // date blank.
        return figures.today.toString(QStringLiteral("MM/dd/yyyy"));
    }
    return {};
}

int DrawPrePrintedForms(ReportCanvas &canvas, FormType type, const TPayerRecord &payer, const NextPayee &nextPayee,
                        PrintOffsets offsets)
{
    const PrePrintedLayout &layout = PrePrintedLayoutOf(type);
    // Payee forms print no 1096 figures; any item that reads them sees zeros and an unmarked form
    // type.
    const TransmittalFigures noFigures;
    int printed = 0;
    // slot counts the slots used on the current sheet. Starting at 0 lets the canvas's current
    // page take the first form without a NewPage call.
    std::size_t slot = 0;
    while (const TPayeeRecord *payee = nextPayee()) {
        // A payee without the form uses no slot, so forms fill the sheet with no gaps.
        if (!HasPrePrintedForm(*payee, type))
            continue;
        // A sheet is begun only for a form that goes on it, so a run never ends with an empty one.
        if (slot == layout.slotTops.size()) {
            // With two slot tops and five qualifying payees, the forms fill slots 0, 1 | 0, 1 | 0
            // across three pages, and 5 is returned.
            canvas.NewPage();
            slot = 0;
        }
        // The vertical offset is added to the slot top here; drawItems adds the horizontal offset
        // itself.
        drawItems(canvas, layout.items, layout.slotTops[slot] + offsets.vertical, offsets, payer, *payee, noFigures);
        ++slot;
        ++printed;
    }
    return printed;
}

void DrawCalibrationPage(ReportCanvas &canvas, std::optional<FormType> type, PrintOffsets offsets)
{
    const TPayerRecord payer = samplePayer();
    const TPayeeRecord payee = samplePayee();
    // Without a type, the 1096 layout is drawn with its type cell set to the 1099-NEC. The sample
    // totals are above 0, so its Positive items print.
    TransmittalFigures figures{type.value_or(FormType::Form1099NEC), 12, 1234.56, 12345.67, QDate(2023, 1, 31)};
    const PrePrintedLayout &layout = type ? PrePrintedLayoutOf(*type) : PrePrintedLayout1096();
    // Every slot of the sheet gets the same sample payee, so each slot's placement can be checked
    // against the stock.
    for (const double slotTop : layout.slotTops)
        drawItems(canvas, layout.items, slotTop + offsets.vertical, offsets, payer, payee, figures, true);
}

void DrawPrePrinted1096(ReportCanvas &canvas, const TPayerRecord &payer, const TransmittalFigures &figures,
                        PrintOffsets offsets)
{
    const PrePrintedLayout &layout = PrePrintedLayout1096();
    // The 1096 fills a single slot, the first slot top plus the vertical offset; its items read
    // only the payer and the figures.
    drawItems(canvas, layout.items, layout.slotTops.front() + offsets.vertical, offsets, payer, TPayeeRecord(),
              figures);
}

} // namespace kovrin
