#pragma once

#include "forms/FormType.h"
#include "forms/PrintOffsets.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "printing/NextPayee.h"
#include "printing/PrePrintedLayout.h"

#include <QDate>

#include <functional>
#include <optional>

namespace kovrin {

class ReportCanvas;

// The data of the pre-printed red copies: only the filled boxes, at the places of the IRS
// stock, shifted by the form's offsets, in Courier New.

// Whether the payee gets a pre-printed form of `type`: the form's reported boxes as the red
// copies count them (the 1099-INT leaves out boxes 10, 11 and 13, the 1099-MISC box 11; the
// 1099-NEC and 1099-MISC compare the sum rounded to cents).
bool HasPrePrintedForm(const TPayeeRecord &payee, FormType type);

// Draws the pre-printed forms of `type` onto `canvas`, one slot per payee that has one, as many
// slots to a sheet as the stock has, a new sheet only when another form follows. The canvas's
// current page is the first sheet. Returns the number of forms drawn.
int DrawPrePrintedForms(ReportCanvas &canvas, FormType type, const TPayerRecord &payer, const NextPayee &nextPayee,
                        PrintOffsets offsets);

// The Form 1096's figures as its page prints them.
struct TransmittalFigures
{
    FormType formType = FormType::Form1099NEC; // the type cell marked
    int formCount = 0;
    double totalWithheld = 0.0;
    double totalAmount = 0.0;
    QDate today; // the date on the signature line
};

// Draws the Form 1096 onto the canvas's current page.
void DrawPrePrinted1096(ReportCanvas &canvas, const TPayerRecord &payer, const TransmittalFigures &figures,
                        PrintOffsets offsets);

// A calibration page on plain paper: a whole sheet of `type` (nothing: the 1096) filled with
// sample data, each item's field name or a sample figure, with a thin crosshair at the anchor of
// every item, shifted by `offsets`. Held against a red form in front of a light it shows how far
// the offsets must move the data.
void DrawCalibrationPage(ReportCanvas &canvas, std::optional<FormType> type, PrintOffsets offsets);

// The text one item prints for this payer and payee (before upper case and conditions), for the
// run and for the calibration page. `payee` is ignored by the 1096's items.
QString PrePrintedItemText(const PrePrintedItem &item, const TPayerRecord &payer, const TPayeeRecord &payee,
                           const TransmittalFigures &figures);

} // namespace kovrin
