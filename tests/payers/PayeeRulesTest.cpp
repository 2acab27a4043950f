// The payee dialog's rules without a window: validation order and messages, and what storing
// writes into the payee record.
#include "payers/PayeeRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kovrin;

namespace {

// A payee every rule accepts: a business with an EIN.
PayeeEntry ValidBusiness()
{
    PayeeEntry e;
    e.PayeeName = QStringLiteral("Smith Hardware");
    e.Address1 = QStringLiteral("12 Main St");
    e.City = QStringLiteral("Springfield");
    e.State = QStringLiteral("IL");
    e.ZipCode = QStringLiteral("62701");
    e.SSN_IDNum = QStringLiteral("12-3456789");
    return e;
}

PayeeEntry ValidIndividual()
{
    PayeeEntry e = ValidBusiness();
    e.Individual = true;
    e.PayeeName.clear();
    e.LastName = QStringLiteral("Jones");
    e.FirstName = QStringLiteral("Mary");
    e.SSN_IDNum = QStringLiteral("111-22-3333");
    return e;
}

struct RuleCase
{
    const char *name;
    std::function<PayeeEntry()> entry;
    std::optional<PayeeRefusal> expected;
};

TEST(PayeeRulesTest, EachRuleNamesItsFieldAndMessageInOrder)
{
    auto with = [](PayeeEntry (*base)(), std::function<void(PayeeEntry &)> change) {
        return [base, change] {
            PayeeEntry e = base();
            change(e);
            return e;
        };
    };
    auto refusal = [](PayeeField field, const char *message) {
        return std::optional<PayeeRefusal>(PayeeRefusal{field, QString::fromUtf8(message)});
    };
    const RuleCase cases[] = {
        {"valid business", ValidBusiness, std::nullopt},
        {"valid individual", ValidIndividual, std::nullopt},
        {"ZIP+4 accepted", with(ValidBusiness, [](PayeeEntry &e) { e.ZipCode = QStringLiteral("62701-1234"); }),
         std::nullopt},
        {"trade name optional", with(ValidBusiness, [](PayeeEntry &e) { e.CompName.clear(); }), std::nullopt},
        // 1 and 2: an individual needs both names; the payee name does not matter then.
        {"individual without last name",
         with(ValidIndividual, [](PayeeEntry &e) { e.LastName = QStringLiteral("  "); }),
         refusal(PayeeField::LastName, "Payee's Last name is missing")},
        {"individual without any name",
         with(ValidIndividual,
              [](PayeeEntry &e) {
                  e.LastName.clear();
                  e.FirstName.clear();
              }),
         refusal(PayeeField::LastName, "Payee's Last name is missing")},
        {"individual without first name", with(ValidIndividual, [](PayeeEntry &e) { e.FirstName.clear(); }),
         refusal(PayeeField::FirstName, "Payee's First name is missing")},
        // 3: a business needs its name, and its last and first names do not count.
        {"business without name",
         with(ValidBusiness,
              [](PayeeEntry &e) {
                  e.PayeeName.clear();
                  e.LastName = QStringLiteral("Jones");
                  e.FirstName = QStringLiteral("Mary");
              }),
         refusal(PayeeField::PayeeName, "Payee's name is missing")},
        {"business without name and address",
         with(ValidBusiness,
              [](PayeeEntry &e) {
                  e.PayeeName.clear();
                  e.Address1.clear();
              }),
         refusal(PayeeField::PayeeName, "Payee's name is missing")},
        // 4 to 6
        {"no address", with(ValidBusiness, [](PayeeEntry &e) { e.Address1 = QStringLiteral("\t "); }),
         refusal(PayeeField::Address1, "Payee address is missing")},
        {"no address nor city",
         with(ValidBusiness,
              [](PayeeEntry &e) {
                  e.Address1.clear();
                  e.City.clear();
              }),
         refusal(PayeeField::Address1, "Payee address is missing")},
        {"no city", with(ValidBusiness, [](PayeeEntry &e) { e.City.clear(); }),
         refusal(PayeeField::City, "Payee's city name is missing")},
        {"no state",
         with(ValidBusiness,
              [](PayeeEntry &e) {
                  e.State.clear();
                  e.ZipCode.clear();
              }),
         refusal(PayeeField::State, "Payee's State code is missing")},
        // 7: ZIP code
        {"empty ZIP", with(ValidBusiness, [](PayeeEntry &e) { e.ZipCode.clear(); }),
         refusal(PayeeField::ZipCode, "Payee's Zip Code is not valid")},
        {"short ZIP", with(ValidBusiness, [](PayeeEntry &e) { e.ZipCode = QStringLiteral("6270"); }),
         refusal(PayeeField::ZipCode, "Payee's Zip Code is not valid")},
        {"bad ZIP+4",
         with(ValidBusiness,
              [](PayeeEntry &e) {
                  e.ZipCode = QStringLiteral("62701-12");
                  e.SSN_IDNum.clear();
              }),
         refusal(PayeeField::ZipCode, "Payee's Zip Code is not valid")},
        // 8: SSN or EIN
        {"valid SSN on a business",
         with(ValidBusiness, [](PayeeEntry &e) { e.SSN_IDNum = QStringLiteral("111-22-3333"); }), std::nullopt},
        {"valid EIN on an individual",
         with(ValidIndividual, [](PayeeEntry &e) { e.SSN_IDNum = QStringLiteral("12-3456789"); }), std::nullopt},
        {"EIN one digit short", with(ValidBusiness, [](PayeeEntry &e) { e.SSN_IDNum = QStringLiteral("12-345678"); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"empty number", with(ValidBusiness, [](PayeeEntry &e) { e.SSN_IDNum.clear(); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"EIN with a refused prefix",
         with(ValidBusiness, [](PayeeEntry &e) { e.SSN_IDNum = QStringLiteral("07-3456789"); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"SSN of area 666", with(ValidIndividual, [](PayeeEntry &e) { e.SSN_IDNum = QStringLiteral("666-22-3333"); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
        {"digits without hyphens",
         with(ValidIndividual, [](PayeeEntry &e) { e.SSN_IDNum = QStringLiteral("111223333"); }),
         refusal(PayeeField::SSN_IDNum, "Payee's Federal ID number is not valid")},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PayeeRefusal> result = CheckPayee(c.entry());
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(result->Field, c.expected->Field);
            EXPECT_EQ(result->Message, c.expected->Message);
        }
    }
}

TEST(PayeeRulesTest, StoringAnIndividualComposesTheNameAndTheCityLine)
{
    struct Case
    {
        QString first, last, typedName, expectedName;
    };
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const Case cases[] = {
        {QStringLiteral("Mary"), QStringLiteral("Jones"), QStringLiteral("ignored"), QStringLiteral("Mary Jones")},
        {QStringLiteral("Anne"), QStringLiteral("Smith"), QString(), QStringLiteral("Anne Smith")},
        // 20 + 1 + 20 = 41 characters, cut to 40
        {twenty, QStringLiteral("abcdefghijklmnopqrst"), QString(), twenty + QStringLiteral(" abcdefghijklmnopqrs")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expectedName.toStdString());
        PayeeEntry e = ValidIndividual();
        e.FirstName = c.first;
        e.LastName = c.last;
        e.PayeeName = c.typedName;
        TPayeeRecord payee;
        StorePayeeEntry(e, payee);
        EXPECT_EQ(payee.text(PayeeField::PayeeName), c.expectedName);
        EXPECT_EQ(payee.text(PayeeField::PayeeName).size(), c.expectedName.size());
        EXPECT_TRUE(payee.flag(PayeeField::Individual));
        EXPECT_EQ(payee.text(PayeeField::CityStZip), QStringLiteral("Springfield IL 62701"));
    }
}

TEST(PayeeRulesTest, StoringABusinessKeepsTypedNameAndTheIndividualNames)
{
    PayeeEntry e = ValidBusiness();
    e.LastName = QStringLiteral("Smith");
    e.FirstName = QStringLiteral("Anne");
    e.CompName = QStringLiteral("Smith Tools");
    e.City = QStringLiteral("Sixteen Char Cty"); // the field's full 16
    e.ZipCode = QStringLiteral("62701-1234");

    TPayeeRecord payee;
    payee.setAmount(PayeeField::F1099NEC1, 250.5);
    payee.setText(PayeeField::AcctNum1099NEC, QStringLiteral("ACCT-1"));
    const auto before = payee;
    StorePayeeEntry(e, payee);

    EXPECT_FALSE(payee.flag(PayeeField::Individual));
    EXPECT_EQ(payee.text(PayeeField::PayeeName), QStringLiteral("Smith Hardware"));
    EXPECT_EQ(payee.text(PayeeField::LastName), QStringLiteral("Smith"));
    EXPECT_EQ(payee.text(PayeeField::FirstName), QStringLiteral("Anne"));
    EXPECT_EQ(payee.text(PayeeField::CompName), QStringLiteral("Smith Tools"));
    EXPECT_EQ(payee.text(PayeeField::Address1), QStringLiteral("12 Main St"));
    EXPECT_EQ(payee.text(PayeeField::City), QStringLiteral("Sixteen Char Cty"));
    EXPECT_EQ(payee.text(PayeeField::State), QStringLiteral("IL"));
    EXPECT_EQ(payee.text(PayeeField::ZipCode), QStringLiteral("62701-1234"));
    // The longest city and ZIP+4 fill the composed line's 30 characters exactly.
    EXPECT_EQ(payee.text(PayeeField::CityStZip), QStringLiteral("Sixteen Char Cty IL 62701-1234"));
    EXPECT_EQ(payee.text(PayeeField::SSN_IDNum), QStringLiteral("12-3456789"));
    // Nothing after the identity section (offset 234 on) changes.
    const auto after = payee.bytes();
    EXPECT_TRUE(std::equal(after.begin() + 234, after.end(), before.bytes().begin() + 234));

    // What was stored loads back as the same entry.
    EXPECT_EQ(LoadPayeeEntry(payee), e);
}

TEST(PayeeRulesTest, NoStateStoresAnEmptyCode)
{
    PayeeEntry e = ValidBusiness();
    e.State.clear();
    TPayeeRecord payee;
    payee.setText(PayeeField::State, QStringLiteral("NY"));
    StorePayeeEntry(e, payee);
    EXPECT_EQ(payee.text(PayeeField::State), QString());
    EXPECT_EQ(payee.text(PayeeField::CityStZip), QStringLiteral("Springfield  62701"));
}

} // namespace
