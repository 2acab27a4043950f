// The payer window's rules and the fields it derives when it stores, without a window.
#include "payers/PayerBinding.h"
#include "payers/PayerFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <optional>
#include <vector>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// One parameterized case: change turns ValidPayer into the case's record, and field with message
// name the first rule expected to fail.
struct RuleCase
{
    const char *name;
    std::function<void(TPayerRecord &)> change;
    std::optional<PayerField> field; // nothing: every rule passes
    // This is read only when field is set; passing cases leave it empty.
    const char *message;
};

// Parameterized over kRuleCases, so each case runs and reports as a test of its own.
class PayerRulesTest : public ::testing::TestWithParam<RuleCase>
{};

TEST_P(PayerRulesTest, FirstBrokenRuleNamesItsFieldAndMessage)
{
    const RuleCase &c = GetParam();
    // Every case starts from a fresh ValidPayer, so no change carries over to the next case.
    TPayerRecord payer = ValidPayer();
    c.change(payer);
    const std::optional<FieldFailure> broken = PayerBinding().Check(payer);
    // A case without a field must pass every rule, whatever its message holds.
    if (!c.field) {
        EXPECT_EQ(broken, std::nullopt);
        return;
    }
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->message, QString::fromLatin1(c.message));
    // The field is compared by its definition's name, which is how a failure reports it.
    EXPECT_EQ(broken->field, QLatin1String(fieldDef(*c.field).name));
}

// Most cases break one rule of an otherwise valid payer. Single-line cases show that blank text
// counts as missing, that a ZIP is valid as five digits or as ZIP+4 but not as nine characters,
// and that an empty routing number is allowed. They also show that a phone number must be
// complete, not just its skeleton.
const RuleCase kRuleCases[] = {
    {"Valid", [](TPayerRecord &) {}, std::nullopt, ""},
    // A new file: everything empty, the masked fields as their skeletons.
    {"EmptyRecord",
     [](TPayerRecord &e) {
         // After clear, the masked fields get their skeletons back, since the window stores those
         // rather than empty text. Even then, the name rule reports first.
         e.clear();
         e.setText(PayerField::PhoneNum, kNoPhone);
         e.setText(PayerField::FaxNum, kNoPhone);
         e.setText(PayerField::EmpIDNum, kNoEIN);
         e.setText(PayerField::SocSecNum, kNoSSN);
     },
     PayerField::PayerName, "Payer name is missing."},
    {"NameOnly",
     [](TPayerRecord &e) {
         // Keeping only the name shows that the address rule is next in line.
         const QString name = e.text(PayerField::PayerName);
         e.clear();
         e.setText(PayerField::PayerName, name);
     },
     PayerField::Address1, "Payer address 1 is missing."},
    {"BlankName", [](TPayerRecord &e) { e.setText(PayerField::PayerName, QStringLiteral("   ")); },
     PayerField::PayerName, "Payer name is missing."},
    {"BlankAddress1", [](TPayerRecord &e) { e.setText(PayerField::Address1, QStringLiteral("  ")); },
     PayerField::Address1, "Payer address 1 is missing."},
    {"BlankCity", [](TPayerRecord &e) { e.setText(PayerField::City, QString()); }, PayerField::City,
     "Payer's city name is missing."},
    {"NoState", [](TPayerRecord &e) { e.setText(PayerField::State, QString()); }, PayerField::State,
     "Payer's state name is missing."},
    {"ZipNineCharacters", [](TPayerRecord &e) { e.setText(PayerField::ZipCode, QStringLiteral("12345-678")); },
     PayerField::ZipCode, "Payer's Zip Code is invalid."},
    {"ZipEmpty", [](TPayerRecord &e) { e.setText(PayerField::ZipCode, QString()); }, PayerField::ZipCode,
     "Payer's Zip Code is invalid."},
    {"ZipPlus4", [](TPayerRecord &e) { e.setText(PayerField::ZipCode, QStringLiteral("12345-6789")); }, std::nullopt,
     ""},
    {"BlankContact", [](TPayerRecord &e) { e.setText(PayerField::Contact, QStringLiteral(" ")); }, PayerField::Contact,
     "Payer's contact person is missing."},
    {"PhoneSkeleton", [](TPayerRecord &e) { e.setText(PayerField::PhoneNum, kNoPhone); }, PayerField::PhoneNum,
     "Payer's telephone number is invalid."},
    {"PhonePartial", [](TPayerRecord &e) { e.setText(PayerField::PhoneNum, QStringLiteral("518-555-01  ")); },
     PayerField::PhoneNum, "Payer's telephone number is invalid."},
    {"NoTaxpayerNumber", [](TPayerRecord &e) { e.setText(PayerField::EmpIDNum, kNoEIN); }, PayerField::EmpIDNum,
     "Payer's Employer I.D. or Social security number is invalid."},
    {"AdvertisingSSN",
     [](TPayerRecord &e) {
         // With no EIN, this SSN is still refused, while the SSN in the next case is accepted, so
         // the SSN is checked on its own merits.
         e.setText(PayerField::EmpIDNum, kNoEIN);
         e.setText(PayerField::SocSecNum, QStringLiteral("123-45-6789"));
     },
     PayerField::EmpIDNum, "Payer's Employer I.D. or Social security number is invalid."},
    {"SSNInsteadOfEIN",
     [](TPayerRecord &e) {
         // With no EIN, a valid SSN satisfies the taxpayer-number rule.
         e.setText(PayerField::EmpIDNum, kNoEIN);
         e.setText(PayerField::SocSecNum, QStringLiteral("111-22-3333"));
     },
     std::nullopt, ""},
    {"NeverIssuedEINPrefix", [](TPayerRecord &e) { e.setText(PayerField::EmpIDNum, QStringLiteral("07-1234567")); },
     PayerField::EmpIDNum, "Payer's Employer I.D. or Social security number is invalid."},
    {"ValidEINMakesSSNIrrelevant",
     [](TPayerRecord &e) { e.setText(PayerField::SocSecNum, QStringLiteral("000-00-0000")); }, std::nullopt, ""},
    {"RoutingNumberValid", [](TPayerRecord &e) { e.setText(PayerField::RTN, QStringLiteral("011000015")); },
     std::nullopt, ""},
    {"RoutingNumberStartsWith5", [](TPayerRecord &e) { e.setText(PayerField::RTN, QStringLiteral("511000010")); },
     PayerField::RTN, "Routing number is invalid."},
    {"RoutingNumberCheckDigit", [](TPayerRecord &e) { e.setText(PayerField::RTN, QStringLiteral("011000016")); },
     PayerField::RTN, "Routing number is invalid."},
    {"RoutingNumberBlankIsOptional", [](TPayerRecord &e) { e.setText(PayerField::RTN, QStringLiteral("   ")); },
     std::nullopt, ""},
    {"NoPrimaryPair",
     [](TPayerRecord &e) {
         // Both primary fields empty give one combined message on the code field, unlike either
         // half alone, as the next two cases show.
         e.setText(PayerField::StateName1, QString());
         e.setText(PayerField::StateID1, QString());
     },
     PayerField::StateName1, "Primary State Code and ID number are missing."},
    {"PrimaryIdWithoutCode", [](TPayerRecord &e) { e.setText(PayerField::StateName1, QString()); },
     PayerField::StateName1, "Primary State Code is invalid."},
    {"PrimaryCodeWithoutId", [](TPayerRecord &e) { e.setText(PayerField::StateID1, QStringLiteral("  ")); },
     PayerField::StateID1, "Primary state ID number is missing."},
    {"SecondaryIdWithoutCode", [](TPayerRecord &e) { e.setText(PayerField::StateID2, QStringLiteral("99")); },
     PayerField::StateName2, "Secondary State Code is missing."},
    {"SecondaryCodeWithoutId", [](TPayerRecord &e) { e.setText(PayerField::StateName2, QStringLiteral("NJ")); },
     PayerField::StateID2, "Secondary state ID number is missing."},
    {"SecondaryPairComplete",
     [](TPayerRecord &e) {
         // The secondary pair is optional, but each half requires the other, as the two cases
         // above show.
         e.setText(PayerField::StateName2, QStringLiteral("NJ"));
         e.setText(PayerField::StateID2, QStringLiteral("77"));
     },
     std::nullopt, ""},
    {"SignerWithoutTitle", [](TPayerRecord &e) { e.setText(PayerField::SignerName, QStringLiteral("J")); },
     PayerField::SignerTitle, "Signer title is missing."},
    {"BlankSignerNeedsNoTitle", [](TPayerRecord &e) { e.setText(PayerField::SignerName, QStringLiteral("   ")); },
     std::nullopt, ""},
    {"SignerWithTitle",
     [](TPayerRecord &e) {
         // A non-blank signer requires a title; a blank signer counts as no signer at all.
         e.setText(PayerField::SignerName, QStringLiteral("J"));
         e.setText(PayerField::SignerTitle, QStringLiteral("Owner"));
     },
     std::nullopt, ""},
    // The order decides which of several broken rules is reported.
    {"CityBeforeZip",
     [](TPayerRecord &e) {
         e.setText(PayerField::City, QString());
         e.setText(PayerField::ZipCode, QString());
         // City, ZIP and signer title are all broken, and City is reported because its rule runs
         // first.
         e.setText(PayerField::SignerName, QStringLiteral("J"));
     },
     PayerField::City, "Payer's city name is missing."},
    {"RoutingBeforeStates",
     [](TPayerRecord &e) {
         e.setText(PayerField::RTN, QStringLiteral("1"));
         // A one-digit routing number is refused before the missing primary state code is ever
         // reached.
         e.setText(PayerField::StateName1, QString());
     },
     PayerField::RTN, "Routing number is invalid."},
};

// Each case's name becomes the test name, so the names must be unique and made of letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Rules, PayerRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase> &info) { return std::string(info.param.name); });

// The window edits every payer field but the four it never shows, each with one control.
TEST(PayerBindingTest, EditsEveryShownFieldOnce)
{
    QStringList edited;
    // Every row with a field must fit that field. The field names are collected to compare against
    // the record's full field list.
    for (const ControlBinding &row : PayerBinding().controls) {
        if (row.field.isEmpty())
            continue;
        EXPECT_EQ(BindingFault(row, PayerFields()), QString());
        edited << QString(row.field);
    }
    QStringList expected;
    for (const FieldDef &field : PayerFields())
        expected << QString::fromLatin1(field.name);
    // Only the four fields never shown are left out of the expectation.
    for (const char *hidden : {"CityStZip", "Password", "SignerPresent", "ShowPayerOnOpen"})
        expected.removeOne(QString::fromLatin1(hidden));
    // Sorting makes the comparison ignore the order of controls. A field bound twice still leaves
    // edited one entry longer than expected, so the check fails.
    edited.sort();
    expected.sort();
    EXPECT_EQ(edited, expected);
}

// A row that cannot stand over the record is found before any window is built from it.
TEST(PayerBindingTest, RowsThatDoNotFitTheRecordAreNamed)
{
    using namespace Qt::Literals::StringLiterals;
    struct Case
    {
        // Rows are built with designated initializers; members left out keep their defaults, so
        // the caption row carries no field.
        ControlBinding row;
        const char *fault; // empty: the row fits
    };
    const Case cases[] = {
        {{.control = "City"_L1, .kind = ControlKind::PlainText, .field = "City"_L1, .width = 16}, ""},
        {{.control = "LblTitle"_L1, .kind = ControlKind::Caption}, ""},
        {{.control = "Town"_L1, .kind = ControlKind::PlainText, .field = "Town"_L1},
         "Town (field Town): no such field"},
        {{.control = "City"_L1, .kind = ControlKind::Amount, .field = "City"_L1},
         "City (field City): its kind of control cannot hold the field"},
        {{.control = "City"_L1, .kind = ControlKind::PlainText, .field = "City"_L1, .width = 17},
         "City (field City): takes 17 characters, the field holds 16"},
    };
    // Each fault names the control, the field and the reason, and an empty string means the row
    // fits. For example, width 16 over the 16-character City field fits, but 17 does not.
    for (const Case &c : cases)
        EXPECT_EQ(BindingFault(c.row, PayerFields()), QString::fromLatin1(c.fault));
}

TEST(PayerStoreTest, ComposingKeepsThePasswordAndTheOpenFlag)
{
    TPayerRecord record = ValidPayer();
    // Password and the open flag are set to show that Compose leaves fields it does not derive as
    // they are; the signer is set so SignerPresent turns true.
    record.setText(PayerField::Password, QStringLiteral("SECRET"));
    record.setFlag(PayerField::ShowPayerOnOpen, true);
    record.setText(PayerField::SignerName, QStringLiteral("J"));
    const TPayerRecord before = record;
    PayerBinding().Compose(record);

    EXPECT_EQ(record.text(PayerField::CityStZip), QStringLiteral("Albany NY 12207"));
    EXPECT_TRUE(record.flag(PayerField::SignerPresent));
    // Nothing but the two composed fields changed.
    record.setText(PayerField::CityStZip, QString());
    record.setFlag(PayerField::SignerPresent, false);
    EXPECT_EQ(record, before);
}

TEST(PayerStoreTest, ComposedFieldsFollowWhatIsStored)
{
    struct Case
    {
        QString city, state, zip, signer;
        QString cityStZip;
        bool signerPresent;
    };
    // Blank or empty parts still keep their separators: three empty parts compose to two spaces. A
    // signer of only blanks counts as absent, while " x " counts as present.
    const Case cases[] = {
        {QStringLiteral("Albany"), QStringLiteral("NY"), QStringLiteral("12207"), QStringLiteral("   "),
         QStringLiteral("Albany NY 12207"), false},
        {QString(), QString(), QString(), QStringLiteral("J"), QStringLiteral("  "), true},
        {QStringLiteral("Schenectady City"), QStringLiteral("NY"), QStringLiteral("12345-6789"), QString(),
         QStringLiteral("Schenectady City NY 12345-6789"), false},
        // A longer city is cut to its 16 characters before the line is composed.
        {QStringLiteral("Llanfairpwllgwyngyll"), QStringLiteral("NY"), QStringLiteral("1"), QStringLiteral(" x "),
         QStringLiteral("Llanfairpwllgwyn NY 1"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.city.toStdString());
        TPayerRecord record;
        // The flag starts opposite to the expected result, so each case proves Compose writes it
        // in the needed direction.
        record.setFlag(PayerField::SignerPresent, !c.signerPresent);
        record.setText(PayerField::City, c.city);
        record.setText(PayerField::State, c.state);
        record.setText(PayerField::ZipCode, c.zip);
        record.setText(PayerField::SignerName, c.signer);
        PayerBinding().Compose(record);
        EXPECT_EQ(record.text(PayerField::CityStZip), c.cityStZip);
        EXPECT_EQ(record.flag(PayerField::SignerPresent), c.signerPresent);
    }
}

} // namespace
