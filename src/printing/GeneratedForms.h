#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "printing/PrePrintedRun.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <span>

namespace kovrin {

class ReportCanvas;
struct ReportDefinition;

// The program-generated forms: each form's drawing in the report project ("Form1099NEC" and so
// on) with its named parameters filled from the payer and each payee.

// How a parameter gets its text. Upper case is A to Z only; amounts are "1,234.50" when they
// round above 0 and empty otherwise; marks are "X" or empty.
enum class ParamValue : std::uint8_t {
    PayerNameLine1,  // PayerName when there is a trade name, else empty
    PayerNameLine2,  // the trade name when there is one, else PayerName
    PayerStreet,     // the street line, upper case
    PayerUpper,      // `payerField` in upper case
    PayerText,       // `payerField` as stored
    PayerTin,        // the EIN when valid, else the SSN; never masked (it is the filer's own)
    PayerStateLine1, // the state line, as stored
    PayerStateLine2,
    RecipientTin,   // SSN_IDNum, masked when the choice is on and it is a valid SSN
    PayeeNameLine1, // PayeeName when there is a second name, else empty (upper case)
    PayeeNameLine2, // the second name when there is one, else PayeeName (upper case)
    PayeeAddress1,  // Address1, upper case
    PayeeAddress2,  // CityStZip, upper case
    PayeeText,      // `payeeField` as stored
    PayeeUpper,     // `payeeField` in upper case
    PayeeDate,      // `payeeField` as stored when it is a valid date, else empty
    Mark,           // "X" when the flag `payeeField` is set
    Amount,         // `payeeField`
    CountAboveZero, // the whole number `payeeField`, empty below 1
    Count,          // the whole number `payeeField`, "0" included
};

struct GeneratedParam
{
    const char *name = nullptr;
    ParamValue value = ParamValue::PayerText;
    PayeeField payeeField = PayeeField::RecNum;
    PayerField payerField = PayerField::PayerName;
};

struct GeneratedForm
{
    const char *reportName;
    std::span<const GeneratedParam> payerParams; // set once a run
    std::span<const GeneratedParam> payeeParams; // set for every payee, empty ones included
};

const GeneratedForm &GeneratedFormOf(FormType type);

// Whether the payee gets a program-generated form: its reported boxes, rounded to cents, above
// 0 (the 1099-MISC's box 11 not counted).
bool HasGeneratedForm(const TPayeeRecord &payee, FormType type);

// The parameter's text for this payer and payee.
QString GeneratedParamText(const GeneratedParam &param, const TPayerRecord &payer, const TPayeeRecord &payee,
                           bool maskSsn);

// Draws `report` (the form's drawing, GeneratedFormOf(type).reportName) once a page for each
// payee that has a form, a new page only when another form follows. Returns the number of forms.
int DrawGeneratedForms(ReportCanvas &canvas, const ReportDefinition &report, FormType type, const TPayerRecord &payer,
                       const NextPayee &nextPayee, bool maskSsn);

// The parameters of the Form 1096 ("Form1096") for this payer and these figures; those not in
// the result stay empty.
QHash<QString, QString> Generated1096Params(const TPayerRecord &payer, const TransmittalFigures &figures);

// Draws the Form 1096 (`report` is its drawing, "Form1096") onto the canvas's current page.
void DrawGenerated1096(ReportCanvas &canvas, const ReportDefinition &report, const TPayerRecord &payer,
                       const TransmittalFigures &figures);

} // namespace kovrin
