// The program-generated forms: the text of every parameter of the seven payee forms and the Form
// 1096, the masking of recipient TINs, which payees get a form, and the pages a run draws with the
// drawings of the report project the program ships.
#include "printing/GeneratedForms.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"
#include "support/QtPrinters.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace kovrin;

namespace {

QString u8(const char *text)
{
    // Decodes the literal as UTF-8, so names such as "Zoë" and "Café" reach the records as those
    // characters.
    return QString::fromUtf8(text);
}

// ---------------------------------------------------------------------------------------------
// The payer and the payees of the cases.

TPayerRecord fullPayer()
{
    // Sets every payer field the forms print, including both an EIN and an SSN and two states and
    // localities, so each payer parameter gets a text.
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, u8("John Smith"));
    payer.setText(PayerField::TradeName, u8("Acme Café & Co"));
    payer.setText(PayerField::Address1, u8("12 Main Street"));
    payer.setText(PayerField::Address2, u8("Suite 4b"));
    payer.setText(PayerField::City, u8("Albany"));
    payer.setText(PayerField::State, u8("NY"));
    payer.setText(PayerField::ZipCode, u8("12207"));
    payer.setText(PayerField::CityStZip, u8("Albany NY 12207"));
    payer.setText(PayerField::Contact, u8("Mary Jones"));
    payer.setText(PayerField::PhoneNum, u8("518-555-0142"));
    payer.setText(PayerField::FaxNum, u8("518-555-0199"));
    payer.setText(PayerField::Email, u8("Payroll@Acme.example"));
    payer.setText(PayerField::EmpIDNum, u8("12-3456789"));
    payer.setText(PayerField::SocSecNum, u8("234-56-7890"));
    payer.setText(PayerField::StateName1, u8("NY"));
    payer.setText(PayerField::StateID1, u8("100200300"));
    payer.setText(PayerField::StateName2, u8("NJ"));
    payer.setText(PayerField::StateID2, u8("ab-99x"));
    payer.setText(PayerField::Locality1, u8("Albany city"));
    payer.setText(PayerField::Locality2, u8("Troy"));
    payer.setText(PayerField::RTN, u8("021000021"));
    payer.setText(PayerField::SignerName, u8("Mary Jones"));
    payer.setText(PayerField::SignerTitle, u8("Owner"));
    // The signer flag is set on its own, apart from the signer's name and title.
    payer.setFlag(PayerField::SignerPresent, true);
    return payer;
}

// The payee with a second name, as on the payee screen.
void fillIdentity(TPayeeRecord &payee)
{
    // The company name fills the second name line, so the recipient parameters get both name
    // lines.
    payee.setText(PayeeField::PayeeName, u8("Brown, Zoë"));
    payee.setText(PayeeField::LastName, u8("Brown"));
    payee.setText(PayeeField::FirstName, u8("Zoë"));
    payee.setText(PayeeField::CompName, u8("Brown Consulting llc"));
    payee.setText(PayeeField::Address1, u8("77 Elm Ave Apt 2c"));
    payee.setText(PayeeField::City, u8("Troy"));
    payee.setText(PayeeField::State, u8("NY"));
    payee.setText(PayeeField::ZipCode, u8("12180-4410"));
    payee.setText(PayeeField::CityStZip, u8("Troy NY 12180-4410"));
    payee.setText(PayeeField::SSN_IDNum, u8("345-67-8901"));
}

// A second payee without a second name: only the box that gives it a form is filled.
TPayeeRecord smallPayee(PayeeField onlyBox, double amount = 7.77, const char *name = "Adams, Pat")
{
    // With no company name, only one name line is filled. Only onlyBox holds an amount, so whether
    // the payee gets a form depends on that one box.
    TPayeeRecord payee;
    payee.setText(PayeeField::PayeeName, u8(name));
    payee.setText(PayeeField::Address1, u8("5 Pine Rd"));
    payee.setText(PayeeField::CityStZip, u8("Cohoes NY 12047"));
    payee.setText(PayeeField::SSN_IDNum, u8("456-78-9012"));
    payee.setAmount(onlyBox, amount);
    return payee;
}

// ---------------------------------------------------------------------------------------------
// Every parameter of each form with its text for fullPayer() and the full payee of the form.

struct Param
{
    const char *name;
    const char *text;
};
using Params = std::vector<Param>;

// `a` is taken by value, so chains such as kPayerNames + kPayerAddress build a new list and leave
// the constants unchanged.
Params operator+(Params a, const Params &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected texts upper-case ASCII letters and leave "é" as it was, as in "ACME CAFé & CO".
const Params kPayerNames{{"PayerName1", "JOHN SMITH"}, {"PayerName2", "ACME CAFé & CO"}};
// The two address lines are joined with one space: "12 Main Street" and "Suite 4b" give "12 MAIN
// STREET SUITE 4B".
const Params kPayerAddress{{"PayerAddress", "12 MAIN STREET SUITE 4B"}, {"PayerCityStateZip", "ALBANY NY 12207"}};
const Params kPayerTin{{"PayerFIDN", "12-3456789"}};
const Params kPayerTelephone{{"PayerTelephone", "518-555-0142"}};
// A state line is the state code, a space and the state ID, with the ID's case kept, so "ab-99x"
// stays lower case.
const char *const kStateLine1 = "NY 100200300";
const char *const kStateLine2 = "NJ ab-99x";

// RecipientAddress2 is the payee's CityStZip, not a text built from City, State and ZipCode;
// smallPayee sets only CityStZip and still gets its city line printed.
const Params kRecipient{{"RecipientFIDN", "345-67-8901"},
                        {"RecipientName1", "BROWN, ZOë"},
                        {"RecipientName2", "BROWN CONSULTING LLC"},
                        {"RecipientAddress1", "77 ELM AVE APT 2C"},
                        {"RecipientAddress2", "TROY NY 12180-4410"}};

struct FormCase
{
    FormType type;
    const char *report;
    std::function<void(TPayeeRecord &)> fill; // every box of the form
    Params payer;                             // set once a run
    Params payee;                             // set for every payee
    PayeeField onlyBox;                       // a box that alone gives a form
};

std::vector<FormCase> formCases()
{
    using F = PayeeField;
    // Amounts print with thousands separators and two decimals, so 1234.5 becomes "1,234.50" and
    // 10.1 becomes "10.10". Flags print "X". Account numbers keep their case, while country boxes
    // are upper-cased, so "Canada" becomes "CANADA".
    return {
        {FormType::Form1099NEC, "Form1099NEC",
         [](TPayeeRecord &p) {
             p.setFlag(F::Corrected1099NEC, true);
             p.setText(F::AcctNum1099NEC, u8("Nec-acct-01"));
             p.setAmount(F::F1099NEC1, 1234.5);
             p.setFlag(F::F1099NEC2, true);
             p.setAmount(F::F1099NEC4, 101.01);
             p.setAmount(F::F1099NEC5_1, 20.02);
             p.setAmount(F::F1099NEC5_2, 30.03);
             p.setAmount(F::F1099NEC7_1, 4004.04);
             p.setAmount(F::F1099NEC7_2, 50.05);
             p.setFlag(F::SecTINnot1099NEC, true);
         },
         kPayerNames + kPayerAddress + kPayerTelephone + kPayerTin
             + Params{{"Box6a", kStateLine1}, {"Box6b", kStateLine2}},
         Params{{"Corrected", "X"}} + kRecipient
             + Params{{"AcctNum", "Nec-acct-01"},
                      {"Box1", "1,234.50"},
                      {"Box2", "X"},
                      {"Box4", "101.01"},
                      {"Box5a", "20.02"},
                      {"Box5b", "30.03"},
                      {"Box7a", "4,004.04"},
                      {"Box7b", "50.05"},
                      {"SecTINnot", "X"}},
         F::F1099NEC1},
        {FormType::Form1099MISC, "Form1099MISC",
         [](TPayeeRecord &p) {
             p.setFlag(F::Corrected1099MISC, true);
             p.setText(F::AcctNum1099MISC, u8("Misc-acct-02"));
             p.setAmount(F::F1099MISC1, 1001.01);
             p.setAmount(F::F1099MISC2, 2.02);
             p.setAmount(F::F1099MISC3, 3.03);
             p.setAmount(F::F1099MISC4, 4.04);
             p.setAmount(F::F1099MISC5, 5.05);
             p.setAmount(F::F1099MISC6, 6.06);
             p.setFlag(F::F1099MISC7, true);
             p.setAmount(F::F1099MISC8, 8.08);
             p.setAmount(F::F1099MISC9, 9.09);
             p.setAmount(F::F1099MISC10, 10.1);
             p.setAmount(F::F1099MISC11, 11.11);
             p.setAmount(F::F1099MISC12, 12.12);
             p.setAmount(F::F1099MISC14, 14.14);
             p.setAmount(F::F1099MISC15, 15.15);
             p.setAmount(F::F1099MISC16_1, 16.01);
             p.setAmount(F::F1099MISC16_2, 16.02);
             p.setAmount(F::F1099MISC18_1, 18.01);
             p.setAmount(F::F1099MISC18_2, 18.02);
             p.setFlag(F::FATCA1099MISC, true);
             p.setFlag(F::SecTINnot1099MISC, true);
         },
         kPayerNames + kPayerAddress + kPayerTelephone + kPayerTin
             + Params{{"Box17a", kStateLine1}, {"Box17b", kStateLine2}},
         Params{{"Corrected", "X"}} + kRecipient
             + Params{{"AcctNum", "Misc-acct-02"},
                      {"Box1", "1,001.01"},
                      {"Box2", "2.02"},
                      {"Box3", "3.03"},
                      {"Box4", "4.04"},
                      {"Box5", "5.05"},
                      {"Box6", "6.06"},
                      {"Box7", "X"},
                      {"Box8", "8.08"},
                      {"Box9", "9.09"},
                      {"Box10", "10.10"},
                      {"Box11", "11.11"},
                      {"Box12", "12.12"},
                      {"Box14", "14.14"},
                      {"Box15", "15.15"},
                      {"Box16a", "16.01"},
                      {"Box16b", "16.02"},
                      {"Box18a", "18.01"},
                      {"Box18b", "18.02"},
                      {"FATCA", "X"},
                      {"SecTINnot", "X"}},
         F::F1099MISC1},
        {FormType::Form1099INT, "Form1099INT",
         [](TPayeeRecord &p) {
             // The 1099-INT takes the two states and the two state IDs as four separate payer
             // parameters rather than two state lines, plus the payer's routing number.
             p.setFlag(F::Corrected1099INT, true);
             p.setText(F::AcctNum1099INT, u8("Int-acct-03"));
             p.setAmount(F::F1099INT1, 1100.01);
             p.setAmount(F::F1099INT2, 2.22);
             p.setAmount(F::F1099INT3, 3.33);
             p.setAmount(F::F1099INT4, 4.44);
             p.setAmount(F::F1099INT5, 5.55);
             p.setAmount(F::F1099INT6, 6.66);
             p.setText(F::F1099INT7, u8("Canada"));
             p.setAmount(F::F1099INT8, 8.88);
             p.setAmount(F::F1099INT9, 9.99);
             p.setAmount(F::F1099INT10, 10.01);
             p.setAmount(F::F1099INT11, 11.01);
             p.setAmount(F::F1099INT12, 12.01);
             p.setAmount(F::F1099INT13, 13.01);
             p.setText(F::F1099INT14, u8("12345abc9"));
             p.setAmount(F::F1099INT17_1, 17.01);
             p.setAmount(F::F1099INT17_2, 17.02);
             p.setFlag(F::FATCA1099INT, true);
             p.setFlag(F::SecTINnot1099INT, true);
         },
         Params{{"PayerRTN", "021000021"}} + kPayerNames + kPayerAddress + kPayerTelephone + kPayerTin
             + Params{{"Box15_1", "NY"}, {"Box15_2", "NJ"}, {"Box16_1", "100200300"}, {"Box16_2", "ab-99x"}},
         Params{{"Corrected", "X"}} + kRecipient
             + Params{{"AcctNum", "Int-acct-03"},
                      {"Box1", "1,100.01"},
                      {"Box2", "2.22"},
                      {"Box3", "3.33"},
                      {"Box4", "4.44"},
                      {"Box5", "5.55"},
                      {"Box6", "6.66"},
                      {"Box7", "CANADA"},
                      {"Box8", "8.88"},
                      {"Box9", "9.99"},
                      {"Box10", "10.01"},
                      {"Box11", "11.01"},
                      {"Box12", "12.01"},
                      {"Box13", "13.01"},
                      {"Box14", "12345abc9"},
                      {"Box17_1", "17.01"},
                      {"Box17_2", "17.02"},
                      {"FATCA", "X"},
                      {"SecTINnot", "X"}},
         F::F1099INT1},
        {FormType::Form1099DIV, "Form1099DIV",
         [](TPayeeRecord &p) {
             p.setFlag(F::Corrected1099DIV, true);
             p.setText(F::AcctNum1099DIV, u8("Div-acct-04"));
             p.setAmount(F::F1099DIV1a, 2100.1);
             p.setAmount(F::F1099DIV1b, 1.21);
             p.setAmount(F::F1099DIV2a, 2.1);
             p.setAmount(F::F1099DIV2b, 2.2);
             p.setAmount(F::F1099DIV2c, 2.3);
             p.setAmount(F::F1099DIV2d, 2.4);
             p.setAmount(F::F1099DIV2e, 2.51);
             p.setAmount(F::F1099DIV2f, 2.6);
             p.setAmount(F::F1099DIV3, 3.1);
             p.setAmount(F::F1099DIV4, 4.1);
             p.setAmount(F::F1099DIV5, 5.1);
             p.setAmount(F::F1099DIV6, 6.1);
             p.setAmount(F::F1099DIV7, 7.1);
             p.setText(F::F1099DIV8, u8("France"));
             p.setAmount(F::F1099DIV9, 9.1);
             p.setAmount(F::F1099DIV10, 10.2);
             p.setAmount(F::F1099DIV12, 12.2);
             p.setAmount(F::F1099DIV13, 13.2);
             p.setAmount(F::F1099DIV16_1, 16.1);
             p.setAmount(F::F1099DIV16_2, 16.2);
             p.setFlag(F::FATCA1099DIV, true);
             p.setFlag(F::SecTINnot1099DIV, true);
         },
         kPayerNames + kPayerAddress + kPayerTelephone + kPayerTin
             + Params{{"Box14_1", "NY"}, {"Box14_2", "NJ"}, {"Box15_1", "100200300"}, {"Box15_2", "ab-99x"}},
         Params{{"Corrected", "X"}} + kRecipient
             + Params{{"AcctNum", "Div-acct-04"}, {"Box1a", "2,100.10"}, {"Box1b", "1.21"},  {"Box2a", "2.10"},
                      {"Box2b", "2.20"},          {"Box2c", "2.30"},     {"Box2d", "2.40"},  {"Box2e", "2.51"},
                      {"Box2f", "2.60"},          {"Box3", "3.10"},      {"Box4", "4.10"},   {"Box5", "5.10"},
                      {"Box6", "6.10"},           {"Box7", "7.10"},      {"Box8", "FRANCE"}, {"Box9", "9.10"},
                      {"Box10", "10.20"},         {"Box12", "12.20"},    {"Box13", "13.20"}, {"Box16_1", "16.10"},
                      {"Box16_2", "16.20"},       {"FATCA", "X"},        {"SecTINnot", "X"}},
         F::F1099DIV1a},
        {FormType::Form1099R, "Form1099R",
         [](TPayeeRecord &p) {
             p.setFlag(F::Corrected1099R, true);
             p.setText(F::AcctNum1099R, u8("R-acct-05"));
             // A sum in the millions gets two separators: 1234567.89 becomes "1,234,567.89". Boxes
             // 8a and 9a are whole numbers and print without decimals.
             p.setAmount(F::F1099R1, 1234567.89);
             p.setAmount(F::F1099R2, 2000.02);
             p.setAmount(F::F1099R3, 3.03);
             p.setAmount(F::F1099R4, 4.04);
             p.setAmount(F::F1099R5, 5.05);
             p.setAmount(F::F1099R6, 6.06);
             p.setFlag(F::F1099R2b1, true);
             p.setFlag(F::F1099R2b2, true);
             p.setText(F::F1099R7, u8("7d"));
             p.setFlag(F::F1099R7a, true);
             p.setAmount(F::F1099R8, 8.08);
             p.setInteger(F::F1099R8a, 12);
             p.setInteger(F::F1099R9a, 25);
             p.setAmount(F::F1099R9b, 9.09);
             p.setAmount(F::F1099R10, 10.1);
             p.setText(F::F1099R11, u8("2019"));
             p.setText(F::F1099RDOP, u8("03/15/2022"));
             p.setAmount(F::F1099R14_1, 14.01);
             p.setAmount(F::F1099R14_2, 14.02);
             p.setAmount(F::F1099R16_1, 16.01);
             p.setAmount(F::F1099R16_2, 16.02);
             p.setAmount(F::F1099R17_1, 17.01);
             p.setAmount(F::F1099R17_2, 17.02);
             p.setAmount(F::F1099R19_1, 19.01);
             p.setAmount(F::F1099R19_2, 19.02);
             p.setFlag(F::FATCA1099R, true);
         },
         kPayerNames + kPayerAddress + Params{{"PayerPhoneNum", "518-555-0142"}} + kPayerTin
             + Params{{"Box15a", kStateLine1}, {"Box15b", kStateLine2}, {"Box18a", "ALBANY CITY"}, {"Box18b", "TROY"}},
         Params{{"Corrected", "X"}} + kRecipient
             + Params{{"Box1", "1,234,567.89"}, {"Box2", "2,000.02"},     {"Box3", "3.03"},      {"Box4", "4.04"},
                      {"Box5", "5.05"},         {"Box6", "6.06"},         {"Box2b1", "X"},       {"Box2b2", "X"},
                      {"Box7", "7d"},           {"Box7a", "X"},           {"Box8", "8.08"},      {"Box8a", "12"},
                      {"Box9a", "25"},          {"Box9b", "9.09"},        {"Box10", "10.10"},    {"Box11", "2019"},
                      {"FATCA", "X"},           {"Box14a", "14.01"},      {"Box14b", "14.02"},   {"Box16a", "16.01"},
                      {"Box16b", "16.02"},      {"AcctNum", "R-acct-05"}, {"DOP", "03/15/2022"}, {"Box17a", "17.01"},
                      {"Box17b", "17.02"},      {"Box19a", "19.01"},      {"Box19b", "19.02"}},
         F::F1099R1},
        {FormType::Form1099S, "Form1099S",
         [](TPayeeRecord &p) {
             p.setFlag(F::Corrected1099S, true);
             p.setText(F::AcctNum1099S, u8("S-acct-06"));
             p.setText(F::F1099S1, u8("01/20/2022"));
             p.setAmount(F::F1099S2, 250000.5);
             // On this form the property description lines keep their case, unlike the 1098's
             // property lines.
             p.setText(F::F1099S3_1, u8("Lot 7, Maple Grove"));
             p.setText(F::F1099S3_2, u8("Troy, NY"));
             p.setText(F::F1099S3_3, u8("parcel 12-b"));
             p.setFlag(F::F1099S4, true);
             p.setFlag(F::F1099S5, true);
             p.setAmount(F::F1099S6, 6000.06);
         },
         // The trade name is not printed on this form.
         Params{{"PayerName1", "JOHN SMITH"}} + kPayerAddress + kPayerTelephone + kPayerTin,
         Params{{"Corrected", "X"}} + kRecipient
             + Params{{"AcctNum", "S-acct-06"},
                      {"Box1", "01/20/2022"},
                      {"Box2", "250,000.50"},
                      {"Box3_1", "Lot 7, Maple Grove"},
                      {"Box3_2", "Troy, NY"},
                      {"Box3_3", "parcel 12-b"},
                      {"Box4", "X"},
                      {"Box5", "X"},
                      {"Box6", "6,000.06"}},
         F::F1099S2},
        // The lender files the 1098: the payer's data goes into the recipient's boxes and back.
        {FormType::Form1098, "Form1098",
         [](TPayeeRecord &p) {
             p.setFlag(F::Corrected1098, true);
             p.setText(F::AcctNum1098, u8("Mtg-acct-07"));
             p.setAmount(F::F1098_1, 8100.81);
             p.setAmount(F::F1098_2, 250000.0);
             p.setText(F::F1098_3, u8("06/01/2015"));
             p.setAmount(F::F1098_4, 4.4);
             p.setAmount(F::F1098_5, 5.5);
             p.setAmount(F::F1098_6, 6.6);
             p.setFlag(F::F1098_7, true);
             // The 1098 property lines are upper-cased, so "12 Oak lane" becomes "12 OAK LANE",
             // while box 10 keeps "Escrow paid" as entered.
             p.setText(F::F1098_8_1, u8("12 Oak lane"));
             p.setText(F::F1098_8_2, u8("Troy ny"));
             p.setText(F::F1098_8_3, u8("Unit 3"));
             p.setText(F::F1098_8_4, u8("Lot 4"));
             p.setText(F::F1098_8_5, u8("Block 5"));
             p.setText(F::F1098_8_6, u8("Parcel 6b"));
             p.setText(F::F1098_8_7, u8("Rensselaer co"));
             p.setInteger(F::F1098_9, 2);
             p.setText(F::F1098_10, u8("Escrow paid"));
             p.setText(F::F1098_11, u8("04/30/2021"));
         },
         Params{{"RecipientName1", "JOHN SMITH"},
                {"RecipientName2", "ACME CAFé & CO"},
                {"RecipientAddress", "12 MAIN STREET SUITE 4B"},
                {"RecipientCityStateZip", "ALBANY NY 12207"},
                {"RecipientTelephone", "518-555-0142"},
                {"RecipientID", "12-3456789"}},
         Params{{"Corrected", "X"},
                {"PayerID", "345-67-8901"},
                {"PayerName1", "BROWN, ZOë"},
                {"PayerName2", "BROWN CONSULTING LLC"},
                {"PayerAddress1", "77 ELM AVE APT 2C"},
                {"PayerAddress2", "TROY NY 12180-4410"},
                {"AcctNum", "Mtg-acct-07"},
                {"Box1", "8,100.81"},
                {"Box2", "250,000.00"},
                {"Box3", "06/01/2015"},
                {"Box4", "4.40"},
                {"Box5", "5.50"},
                {"Box6", "6.60"},
                {"Box7", "X"},
                {"Box8_1", "12 OAK LANE"},
                {"Box8_2", "TROY NY"},
                {"Box8_3", "UNIT 3"},
                {"Box8_4", "LOT 4"},
                {"Box8_5", "BLOCK 5"},
                {"Box8_6", "PARCEL 6B"},
                {"Box8_7", "RENSSELAER CO"},
                {"Box9", "2"},
                {"Box10", "Escrow paid"},
                {"Box11", "04/30/2021"}},
         F::F1098_1},
    };
}

const FormCase &formCase(FormType type)
{
    // The cases are built once, on the first call, and searched linearly on every call. A type
    // without a case throws.
    static const std::vector<FormCase> cases = formCases();
    for (const FormCase &c : cases)
        if (c.type == type)
            return c;
    throw std::logic_error("no case for the form");
}

TPayeeRecord fullPayee(FormType type)
{
    // Identity fields are set first and the form's boxes second; tests may still overwrite fields
    // such as SSN_IDNum afterwards.
    TPayeeRecord payee;
    fillIdentity(payee);
    formCase(type).fill(payee);
    return payee;
}

QMap<QString, QString> toMap(const Params &params)
{
    // QMap keeps its keys sorted, so key lists compare directly. A name given twice keeps only its
    // last text.
    QMap<QString, QString> map;
    for (const Param &p : params)
        map.insert(u8(p.name), u8(p.text));
    return map;
}

// The texts of `params` by name; a name given twice is reported.
QMap<QString, QString> textsOf(std::span<const GeneratedParam> params, const TPayerRecord &payer,
                               const TPayeeRecord &payee, bool maskSsn)
{
    QMap<QString, QString> map;
    for (const GeneratedParam &param : params) {
        const QString name = QString::fromLatin1(param.name);
        // A repeated name is reported as a failure but still inserted, so the later text wins and
        // the comparison goes on.
        EXPECT_FALSE(map.contains(name)) << "set twice: " << param.name;
        map.insert(name, GeneratedParamText(param, payer, payee, maskSsn));
    }
    return map;
}

void expectSameParams(const QMap<QString, QString> &actual, const QMap<QString, QString> &expected)
{
    // The key lists are compared first; values are then compared only for names present in both,
    // so a missing name fails once here instead of again as a wrong text.
    EXPECT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (actual.contains(it.key())) {
            EXPECT_EQ(actual.value(it.key()), it.value()) << "parameter " << it.key().toStdString();
        }
    }
}

// The text of the parameter `name` of the form, whether set once or for every payee.
QString paramText(FormType type, const char *name, const TPayerRecord &payer, const TPayeeRecord &payee, bool maskSsn)
{
    const GeneratedForm &form = GeneratedFormOf(type);
    // The set-once parameters are searched before the per-payee ones, and the first parameter with
    // the name is used.
    for (auto params : {form.payerParams, form.payeeParams})
        for (const GeneratedParam &param : params)
            if (QLatin1String(param.name) == QLatin1String(name))
                return GeneratedParamText(param, payer, payee, maskSsn);
    // An impossible text for an unknown name keeps a mistyped name from passing against an
    // expected "".
    return QStringLiteral("<not a parameter of the form>");
}

std::vector<FormType> allFormTypes()
{
    std::vector<FormType> types;
    // Relies on FormType values running from 0 to kFormTypeCount - 1.
    for (int i = 0; i < kFormTypeCount; ++i)
        types.push_back(FormType(i));
    return types;
}

std::string nameOf(FormType type)
{
    // Used to build SCOPED_TRACE text from the form's display name.
    return FormName(type).toStdString();
}

// ---------------------------------------------------------------------------------------------
// Runs into a recording, with the drawings of the project the program ships.

class GeneratedFormsRun : public ::testing::Test
{
protected:
    void SetUp() override { m_project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT)); }

    const ReportDefinition &Report(FormType type) const
    {
        // Uses the drawing named by the generated form's reportName, so a run uses the report the
        // code itself picks.
        return m_project.Report(QString::fromLatin1(GeneratedFormOf(type).reportName));
    }

    struct RunResult
    {
        int forms = 0;
        std::vector<QStringList> pages; // the texts of each page
    };

    static QStringList TextsOn(const ReportRecording &recording, int page)
    {
        // Non-text items are dropped, while texts keep their drawing order, duplicates included.
        QStringList texts;
        for (const RecordedItem &item : recording.PageItems(page))
            if (item.kind == RecordedItem::Kind::Text)
                texts << item.text;
        return texts;
    }

    RunResult Run(FormType type, const TPayerRecord &payer, const std::vector<TPayeeRecord> &payees,
                  bool maskSsn = false)
    {
        ReportRecording recording;
        RecordingCanvas canvas(recording);
        std::size_t next = 0;
        // Hands out the payees in order, advancing `next` on each call, and returns nullptr once
        // all are given, which ends the run. `next` is captured by reference so every call moves
        // on.
        const NextPayee nextPayee = [&]() -> const TPayeeRecord * {
            return next < payees.size() ? &payees[next++] : nullptr;
        };
        RunResult result;
        // The returned count of forms drawn is checked against the number of pages recorded.
        result.forms = DrawGeneratedForms(canvas, Report(type), type, payer, nextPayee, maskSsn);
        // The canvas is finished before the recording, the same order used in every run here.
        canvas.Finish();
        recording.Finish();
        for (int page = 1; page <= recording.PageCount(); ++page)
            result.pages.push_back(TextsOn(recording, page));
        return result;
    }

    // The texts of a page that the empty form does not have itself, sorted.
    QStringList FilledIn(FormType type, const QStringList &page) const
    {
        ReportRecording recording;
        RecordingCanvas canvas(recording);
        // An empty parameter set draws the bare form with only its own printed texts.
        Report(type).Draw(canvas, {});
        canvas.Finish();
        recording.Finish();
        QStringList rest = page;
        // Each of the bare form's texts is removed from the page once, so this is a multiset
        // difference. If the bare form prints "X" once and the page holds it three times, two
        // copies remain.
        for (const QString &text : TextsOn(recording, 1)) {
            const qsizetype at = rest.indexOf(text);
            if (at >= 0)
                rest.removeAt(at);
        }
        rest.sort();
        return rest;
    }

    ReportProject m_project;
};

QStringList nonEmptyTexts(const Params &params)
{
    QStringList texts;
    for (const Param &p : params)
        if (*p.text)
            texts << u8(p.text);
    return texts;
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Every parameter of every form.

TEST(GeneratedForms, EveryParameterOfEachFormHasItsText)
{
    const TPayerRecord payer = fullPayer();
    for (const FormCase &c : formCases()) {
        SCOPED_TRACE(c.report);
        const GeneratedForm &form = GeneratedFormOf(c.type);
        // The report the code names for the form must be the drawing the case expects.
        EXPECT_STREQ(form.reportName, c.report);
        const TPayeeRecord payee = fullPayee(c.type);
        {
            SCOPED_TRACE("set once a run");
            // The set-once and per-payee sets are compared separately, so a parameter placed in
            // the wrong set fails even when its text is right.
            expectSameParams(textsOf(form.payerParams, payer, payee, false), toMap(c.payer));
        }
        {
            SCOPED_TRACE("set for every payee");
            expectSameParams(textsOf(form.payeeParams, payer, payee, false), toMap(c.payee));
        }
    }
}

TEST(GeneratedForms, The1096HasItsTexts)
{
    TransmittalFigures figures;
    figures.formType = FormType::Form1099MISC;
    figures.formCount = 3;
    figures.totalWithheld = 1234.5;
    figures.totalAmount = 98765.43;
    const QHash<QString, QString> params = Generated1096Params(fullPayer(), figures);
    QMap<QString, QString> shown; // parameters left empty print nothing
    for (auto it = params.begin(); it != params.end(); ++it)
        if (!it.value().isEmpty())
            shown.insert(it.key(), it.value());
    // On the 1096 the two address lines are separate parameters, unlike the joined line on the
    // payee forms. The SSN is absent because the EIN is valid, and only the chosen form's check
    // box is marked.
    expectSameParams(shown,
                     toMap({{"FilerName1", "JOHN SMITH"},
                            {"FilerName2", "ACME CAFé & CO"},
                            {"FilerAddress1", "12 MAIN STREET"},
                            {"FilerAddress2", "SUITE 4B"},
                            {"FilerCityStateZip", "ALBANY NY 12207"},
                            {"ContactPerson", "MARY JONES"},
                            {"Email", "Payroll@Acme.example"},
                            {"TelNum", "518-555-0142"},
                            {"FaxNum", "518-555-0199"},
                            {"EIN", "12-3456789"},
                            {"TotalForms", "3"},
                            {"FITW", "1,234.50"},
                            {"Total", "98,765.43"},
                            {"CB1099MISC", "X"}}));
}

TEST_F(GeneratedFormsRun, EveryParameterIsOneOfTheDrawing)
{
    for (FormType type : allFormTypes()) {
        SCOPED_TRACE(nameOf(type));
        const QStringList drawn = Report(type).parameterNames();
        const GeneratedForm &form = GeneratedFormOf(type);
        for (auto params : {form.payerParams, form.payeeParams})
            for (const GeneratedParam &param : params)
                EXPECT_TRUE(drawn.contains(QString::fromLatin1(param.name))) << param.name;
    }
    // Every key the 1096 produces must be a parameter of its drawing. This is checked for a payer
    // with a valid EIN and for one with a refused EIN prefix, with each form type.
    const QStringList drawn1096 = m_project.Report(QStringLiteral("Form1096")).parameterNames();
    TPayerRecord withSsn = fullPayer();
    // Under this refused prefix the 1096 shows the payer's SSN, as The1096ShowsWhatItsRulesAllow
    // expects.
    withSsn.setText(PayerField::EmpIDNum, u8("07-1234567"));
    for (const TPayerRecord &payer : {fullPayer(), withSsn})
        for (FormType type : allFormTypes()) {
            TransmittalFigures figures;
            figures.formType = type;
            figures.formCount = 1;
            figures.totalWithheld = 1.0;
            figures.totalAmount = 2.0;
            const QHash<QString, QString> params = Generated1096Params(payer, figures);
            for (auto it = params.begin(); it != params.end(); ++it)
                EXPECT_TRUE(drawn1096.contains(it.key())) << it.key().toStdString();
        }
}

// ---------------------------------------------------------------------------------------------
// The runs: one page a form, nothing of one payee on the next.

TEST_F(GeneratedFormsRun, TheNextPayeesPageShowsNothingOfTheOneBefore)
{
    const TPayerRecord payer = fullPayer();
    for (const FormCase &c : formCases()) {
        SCOPED_TRACE(c.report);
        // The full payee comes first and the small payee of the same form second, so the second
        // page can be checked for anything left over from the first.
        const RunResult result = Run(c.type, payer, {fullPayee(c.type), smallPayee(c.onlyBox)});
        ASSERT_EQ(result.forms, 2);
        ASSERT_EQ(result.pages.size(), 2u);
        const QStringList payerTexts = nonEmptyTexts(c.payer);
        // FilledIn removes the bare form's texts, leaving exactly the texts the run filled in.
        EXPECT_EQ(FilledIn(c.type, result.pages[0]), sorted(payerTexts + nonEmptyTexts(c.payee)));
        QStringList second = payerTexts;
        // The small payee's SSN, name, address, city line and its one amount of 7.77, upper-cased.
        // With no company name it has a single name line.
        second << u8("456-78-9012") << u8("ADAMS, PAT") << u8("5 PINE RD") << u8("COHOES NY 12047") << u8("7.77");
        if (c.type == FormType::Form1098)
            second << u8("0"); // the number of properties always prints
        EXPECT_EQ(FilledIn(c.type, result.pages[1]), sorted(second));
    }
}

TEST_F(GeneratedFormsRun, EachFormGetsOnePageInTheOrderGiven)
{
    // Three payees that differ only in name and amount each get one page, in the order given.
    const RunResult result =
        Run(FormType::Form1099NEC, fullPayer(),
            {smallPayee(PayeeField::F1099NEC1, 1.0, "Adams, Pat"), smallPayee(PayeeField::F1099NEC1, 2.0, "Baker, Lee"),
             smallPayee(PayeeField::F1099NEC1, 3.0, "Clark, Ann")});
    EXPECT_EQ(result.forms, 3);
    ASSERT_EQ(result.pages.size(), 3u);
    EXPECT_TRUE(result.pages[0].contains(u8("ADAMS, PAT")));
    EXPECT_TRUE(result.pages[1].contains(u8("BAKER, LEE")));
    EXPECT_TRUE(result.pages[2].contains(u8("CLARK, ANN")));
}

TEST_F(GeneratedFormsRun, PayeesWithoutAFormAddNoPage)
{
    struct Case
    {
        const char *what;
        FormType type;
        std::vector<TPayeeRecord> payees;
        int forms;
    };
    using F = PayeeField;
    // Payees without a counted amount, whether between or after the others, add no page, blank or
    // trailing. An empty list of payees draws nothing.
    const std::vector<Case> cases{
        {"1099-MISC payees with only box 11 between and after",
         FormType::Form1099MISC,
         {smallPayee(F::F1099MISC1), smallPayee(F::F1099MISC11), smallPayee(F::F1099MISC1), smallPayee(F::F1099MISC11)},
         2},
        {"1099-NEC payees below half a cent between and after",
         FormType::Form1099NEC,
         {smallPayee(F::F1099NEC1), smallPayee(F::F1099NEC1, 0.004), smallPayee(F::F1099NEC1),
          smallPayee(F::F1099NEC1, 0.004)},
         2},
        {"no payee with a form",
         FormType::Form1099NEC,
         {smallPayee(F::F1099NEC1, 0.004), smallPayee(F::F1099NEC4, 50.0)},
         0},
        {"no payee at all", FormType::Form1098, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult result = Run(c.type, fullPayer(), c.payees);
        EXPECT_EQ(result.forms, c.forms);
        // The number of pages must equal the number of forms reported.
        EXPECT_EQ(int(result.pages.size()), c.forms);
    }
}

TEST_F(GeneratedFormsRun, TheDrawnFormMasksTheRecipientOnRequest)
{
    const std::vector<TPayeeRecord> payees{fullPayee(FormType::Form1099NEC)};
    // With masking on, only the last four digits of the recipient's SSN remain, while the payer's
    // EIN still prints in full.
    const RunResult masked = Run(FormType::Form1099NEC, fullPayer(), payees, true);
    ASSERT_EQ(masked.pages.size(), 1u);
    EXPECT_TRUE(masked.pages[0].contains(u8("***-**-8901")));
    EXPECT_FALSE(masked.pages[0].contains(u8("345-67-8901")));
    EXPECT_TRUE(masked.pages[0].contains(u8("12-3456789")));
    const RunResult plain = Run(FormType::Form1099NEC, fullPayer(), payees, false);
    ASSERT_EQ(plain.pages.size(), 1u);
    EXPECT_TRUE(plain.pages[0].contains(u8("345-67-8901")));
}

// ---------------------------------------------------------------------------------------------
// Mask SSN: only the recipient's social security number is masked; the filer's own TIN never.

TEST(GeneratedForms, MaskSsnHidesOnlyTheRecipientsSocialSecurityNumber)
{
    struct Case
    {
        const char *recipientTin;
        const char *payerEin;
        const char *payerSsn;
        bool mask;
        const char *recipientShown;
        const char *payerShown;
    };
    // The columns are the recipient TIN, payer EIN, payer SSN, whether masking is on, the expected
    // recipient text and the expected payer text. A recipient number in EIN form is never masked.
    // When the payer's EIN is refused or blank, the payer's SSN prints as its number, and masking
    // never touches it.
    const std::vector<Case> cases{
        {"345-67-8901", "12-3456789", "234-56-7890", true, "***-**-8901", "12-3456789"},
        {"345-67-8901", "12-3456789", "234-56-7890", false, "345-67-8901", "12-3456789"},
        {"12-3456789", "12-3456789", "234-56-7890", true, "12-3456789", "12-3456789"},
        {"12-3456789", "12-3456789", "234-56-7890", false, "12-3456789", "12-3456789"},
        // a refused EIN prefix: the payer's SSN shows, as typed
        {"345-67-8901", "07-1234567", "078-05-1120", true, "***-**-8901", "078-05-1120"},
        {"345-67-8901", "07-1234567", "078-05-1120", false, "345-67-8901", "078-05-1120"},
        {"345-67-8901", "  -       ", "234-56-7890", true, "***-**-8901", "234-56-7890"},
        // numbers the SSA never issues are not masked
        {"123-45-6789", "12-3456789", "234-56-7890", true, "123-45-6789", "12-3456789"},
        {"666-12-3456", "12-3456789", "234-56-7890", true, "666-12-3456", "12-3456789"},
        {"   -  -    ", "12-3456789", "234-56-7890", true, "   -  -    ", "12-3456789"},
    };
    for (const Case &c : cases) {
        TPayerRecord payer = fullPayer();
        payer.setText(PayerField::EmpIDNum, u8(c.payerEin));
        payer.setText(PayerField::SocSecNum, u8(c.payerSsn));
        // Each row is checked on every form type.
        for (FormType type : allFormTypes()) {
            SCOPED_TRACE(nameOf(type) + " recipient " + c.recipientTin + " payer " + c.payerEin + " / " + c.payerSsn
                         + (c.mask ? " masked" : " not masked"));
            TPayeeRecord payee = fullPayee(type);
            payee.setText(PayeeField::SSN_IDNum, u8(c.recipientTin));
            // On the 1098 the roles swap: the payee's number prints as PayerID and the payer's as
            // RecipientID.
            const bool is1098 = type == FormType::Form1098;
            EXPECT_EQ(paramText(type, is1098 ? "PayerID" : "RecipientFIDN", payer, payee, c.mask),
                      u8(c.recipientShown));
            EXPECT_EQ(paramText(type, is1098 ? "RecipientID" : "PayerFIDN", payer, payee, c.mask), u8(c.payerShown));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Single boxes: name lines, amounts, whole numbers, dates and blanks.

TEST(GeneratedForms, BoxesShowTheirRule)
{
    struct Case
    {
        const char *what;
        FormType type;
        std::function<void(TPayerRecord &, TPayeeRecord &)> change;
        const char *param;
        const char *shown;
    };
    using F = PayeeField;
    using P = PayerField;
    // Each helper returns a change function. [=] copies the field and value into the closure, so
    // it still works after the helper has returned.
    const auto payer = [](P field, const char *text) {
        return [=](TPayerRecord &r, TPayeeRecord &) { r.setText(field, u8(text)); };
    };
    const auto text = [](F field, const char *value) {
        return [=](TPayerRecord &, TPayeeRecord &p) { p.setText(field, u8(value)); };
    };
    const auto amount = [](F field, double value) {
        return [=](TPayerRecord &, TPayeeRecord &p) { p.setAmount(field, value); };
    };
    const auto number = [](F field, int value) {
        return [=](TPayerRecord &, TPayeeRecord &p) { p.setInteger(field, value); };
    };
    const auto unflag = [](F field) { return [=](TPayerRecord &, TPayeeRecord &p) { p.setFlag(field, false); }; };
    const auto none = [](TPayerRecord &, TPayeeRecord &) {};
    const auto acmeStores = [](TPayerRecord &r, TPayeeRecord &) { r.setText(P::TradeName, u8("Acme Stores")); };

    const std::vector<Case> cases{
        {"trade name", FormType::Form1099NEC, acmeStores, "PayerName1", "JOHN SMITH"},
        {"trade name", FormType::Form1099NEC, acmeStores, "PayerName2", "ACME STORES"},
        {"no trade name", FormType::Form1099NEC, payer(P::TradeName, ""), "PayerName1", ""},
        {"no trade name", FormType::Form1099NEC, payer(P::TradeName, ""), "PayerName2", "JOHN SMITH"},
        {"blank trade name", FormType::Form1099INT, payer(P::TradeName, "   "), "PayerName1", ""},
        {"blank trade name", FormType::Form1099INT, payer(P::TradeName, "   "), "PayerName2", "JOHN SMITH"},
        {"1098 lender without trade name", FormType::Form1098, payer(P::TradeName, ""), "RecipientName1", ""},
        {"1098 lender without trade name", FormType::Form1098, payer(P::TradeName, ""), "RecipientName2", "JOHN SMITH"},
        {"1099-S ignores the trade name", FormType::Form1099S, acmeStores, "PayerName1", "JOHN SMITH"},
        {"no second name", FormType::Form1099DIV, text(F::CompName, ""), "RecipientName1", ""},
        {"no second name", FormType::Form1099DIV, text(F::CompName, ""), "RecipientName2", "BROWN, ZOë"},
        {"1098 borrower without second name", FormType::Form1098, text(F::CompName, "  "), "PayerName1", ""},
        {"1098 borrower without second name", FormType::Form1098, text(F::CompName, "  "), "PayerName2", "BROWN, ZOë"},
        {"state line without a state", FormType::Form1099NEC, payer(P::StateName2, ""), "Box6b", " ab-99x"},
        {"locality", FormType::Form1099R, payer(P::Locality2, ""), "Box18b", ""},
        {"1,234.50", FormType::Form1099NEC, amount(F::F1099NEC1, 1234.5), "Box1", "1,234.50"},
        {"millions", FormType::Form1099MISC, amount(F::F1099MISC3, 2345678.9), "Box3", "2,345,678.90"},
        {"below half a cent", FormType::Form1099NEC, amount(F::F1099NEC4, 0.004), "Box4", ""},
        {"half a cent", FormType::Form1099NEC, amount(F::F1099NEC4, 0.005), "Box4", "0.01"},
        {"negative amount", FormType::Form1099INT, amount(F::F1099INT2, -5.0), "Box2", ""},
        {"zero amount", FormType::Form1098, amount(F::F1098_4, 0.0), "Box4", ""},
        {"flag off", FormType::Form1099NEC, unflag(F::Corrected1099NEC), "Corrected", ""},
        {"flag off", FormType::Form1099MISC, unflag(F::F1099MISC7), "Box7", ""},
        {"flag off", FormType::Form1099R, unflag(F::FATCA1099R), "FATCA", ""},
        {"percentage 0", FormType::Form1099R, number(F::F1099R8a, 0), "Box8a", ""},
        {"percentage 12", FormType::Form1099R, none, "Box8a", "12"},
        {"negative percentage", FormType::Form1099R, number(F::F1099R9a, -3), "Box9a", ""},
        {"percentage 1", FormType::Form1099R, number(F::F1099R9a, 1), "Box9a", "1"},
        {"blank first year", FormType::Form1099R, text(F::F1099R11, "    "), "Box11", ""},
        {"no date of payment", FormType::Form1099R, text(F::F1099RDOP, ""), "DOP", ""},
        {"impossible date of payment", FormType::Form1099R, text(F::F1099RDOP, "02/30/2022"), "DOP", ""},
        {"no properties", FormType::Form1098, number(F::F1098_9, 0), "Box9", "0"},
        {"empty property line", FormType::Form1098, text(F::F1098_8_4, ""), "Box8_4", ""},
        {"blank origination date", FormType::Form1098, text(F::F1098_3, "   "), "Box3", ""},
        {"impossible acquisition date", FormType::Form1098, text(F::F1098_11, "13/01/2021"), "Box11", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(nameOf(c.type) + " " + c.param + ": " + c.what);
        TPayerRecord r = fullPayer();
        TPayeeRecord p = fullPayee(c.type);
        // Each case starts from the full payer and the full payee of its form and changes one
        // thing.
        c.change(r, p);
        EXPECT_EQ(paramText(c.type, c.param, r, p, false), u8(c.shown));
    }
}

// ---------------------------------------------------------------------------------------------
// Which payees get a form: the form's counted boxes, summed and rounded to cents.

TEST(GeneratedForms, APayeeGetsAFormWhenItsCountedBoxesAddUpToACent)
{
    using F = PayeeField;
    struct Case
    {
        FormType type;
        std::vector<F> counted;
        std::vector<F> notCounted;
    };
    // For each form, `counted` lists boxes whose amount decides the form and `notCounted` lists
    // boxes that never do.
    const std::vector<Case> cases{
        {FormType::Form1098, {F::F1098_1, F::F1098_6}, {F::F1098_2, F::F1098_4, F::F1098_5}},
        {FormType::Form1099DIV,
         {F::F1099DIV1a, F::F1099DIV2a, F::F1099DIV3, F::F1099DIV9, F::F1099DIV10, F::F1099DIV12},
         {F::F1099DIV1b, F::F1099DIV2b, F::F1099DIV2f, F::F1099DIV4, F::F1099DIV7, F::F1099DIV13, F::F1099DIV16_1}},
        {FormType::Form1099INT,
         {F::F1099INT1, F::F1099INT3, F::F1099INT8, F::F1099INT10, F::F1099INT11, F::F1099INT13},
         {F::F1099INT2, F::F1099INT4, F::F1099INT5, F::F1099INT6, F::F1099INT9, F::F1099INT12, F::F1099INT17_1}},
        {FormType::Form1099MISC,
         {F::F1099MISC1, F::F1099MISC2, F::F1099MISC3, F::F1099MISC5, F::F1099MISC6, F::F1099MISC8, F::F1099MISC9,
          F::F1099MISC10, F::F1099MISC14},
         {F::F1099MISC4, F::F1099MISC11, F::F1099MISC12, F::F1099MISC15, F::F1099MISC16_1, F::F1099MISC18_1}},
        {FormType::Form1099NEC, {F::F1099NEC1}, {F::F1099NEC4, F::F1099NEC5_1, F::F1099NEC7_1}},
        {FormType::Form1099R, {F::F1099R1}, {F::F1099R2, F::F1099R4, F::F1099R5, F::F1099R9b, F::F1099R14_1}},
        {FormType::Form1099S, {F::F1099S2}, {F::F1099S6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(nameOf(c.type));
        for (F box : c.counted) {
            // 0.01 gives a form, while 0.004 rounds to zero cents and gives none.
            EXPECT_TRUE(HasGeneratedForm(smallPayee(box, 0.01), c.type)) << fieldDef(box).name;
            EXPECT_FALSE(HasGeneratedForm(smallPayee(box, 0.004), c.type)) << fieldDef(box).name;
        }
        for (F box : c.notCounted)
            EXPECT_FALSE(HasGeneratedForm(smallPayee(box, 500.0), c.type)) << fieldDef(box).name;
        // An empty payee gets no form of any type; the full payee always does, since its fill sets
        // a counted box.
        EXPECT_FALSE(HasGeneratedForm(TPayeeRecord(), c.type));
        EXPECT_TRUE(HasGeneratedForm(fullPayee(c.type), c.type));
    }

    TPayeeRecord sumRoundsUp = smallPayee(F::F1099MISC1, 0.003); // each alone rounds to 0, together to a cent
    sumRoundsUp.setAmount(F::F1099MISC2, 0.003);
    EXPECT_TRUE(HasGeneratedForm(sumRoundsUp, FormType::Form1099MISC));
    // 25 and -25 in two counted boxes sum to zero, so there is no form even though box 1 alone
    // would give one.
    TPayeeRecord cancelled = smallPayee(F::F1099INT1, 25.0);
    cancelled.setAmount(F::F1099INT3, -25.0);
    EXPECT_FALSE(HasGeneratedForm(cancelled, FormType::Form1099INT));
    // Exactly half a cent rounds up to a cent and gives a form.
    EXPECT_TRUE(HasGeneratedForm(smallPayee(F::F1099NEC1, 0.005), FormType::Form1099NEC));
}

// ---------------------------------------------------------------------------------------------
// Form 1096.

TEST(GeneratedForms, The1096ShowsWhatItsRulesAllow)
{
    struct Case
    {
        const char *what;
        std::function<void(TPayerRecord &, TransmittalFigures &)> change;
        const char *param;
        const char *shown;
    };
    using P = PayerField;
    const auto payer = [](P field, const char *text) {
        return [=](TPayerRecord &r, TransmittalFigures &) { r.setText(field, u8(text)); };
    };
    const auto withheld = [](double value) {
        return [=](TPayerRecord &, TransmittalFigures &f) { f.totalWithheld = value; };
    };
    const auto total = [](double value) {
        return [=](TPayerRecord &, TransmittalFigures &f) { f.totalAmount = value; };
    };
    const auto refusedEin = [](TPayerRecord &r, TransmittalFigures &) {
        r.setText(P::EmpIDNum, u8("07-1234567"));
        r.setText(P::SocSecNum, u8("078-05-1120"));
    };
    // Telephone and fax print only when complete. FITW is blank below half a cent, while Total
    // prints "0.00" even at zero. The SSN shows only when the EIN is refused, and then the EIN is
    // blank. Filer name and address lines move down when the second line is missing, and
    // TotalForms prints any count, 0 included.
    const std::vector<Case> cases{
        {"telephone too short", payer(P::PhoneNum, "518-555-014"), "TelNum", ""},
        {"telephone left empty", payer(P::PhoneNum, "   -   -    "), "TelNum", ""},
        {"fax with letters", payer(P::FaxNum, "518-555-01ab"), "FaxNum", ""},
        {"nothing withheld", withheld(0.0), "FITW", ""},
        {"less than half a cent withheld", withheld(0.004), "FITW", ""},
        {"nothing withheld", withheld(0.0), "Total", "98,765.43"},
        {"nothing reported", total(0.0), "Total", "0.00"},
        {"valid EIN", [](TPayerRecord &, TransmittalFigures &) {}, "SSN", ""},
        {"refused EIN prefix", refusedEin, "EIN", ""},
        {"refused EIN prefix", refusedEin, "SSN", "078-05-1120"},
        {"no trade name", payer(P::TradeName, ""), "FilerName1", ""},
        {"no trade name", payer(P::TradeName, ""), "FilerName2", "JOHN SMITH"},
        {"no second address line", payer(P::Address2, ""), "FilerAddress1", ""},
        {"no second address line", payer(P::Address2, ""), "FilerAddress2", "12 MAIN STREET"},
        {"blank second address line", payer(P::Address2, "  "), "FilerAddress1", ""},
        {"blank second address line", payer(P::Address2, "  "), "FilerAddress2", "12 MAIN STREET"},
        {"no forms", [](TPayerRecord &, TransmittalFigures &f) { f.formCount = 0; }, "TotalForms", "0"},
        {"many forms", [](TPayerRecord &, TransmittalFigures &f) { f.formCount = 1250; }, "TotalForms", "1250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.param) + ": " + c.what);
        TPayerRecord r = fullPayer();
        // These are the figures each case starts from before its change.
        TransmittalFigures figures;
        figures.formType = FormType::Form1099NEC;
        figures.formCount = 3;
        figures.totalWithheld = 1234.5;
        figures.totalAmount = 98765.43;
        c.change(r, figures);
        // QHash::value returns an empty string for a missing key, so an expected "" passes whether
        // the key is absent or present and empty.
        EXPECT_EQ(Generated1096Params(r, figures).value(u8(c.param)), u8(c.shown));
    }
}

TEST(GeneratedForms, The1096MarksOnlyTheChosenType)
{
    // The test expects "X" at cells[int(type)], so it depends on FormType values running in this
    // order: Form1098 first, then DIV, INT, MISC, NEC, R and S.
    const QStringList cells{u8("CB1098"),    u8("CB1099DIV"), u8("CB1099INT"), u8("CB1099MISC"),
                            u8("CB1099NEC"), u8("CB1099R"),   u8("CB1099S")};
    for (FormType type : allFormTypes()) {
        SCOPED_TRACE(nameOf(type));
        TransmittalFigures figures;
        figures.formType = type;
        figures.formCount = 1;
        figures.totalAmount = 10.0;
        const QHash<QString, QString> params = Generated1096Params(fullPayer(), figures);
        for (int i = 0; i < cells.size(); ++i)
            EXPECT_EQ(params.value(cells[i]), i == int(type) ? u8("X") : QString()) << cells[i].toStdString();
    }
}
