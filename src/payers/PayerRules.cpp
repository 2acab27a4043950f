/*
 * Turns the payer record into the window's entries and back, and checks the entries before they
 * are stored. LoadPayerEntries and StorePayerEntries both walk one table of the twenty-two
 * editable fields. The table pairs each record field with its PayerEntries member through a member
 * pointer, so both directions cover the same fields in the same order. CheckPayerEntries runs on
 * the entries rather than the record and stops at the first broken rule. StorePayerEntries derives
 * CityStZip and SignerPresent last, from the texts just stored.
 */
#include "payers/PayerRules.h"

#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"

#include <array>
#include <utility>

namespace kovrin {

namespace {

// The editable fields in record order, each with its entry.
constexpr std::array<std::pair<PayerField, QString PayerEntries::*>, 22> kEditableFields{{
    {PayerField::PayerName, &PayerEntries::PayerName},
    {PayerField::TradeName, &PayerEntries::TradeName},
    {PayerField::Address1, &PayerEntries::Address1},
    {PayerField::Address2, &PayerEntries::Address2},
    {PayerField::City, &PayerEntries::City},
    {PayerField::State, &PayerEntries::State},
    {PayerField::ZipCode, &PayerEntries::ZipCode},
    {PayerField::Contact, &PayerEntries::Contact},
    {PayerField::PhoneNum, &PayerEntries::PhoneNum},
    {PayerField::FaxNum, &PayerEntries::FaxNum},
    {PayerField::Email, &PayerEntries::Email},
    {PayerField::EmpIDNum, &PayerEntries::EmpIDNum},
    {PayerField::SocSecNum, &PayerEntries::SocSecNum},
    {PayerField::StateName1, &PayerEntries::StateName1},
    {PayerField::StateName2, &PayerEntries::StateName2},
    {PayerField::StateID1, &PayerEntries::StateID1},
    {PayerField::StateID2, &PayerEntries::StateID2},
    {PayerField::Locality1, &PayerEntries::Locality1},
    {PayerField::Locality2, &PayerEntries::Locality2},
    {PayerField::RTN, &PayerEntries::RTN},
    {PayerField::SignerName, &PayerEntries::SignerName},
    {PayerField::SignerTitle, &PayerEntries::SignerTitle},
}};

// Wraps a rule's focus field and its plain ASCII message, converted as Latin-1, into the value
// CheckPayerEntries returns.
PayerRuleFailure failure(PayerField field, const char *message)
{
    return {field, QString::fromLatin1(message)};
}

} // namespace

std::optional<PayerRuleFailure> CheckPayerEntries(const PayerEntries &e)
{
    // A state edit with nothing selected gives an empty code.
    const bool primaryState = !e.StateName1.isEmpty();
    const bool secondaryState = !e.StateName2.isEmpty();

    // Each rule returns at once, so only the first broken one is reported, and the order decides
    // which field gets the focus when several are wrong. Names and addresses fail when they hold
    // only blanks; the state fails only when no code is chosen.
    if (IsBlank(e.PayerName))
        return failure(PayerField::PayerName, "Payer name is missing.");
    if (IsBlank(e.Address1))
        return failure(PayerField::Address1, "Payer address 1 is missing.");
    if (IsBlank(e.City))
        return failure(PayerField::City, "Payer's city name is missing.");
    if (e.State.isEmpty())
        return failure(PayerField::State, "Payer's state name is missing.");
    if (!IsValidZip(e.ZipCode))
        return failure(PayerField::ZipCode, "Payer's Zip Code is invalid.");
    if (IsBlank(e.Contact))
        return failure(PayerField::Contact, "Payer's contact person is missing.");
    if (!IsValidPhone(e.PhoneNum))
        return failure(PayerField::PhoneNum, "Payer's telephone number is invalid.");
    // One valid taxpayer identification number is enough.
    if (!IsValidEIN(e.EmpIDNum) && !IsValidSSN(e.SocSecNum))
        return failure(PayerField::EmpIDNum, "Payer's Employer I.D. or Social security number is invalid.");
    // The routing number is optional: only a non-blank one has to be valid.
    if (!IsBlank(e.RTN) && !IsValidRoutingNumber(e.RTN))
        return failure(PayerField::RTN, "Routing number is invalid.");
    // The three primary-state rules split the cases: no ID and no code, an ID without a code, and
    // a code without an ID. A code with an ID passes. When both are missing, the focus goes to the
    // code.
    if (IsBlank(e.StateID1) && !primaryState)
        return failure(PayerField::StateName1, "Primary State Code and ID number are missing.");
    if (!IsBlank(e.StateID1) && !primaryState)
        return failure(PayerField::StateName1, "Primary State Code is invalid.");
    if (IsBlank(e.StateID1) && primaryState)
        return failure(PayerField::StateID1, "Primary state ID number is missing.");
    // The secondary state is optional: both parts empty passes, and only having just one of the
    // two filled fails.
    if (!IsBlank(e.StateID2) && !secondaryState)
        return failure(PayerField::StateName2, "Secondary State Code is missing.");
    if (IsBlank(e.StateID2) && secondaryState)
        return failure(PayerField::StateID2, "Secondary state ID number is missing.");
    // A title is needed only when a signer is named; a title alone passes.
    if (!IsBlank(e.SignerName) && IsBlank(e.SignerTitle))
        return failure(PayerField::SignerTitle, "Signer title is missing.");
    return std::nullopt;
}

PayerEntries LoadPayerEntries(const TPayerRecord &record)
{
    PayerEntries entries;
    // Copies the text of each editable field into its member; members for fields outside the table
    // are never set.
    for (const auto &[field, member] : kEditableFields)
        entries.*member = record.text(field);
    return entries;
}

void StorePayerEntries(const PayerEntries &entries, TPayerRecord &record)
{
    for (const auto &[field, member] : kEditableFields)
        record.setText(field, entries.*member);
    // Composed from what the record now holds, so each part is already cut to its width.
    record.setText(PayerField::CityStZip,
                   ComposeCityStZip(record.text(PayerField::City), record.text(PayerField::State),
                                    record.text(PayerField::ZipCode)));
    // SignerPresent follows the name as stored, so a name made only of blanks clears the flag.
    record.setFlag(PayerField::SignerPresent, IsSignerPresent(record.text(PayerField::SignerName)));
}

QString ComposeCityStZip(const QString &city, const QString &state, const QString &zipCode)
{
    // For example, "Austin", "TX" and "78701" give "Austin TX 78701", and an empty state gives
    // "Austin  78701" with two blanks. The widest stored parts are 16, 2 and 10 characters; with
    // the two blanks they fill CityStZip's 30 characters exactly.
    return city + QLatin1Char(' ') + state + QLatin1Char(' ') + zipCode;
}

bool IsSignerPresent(const QString &signerName)
{
    return !IsBlank(signerName);
}

} // namespace kovrin
