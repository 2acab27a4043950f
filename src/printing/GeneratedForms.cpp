/*
 * Turns a payer and its payees into the named text parameters of each program-generated form's
 * drawing, and of the Form 1096. Each form has two constexpr tables of GeneratedParam, one for the
 * payer's cells and one for each payee's, joined from shared pieces with the local operator+ and
 * gathered in kForms, which GeneratedFormOf indexes by FormType. GeneratedParamText turns one
 * table entry into text. DrawGeneratedForms fills the payer's entries once, then, for each payee
 * that HasGeneratedForm accepts, overwrites every payee entry and draws one page. The 1096
 * parameters are built directly, without tables.
 */
#include "printing/GeneratedForms.h"

#include "forms/FormLabels.h"
#include "helpers/DateHelpers.h"
#include "helpers/IdentifierChecks.h"
#include "helpers/NumberHelpers.h"
#include "helpers/TextHelpers.h"
#include "printing/ReportCanvas.h"
#include "printing/ReportProject.h"
#include "storage/FormTotals.h"

#include <array>

namespace kovrin {

namespace {

using P = ParamValue;
using F = PayeeField;
using R = PayerField;

// The payer's lines every 1099 but the 1099-S fills the same way.
constexpr std::array kPayerLines = {
    GeneratedParam{"PayerName1", P::PayerNameLine1},
    GeneratedParam{"PayerName2", P::PayerNameLine2},
    GeneratedParam{"PayerAddress", P::PayerStreet},
    GeneratedParam{"PayerCityStateZip", P::PayerUpper, F::RecNum, R::CityStZip},
};
// The recipient's lines every 1099 fills the same way.
constexpr std::array kRecipientLines = {
    GeneratedParam{"RecipientFIDN", P::RecipientTin},      GeneratedParam{"RecipientName1", P::PayeeNameLine1},
    GeneratedParam{"RecipientName2", P::PayeeNameLine2},   GeneratedParam{"RecipientAddress1", P::PayeeAddress1},
    GeneratedParam{"RecipientAddress2", P::PayeeAddress2},
};

// Two tables one after the other.
template <std::size_t A, std::size_t B>
constexpr std::array<GeneratedParam, A + B> operator+(const std::array<GeneratedParam, A> &first,
                                                      const std::array<GeneratedParam, B> &second)
{
    // Value-initialised so the function stays constexpr; the two loops then overwrite every slot,
    // the first table's entries first. Example: kPayerLines (4 entries) plus a 4-entry table gives
    // 8, with the payer lines in slots 0 to 3.
    std::array<GeneratedParam, A + B> joined{};
    std::size_t i = 0;
    for (const GeneratedParam &param : first)
        joined[i++] = param;
    for (const GeneratedParam &param : second)
        joined[i++] = param;
    return joined;
}

// A payee amount cell; payerField keeps its default, which the Amount case never reads.
constexpr GeneratedParam amount(const char *name, PayeeField field)
{
    return {name, P::Amount, field};
}
// A payee check box, "X" when the flag is set.
constexpr GeneratedParam mark(const char *name, PayeeField field)
{
    return {name, P::Mark, field};
}
// A payee text cell printed as stored, empty when blank.
constexpr GeneratedParam payee(const char *name, PayeeField field)
{
    return {name, P::PayeeText, field};
}

// Form 1099-NEC
constexpr auto kNecPayer = kPayerLines
    + std::array{
        GeneratedParam{"PayerTelephone", P::PayerText, F::RecNum, R::PhoneNum},
        GeneratedParam{"PayerFIDN", P::PayerTin},
        GeneratedParam{"Box6a", P::PayerStateLine1},
        GeneratedParam{"Box6b", P::PayerStateLine2},
    };
// Entries are later inserted by name into one hash, so each name must appear once per form; a
// repeated name would keep only the later entry's text.
constexpr auto kNecPayee = std::array{mark("Corrected", F::Corrected1099NEC)} + kRecipientLines
    + std::array{
        payee("AcctNum", F::AcctNum1099NEC), amount("Box1", F::F1099NEC1),    mark("Box2", F::F1099NEC2),
        amount("Box4", F::F1099NEC4),        amount("Box5a", F::F1099NEC5_1), amount("Box5b", F::F1099NEC5_2),
        amount("Box7a", F::F1099NEC7_1),     amount("Box7b", F::F1099NEC7_2), mark("SecTINnot", F::SecTINnot1099NEC),
    };

// Form 1099-MISC
constexpr auto kMiscPayer = kPayerLines
    + std::array{
        GeneratedParam{"PayerTelephone", P::PayerText, F::RecNum, R::PhoneNum},
        GeneratedParam{"PayerFIDN", P::PayerTin},
        GeneratedParam{"Box17a", P::PayerStateLine1},
        GeneratedParam{"Box17b", P::PayerStateLine2},
    };
// Box 11 is listed and printed like the other boxes, though HasGeneratedForm leaves it out when
// deciding whether the payee gets a form at all.
constexpr auto kMiscPayee = std::array{mark("Corrected", F::Corrected1099MISC)} + kRecipientLines
    + std::array{
        payee("AcctNum", F::AcctNum1099MISC),    amount("Box1", F::F1099MISC1),
        amount("Box2", F::F1099MISC2),           amount("Box3", F::F1099MISC3),
        amount("Box4", F::F1099MISC4),           amount("Box5", F::F1099MISC5),
        amount("Box6", F::F1099MISC6),           mark("Box7", F::F1099MISC7),
        amount("Box8", F::F1099MISC8),           amount("Box9", F::F1099MISC9),
        amount("Box10", F::F1099MISC10),         amount("Box11", F::F1099MISC11),
        amount("Box12", F::F1099MISC12),         amount("Box14", F::F1099MISC14),
        amount("Box15", F::F1099MISC15),         amount("Box16a", F::F1099MISC16_1),
        amount("Box16b", F::F1099MISC16_2),      amount("Box18a", F::F1099MISC18_1),
        amount("Box18b", F::F1099MISC18_2),      mark("FATCA", F::FATCA1099MISC),
        mark("SecTINnot", F::SecTINnot1099MISC),
    };

// Form 1099-INT
constexpr auto kIntPayer = std::array{GeneratedParam{"PayerRTN", P::PayerText, F::RecNum, R::RTN}} + kPayerLines
    + std::array{
        GeneratedParam{"PayerTelephone", P::PayerText, F::RecNum, R::PhoneNum},
        GeneratedParam{"PayerFIDN", P::PayerTin},
        GeneratedParam{"Box15_1", P::PayerText, F::RecNum, R::StateName1},
        GeneratedParam{"Box15_2", P::PayerText, F::RecNum, R::StateName2},
        GeneratedParam{"Box16_1", P::PayerText, F::RecNum, R::StateID1},
        GeneratedParam{"Box16_2", P::PayerText, F::RecNum, R::StateID2},
    };
// Box 7 is printed as upper-case text and box 14 as stored text, not as amounts.
constexpr auto kIntPayee = std::array{mark("Corrected", F::Corrected1099INT)} + kRecipientLines
    + std::array{
        payee("AcctNum", F::AcctNum1099INT),    amount("Box1", F::F1099INT1),
        amount("Box2", F::F1099INT2),           amount("Box3", F::F1099INT3),
        amount("Box4", F::F1099INT4),           amount("Box5", F::F1099INT5),
        amount("Box6", F::F1099INT6),           GeneratedParam{"Box7", P::PayeeUpper, F::F1099INT7},
        amount("Box8", F::F1099INT8),           amount("Box9", F::F1099INT9),
        amount("Box10", F::F1099INT10),         amount("Box11", F::F1099INT11),
        amount("Box12", F::F1099INT12),         amount("Box13", F::F1099INT13),
        payee("Box14", F::F1099INT14),          amount("Box17_1", F::F1099INT17_1),
        amount("Box17_2", F::F1099INT17_2),     mark("FATCA", F::FATCA1099INT),
        mark("SecTINnot", F::SecTINnot1099INT),
    };

// Form 1099-DIV
constexpr auto kDivPayer = kPayerLines
    + std::array{
        GeneratedParam{"PayerTelephone", P::PayerText, F::RecNum, R::PhoneNum},
        GeneratedParam{"PayerFIDN", P::PayerTin},
        GeneratedParam{"Box14_1", P::PayerText, F::RecNum, R::StateName1},
        GeneratedParam{"Box14_2", P::PayerText, F::RecNum, R::StateName2},
        GeneratedParam{"Box15_1", P::PayerText, F::RecNum, R::StateID1},
        GeneratedParam{"Box15_2", P::PayerText, F::RecNum, R::StateID2},
    };
// Box 8 is upper-case text; every other box here is an amount or a mark.
constexpr auto kDivPayee = std::array{mark("Corrected", F::Corrected1099DIV)} + kRecipientLines
    + std::array{
        payee("AcctNum", F::AcctNum1099DIV),
        amount("Box1a", F::F1099DIV1a),
        amount("Box1b", F::F1099DIV1b),
        amount("Box2a", F::F1099DIV2a),
        amount("Box2b", F::F1099DIV2b),
        amount("Box2c", F::F1099DIV2c),
        amount("Box2d", F::F1099DIV2d),
        amount("Box2e", F::F1099DIV2e),
        amount("Box2f", F::F1099DIV2f),
        amount("Box3", F::F1099DIV3),
        amount("Box4", F::F1099DIV4),
        amount("Box5", F::F1099DIV5),
        amount("Box6", F::F1099DIV6),
        amount("Box7", F::F1099DIV7),
        GeneratedParam{"Box8", P::PayeeUpper, F::F1099DIV8},
        amount("Box9", F::F1099DIV9),
        amount("Box10", F::F1099DIV10),
        amount("Box12", F::F1099DIV12),
        amount("Box13", F::F1099DIV13),
        amount("Box16_1", F::F1099DIV16_1),
        amount("Box16_2", F::F1099DIV16_2),
        mark("FATCA", F::FATCA1099DIV),
        mark("SecTINnot", F::SecTINnot1099DIV),
    };

// Form 1099-R
constexpr auto kRPayer = kPayerLines
    + std::array{
        GeneratedParam{"PayerPhoneNum", P::PayerText, F::RecNum, R::PhoneNum},
        GeneratedParam{"PayerFIDN", P::PayerTin},
        GeneratedParam{"Box15a", P::PayerStateLine1},
        GeneratedParam{"Box15b", P::PayerStateLine2},
        GeneratedParam{"Box18a", P::PayerUpper, F::RecNum, R::Locality1},
        GeneratedParam{"Box18b", P::PayerUpper, F::RecNum, R::Locality2},
    };
// Boxes 8a and 9a are whole numbers left empty below 1, box 11 is stored text, and DOP is a date
// printed only when valid.
constexpr auto kRPayee = std::array{mark("Corrected", F::Corrected1099R)} + kRecipientLines
    + std::array{
        amount("Box1", F::F1099R1),
        amount("Box2", F::F1099R2),
        amount("Box3", F::F1099R3),
        amount("Box4", F::F1099R4),
        amount("Box5", F::F1099R5),
        amount("Box6", F::F1099R6),
        mark("Box2b1", F::F1099R2b1),
        mark("Box2b2", F::F1099R2b2),
        payee("Box7", F::F1099R7),
        mark("Box7a", F::F1099R7a),
        amount("Box8", F::F1099R8),
        GeneratedParam{"Box8a", P::CountAboveZero, F::F1099R8a},
        GeneratedParam{"Box9a", P::CountAboveZero, F::F1099R9a},
        amount("Box9b", F::F1099R9b),
        amount("Box10", F::F1099R10),
        GeneratedParam{"Box11", P::PayeeText, F::F1099R11},
        mark("FATCA", F::FATCA1099R),
        amount("Box14a", F::F1099R14_1),
        amount("Box14b", F::F1099R14_2),
        amount("Box16a", F::F1099R16_1),
        amount("Box16b", F::F1099R16_2),
        payee("AcctNum", F::AcctNum1099R),
        GeneratedParam{"DOP", P::PayeeDate, F::F1099RDOP},
        amount("Box17a", F::F1099R17_1),
        amount("Box17b", F::F1099R17_2),
        amount("Box19a", F::F1099R19_1),
        amount("Box19b", F::F1099R19_2),
    };

// Form 1099-S: the trade name is not used; the payer's name stands alone on the first line.
constexpr std::array kSPayer = {
    GeneratedParam{"PayerName1", P::PayerUpper, F::RecNum, R::PayerName},
    GeneratedParam{"PayerAddress", P::PayerStreet},
    GeneratedParam{"PayerCityStateZip", P::PayerUpper, F::RecNum, R::CityStZip},
    GeneratedParam{"PayerTelephone", P::PayerText, F::RecNum, R::PhoneNum},
    GeneratedParam{"PayerFIDN", P::PayerTin},
};
// Boxes 1 and 3 are stored text and boxes 4 and 5 are marks; boxes 2 and 6 are the only amounts.
constexpr auto kSPayee = std::array{mark("Corrected", F::Corrected1099S)} + kRecipientLines
    + std::array{
        payee("AcctNum", F::AcctNum1099S), payee("Box1", F::F1099S1),     amount("Box2", F::F1099S2),
        payee("Box3_1", F::F1099S3_1),     payee("Box3_2", F::F1099S3_2), payee("Box3_3", F::F1099S3_3),
        mark("Box4", F::F1099S4),          mark("Box5", F::F1099S5),      amount("Box6", F::F1099S6),
    };

// Form 1098: the filer is the recipient (the lender), the payee the payer (the borrower).
constexpr std::array k1098Payer = {
    GeneratedParam{"RecipientName1", P::PayerNameLine1},
    GeneratedParam{"RecipientName2", P::PayerNameLine2},
    GeneratedParam{"RecipientAddress", P::PayerStreet},
    GeneratedParam{"RecipientCityStateZip", P::PayerUpper, F::RecNum, R::CityStZip},
    GeneratedParam{"RecipientTelephone", P::PayerText, F::RecNum, R::PhoneNum},
    GeneratedParam{"RecipientID", P::PayerTin},
};
// Built without kRecipientLines because the payee's cells carry the Payer names on this form,
// though the values are the same recipient ones. Box 9 prints its count even when 0, and box 11
// prints only a valid date.
constexpr std::array k1098Payee = {
    mark("Corrected", F::Corrected1098),
    GeneratedParam{"PayerID", P::RecipientTin},
    GeneratedParam{"PayerName1", P::PayeeNameLine1},
    GeneratedParam{"PayerName2", P::PayeeNameLine2},
    GeneratedParam{"PayerAddress1", P::PayeeAddress1},
    GeneratedParam{"PayerAddress2", P::PayeeAddress2},
    payee("AcctNum", F::AcctNum1098),
    amount("Box1", F::F1098_1),
    amount("Box2", F::F1098_2),
    GeneratedParam{"Box3", P::PayeeText, F::F1098_3},
    amount("Box4", F::F1098_4),
    amount("Box5", F::F1098_5),
    amount("Box6", F::F1098_6),
    mark("Box7", F::F1098_7),
    GeneratedParam{"Box8_1", P::PayeeUpper, F::F1098_8_1},
    GeneratedParam{"Box8_2", P::PayeeUpper, F::F1098_8_2},
    GeneratedParam{"Box8_3", P::PayeeUpper, F::F1098_8_3},
    GeneratedParam{"Box8_4", P::PayeeUpper, F::F1098_8_4},
    GeneratedParam{"Box8_5", P::PayeeUpper, F::F1098_8_5},
    GeneratedParam{"Box8_6", P::PayeeUpper, F::F1098_8_6},
    GeneratedParam{"Box8_7", P::PayeeUpper, F::F1098_8_7},
    GeneratedParam{"Box9", P::Count, F::F1098_9},
    payee("Box10", F::F1098_10),
    GeneratedParam{"Box11", P::PayeeDate, F::F1098_11},
};

// The entries must follow the order of FormType's values, since GeneratedFormOf uses the value as
// the index; each std::array converts to the span it fills.
const std::array<GeneratedForm, kFormTypeCount> kForms = {{
    {"Form1098", k1098Payer, k1098Payee},
    {"Form1099DIV", kDivPayer, kDivPayee},
    {"Form1099INT", kIntPayer, kIntPayee},
    {"Form1099MISC", kMiscPayer, kMiscPayee},
    {"Form1099NEC", kNecPayer, kNecPayee},
    {"Form1099R", kRPayer, kRPayee},
    {"Form1099S", kSPayer, kSPayee},
}};

// Upper case as the forms have it: a to z only, accented letters as typed.
QString upperAscii(QString text)
{
    // The copy taken by value is changed in place, one UTF-16 unit at a time.
    for (QChar &c : text) {
        // Only a to z are raised: "Café" becomes "CAFé".
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

QString amountText(double value)
{
    // The test uses the rounded value, so 0.004 and any negative amount give an empty cell.
    return RoundAmount(value) > 0.0 ? FormatAmount(value) : QString();
}

// A second name line shows both lines; without one the first line is empty.
QString nameLine(bool first, const QString &name, const QString &secondName)
{
    // Example: name "Acme" with second name "Widgets" gives "ACME" then "WIDGETS"; with a blank
    // second name the first line is empty and the second is "ACME", so a lone name sits on the
    // lower line.
    if (IsBlank(secondName))
        return first ? QString() : upperAscii(name);
    return upperAscii(first ? name : secondName);
}

} // namespace

const GeneratedForm &GeneratedFormOf(FormType type)
{
    // type must be one of the kFormTypeCount form types; its underlying value is the index into
    // kForms.
    return kForms[static_cast<std::size_t>(type)];
}

bool HasGeneratedForm(const TPayeeRecord &payee, FormType type)
{
    // The sum is rounded once, after adding, so small boxes can add up to a form and a negative
    // box can cancel a positive one. Example: a 1099-MISC with only box 11 at 500.00 sums to 0 and
    // gets no form.
    double sum = 0.0;
    for (const PayeeField box : AmountBoxesOf(type).reported) {
        // Box 11 of the 1099-MISC never makes a form on its own.
        if (box != PayeeField::F1099MISC11)
            sum += payee.amount(box);
    }
    return RoundAmount(sum) > 0.0;
}

QString GeneratedParamText(const GeneratedParam &param, const TPayerRecord &payer, const TPayeeRecord &payee,
                           bool maskSsn)
{
    // One case for each ParamValue; the payer cases read only the payer, and the payee cases only
    // the payee.
    switch (param.value) {
    case P::PayerNameLine1:
    case P::PayerNameLine2:
        // The trade name is the payer's second name line.
        return nameLine(param.value == P::PayerNameLine1, payer.text(R::PayerName), payer.text(R::TradeName));
    case P::PayerStreet:
        return upperAscii(PayerStreetLine(payer));
    case P::PayerUpper:
        return upperAscii(payer.text(param.payerField));
    case P::PayerText:
        return payer.text(param.payerField);
    case P::PayerTin:
        // maskSsn is not applied here: the payer's own number prints in full.
        return PayerTin(payer);
    case P::PayerStateLine1:
        return PayerStateLine(payer, 1);
    case P::PayerStateLine2:
        return PayerStateLine(payer, 2);
    case P::RecipientTin: {
        const QString tin = payee.text(F::SSN_IDNum);
        // Only a valid SSN is masked; an EIN or an invalid number prints as entered, and nothing
        // is masked when maskSsn is off.
        return maskSsn && IsValidSSN(tin) ? MaskSSN(tin) : tin;
    }
    case P::PayeeNameLine1:
    case P::PayeeNameLine2:
        // CompName is the payee's second name line.
        return nameLine(param.value == P::PayeeNameLine1, payee.text(F::PayeeName), payee.text(F::CompName));
    case P::PayeeAddress1:
        return upperAscii(payee.text(F::Address1));
    case P::PayeeAddress2:
        return upperAscii(payee.text(F::CityStZip));
    case P::PayeeText: {
        const QString text = payee.text(param.payeeField);
        // Text that IsBlank accepts becomes the empty string, so the cell shows nothing.
        return IsBlank(text) ? QString() : text;
    }
    case P::PayeeUpper:
        return upperAscii(payee.text(param.payeeField));
    case P::PayeeDate: {
        const QString date = payee.text(param.payeeField);
        // An invalid date leaves the cell empty rather than printing what was typed.
        return IsValidDate(date) ? date : QString();
    }
    case P::Mark:
        return payee.flag(param.payeeField) ? QStringLiteral("X") : QString();
    case P::Amount:
        return amountText(payee.amount(param.payeeField));
    case P::CountAboveZero: {
        const int count = payee.integer(param.payeeField);
        // Zero and negative counts give an empty cell; 3 gives "3".
        return count < 1 ? QString() : QString::number(count);
    }
    case P::Count:
        // Unlike CountAboveZero, 0 and negatives print as numbers.
        return QString::number(payee.integer(param.payeeField));
    }
    // Reached only for a value outside the enumerators, and it prints nothing.
    return {};
}

int DrawGeneratedForms(ReportCanvas &canvas, const ReportDefinition &report, FormType type, const TPayerRecord &payer,
                       const NextPayee &nextPayee, bool maskSsn)
{
    const GeneratedForm &form = GeneratedFormOf(type);
    // Payer entries read no payee field, so a default-built record is passed as the payee while
    // they are filled.
    const TPayeeRecord noPayee;
    // One hash serves the whole run: the payer entries inserted here stay for every page, and each
    // payee's insertions replace the previous payee's values under the same names.
    QHash<QString, QString> params;
    for (const GeneratedParam &param : form.payerParams)
        params.insert(QString::fromLatin1(param.name), GeneratedParamText(param, payer, noPayee, maskSsn));
    int printed = 0;
    // The loop ends when nextPayee returns null; each record is used before the next call.
    while (const TPayeeRecord *payee = nextPayee()) {
        // A skipped payee takes no page and is not counted.
        if (!HasGeneratedForm(*payee, type))
            continue;
        // A page is begun only for a form that goes on it, so a run never ends with an empty one.
        if (printed > 0)
            canvas.NewPage();
        // Every payee sets all of its parameters, so nothing of one form shows on the next.
        for (const GeneratedParam &param : form.payeeParams)
            params.insert(QString::fromLatin1(param.name), GeneratedParamText(param, payer, *payee, maskSsn));
        // Draws onto the current page with every payer and payee entry now in the hash.
        report.Draw(canvas, params);
        ++printed;
    }
    // A result of 0 means nothing was drawn and no page was begun.
    return printed;
}

QHash<QString, QString> Generated1096Params(const TPayerRecord &payer, const TransmittalFigures &figures)
{
    QHash<QString, QString> params;
    const QString name = payer.text(R::PayerName);
    const QString tradeName = payer.text(R::TradeName);
    // The same name-line rule as the forms: a trade name, when present, goes on the second line
    // with the name above it.
    params.insert(QStringLiteral("FilerName1"), nameLine(true, name, tradeName));
    params.insert(QStringLiteral("FilerName2"), nameLine(false, name, tradeName));
    const QString address1 = upperAscii(payer.text(R::Address1));
    const QString address2 = upperAscii(payer.text(R::Address2));
    const bool oneLine = IsBlank(address2);
    params.insert(QStringLiteral("FilerAddress1"), oneLine ? QString() : address1);
    params.insert(QStringLiteral("FilerAddress2"), oneLine ? address1 : address2);
    params.insert(QStringLiteral("FilerCityStateZip"), upperAscii(payer.text(R::CityStZip)));
    params.insert(QStringLiteral("ContactPerson"), upperAscii(payer.text(R::Contact)));
    params.insert(QStringLiteral("Email"), payer.text(R::Email));
    // Phone and fax go in only when valid, so an invalid number leaves its cell empty instead of
    // printing.
    if (IsValidPhone(payer.text(R::PhoneNum)))
        params.insert(QStringLiteral("TelNum"), payer.text(R::PhoneNum));
    if (IsValidPhone(payer.text(R::FaxNum)))
        params.insert(QStringLiteral("FaxNum"), payer.text(R::FaxNum));
    // The filer's own number, never masked: the 1096 goes to the IRS.
    if (IsValidEIN(payer.text(R::EmpIDNum)))
        params.insert(QStringLiteral("EIN"), payer.text(R::EmpIDNum));
    else
        params.insert(QStringLiteral("SSN"), payer.text(R::SocSecNum));
    params.insert(QStringLiteral("TotalForms"), QString::number(figures.formCount));
    // Withholding prints only when it does not round to 0, while Total is always inserted, so a
    // zero total still prints formatted.
    if (RoundAmount(figures.totalWithheld) != 0.0)
        params.insert(QStringLiteral("FITW"), FormatAmount(figures.totalWithheld));
    params.insert(QStringLiteral("Total"), FormatAmount(figures.totalAmount));
    // Must follow FormType's order, like kForms: the form type's value picks the one check box
    // marked "X".
    static const std::array<const char *, kFormTypeCount> typeCells = {
        "CB1098", "CB1099DIV", "CB1099INT", "CB1099MISC", "CB1099NEC", "CB1099R", "CB1099S"};
    params.insert(QString::fromLatin1(typeCells[static_cast<std::size_t>(figures.formType)]), QStringLiteral("X"));
    return params;
}

void DrawGenerated1096(ReportCanvas &canvas, const ReportDefinition &report, const TPayerRecord &payer,
                       const TransmittalFigures &figures)
{
    // No NewPage here; the caller decides which page receives the 1096.
    report.Draw(canvas, Generated1096Params(payer, figures));
}

} // namespace kovrin
