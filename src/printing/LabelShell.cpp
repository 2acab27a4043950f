/*
 * Prints payee mailing labels in a fixed grid of kPerSheet labels a sheet, kAcross to a row.
 * OriginOf maps a running label index to a sheet and a top-left corner. PrintLabel writes three
 * lines and, for a valid ZIP+4, a POSTNET bar code below them, and DrawLabels begins a new page
 * whenever the index moves onto the next sheet.
 */
#include "printing/LabelShell.h"

#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"
#include "payers/PayeeRecord.h"
#include "printing/Postnet.h"
#include "printing/ReportCanvas.h"

namespace kovrin::LabelShell {

namespace {
constexpr double kLineHeight = 9.0 / 60.0; // Arial 9 pt
}

Origin OriginOf(int index)
{
    // Example: index kPerSheet + kAcross + 1 falls on sheet 1, in the second row and second
    // column.
    const int onSheet = index % kPerSheet;
    return {index / kPerSheet, kFirstLeft + (onSheet % kAcross) * kPitchAcross,
            kFirstTop + (onSheet / kAcross) * kPitchDown};
}

void DrawOutlines(ReportCanvas &canvas)
{
    for (int i = 0; i < kPerSheet; ++i) {
        const Origin o = OriginOf(i);
        canvas.RoundRect(o.left, o.top, o.left + kWidth, o.top + kHeight, kOutlineCorner / 2);
    }
}

void PrintLabel(ReportCanvas &canvas, const TPayeeRecord &payee, const Origin &origin)
{
    const QString cityLine = payee.text(PayeeField::CityStZip);
    const QString zip = RightStr(cityLine, 10);
    const bool barCode = IsValidZipPlus4(zip);

    canvas.SetFont(QStringLiteral("Arial"), 9);
    const double left = origin.left + kBorder;
    // With a bar code the lines start higher, at 0.25 instead of 0.38, to leave room for the bar
    // code below them.
    double baseline = origin.top + (barCode ? 0.25 : 0.38);
    for (const QString &line :
         {LeftStr(payee.text(PayeeField::PayeeName), 30), payee.text(PayeeField::Address1), cityLine}) {
        canvas.PrintXY(left, baseline, line);
        baseline += kLineHeight;
    }
    if (barCode)
        Postnet::Draw(canvas, TrimText(zip), left, baseline + kBorder);
}

int DrawLabels(ReportCanvas &canvas, const NextPayee &nextPayee)
{
    int count = 0;
    while (const TPayeeRecord *payee = nextPayee()) {
        const Origin origin = OriginOf(count);
        if (count > 0 && origin.sheet != OriginOf(count - 1).sheet)
            canvas.NewPage();
        PrintLabel(canvas, *payee, origin);
        ++count;
    }
    return count;
}

} // namespace kovrin::LabelShell
