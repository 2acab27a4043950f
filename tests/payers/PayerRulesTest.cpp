// The payer window's rules and its load and store, without a window.
#include "payers/PayerRules.h"
#include "payers/PayerFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <optional>
#include <vector>

using namespace kovrin;
using namespace kovrin::test;

namespace {

struct RuleCase
{
    const char *name;
    std::function<void(PayerEntries &)> change;
    std::optional<PayerField> field; // nothing: every rule passes
    const char *message;
};

class PayerRulesTest : public ::testing::TestWithParam<RuleCase>
{};

TEST_P(PayerRulesTest, FirstBrokenRuleNamesItsFieldAndMessage)
{
    const RuleCase &c = GetParam();
    PayerEntries e = ValidEntries();
    c.change(e);
    const std::optional<PayerRuleFailure> broken = CheckPayerEntries(e);
    if (!c.field) {
        EXPECT_EQ(broken, std::nullopt);
        return;
    }
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->message, QString::fromLatin1(c.message));
    EXPECT_EQ(int(broken->field), int(*c.field));
}

const RuleCase kRuleCases[] = {
    {"Valid", [](PayerEntries &) {}, std::nullopt, ""},
    // A new file: everything empty, the masked fields as their skeletons.
    {"EmptyRecord",
     [](PayerEntries &e) {
         e = PayerEntries{};
         e.PhoneNum = e.FaxNum = kNoPhone;
         e.EmpIDNum = kNoEIN;
         e.SocSecNum = kNoSSN;
     },
     PayerField::PayerName, "Payer name is missing."},
    {"NameOnly",
     [](PayerEntries &e) {
         const QString name = e.PayerName;
         e = PayerEntries{};
         e.PayerName = name;
     },
     PayerField::Address1, "Payer address 1 is missing."},
    {"BlankName", [](PayerEntries &e) { e.PayerName = QStringLiteral("   "); }, PayerField::PayerName,
     "Payer name is missing."},
    {"BlankAddress1", [](PayerEntries &e) { e.Address1 = QStringLiteral("  "); }, PayerField::Address1,
     "Payer address 1 is missing."},
    {"BlankCity", [](PayerEntries &e) { e.City.clear(); }, PayerField::City, "Payer's city name is missing."},
    {"NoState", [](PayerEntries &e) { e.State.clear(); }, PayerField::State, "Payer's state name is missing."},
    {"ZipNineCharacters", [](PayerEntries &e) { e.ZipCode = QStringLiteral("12345-678"); }, PayerField::ZipCode,
     "Payer's Zip Code is invalid."},
    {"ZipEmpty", [](PayerEntries &e) { e.ZipCode.clear(); }, PayerField::ZipCode, "Payer's Zip Code is invalid."},
    {"ZipPlus4", [](PayerEntries &e) { e.ZipCode = QStringLiteral("12345-6789"); }, std::nullopt, ""},
    {"BlankContact", [](PayerEntries &e) { e.Contact = QStringLiteral(" "); }, PayerField::Contact,
     "Payer's contact person is missing."},
    {"PhoneSkeleton", [](PayerEntries &e) { e.PhoneNum = kNoPhone; }, PayerField::PhoneNum,
     "Payer's telephone number is invalid."},
    {"PhonePartial", [](PayerEntries &e) { e.PhoneNum = QStringLiteral("518-555-01  "); }, PayerField::PhoneNum,
     "Payer's telephone number is invalid."},
    {"NoTaxpayerNumber", [](PayerEntries &e) { e.EmpIDNum = kNoEIN; }, PayerField::EmpIDNum,
     "Payer's Employer I.D. or Social security number is invalid."},
    {"AdvertisingSSN",
     [](PayerEntries &e) {
         e.EmpIDNum = kNoEIN;
         e.SocSecNum = QStringLiteral("123-45-6789");
     },
     PayerField::EmpIDNum, "Payer's Employer I.D. or Social security number is invalid."},
    {"SSNInsteadOfEIN",
     [](PayerEntries &e) {
         e.EmpIDNum = kNoEIN;
         e.SocSecNum = QStringLiteral("111-22-3333");
     },
     std::nullopt, ""},
    {"NeverIssuedEINPrefix", [](PayerEntries &e) { e.EmpIDNum = QStringLiteral("07-1234567"); }, PayerField::EmpIDNum,
     "Payer's Employer I.D. or Social security number is invalid."},
    {"ValidEINMakesSSNIrrelevant", [](PayerEntries &e) { e.SocSecNum = QStringLiteral("000-00-0000"); }, std::nullopt,
     ""},
    {"RoutingNumberValid", [](PayerEntries &e) { e.RTN = QStringLiteral("011000015"); }, std::nullopt, ""},
    {"RoutingNumberStartsWith5", [](PayerEntries &e) { e.RTN = QStringLiteral("511000010"); }, PayerField::RTN,
     "Routing number is invalid."},
    {"RoutingNumberCheckDigit", [](PayerEntries &e) { e.RTN = QStringLiteral("011000016"); }, PayerField::RTN,
     "Routing number is invalid."},
    {"RoutingNumberBlankIsOptional", [](PayerEntries &e) { e.RTN = QStringLiteral("   "); }, std::nullopt, ""},
    {"NoPrimaryPair",
     [](PayerEntries &e) {
         e.StateName1.clear();
         e.StateID1.clear();
     },
     PayerField::StateName1, "Primary State Code and ID number are missing."},
    {"PrimaryIdWithoutCode", [](PayerEntries &e) { e.StateName1.clear(); }, PayerField::StateName1,
     "Primary State Code is invalid."},
    {"PrimaryCodeWithoutId", [](PayerEntries &e) { e.StateID1 = QStringLiteral("  "); }, PayerField::StateID1,
     "Primary state ID number is missing."},
    {"SecondaryIdWithoutCode", [](PayerEntries &e) { e.StateID2 = QStringLiteral("99"); }, PayerField::StateName2,
     "Secondary State Code is missing."},
    {"SecondaryCodeWithoutId", [](PayerEntries &e) { e.StateName2 = QStringLiteral("NJ"); }, PayerField::StateID2,
     "Secondary state ID number is missing."},
    {"SecondaryPairComplete",
     [](PayerEntries &e) {
         e.StateName2 = QStringLiteral("NJ");
         e.StateID2 = QStringLiteral("77");
     },
     std::nullopt, ""},
    {"SignerWithoutTitle", [](PayerEntries &e) { e.SignerName = QStringLiteral("J"); }, PayerField::SignerTitle,
     "Signer title is missing."},
    {"BlankSignerNeedsNoTitle", [](PayerEntries &e) { e.SignerName = QStringLiteral("   "); }, std::nullopt, ""},
    {"SignerWithTitle",
     [](PayerEntries &e) {
         e.SignerName = QStringLiteral("J");
         e.SignerTitle = QStringLiteral("Owner");
     },
     std::nullopt, ""},
    // The order decides which of several broken rules is reported.
    {"CityBeforeZip",
     [](PayerEntries &e) {
         e.City.clear();
         e.ZipCode.clear();
         e.SignerName = QStringLiteral("J");
     },
     PayerField::City, "Payer's city name is missing."},
    {"RoutingBeforeStates",
     [](PayerEntries &e) {
         e.RTN = QStringLiteral("1");
         e.StateName1.clear();
     },
     PayerField::RTN, "Routing number is invalid."},
};

INSTANTIATE_TEST_SUITE_P(Rules, PayerRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase> &info) { return std::string(info.param.name); });

TEST(PayerStoreTest, StoresEveryFieldAndRebuildsTheComposedOnes)
{
    TPayerRecord record;
    record.setText(PayerField::Password, QStringLiteral("SECRET"));
    record.setFlag(PayerField::ShowPayerOnOpen, true);
    const FieldDef &password = fieldDef(PayerField::Password);
    const auto passwordBytes = [&] {
        return std::vector(record.bytes().begin() + password.offset,
                           record.bytes().begin() + password.offset + password.size);
    };
    const std::vector<std::uint8_t> passwordBefore = passwordBytes();

    PayerEntries e = ValidEntries();
    e.TradeName = QStringLiteral("Acme");
    e.Address2 = QStringLiteral("Suite 4");
    e.Email = QStringLiteral("a@b.com");
    e.StateName2 = QStringLiteral("NJ");
    e.StateID2 = QStringLiteral("77");
    e.Locality1 = QStringLiteral("Albany");
    e.Locality2 = QStringLiteral("Troy");
    e.RTN = QStringLiteral("011000015");
    e.SignerName = QStringLiteral("J");
    e.SignerTitle = QStringLiteral("Owner");
    StorePayerEntries(e, record);

    EXPECT_EQ(LoadPayerEntries(record), e);
    EXPECT_EQ(record.text(PayerField::CityStZip), QStringLiteral("Albany NY 12207"));
    EXPECT_TRUE(record.flag(PayerField::SignerPresent));
    EXPECT_TRUE(record.flag(PayerField::ShowPayerOnOpen));
    EXPECT_EQ(passwordBytes(), passwordBefore);
}

TEST(PayerStoreTest, ComposedFieldsFollowWhatIsStored)
{
    struct Case
    {
        QString city, state, zip, signer;
        QString cityStZip;
        bool signerPresent;
    };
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
        record.setFlag(PayerField::SignerPresent, !c.signerPresent);
        PayerEntries e;
        e.City = c.city;
        e.State = c.state;
        e.ZipCode = c.zip;
        e.SignerName = c.signer;
        StorePayerEntries(e, record);
        EXPECT_EQ(record.text(PayerField::CityStZip), c.cityStZip);
        EXPECT_EQ(record.flag(PayerField::SignerPresent), c.signerPresent);
    }
}

} // namespace
