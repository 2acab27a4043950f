// The payee window's rules without a window: validation order and messages, and the fields it
// composes when it stores a payee.
#include "payers/PayeeBinding.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kovrin;

namespace {

// A payee every rule accepts: a business with an EIN.
TPayeeRecord validBusiness()
{
    // Only fields the rules look at are filled; every other field keeps what a fresh TPayeeRecord
    // holds.
    TPayeeRecord e;
    e.setText(PayeeField::PayeeName, QStringLiteral("Smith Hardware"));
    e.setText(PayeeField::Address1, QStringLiteral("12 Main St"));
    e.setText(PayeeField::City, QStringLiteral("Springfield"));
    e.setText(PayeeField::State, QStringLiteral("IL"));
    e.setText(PayeeField::ZipCode, QStringLiteral("62701"));
    e.setText(PayeeField::SSN_IDNum, QStringLiteral("12-3456789"));
    return e;
}

TPayeeRecord validIndividual()
{
    // The individual reuses the business's address and ZIP. Its payee name is emptied because, for
    // an individual, the stored name is composed from the first and last names.
    TPayeeRecord e = validBusiness();
    e.setFlag(PayeeField::Individual, true);
    e.setText(PayeeField::PayeeName, QString());
    e.setText(PayeeField::LastName, QStringLiteral("Jones"));
    e.setText(PayeeField::FirstName, QStringLiteral("Mary"));
    e.setText(PayeeField::SSN_IDNum, QStringLiteral("111-22-3333"));
    return e;
}

// One validation case: entry builds the record, and expected is empty when every rule passes, or
// else holds the field name and message of the first refusal.
struct RuleCase
{
    const char *name;
    std::function<TPayeeRecord()> entry;
    std::optional<FieldFailure> expected;
};

TEST(PayeeRulesTest, EachRuleNamesItsFieldAndMessageInOrder)
{
    // Returns a factory that builds a fresh base record and then applies one change, so no case
    // shares a record with another.
    auto with = [](TPayeeRecord (*base)(), std::function<void(TPayeeRecord &)> change) {
        return [base, change] {
            TPayeeRecord e = base();
            change(e);
            return e;
        };
    };
    // Takes the field name from the field's definition, so cases name fields by enum rather than
    // by spelled-out string.
    auto refusal = [](PayeeField field, const char *message) {
        return std::optional<FieldFailure>(
            FieldFailure{QString::fromLatin1(fieldDef(field).name), QString::fromUtf8(message)});
    };
    // The cases follow the numbered rule order. Where a case breaks two rules, the earlier rule's
    // refusal is expected, which pins that order.
    const RuleCase cases[] = {
        {"valid business", validBusiness, std::nullopt},
        {"valid individual", validIndividual, std::nullopt},
        {"ZIP+4 accepted",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::ZipCode, QStringLiteral("62701-1234")); }),
         std::nullopt},
        {"trade name optional",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::CompName, QString()); }), std::nullopt},
        // 1 and 2: an individual needs both names; the payee name does not matter then.
        {"individual without last name",
         with(validIndividual, [](TPayeeRecord &e) { e.setText(PayeeField::LastName, QStringLiteral("  ")); }),
         refusal(PayeeField::LastName, "Payee's Last name is missing")},
        {"individual without any name",
         with(validIndividual,
              [](TPayeeRecord &e) {
                  e.setText(PayeeField::LastName, QString());
                  e.setText(PayeeField::FirstName, QString());
              }),
         refusal(PayeeField::LastName, "Payee's Last name is missing")},
        {"individual without first name",
         with(validIndividual, [](TPayeeRecord &e) { e.setText(PayeeField::FirstName, QString()); }),
         refusal(PayeeField::FirstName, "Payee's First name is missing")},
        // 3: a business needs its name, and its last and first names do not count.
        {"business without name",
         with(validBusiness,
              [](TPayeeRecord &e) {
                  e.setText(PayeeField::PayeeName, QString());
                  // The individual names are filled in to show they do not stand in for a missing
                  // business name.
                  e.setText(PayeeField::LastName, QStringLiteral("Jones"));
                  e.setText(PayeeField::FirstName, QStringLiteral("Mary"));
              }),
         refusal(PayeeField::PayeeName, "Payee's name is missing")},
        {"business without name and address",
         with(validBusiness,
              [](TPayeeRecord &e) {
                  e.setText(PayeeField::PayeeName, QString());
                  // The address is broken too, but the name rule comes first.
                  e.setText(PayeeField::Address1, QString());
              }),
         refusal(PayeeField::PayeeName, "Payee's name is missing")},
        // 4 to 6
        {"no address",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::Address1, QStringLiteral("\t ")); }),
         refusal(PayeeField::Address1, "Payee address is missing")},
        {"no address nor city",
         with(validBusiness,
              [](TPayeeRecord &e) {
                  e.setText(PayeeField::Address1, QString());
                  // The city is broken too, but rule 4, the address, is reported.
                  e.setText(PayeeField::City, QString());
              }),
         refusal(PayeeField::Address1, "Payee address is missing")},
        {"no city", with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::City, QString()); }),
         refusal(PayeeField::City, "Payee's city name is missing")},
        {"no state",
         with(validBusiness,
              [](TPayeeRecord &e) {
                  e.setText(PayeeField::State, QString());
                  // The ZIP is emptied as well, proving that the state rule is checked before the
                  // ZIP rule.
                  e.setText(PayeeField::ZipCode, QString());
              }),
         refusal(PayeeField::State, "Payee's State code is missing")},
        // 7: ZIP code
        {"empty ZIP", with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::ZipCode, QString()); }),
         refusal(PayeeField::ZipCode, "Payee's Zip Code is not valid")},
        {"short ZIP",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::ZipCode, QStringLiteral("6270")); }),
         refusal(PayeeField::ZipCode, "Payee's Zip Code is not valid")},
        {"bad ZIP+4",
         with(validBusiness,
              [](TPayeeRecord &e) {
                  e.setText(PayeeField::ZipCode, QStringLiteral("62701-12"));
                  // The empty number also breaks rule 8, but the ZIP rule is reported because it
                  // comes first.
                  e.setText(PayeeField::SSN_IDNum, QString());
              }),
         refusal(PayeeField::ZipCode, "Payee's Zip Code is not valid")},
        // 8: SSN or EIN
        {"valid SSN on a business",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QStringLiteral("111-22-3333")); }),
         std::nullopt},
        {"valid EIN on an individual",
         with(validIndividual, [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QStringLiteral("12-3456789")); }),
         std::nullopt},
        {"EIN one digit short",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QStringLiteral("12-345678")); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"empty number", with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QString()); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"EIN with a refused prefix",
         with(validBusiness, [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QStringLiteral("07-3456789")); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"SSN of area 666",
         with(validIndividual,
              [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QStringLiteral("666-22-3333")); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"digits without hyphens",
         with(validIndividual, [](TPayeeRecord &e) { e.setText(PayeeField::SSN_IDNum, QStringLiteral("111223333")); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own record, so Compose's changes never reach another case.
        TPayeeRecord payee = c.entry();
        // The window checks the payee as it would be stored.
        PayeeBinding().Compose(payee);
        // Compose and Check each run on their own temporary PayeeBinding; only the record passes
        // from one to the other.
        const std::optional<FieldFailure> result = PayeeBinding().Check(payee);
        // Comparing has_value first ensures the dereferences below only touch optionals that hold
        // a value.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(result->field, c.expected->field);
            EXPECT_EQ(result->message, c.expected->message);
        }
    }
}

TEST(PayeeRulesTest, StoringAnIndividualComposesTheNameAndTheCityLine)
{
    struct Case
    {
        QString first, last, typedName, expectedName;
    };
    // Twenty characters, so with a twenty-character last name and the joining space the whole is
    // 41 characters, one more than the 40 the composed name keeps.
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    // Whatever was typed as the payee name, Compose replaces it with the first name, a space and
    // the last name, cut to 40 characters.
    const Case cases[] = {
        {QStringLiteral("Mary"), QStringLiteral("Jones"), QStringLiteral("ignored"), QStringLiteral("Mary Jones")},
        {QStringLiteral("Anne"), QStringLiteral("Smith"), QString(), QStringLiteral("Anne Smith")},
        // 20 + 1 + 20 = 41 characters, cut to 40
        {twenty, QStringLiteral("abcdefghijklmnopqrst"), QString(), twenty + QStringLiteral(" abcdefghijklmnopqrs")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expectedName.toStdString());
        TPayeeRecord e = validIndividual();
        e.setText(PayeeField::FirstName, c.first);
        e.setText(PayeeField::LastName, c.last);
        e.setText(PayeeField::PayeeName, c.typedName);
        PayeeBinding().Compose(e);
        EXPECT_EQ(e.text(PayeeField::PayeeName), c.expectedName);
        EXPECT_EQ(e.text(PayeeField::PayeeName).size(), c.expectedName.size());
        EXPECT_EQ(e.text(PayeeField::FirstName), c.first);
        // The city line joins city, state and ZIP with single spaces.
        EXPECT_EQ(e.text(PayeeField::CityStZip), QStringLiteral("Springfield IL 62701"));
    }
}

TEST(PayeeRulesTest, StoringABusinessKeepsTypedNameAndTheIndividualNames)
{
    TPayeeRecord e = validBusiness();
    e.setText(PayeeField::LastName, QStringLiteral("Smith"));
    e.setText(PayeeField::FirstName, QStringLiteral("Anne"));
    e.setText(PayeeField::City, QStringLiteral("Sixteen Char Cty")); // the field's full 16
    e.setText(PayeeField::ZipCode, QStringLiteral("62701-1234"));
    // The 1099 amount and account number are outside what the payee window edits. They are set so
    // that the final comparison shows Compose leaves them untouched.
    e.setAmount(PayeeField::F1099NEC1, 250.5);
    e.setText(PayeeField::AcctNum1099NEC, QStringLiteral("ACCT-1"));
    // This copy, taken before Compose, lets the final comparison catch any change besides the city
    // line.
    const TPayeeRecord before = e;
    PayeeBinding().Compose(e);

    EXPECT_EQ(e.text(PayeeField::PayeeName), QStringLiteral("Smith Hardware"));
    EXPECT_EQ(e.text(PayeeField::LastName), QStringLiteral("Smith"));
    EXPECT_EQ(e.text(PayeeField::FirstName), QStringLiteral("Anne"));
    // The longest city and ZIP+4 fill the composed line's 30 characters exactly.
    EXPECT_EQ(e.text(PayeeField::CityStZip), QStringLiteral("Sixteen Char Cty IL 62701-1234"));
    // Nothing but the composed line changed.
    e.setText(PayeeField::CityStZip, before.text(PayeeField::CityStZip));
    EXPECT_EQ(e, before);
}

TEST(PayeeRulesTest, NoStateComposesAnEmptyCode)
{
    TPayeeRecord e = validBusiness();
    e.setText(PayeeField::State, QString());
    PayeeBinding().Compose(e);
    // An empty state keeps its slot, so the line holds two spaces between city and ZIP rather than
    // collapsing them.
    EXPECT_EQ(e.text(PayeeField::CityStZip), QStringLiteral("Springfield  62701"));
}

// The window edits the identity section only (the first 234 bytes), each field with one control
// that can hold it; the record number and the composed line have none.
TEST(PayeeRulesTest, TheWindowEditsTheIdentitySectionOnly)
{
    QStringList edited;
    // Rows without a field are skipped; every other row must fit its field and end inside the
    // identity section.
    for (const ControlBinding &row : PayeeBinding().controls) {
        if (row.field.isEmpty())
            continue;
        // ASSERT rather than EXPECT, because the next line dereferences what FindField returns.
        ASSERT_EQ(BindingFault(row, PayeeFields()), QString());
        const FieldDef *field = FindField(PayeeFields(), QString(row.field));
        // offset + size is the first byte past the field, so it may equal 234 but not exceed it.
        EXPECT_LE(field->offset + field->size, 234) << row.field.data();
        edited << QString(row.field);
    }
    // The lists are compared in order, so this also pins the order of the controls and shows no
    // field is bound twice.
    EXPECT_EQ(edited,
              (QStringList{QStringLiteral("Individual"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                           QStringLiteral("PayeeName"), QStringLiteral("CompName"), QStringLiteral("Address1"),
                           QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("ZipCode"),
                           QStringLiteral("SSN_IDNum")}));
}

} // namespace
