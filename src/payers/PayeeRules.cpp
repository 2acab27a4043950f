/*
 * Performs the payee window's checks and copying as plain functions over a PayeeEntry:
 * LoadPayeeEntry fills an entry from a record, CheckPayee reports the first broken rule, and
 * StorePayeeEntry writes the entry back with PayeeName and CityStZip derived. StorePayeeEntry does
 * not call CheckPayee and writes whatever the entry holds.
 */
#include "payers/PayeeRules.h"

#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"

namespace kovrin {

namespace {

constexpr int kPayeeNameLength = 40;

} // namespace

std::optional<PayeeRefusal> CheckPayee(const PayeeEntry &entry)
{
    // Returns at the first failing test, so an individual missing both names is refused on
    // LastName alone; a business's names and an individual's PayeeName are never tested.
    if (entry.Individual && IsBlank(entry.LastName))
        return PayeeRefusal{PayeeField::LastName, QStringLiteral("Payee's Last name is missing")};
    if (entry.Individual && IsBlank(entry.FirstName))
        return PayeeRefusal{PayeeField::FirstName, QStringLiteral("Payee's First name is missing")};
    if (!entry.Individual && IsBlank(entry.PayeeName))
        return PayeeRefusal{PayeeField::PayeeName, QStringLiteral("Payee's name is missing")};
    if (IsBlank(entry.Address1))
        return PayeeRefusal{PayeeField::Address1, QStringLiteral("Payee address is missing")};
    if (IsBlank(entry.City))
        return PayeeRefusal{PayeeField::City, QStringLiteral("Payee's city name is missing")};
    // Tested with isEmpty, not IsBlank, since no chosen state means empty text.
    if (entry.State.isEmpty())
        return PayeeRefusal{PayeeField::State, QStringLiteral("Payee's State code is missing")};
    if (!IsValidZip(entry.ZipCode))
        return PayeeRefusal{PayeeField::ZipCode, QStringLiteral("Payee's Zip Code is not valid")};
    // Refused only when the text is neither a valid SSN nor a valid EIN.
    if (!IsValidSSN(entry.SSN_IDNum) && !IsValidEIN(entry.SSN_IDNum))
        return PayeeRefusal{PayeeField::SSN_IDNum, QStringLiteral("Payee's Federal ID number is not valid")};
    return std::nullopt;
}

QString ComposePayeeName(const QString &firstName, const QString &lastName)
{
    return LeftStr(firstName + u' ' + lastName, kPayeeNameLength);
}

PayeeEntry LoadPayeeEntry(const TPayeeRecord &payee)
{
    PayeeEntry entry;
    entry.Individual = payee.flag(PayeeField::Individual);
    entry.LastName = payee.text(PayeeField::LastName);
    entry.FirstName = payee.text(PayeeField::FirstName);
    entry.PayeeName = payee.text(PayeeField::PayeeName);
    entry.CompName = payee.text(PayeeField::CompName);
    entry.Address1 = payee.text(PayeeField::Address1);
    entry.City = payee.text(PayeeField::City);
    entry.State = payee.text(PayeeField::State);
    entry.ZipCode = payee.text(PayeeField::ZipCode);
    entry.SSN_IDNum = payee.text(PayeeField::SSN_IDNum);
    return entry;
}

void StorePayeeEntry(const PayeeEntry &entry, TPayeeRecord &payee)
{
    payee.setFlag(PayeeField::Individual, entry.Individual);
    payee.setText(PayeeField::LastName, entry.LastName);
    payee.setText(PayeeField::FirstName, entry.FirstName);
    // For an individual, entry.PayeeName is ignored and replaced by the composed name, so a load
    // followed by a store can change PayeeName.
    payee.setText(PayeeField::PayeeName,
                  entry.Individual ? ComposePayeeName(entry.FirstName, entry.LastName) : entry.PayeeName);
    payee.setText(PayeeField::CompName, entry.CompName);
    payee.setText(PayeeField::Address1, entry.Address1);
    payee.setText(PayeeField::City, entry.City);
    payee.setText(PayeeField::State, entry.State);
    payee.setText(PayeeField::ZipCode, entry.ZipCode);
    // Built from the entry's values, not read back from the record.
    payee.setText(PayeeField::CityStZip, entry.City + u' ' + entry.State + u' ' + entry.ZipCode);
    payee.setText(PayeeField::SSN_IDNum, entry.SSN_IDNum);
}

} // namespace kovrin
