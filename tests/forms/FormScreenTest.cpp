// The form screens without a window: each screen's rules in their order with the control that
// gets the focus and the message, the labels composed from the payer and the payee, and the
// 1099-R's distribution codes.
#include "forms/FormScreen.h"
#include "forms/DistributionCodes.h"
#include "forms/FormLabels.h"
#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kovrin;

namespace {

// A payer with both state lines and both localities.
TPayerRecord fullPayer()
{
    // Both state lines and both localities are filled so that a case passes every state and
    // locality rule unless its change blanks one of them. Cases that test a missing state clear
    // the name and the ID of that line.
    TPayerRecord payer;
    // StateName1 and StateID1 together make up the first state line. The "a state code alone" case
    // clears only StateID1 and still expects a pass, so the name by itself counts as a filled
    // line.
    payer.setText(PayerField::StateName1, QStringLiteral("NY"));
    payer.setText(PayerField::StateID1, QStringLiteral("123456"));
    payer.setText(PayerField::StateName2, QStringLiteral("NJ"));
    payer.setText(PayerField::StateID2, QStringLiteral("77"));
    // The 1099-R box 18 rules read these localities. Clearing Locality1 or Locality2 is what
    // produces the "Box 18" messages below.
    payer.setText(PayerField::Locality1, QStringLiteral("Albany"));
    payer.setText(PayerField::Locality2, QStringLiteral("Troy"));
    return payer;
}

// One row of the parameterized table. A fresh payee and fullPayer() go through change, and then
// the form's Check result is compared with focus and message.
struct RuleCase
{
    const char *name;
    FormType form;
    // Both records come in by reference, so one case can fill payee boxes and also blank payer
    // state lines before the check.
    std::function<void(TPayeeRecord &, TPayerRecord &)> change;
    // The test converts this with fromLatin1 and compares it with failure->field. "" therefore
    // expects an empty field name, which is what the rules about payer state lines return because
    // no payee control holds that box.
    const char *focus;   // the control at fault; "" to leave the focus where it is
    // When this is nullptr, the test returns before reading focus, so every passing row leaves
    // focus as nullptr too.
    const char *message; // nullptr: every rule passes
};

using Payee = TPayeeRecord;
using Payer = TPayerRecord;

// A 1098 payee that passes: interest, a valid origination date, box 8 filled, one property.
void valid1098(Payee &p)
{
    // Box 1 makes the 1098 rules apply at all. The "not checked" case shows that a blank date
    // passes when box 1 and box 6 are empty.
    p.setAmount(PayeeField::F1098_1, 1200);
    // A real MM/DD/YYYY date. The "no origination date" case overwrites it with kNoDate to break
    // only the date rule.
    p.setText(PayeeField::F1098_3, QStringLiteral("03/15/2019"));
    // One line of box 8 is enough. The "points only" case puts three spaces here and fails, so
    // blanks count as empty.
    p.setText(PayeeField::F1098_8_1, QStringLiteral("12 Elm St"));
    // One property. The "no properties" case sets 0, and that fails with focus on F1098_9.
    p.setInteger(PayeeField::F1098_9, 1);
}

// An empty date as these cases write it: the slashes stay and blanks take the place of every
// digit. The 1098 and 1099-S cases both treat it as no date.
const char *const kNoDate = "  /  /    ";
// Shared by the "11" and "7G" cases. The check compares it exactly, line breaks included, so any
// change to the wording or wrapping on the screen must be made here as well.
const char *const kCodeInvalid = "Distribution Code is invalid.\n\nCheck the specific IRS instructions\nregarding the "
                                 "correct combinations\nof Distribution Codes for box 7.";

// Each case expects only the first rule that fails. Most rows therefore fill just enough for one
// rule to break while the rules before it pass.
const RuleCase kRuleCases[] = {
    // 1099-NEC
    {"NEC empty passes", FormType::Form1099NEC, [](Payee &, Payer &) {}, nullptr, nullptr},
    {"NEC box 5 without box 7", FormType::Form1099NEC,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099NEC5_1, 100); }, "F1099NEC7_1",
     "Boxes 6 and 7 must not be blank when there is data in box 5."},
    {"NEC box 5 and 7 without a first state", FormType::Form1099NEC,
     [](Payee &p, Payer &payer) {
         // Boxes 5 and 7 are both filled and the first state is gone, so two rules break. The
         // reported one is the box 5 rule, still focusing F1099NEC7_1 although box 7 holds 500.
         // The box 5 rule is therefore checked before the box 7 state rule.
         p.setAmount(PayeeField::F1099NEC5_1, 100);
         p.setAmount(PayeeField::F1099NEC7_1, 500);
         // Both parts of the first state line are cleared. With either part left, the line counts
         // as filled.
         payer.setText(PayerField::StateName1, QString());
         payer.setText(PayerField::StateID1, QString());
     },
     "F1099NEC7_1", "Boxes 6 and 7 must not be blank when there is data in box 5."},
    {"NEC box 7 without a first state", FormType::Form1099NEC,
     [](Payee &p, Payer &payer) {
         // Only box 7 is filled. The missing box 6 is a payer state line, so the expected focus is
         // "".
         p.setAmount(PayeeField::F1099NEC7_1, 500);
         payer.setText(PayerField::StateName1, QString());
         payer.setText(PayerField::StateID1, QString());
     },
     "", "Box 6 must not be blank when there is data in box 7."},
    {"NEC a state code alone is a state line", FormType::Form1099NEC,
     [](Payee &p, Payer &payer) {
         // StateName1 "NY" is kept, so box 7 with a state name and no state ID passes.
         p.setAmount(PayeeField::F1099NEC7_1, 500);
         payer.setText(PayerField::StateID1, QString());
     },
     nullptr, nullptr},
    {"NEC second line", FormType::Form1099NEC, [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099NEC5_2, 1); },
     "F1099NEC7_2", "Boxes 6 and 7 must not be blank when there is data in box 5."},
    {"NEC box 7 line 2 without a second state", FormType::Form1099NEC,
     [](Payee &p, Payer &payer) {
         p.setAmount(PayeeField::F1099NEC7_2, 500);
         payer.setText(PayerField::StateName2, QString());
         payer.setText(PayerField::StateID2, QString());
     },
     "", "Box 6 must not be blank when there is data in box 7."},
    {"NEC withholding without income passes", FormType::Form1099NEC,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099NEC4, 50); }, nullptr, nullptr},
    // 1099-MISC: the two "box 17" messages differ between the lines.
    {"MISC box 16 without box 18", FormType::Form1099MISC,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099MISC16_1, 3); }, "F1099MISC18_1",
     "Boxes 17 and 18 must not be blank when there is data in box 16."},
    {"MISC box 18 line 1 without a first state", FormType::Form1099MISC,
     [](Payee &p, Payer &payer) {
         p.setAmount(PayeeField::F1099MISC18_1, 10);
         payer.setText(PayerField::StateName1, QString());
         payer.setText(PayerField::StateID1, QString());
     },
     "", "Box 17 must be completed when there is data in box 18."},
    {"MISC box 16 line 2 without box 18", FormType::Form1099MISC,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099MISC16_2, 3); }, "F1099MISC18_2",
     "Boxes 17 and 18 must not be blank when there is data in box 16."},
    {"MISC box 18 line 2 without a second state", FormType::Form1099MISC,
     [](Payee &p, Payer &payer) {
         p.setAmount(PayeeField::F1099MISC18_2, 10);
         payer.setText(PayerField::StateName2, QString());
         payer.setText(PayerField::StateID2, QString());
     },
     "", "Box 17 must not be blank when there is data in box 18."},
    // 1099-INT
    {"INT box 6 without box 7", FormType::Form1099INT,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099INT6, 25); }, "F1099INT7",
     "If you enter an amount in box 6, you must complete box 7"},
    {"INT box 7 without box 6", FormType::Form1099INT,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099INT7, QStringLiteral("CANADA")); }, "F1099INT6",
     "If you complete box 7, you must enter an amount in box 6"},
    {"INT both filled pass", FormType::Form1099INT,
     [](Payee &p, Payer &) {
         // Box 6 and box 7 must be filled together. Each one alone focuses the other, as the two
         // cases above show.
         p.setAmount(PayeeField::F1099INT6, 25);
         p.setText(PayeeField::F1099INT7, QStringLiteral("CANADA"));
     },
     nullptr, nullptr},
    // 1099-DIV
    {"DIV 1b above 1a", FormType::Form1099DIV,
     [](Payee &p, Payer &) {
         // One cent above box 1a fails. The next case, where the two are equal, passes, so only
         // strictly greater is rejected.
         p.setAmount(PayeeField::F1099DIV1a, 100);
         p.setAmount(PayeeField::F1099DIV1b, 100.01);
     },
     "F1099DIV1b", "Value of Box 1b cannot be greater than the value of Box 1a"},
    {"DIV 1b equal to 1a passes", FormType::Form1099DIV,
     [](Payee &p, Payer &) {
         p.setAmount(PayeeField::F1099DIV1a, 100);
         p.setAmount(PayeeField::F1099DIV1b, 100);
     },
     nullptr, nullptr},
    {"DIV 2b+2c+2d+2f above 2a", FormType::Form1099DIV,
     [](Payee &p, Payer &) {
         // 20 + 20 + 10 + 0.01 = 50.01, which is above 2a's 50, so the rule fails and focuses
         // F1099DIV2a.
         p.setAmount(PayeeField::F1099DIV2a, 50);
         p.setAmount(PayeeField::F1099DIV2b, 20);
         p.setAmount(PayeeField::F1099DIV2c, 20);
         p.setAmount(PayeeField::F1099DIV2d, 10);
         p.setAmount(PayeeField::F1099DIV2f, 0.01);
     },
     "F1099DIV2a", "Value of Box 2a must not be less than the sum Value of boxes 2b, 2c, 2d and 2f"},
    {"DIV 2e is not in the sum", FormType::Form1099DIV,
     [](Payee &p, Payer &) {
         // Box 1a is set to 100 so that the "2e above 1a" rule passes. Box 2e's 30 is left out of
         // the sum, so 2b's 50 equals 2a's 50 and nothing fails.
         p.setAmount(PayeeField::F1099DIV1a, 100);
         p.setAmount(PayeeField::F1099DIV2a, 50);
         p.setAmount(PayeeField::F1099DIV2b, 50);
         p.setAmount(PayeeField::F1099DIV2e, 30);
     },
     nullptr, nullptr},
    {"DIV 2e above 1a", FormType::Form1099DIV, [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099DIV2e, 1); },
     "F1099DIV2e", "Value of box 2e cannot be greater than th value of box 1a"},
    {"DIV box 5 with 1a empty", FormType::Form1099DIV, [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099DIV5, 1); },
     "F1099DIV5", "Value of Box 5 cannot be greater than the value of Box 1a"},
    {"DIV box 7 without box 8", FormType::Form1099DIV, [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099DIV7, 5); },
     "F1099DIV8", "If you enter an amount in box 7, you must complete box 8"},
    {"DIV box 8 without box 7", FormType::Form1099DIV,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099DIV8, QStringLiteral("FRANCE")); }, "F1099DIV7",
     "If you complete box 8, you must enter an amount in box 7"},
    // 1099-R
    {"R box 2a above box 1", FormType::Form1099R,
     [](Payee &p, Payer &) {
         // Box 2a (field F1099R2) at 500 is above box 1 at 400. Code "7" is set because box 1 is
         // filled and "7" is an accepted entry, so only the amount rule breaks.
         p.setAmount(PayeeField::F1099R1, 400);
         p.setAmount(PayeeField::F1099R2, 500);
         p.setText(PayeeField::F1099R7, QStringLiteral("7"));
     },
     "F1099R2", "Box 2a cannot be greater than box 1"},
    {"R box 3 above 2a, 2b mark or not", FormType::Form1099R,
     [](Payee &p, Payer &) {
         // Box 2a and box 1 stay empty, so box 3 at 1 exceeds 2a whether or not the 2b mark is
         // set. With box 1 empty, the code is not checked either.
         p.setFlag(PayeeField::F1099R2b1, true);
         p.setAmount(PayeeField::F1099R3, 1);
     },
     "F1099R3", "Box 3 cannot be greater than box 2a"},
    {"R code missing", FormType::Form1099R, [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099R1, 1000); },
     "F1099R7", "Distribution code is missing."},
    {"R code 11", FormType::Form1099R,
     [](Payee &p, Payer &) {
         // With box 1 filled, a code is required. "11" repeats one code, and the DistributionCodes
         // test also rejects it as an entry.
         p.setAmount(PayeeField::F1099R1, 1000);
         p.setText(PayeeField::F1099R7, QStringLiteral("11"));
     },
     "F1099R7", kCodeInvalid},
    {"R code 7G", FormType::Form1099R,
     [](Payee &p, Payer &) {
         // "7G" is a pair of listed codes that is still rejected. "G4" below passes, and "7G"
         // passes when box 1 is empty.
         p.setAmount(PayeeField::F1099R1, 1000);
         p.setText(PayeeField::F1099R7, QStringLiteral("7G"));
     },
     "F1099R7", kCodeInvalid},
    {"R code G4 passes", FormType::Form1099R,
     [](Payee &p, Payer &) {
         // An accepted pair, so the filled box 1 raises no failure.
         p.setAmount(PayeeField::F1099R1, 1000);
         p.setText(PayeeField::F1099R7, QStringLiteral("G4"));
     },
     nullptr, nullptr},
    {"R no gross distribution, no code check", FormType::Form1099R,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099R7, QStringLiteral("7G")); }, nullptr, nullptr},
    {"R box 14 without box 16", FormType::Form1099R, [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099R14_1, 1); },
     "F1099R16_1", "Boxes 15 and 16 must not be blank when there is data in box 14."},
    {"R box 16 without a first state", FormType::Form1099R,
     [](Payee &p, Payer &payer) {
         // Box 16 without a first state gives focus "", because box 15 comes from the payer's
         // state line.
         p.setAmount(PayeeField::F1099R16_1, 1);
         payer.setText(PayerField::StateName1, QString());
         payer.setText(PayerField::StateID1, QString());
     },
     "", "Box 15 must not be blank when there is data in box 16."},
    {"R box 14 line 2 without box 16", FormType::Form1099R,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099R14_2, 1); }, "F1099R16_2",
     "Boxes 15 and 16 must not be blank when there is data in box 14."},
    {"R box 16 line 2 without a second state", FormType::Form1099R,
     [](Payee &p, Payer &payer) {
         p.setAmount(PayeeField::F1099R16_2, 1);
         payer.setText(PayerField::StateName2, QString());
         payer.setText(PayerField::StateID2, QString());
     },
     "", "Box 15 must not be blank when there is data in box 16."},
    {"R box 17 without a first locality", FormType::Form1099R,
     [](Payee &p, Payer &payer) {
         // Boxes 17 and 19 are filled and Locality1 is gone, so two rules break. The box 17 rule
         // is reported, with focus on F1099R19_1 although box 19 holds 100, the same pattern as
         // the NEC box 5 case.
         p.setAmount(PayeeField::F1099R17_1, 5);
         p.setAmount(PayeeField::F1099R19_1, 100);
         payer.setText(PayerField::Locality1, QString());
     },
     "F1099R19_1", "Boxes 18 and 19 must not be blank when there is data in box 17."},
    {"R box 19 without a first locality", FormType::Form1099R,
     [](Payee &p, Payer &payer) {
         // Box 19 alone without a locality gives focus "", because box 18 comes from the payer's
         // locality.
         p.setAmount(PayeeField::F1099R19_1, 100);
         payer.setText(PayerField::Locality1, QString());
     },
     "", "Box 18 must not be blank when there is data in box 19."},
    {"R box 17 line 2 without box 19", FormType::Form1099R,
     [](Payee &p, Payer &) { p.setAmount(PayeeField::F1099R17_2, 5); }, "F1099R19_2",
     "Boxes 18 and 19 must not be blank when there is data in box 17."},
    {"R box 19 line 2 without a second locality", FormType::Form1099R,
     [](Payee &p, Payer &payer) {
         p.setAmount(PayeeField::F1099R19_2, 100);
         payer.setText(PayerField::Locality2, QString());
     },
     "", "Box 18 must not be blank when there is data in box 19."},
    // 1098
    {"1098 without interest or points is not checked", FormType::Form1098,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1098_3, QString::fromLatin1(kNoDate)); }, nullptr, nullptr},
    {"1098 valid", FormType::Form1098, [](Payee &p, Payer &) { valid1098(p); }, nullptr, nullptr},
    {"1098 no origination date", FormType::Form1098,
     [](Payee &p, Payer &) {
         // Everything else passes, so only the date rule can fail here.
         valid1098(p);
         p.setText(PayeeField::F1098_3, QString::fromLatin1(kNoDate));
     },
     "F1098_3", "Mortgage origination date is invalid"},
    {"1098 points only, box 7 not set and box 8 empty", FormType::Form1098,
     [](Payee &p, Payer &) {
         // Box 1 is zeroed and box 6 is filled, so the 1098 rules still apply. Box 8 holds only
         // blanks and box 7 is unset, so the box 8 rule fails.
         valid1098(p);
         p.setAmount(PayeeField::F1098_1, 0);
         p.setAmount(PayeeField::F1098_6, 300);
         p.setText(PayeeField::F1098_8_1, QStringLiteral("   "));
     },
     "F1098_8_1", "When box 7 is not checked; you must complete\natleast one line within box 8"},
    {"1098 box 7 set stands for box 8", FormType::Form1098,
     [](Payee &p, Payer &) {
         // Box 8 is cleared entirely. Setting box 7 alone satisfies the box 8 rule.
         valid1098(p);
         p.setText(PayeeField::F1098_8_1, QString());
         p.setFlag(PayeeField::F1098_7, true);
     },
     nullptr, nullptr},
    {"1098 no properties", FormType::Form1098,
     [](Payee &p, Payer &) {
         // Zero properties fails even when every other 1098 rule passes.
         valid1098(p);
         p.setInteger(PayeeField::F1098_9, 0);
     },
     "F1098_9", "Number of properties securing the mortgage must not be zero"},
    // 1099-S: every payee needs a date of closing in 2022.
    {"S no date, no amounts", FormType::Form1099S,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099S1, QString::fromLatin1(kNoDate)); }, "F1099S1",
     "Date of closing is invalid"},
    {"S February 30", FormType::Form1099S,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099S1, QStringLiteral("02/30/2022")); }, "F1099S1",
     "Date of closing is invalid"},
    {"S 2023", FormType::Form1099S,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099S1, QStringLiteral("01/01/2023")); }, "F1099S1",
     "Date of closing must be within calendar year 2022"},
    {"S last day of 2022", FormType::Form1099S,
     [](Payee &p, Payer &) { p.setText(PayeeField::F1099S1, QStringLiteral("12/31/2022")); }, nullptr, nullptr},
};

// No fixture state is needed. Each case builds its own records inside the test body.
class FormScreenRulesTest : public ::testing::TestWithParam<RuleCase>
{};

TEST_P(FormScreenRulesTest, FirstBrokenRuleNamesItsControlAndMessage)
{
    const RuleCase &c = GetParam();
    // A default-constructed payee, so the only difference between cases is what change sets.
    TPayeeRecord payee;
    TPayerRecord payer = fullPayer();
    // The change must run before Check, because Check reads both records as they are after it.
    c.change(payee, payer);
    // The braced pair builds the FormEntries value that the screen's rules read. The result is
    // either the first failure or std::nullopt.
    const std::optional<FieldFailure> failure = FormScreenOf(c.form).Check({payee, payer});
    // A null message means every rule must pass. The early return keeps c.focus, which is nullptr
    // in those rows, from being read.
    if (!c.message) {
        EXPECT_EQ(failure, std::nullopt);
        return;
    }
    // This is ASSERT rather than EXPECT so that the failure-> lines below never dereference an
    // empty optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, QString::fromUtf8(c.message));
    // A focus of "" becomes an empty QString here. That matches rules whose box belongs to the
    // payer.
    EXPECT_EQ(failure->field, QString::fromLatin1(c.focus));
}

// gtest allows only letters, digits and underscores in parameter names, so each other character
// becomes '_'. For example, "DIV 1b above 1a" becomes "DIV_1b_above_1a". The case names must stay
// distinct after this replacement.
INSTANTIATE_TEST_SUITE_P(Rules, FormScreenRulesTest, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase> &info) {
                             std::string name = info.param.name;
                             // The cast to unsigned char keeps std::isalnum defined for bytes
                             // above 127.
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Every rule that moves the focus names an entry control of its own screen.
TEST(FormScreens, RulesFocusTheirOwnControls)
{
    // Only the payee forms are checked here. Form 1096 is checked separately at the end.
    for (int type = 0; type < kFormTypeCount; ++type) {
        const FormScreen &screen = FormScreenOf(FormType(type));
        SCOPED_TRACE(screen.formName.data());
        // The screen returned for a type must report that same type.
        EXPECT_EQ(screen.type, FormType(type));
        // Every payee screen has at least one rule.
        EXPECT_FALSE(screen.rules.empty());
        for (const FieldRule<FormEntries> &rule : screen.rules) {
            // An empty field means the rule leaves the focus where it is, like the "" focus cases
            // above.
            if (rule.field.isEmpty())
                continue;
            // The rule's field must name a control on this screen's own binding, and that control
            // must be an entry kind, so the focus lands where the user can type.
            const ControlBinding *control = screen.binding.Control(rule.field);
            ASSERT_NE(control, nullptr) << rule.field.data();
            EXPECT_TRUE(IsEntryKind(control->kind)) << rule.field.data();
        }
    }
    // Form 1096 has no rules, so its screen never reports a failure.
    EXPECT_TRUE(Form1096Screen().rules.empty());
}

// What the labels show, composed from the payer and the payee.
TEST(FormLabels, PayerAndPayeeLinesAreComposedAsTheFormsShowThem)
{
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme & Sons Supply"));
    // Exactly 30 characters, so the combined address line reaches its limit without anything cut.
    payer.setText(PayerField::Address1, QStringLiteral("123456789012345678901234567890")); // its 30
    // 30 + 1 blank + 10 for "Suite 100A" = 41, which is the whole Address label below.
    payer.setText(PayerField::Address2, QStringLiteral("Suite 100A"));
    payer.setText(PayerField::CityStZip, QStringLiteral("Albany NY 12207"));
    payer.setText(PayerField::PhoneNum, QStringLiteral("518-555-0100"));
    // The EIN holds only the hyphen and blanks of an empty entry. The EmpIDNum case below expects
    // the SSN in its place.
    payer.setText(PayerField::EmpIDNum, QStringLiteral("  -       "));
    payer.setText(PayerField::SocSecNum, QStringLiteral("111-22-3333"));
    payer.setText(PayerField::StateName1, QStringLiteral("NY"));
    // A 12-character ID. The PayerStateID1 label joins the name, a blank and this ID into "NY
    // 123456789012".
    payer.setText(PayerField::StateID1, QStringLiteral("123456789012"));
    // No StateName2 is set, so PayerStateID2 keeps the joining blank and shows " 77".
    payer.setText(PayerField::StateID2, QStringLiteral("77"));
    payer.setText(PayerField::RTN, QStringLiteral("011000015"));
    TPayeeRecord payee;
    // No company name is set for the payee, so PayeeName shows empty and PayeeCompName carries the
    // person's name. This is the same shift as the payer's name without a trade name.
    payee.setText(PayeeField::PayeeName, QStringLiteral("Ann Baker"));
    payee.setText(PayeeField::Address1, QStringLiteral("1 Oak Ave"));
    payee.setText(PayeeField::CityStZip, QStringLiteral("Troy NY 12180"));
    payee.setText(PayeeField::SSN_IDNum, QStringLiteral("078-05-1120"));

    // One label of one form with the exact text expected. QString() expects an empty label.
    struct Case
    {
        FormType form;
        const char *label;
        QString text;
    };
    // The same label name can mean a different line on different forms. For example, StateID1_1
    // shows the state name on the 1099-INT, so each case names its form.
    const Case cases[] = {
        // Without a trade name the name stands on the second line, next to the address.
        {FormType::Form1099NEC, "PayerName", QString()},
        {FormType::Form1099NEC, "TradeName", QStringLiteral("Acme & Sons Supply")},
        // The 1099-S has one name line.
        {FormType::Form1099S, "PayerName", QStringLiteral("Acme & Sons Supply")},
        // Address 1 and a blank (at most 31), then Address 2: at most 41.
        {FormType::Form1099NEC, "Address", QStringLiteral("123456789012345678901234567890 Suite 100A")},
        {FormType::Form1099NEC, "CityStZip", QStringLiteral("Albany NY 12207")},
        {FormType::Form1099NEC, "PhoneNum", QStringLiteral("518-555-0100")},
        // No valid EIN: the SSN.
        {FormType::Form1099NEC, "EmpIDNum", QStringLiteral("111-22-3333")},
        {FormType::Form1099NEC, "PayerStateID1", QStringLiteral("NY 123456789012")},
        {FormType::Form1099NEC, "PayerStateID2", QStringLiteral(" 77")},
        {FormType::Form1099DIV, "StateName1_1", QStringLiteral("NY")},
        {FormType::Form1099DIV, "StateID2_1", QStringLiteral("123456789012")},
        {FormType::Form1099INT, "StateID1_1", QStringLiteral("NY")},
        {FormType::Form1099INT, "StateID2_2", QStringLiteral("77")},
        {FormType::Form1099INT, "PayerRTN", QStringLiteral("011000015")},
        {FormType::Form1099NEC, "SSN_IDNum", QStringLiteral("078-05-1120")},
        {FormType::Form1099NEC, "PayeeName", QString()},
        {FormType::Form1099NEC, "PayeeCompName", QStringLiteral("Ann Baker")},
        {FormType::Form1099NEC, "PayeeAddress1", QStringLiteral("1 Oak Ave")},
        {FormType::Form1099NEC, "PayeeAddress2", QStringLiteral("Troy NY 12180")},
    };
    // FormLabelText needs both records, because some labels show payer lines and others show payee
    // lines.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FormLabelText(c.form, QLatin1String(c.label), payer, payee), c.text);
    }

    // With a trade name and a company name each line shows its own.
    payer.setText(PayerField::TradeName, QStringLiteral("Acme Wholesale"));
    // A valid EIN now replaces the SSN on the EmpIDNum label.
    payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    // With a company name, the person's name returns to PayeeName and the company takes
    // PayeeCompName.
    payee.setText(PayeeField::CompName, QStringLiteral("Baker Bakery"));
    // With a trade name, PayerName shows the payer's own name and no longer shifts down to the
    // TradeName line.
    EXPECT_EQ(FormLabelText(FormType::Form1099NEC, QLatin1String("PayerName"), payer, payee),
              QStringLiteral("Acme & Sons Supply"));
    EXPECT_EQ(FormLabelText(FormType::Form1099NEC, QLatin1String("TradeName"), payer, payee),
              QStringLiteral("Acme Wholesale"));
    EXPECT_EQ(FormLabelText(FormType::Form1099NEC, QLatin1String("EmpIDNum"), payer, payee),
              QStringLiteral("12-3456789"));
    EXPECT_EQ(FormLabelText(FormType::Form1099NEC, QLatin1String("PayeeName"), payer, payee),
              QStringLiteral("Ann Baker"));
    EXPECT_EQ(FormLabelText(FormType::Form1099NEC, QLatin1String("PayeeCompName"), payer, payee),
              QStringLiteral("Baker Bakery"));
}

TEST(FormLabels, Form1096ShowsTheFilerWithOneStreetLineAndOneNumber)
{
    // The payer has one street line and no trade name, so both shift down one label on the 1096.
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme"));
    payer.setText(PayerField::Address1, QStringLiteral("12 Main St"));
    payer.setText(PayerField::EmpIDNum, QStringLiteral("07-1234567")); // a prefix never issued
    payer.setText(PayerField::SocSecNum, QStringLiteral("111-22-3333"));
    payer.setText(PayerField::Contact, QStringLiteral("Jane Doe"));
    // Without a trade name, the name shows on the TradeName label and PayerName is empty.
    EXPECT_EQ(Form1096LabelText(QLatin1String("PayerName"), payer), QString());
    EXPECT_EQ(Form1096LabelText(QLatin1String("TradeName"), payer), QStringLiteral("Acme"));
    // With only Address1 filled, the street shows on the Address2 label and Address1 is empty.
    EXPECT_EQ(Form1096LabelText(QLatin1String("Address1"), payer), QString());
    EXPECT_EQ(Form1096LabelText(QLatin1String("Address2"), payer), QStringLiteral("12 Main St"));
    EXPECT_EQ(Form1096LabelText(QLatin1String("Contact"), payer), QStringLiteral("Jane Doe"));
    // Only one number shows. With this EIN rejected, EmpIDNum is empty and SocSecNum shows the
    // SSN.
    EXPECT_EQ(Form1096LabelText(QLatin1String("EmpIDNum"), payer), QString());
    EXPECT_EQ(Form1096LabelText(QLatin1String("SocSecNum"), payer), QStringLiteral("111-22-3333"));

    // A second street line and a valid EIN fill each label in place: both address lines, the EIN,
    // and an empty SSN.
    payer.setText(PayerField::Address2, QStringLiteral("Suite 4"));
    payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    EXPECT_EQ(Form1096LabelText(QLatin1String("Address1"), payer), QStringLiteral("12 Main St"));
    EXPECT_EQ(Form1096LabelText(QLatin1String("Address2"), payer), QStringLiteral("Suite 4"));
    EXPECT_EQ(Form1096LabelText(QLatin1String("EmpIDNum"), payer), QStringLiteral("12-3456789"));
    EXPECT_EQ(Form1096LabelText(QLatin1String("SocSecNum"), payer), QString());
}

TEST(DistributionCodes, TheListAndTheAcceptedEntries)
{
    // The code characters are joined in list order, so the comparison below checks both the set
    // and the order.
    QString order;
    for (const DistributionCode &code : DistributionCodes())
        order += code.code;
    EXPECT_EQ(order, QStringLiteral("123456789ABCDEFGHJKLMNPQRSTUW"));
    // Index 28 is the last of the 29 codes.
    EXPECT_STREQ(DistributionCodes()[28].description,
                 "Charges or payments for purchasing qualified long-term care insurance contracts under combined "
                 "arrangements.");

    // 29 single codes and 43 pairs in both orders: 115 entries.
    int accepted = 0;
    for (QChar a : order) {
        // 29 single strings and 29 × 29 = 841 ordered pairs are tried, 870 candidates in all.
        // Pairs of one code with itself are among them, and none of those are accepted.
        accepted += IsAcceptedDistributionEntry(QString(a));
        for (QChar b : order)
            accepted += IsAcceptedDistributionEntry(QString(a) + b);
    }
    EXPECT_EQ(accepted, 115);
    // Lowercase entries are accepted, and a pair is accepted in either order.
    for (const char *entry : {"7", "1B", "B1", "G4", "4G", "b1", "jp"})
        EXPECT_TRUE(IsAcceptedDistributionEntry(QString::fromLatin1(entry))) << entry;
    // Rejected entries include the empty string, a repeated code, a listed pair that may not
    // combine, characters outside the list, and three codes.
    for (const char *entry : {"", "11", "7G", "I", "0", "1B7", "Z"})
        EXPECT_FALSE(IsAcceptedDistributionEntry(QString::fromLatin1(entry))) << entry;

    // A second choice after one code makes a pair; anything else is replaced.
    EXPECT_EQ(WithDistributionCode(QStringLiteral("7"), u'B'), QStringLiteral("7B"));
    // After a pair, a new choice replaces the entry with that single code.
    EXPECT_EQ(WithDistributionCode(QStringLiteral("7B"), u'G'), QStringLiteral("G"));
    // An empty entry takes the chosen code alone.
    EXPECT_EQ(WithDistributionCode(QString(), u'4'), QStringLiteral("4"));
}

} // namespace
