#pragma once

#include "payers/PayerRecord.h"

#include <QString>

#include <optional>

namespace kovrin {

// What the payer window shows, field by field in record order: texts as the controls hold them
// (masked fields with their hyphens and blanks, a state code or empty when none is selected).
struct PayerEntries
{
    QString PayerName;
    QString TradeName;
    QString Address1;
    QString Address2;
    QString City;
    QString State;
    QString ZipCode;
    QString Contact;
    QString PhoneNum;
    QString FaxNum;
    QString Email;
    QString EmpIDNum;
    QString SocSecNum;
    QString StateName1;
    QString StateName2;
    QString StateID1;
    QString StateID2;
    QString Locality1;
    QString Locality2;
    QString RTN;
    QString SignerName;
    QString SignerTitle;

    friend bool operator==(const PayerEntries &, const PayerEntries &) = default;
};

// The first rule the entries break: the field (named like its control) that gets the focus and
// the message for the user.
struct PayerRuleFailure
{
    PayerField field;
    QString message;

    friend bool operator==(const PayerRuleFailure &, const PayerRuleFailure &) = default;
};

// Runs the payer window's rules in their fixed order; nothing when every rule passes.
std::optional<PayerRuleFailure> CheckPayerEntries(const PayerEntries &entries);

// The editable fields of `record` as the window shows them. CityStZip, Password, SignerPresent
// and ShowPayerOnOpen are not shown.
PayerEntries LoadPayerEntries(const TPayerRecord &record);

// Stores every editable field in record order, then rebuilds CityStZip and SignerPresent from
// what was stored. Password and ShowPayerOnOpen are left as they are.
void StorePayerEntries(const PayerEntries &entries, TPayerRecord &record);

// "City ST ZIP" with one blank between the parts, blanks kept when a part is empty.
QString ComposeCityStZip(const QString &city, const QString &state, const QString &zipCode);

// A signer is present when the name holds anything but blanks.
bool IsSignerPresent(const QString &signerName);

} // namespace kovrin
