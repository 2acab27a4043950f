/*
 * Turns payer and payee records into the text of the form screens' read-only labels. FormLabelText
 * sends names beginning "Payee", and SSN_IDNum, to payeeText and every other name to payerText,
 * while Form1096LabelText covers the 1096 filer block with its own address split and TIN choice.
 * PayerStateLine, PayerStreetLine and PayerTin build fixed-width lines with LeftStr, so a long
 * code or street is cut rather than pushing the next part along. An unknown name yields an empty
 * string at every level.
 */
#include "forms/FormLabels.h"

#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

namespace {

// The two name lines: with a second name both show, without one the first line is empty and the
// name stands on the second, next to the address.
QString nameLine(bool firstLine, const QString &name, const QString &secondName)
{
    // Example: name "Acme" with a blank second name gives "" for the first line and "Acme" for the
    // second; with second name "Acme Trade" the lines are "Acme" and "Acme Trade".
    if (IsBlank(secondName))
        return firstLine ? QString() : name;
    return firstLine ? name : secondName;
}

QString payerText(QLatin1String name, const TPayerRecord &payer)
{
    // PayerName is the first line and TradeName the second, so the trade name plays the
    // second-name role in nameLine.
    if (name == "PayerName"_L1 || name == "TradeName"_L1)
        return nameLine(name == "PayerName"_L1, payer.text(PayerField::PayerName), payer.text(PayerField::TradeName));
    if (name == "Address"_L1)
        return PayerStreetLine(payer);
    if (name == "CityStZip"_L1)
        return payer.text(PayerField::CityStZip);
    if (name == "PhoneNum"_L1)
        return payer.text(PayerField::PhoneNum);
    if (name == "EmpIDNum"_L1)
        return PayerTin(payer);
    // The last character of the name picks the line: "PayerStateID2" ends in '2' and reads state
    // code 2 and state number 2.
    if (name == "PayerStateID1"_L1 || name == "PayerStateID2"_L1)
        return PayerStateLine(payer, name.back() == u'1' ? 1 : 2);
    // The 1099-DIV and 1099-INT show the state codes and numbers in boxes of their own.
    if (name == "StateName1_1"_L1 || name == "StateID1_1"_L1)
        return payer.text(PayerField::StateName1);
    // As with the pair above, StateName1_n (the DIV screen's name) and StateID1_n (the INT
    // screen's) both give line n's state code, while StateID2_n below gives line n's number.
    if (name == "StateName1_2"_L1 || name == "StateID1_2"_L1)
        return payer.text(PayerField::StateName2);
    if (name == "StateID2_1"_L1)
        return payer.text(PayerField::StateID1);
    if (name == "StateID2_2"_L1)
        return payer.text(PayerField::StateID2);
    if (name == "PayerLocality1"_L1)
        return payer.text(PayerField::Locality1);
    if (name == "PayerLocality2"_L1)
        return payer.text(PayerField::Locality2);
    if (name == "PayerRTN"_L1)
        return payer.text(PayerField::RTN);
    return {};
}

QString payeeText(QLatin1String name, const TPayeeRecord &payee)
{
    if (name == "SSN_IDNum"_L1)
        return payee.text(PayeeField::SSN_IDNum);
    // The payee's name and company name follow the payer's two-line rule: with no company name the
    // person's name drops to PayeeCompName, the second line.
    if (name == "PayeeName"_L1)
        return nameLine(true, payee.text(PayeeField::PayeeName), payee.text(PayeeField::CompName));
    if (name == "PayeeCompName"_L1)
        return nameLine(false, payee.text(PayeeField::PayeeName), payee.text(PayeeField::CompName));
    if (name == "PayeeAddress1"_L1)
        return payee.text(PayeeField::Address1);
    if (name == "PayeeAddress2"_L1)
        return payee.text(PayeeField::CityStZip);
    return {};
}

} // namespace

QString PayerStateLine(const TPayerRecord &payer, int line)
{
    const QString code = payer.text(line == 1 ? PayerField::StateName1 : PayerField::StateName2);
    const QString number = payer.text(line == 1 ? PayerField::StateID1 : PayerField::StateID2);
    // Example: code "NY" and number "123456": "NY " cut to 3 stays "NY ", giving "NY 123456". A
    // code such as "ABCD" is cut to "ABC", so with a code of two or more characters the number
    // starts in the fourth column.
    return LeftStr(LeftStr(code + u' ', 3) + number, 15);
}

QString PayerStreetLine(const TPayerRecord &payer)
{
    return LeftStr(LeftStr(payer.text(PayerField::Address1) + u' ', 31) + payer.text(PayerField::Address2), 41);
}

QString PayerTin(const TPayerRecord &payer)
{
    const QString ein = payer.text(PayerField::EmpIDNum);
    // An invalid or blank EIN falls back to the SSN field as it stands, even when that is blank
    // too.
    return IsValidEIN(ein) ? ein : payer.text(PayerField::SocSecNum);
}

QString FormLabelText(FormType type, QLatin1String name, const TPayerRecord &payer, const TPayeeRecord &payee)
{
    // Without this case payerText would blank the first name line whenever TradeName is empty, and
    // the 1099-S has no second name line to show the name on.
    if (type == FormType::Form1099S && name == "PayerName"_L1)
        return payer.text(PayerField::PayerName);
    // Names such as "PayerStateID1" do not match the "Payee" prefix, so they go to payerText.
    if (name.startsWith("Payee"_L1) || name == "SSN_IDNum"_L1)
        return payeeText(name, payee);
    return payerText(name, payer);
}

QString Form1096LabelText(QLatin1String name, const TPayerRecord &payer)
{
    if (name == "PayerName"_L1 || name == "TradeName"_L1)
        return payerText(name, payer);
    if (name == "Address1"_L1 || name == "Address2"_L1) {
        // Like the names: a single street line stands on the second line, next to the city.
        const QString first = payer.text(PayerField::Address1);
        const QString second = payer.text(PayerField::Address2);
        if (IsBlank(second))
            return name == "Address1"_L1 ? QString() : first;
        return name == "Address1"_L1 ? first : second;
    }
    if (name == "CityStZip"_L1)
        return payer.text(PayerField::CityStZip);
    if (name == "Contact"_L1)
        return payer.text(PayerField::Contact);
    if (name == "PhoneNum"_L1)
        return payer.text(PayerField::PhoneNum);
    if (name == "Email"_L1)
        return payer.text(PayerField::Email);
    if (name == "FaxNum"_L1)
        return payer.text(PayerField::FaxNum);
    // Box 1 holds a valid EIN; without one, box 2 holds the SSN.
    const bool ein = IsValidEIN(payer.text(PayerField::EmpIDNum));
    // At most one of boxes 1 and 2 gets text, chosen by the EIN's validity alone; an invalid EIN
    // with an empty SSN leaves both blank.
    if (name == "EmpIDNum"_L1)
        return ein ? payer.text(PayerField::EmpIDNum) : QString();
    if (name == "SocSecNum"_L1)
        return ein ? QString() : payer.text(PayerField::SocSecNum);
    return {};
}

} // namespace kovrin
