// The payer window, driven for real: typing, validation at every way out, and what reaches the
// payer file.
#include "payers/ui/FrmPayer.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "helpers/UserInterface.h"
#include "payers/PayerFixtures.h"
#include "payers/PayerRules.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUserInterface.h"
#include "ui/DialogRunner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <vector>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Types `value` as a user would: the old text selected and erased first. A masked field gets only
// the digits; the mask puts the hyphens and keeps the blanks.
void TypeInto(QLineEdit *edit, const QString &value)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QString typed = value;
    if (!edit->inputMask().isEmpty())
        typed.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    QTest::keyClicks(edit, typed);
}

void Fill(TFrmPayer &w, const PayerEntries &e)
{
    TypeInto(w.PayerName, e.PayerName);
    TypeInto(w.TradeName, e.TradeName);
    TypeInto(w.Address1, e.Address1);
    TypeInto(w.Address2, e.Address2);
    TypeInto(w.City, e.City);
    w.State->SetStateCode(e.State);
    TypeInto(w.ZipCode, e.ZipCode);
    TypeInto(w.Contact, e.Contact);
    TypeInto(w.PhoneNum, e.PhoneNum);
    TypeInto(w.FaxNum, e.FaxNum);
    TypeInto(w.Email, e.Email);
    TypeInto(w.EmpIDNum, e.EmpIDNum);
    TypeInto(w.SocSecNum, e.SocSecNum);
    w.StateName1->SetStateCode(e.StateName1);
    TypeInto(w.StateID1, e.StateID1);
    w.StateName2->SetStateCode(e.StateName2);
    TypeInto(w.StateID2, e.StateID2);
    TypeInto(w.Locality1, e.Locality1);
    TypeInto(w.Locality2, e.Locality2);
    TypeInto(w.RTN, e.RTN);
    TypeInto(w.SignerName, e.SignerName);
    TypeInto(w.SignerTitle, e.SignerTitle);
}

std::vector<std::uint8_t> PasswordBytes(const TPayerRecord &record)
{
    const FieldDef &field = fieldDef(PayerField::Password);
    return {record.bytes().begin() + field.offset, record.bytes().begin() + field.offset + field.size};
}

class PayerDialogTest : public ::testing::Test
{
protected:
    PayerDialogTest() { m_data.OpenPayerFile(m_dir.filePath(QStringLiteral("Acme.PE22"))); }
    ~PayerDialogTest() override
    {
        m_data.ClosePayerFile();
        DialogRunner::ClearScripts();
    }

    QString payerFile() const { return m_dir.filePath(QStringLiteral("Acme.PR22")); }

    static void ShowActive(TFrmPayer &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    ScriptedUserInterface m_user;
    ScopedUserInterface m_installed{m_user};
    TFrmDataModule m_data;
};

TEST_F(PayerDialogTest, ShowsItsControlsLabelsAndMasks)
{
    TFrmPayer window(m_data);
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Payer Data"));
    EXPECT_EQ(window.BtnOk->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(window.BtnHelp->toolTip(), QStringLiteral("Help with this form"));
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("BtnCancel")));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.LblSigner->text().startsWith(QStringLiteral(
        "Person responsible for signing tax forms  (this data is optional, however, if you enter a name,")));

    QStringList labels;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label != window.LblSigner)
            labels << label->text();
    labels.sort();
    QStringList expected{QStringLiteral("Payer's name"),
                         QStringLiteral("Trade name"),
                         QStringLiteral("Address 1"),
                         QStringLiteral("Address 2"),
                         QStringLiteral("City"),
                         QStringLiteral("State"),
                         QStringLiteral("Zip Code"),
                         QStringLiteral("Contact"),
                         QStringLiteral("Telephone no."),
                         QStringLiteral("Fax number"),
                         QStringLiteral("E-mail address"),
                         QStringLiteral("Federal I.D. no."),
                         QStringLiteral("or Soc. Sec. no."),
                         QStringLiteral("Primary state"),
                         QStringLiteral("and I.D. no."),
                         QStringLiteral("Secondary state"),
                         QStringLiteral("and I.D. no."),
                         QStringLiteral("Primary locality"),
                         QStringLiteral("Secondary locality"),
                         QStringLiteral("Routing number"),
                         QStringLiteral("Name"),
                         QStringLiteral("Title")};
    expected.sort();
    EXPECT_EQ(labels, expected);

    // What the edit rules let through, typed key by key.
    struct Typing
    {
        QLineEdit *edit;
        QString typed;
        QString shown;
    };
    const Typing typings[] = {
        {window.PayerName, QString(45, QLatin1Char('n')), QString(40, QLatin1Char('n'))},
        {window.Address2, QStringLiteral("Suite 12345"), QStringLiteral("Suite 1234")},
        {window.City, QStringLiteral("Rensselaer County"), QStringLiteral("Rensselaer Count")},
        {window.ZipCode, QStringLiteral("12a345-67890"), QStringLiteral("12345-6789")},
        {window.PhoneNum, QStringLiteral("518-555-01x00"), QStringLiteral("518-555-0100")},
        {window.EmpIDNum, QStringLiteral("12x3456789"), QStringLiteral("12-3456789")},
        {window.SocSecNum, QStringLiteral("111-22-333"), QStringLiteral("111-22-333 ")},
        {window.StateID1, QStringLiteral("ab1234567890123"), QStringLiteral("123456789012")},
        {window.RTN, QStringLiteral("0110-000150"), QStringLiteral("011000015")},
        {window.SignerTitle, QStringLiteral("Chief Financial Officer"), QStringLiteral("Chief Financial Offi")},
    };
    for (const Typing &t : typings) {
        SCOPED_TRACE(t.edit->objectName().toStdString());
        t.edit->setFocus();
        t.edit->selectAll();
        QTest::keyClick(t.edit, Qt::Key_Backspace);
        QTest::keyClicks(t.edit, t.typed);
        EXPECT_EQ(t.edit->displayText(), t.shown);
    }
    EXPECT_FALSE(window.State->OkToDel());
    EXPECT_TRUE(window.StateName1->OkToDel());
    EXPECT_TRUE(window.StateName2->OkToDel());

    // Enter moves on as Tab does; the help button opens topic 10.
    window.PayerName->setFocus();
    QTest::keyClick(window.PayerName, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), window.TradeName);
    window.BtnHelp->click();
    EXPECT_EQ(m_user.helpTopics(), QList<int>{10});
    window.hide();
}

struct RuleCase
{
    const char *name;
    std::function<void(PayerEntries &)> change;
    const char *focus;
    const char *message;
};

TEST_F(PayerDialogTest, EachRuleRefusesTheCloseWithItsMessageAndFocus)
{
    const RuleCase cases[] = {
        {"1", [](PayerEntries &e) { e.PayerName = QStringLiteral("  "); }, "PayerName", "Payer name is missing."},
        {"2", [](PayerEntries &e) { e.Address1.clear(); }, "Address1", "Payer address 1 is missing."},
        {"3", [](PayerEntries &e) { e.City = QStringLiteral(" "); }, "City", "Payer's city name is missing."},
        {"4", [](PayerEntries &e) { e.State.clear(); }, "State", "Payer's state name is missing."},
        {"5", [](PayerEntries &e) { e.ZipCode = QStringLiteral("12345-678"); }, "ZipCode",
         "Payer's Zip Code is invalid."},
        {"6", [](PayerEntries &e) { e.Contact.clear(); }, "Contact", "Payer's contact person is missing."},
        {"7 empty mask", [](PayerEntries &e) { e.PhoneNum = kNoPhone; }, "PhoneNum",
         "Payer's telephone number is invalid."},
        {"7 partial", [](PayerEntries &e) { e.PhoneNum = QStringLiteral("518-555-01  "); }, "PhoneNum",
         "Payer's telephone number is invalid."},
        {"8 advertising SSN",
         [](PayerEntries &e) {
             e.EmpIDNum = kNoEIN;
             e.SocSecNum = QStringLiteral("123-45-6789");
         },
         "EmpIDNum", "Payer's Employer I.D. or Social security number is invalid."},
        {"8 never-issued EIN", [](PayerEntries &e) { e.EmpIDNum = QStringLiteral("07-1234567"); }, "EmpIDNum",
         "Payer's Employer I.D. or Social security number is invalid."},
        {"9 starts with 5", [](PayerEntries &e) { e.RTN = QStringLiteral("511000010"); }, "RTN",
         "Routing number is invalid."},
        {"9 check digit", [](PayerEntries &e) { e.RTN = QStringLiteral("011000016"); }, "RTN",
         "Routing number is invalid."},
        {"10",
         [](PayerEntries &e) {
             e.StateName1.clear();
             e.StateID1.clear();
         },
         "StateName1", "Primary State Code and ID number are missing."},
        {"11", [](PayerEntries &e) { e.StateName1.clear(); }, "StateName1", "Primary State Code is invalid."},
        {"12", [](PayerEntries &e) { e.StateID1.clear(); }, "StateID1", "Primary state ID number is missing."},
        {"13", [](PayerEntries &e) { e.StateID2 = QStringLiteral("99"); }, "StateName2",
         "Secondary State Code is missing."},
        {"14", [](PayerEntries &e) { e.StateName2 = QStringLiteral("NJ"); }, "StateID2",
         "Secondary state ID number is missing."},
        {"15", [](PayerEntries &e) { e.SignerName = QStringLiteral("J. Doe"); }, "SignerTitle",
         "Signer title is missing."},
    };
    const TPayerRecord before = ReadPayer(payerFile());
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_user.clear();
        TFrmPayer window(m_data);
        ShowActive(window);
        PayerEntries e = ValidEntries();
        c.change(e);
        Fill(window, e);
        window.BtnOk->click();

        ASSERT_EQ(m_user.messages().size(), 1);
        EXPECT_EQ(m_user.messages().front().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_user.messages().front().flags, MsgFlags::Error);
        EXPECT_TRUE(window.isVisible());
        ASSERT_NE(window.focusWidget(), nullptr);
        EXPECT_EQ(window.focusWidget()->objectName(), QString::fromLatin1(c.focus));
        // Nothing is stored, in memory or on disk.
        EXPECT_EQ(m_data.WorkPayer, before);
        EXPECT_EQ(ReadPayer(payerFile()), before);
        window.hide();
    }
}

TEST_F(PayerDialogTest, NewFileAsksForTheNameThenTheAddress)
{
    TFrmPayer window(m_data);
    ShowActive(window);
    window.BtnOk->click();
    m_data.WorkPayer.setText(PayerField::PayerName, QStringLiteral("Acme"));
    TFrmPayer named(m_data);
    ShowActive(named);
    EXPECT_EQ(named.PayerName->text(), QStringLiteral("Acme"));
    named.BtnOk->click();
    EXPECT_EQ(m_user.messageTexts(),
              (QStringList{QStringLiteral("Payer name is missing."), QStringLiteral("Payer address 1 is missing.")}));
    window.hide();
    named.hide();
}

TEST_F(PayerDialogTest, WhatIsTypedReachesTheFileAndComesBack)
{
    // A password set earlier survives every store of the window.
    m_data.WorkPayer.setText(PayerField::Password, QStringLiteral("x7Q!pass"));
    m_data.PostPayer();
    const std::vector<std::uint8_t> password = PasswordBytes(ReadPayer(payerFile()));

    PayerEntries full = ValidEntries();
    full.TradeName = QStringLiteral("Acme Wholesale");
    full.Address2 = QStringLiteral("Suite 4");
    full.FaxNum = QStringLiteral("518-555-0199");
    full.Email = QStringLiteral("jane@acme.example");
    full.StateName2 = QStringLiteral("NJ");
    full.StateID2 = QStringLiteral("77001");
    full.Locality1 = QStringLiteral("Albany");
    full.Locality2 = QStringLiteral("Trenton");
    full.RTN = QStringLiteral("011000015");
    full.SignerName = QStringLiteral("J");
    full.SignerTitle = QStringLiteral("Treasurer");

    // The empty masked fields are stored as their skeletons; SSN alone identifies the payer.
    PayerEntries skeletons = ValidEntries();
    skeletons.PhoneNum = QStringLiteral("518-555-0100");
    skeletons.EmpIDNum = kNoEIN;
    skeletons.SocSecNum = QStringLiteral("111-22-3333");
    skeletons.SignerName = QStringLiteral("   ");

    struct Case
    {
        const char *name;
        PayerEntries entries;
        bool signerPresent;
    };
    const Case cases[] = {{"full", full, true}, {"skeletons", skeletons, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_user.clear();
        {
            TFrmPayer window(m_data);
            ShowActive(window);
            Fill(window, c.entries);
            window.BtnOk->click();
            EXPECT_EQ(m_user.messageTexts(), QStringList{});
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(window.result(), int(QDialog::Accepted));
        }
        const TPayerRecord onDisk = ReadPayer(payerFile());
        EXPECT_EQ(LoadPayerEntries(onDisk), c.entries);
        EXPECT_EQ(onDisk.text(PayerField::CityStZip), QStringLiteral("Albany NY 12207"));
        EXPECT_EQ(onDisk.flag(PayerField::SignerPresent), c.signerPresent);
        EXPECT_EQ(PasswordBytes(onDisk), password);
        EXPECT_EQ(m_data.WorkPayer, onDisk);

        // Shown again, the window holds exactly what was stored.
        TFrmPayer again(m_data);
        ShowActive(again);
        EXPECT_EQ(again.PhoneNum->displayText(), c.entries.PhoneNum);
        EXPECT_EQ(again.FaxNum->displayText(), c.entries.FaxNum);
        EXPECT_EQ(again.EmpIDNum->displayText(), c.entries.EmpIDNum);
        EXPECT_EQ(again.SocSecNum->displayText(), c.entries.SocSecNum);
        EXPECT_EQ(again.State->StateCode(), c.entries.State);
        EXPECT_EQ(again.StateName2->StateCode(), c.entries.StateName2);
        again.BtnOk->click();
        EXPECT_EQ(ReadPayer(payerFile()), onDisk) << "an unchanged window stores the same bytes";
    }
}

TEST_F(PayerDialogTest, ZeroRecordShowsSkeletonsAndUnknownCodesShowNoSelection)
{
    m_data.WorkPayer.setText(PayerField::StateName1, QStringLiteral("ZZ"));
    TFrmPayer window(m_data);
    ShowActive(window);
    EXPECT_EQ(window.PhoneNum->displayText(), kNoPhone);
    EXPECT_EQ(window.EmpIDNum->displayText(), kNoEIN);
    EXPECT_EQ(window.SocSecNum->displayText(), kNoSSN);
    EXPECT_EQ(window.State->currentIndex(), -1);
    EXPECT_EQ(window.StateName1->currentIndex(), -1);
    EXPECT_EQ(window.focusWidget(), window.PayerName);
    window.hide();
}

TEST_F(PayerDialogTest, EscapeAndCloseValidateLikeOk)
{
    using Leave = std::function<void(TFrmPayer &)>;
    const std::pair<const char *, Leave> ways[] = {
        {"Escape", [](TFrmPayer &w) { QTest::keyClick(w.focusWidget(), Qt::Key_Escape); }},
        {"close", [](TFrmPayer &w) { w.close(); }},
    };
    for (const auto &[name, leave] : ways) {
        SCOPED_TRACE(name);
        m_user.clear();
        m_data.WorkPayer.clear();
        m_data.PostPayer();
        TFrmPayer window(m_data);
        ShowActive(window);
        leave(window);
        EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Payer name is missing.")});
        EXPECT_TRUE(window.isVisible());

        PayerEntries e = ValidEntries();
        e.StateID1.clear();
        Fill(window, e);
        leave(window);
        EXPECT_EQ(m_user.messageTexts().last(), QStringLiteral("Primary state ID number is missing."));
        EXPECT_EQ(window.focusWidget(), window.StateID1);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(ReadPayer(payerFile()).text(PayerField::PayerName), QString());

        TypeInto(window.StateID1, QStringLiteral("42"));
        leave(window);
        EXPECT_EQ(m_user.messages().size(), 2);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(ReadPayer(payerFile()).text(PayerField::StateID1), QStringLiteral("42"));
        EXPECT_EQ(ReadPayer(payerFile()).text(PayerField::PayerName), QStringLiteral("Acme Supply"));
    }
}

TEST_F(PayerDialogTest, ShowPayerDialogRunsTheWindowForTheOpenFile)
{
    DialogRunner::QueueScript([](QDialog &dialog) {
        auto &window = static_cast<TFrmPayer &>(dialog);
        window.BtnOk->click();
        EXPECT_TRUE(window.isVisible()) << "an empty payer cannot leave";
        Fill(window, ValidEntries());
        window.BtnOk->click();
        return window.result();
    });
    ShowPayerDialog(m_data, nullptr);
    EXPECT_FALSE(DialogRunner::HasQueuedScripts());
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Payer name is missing.")});
    EXPECT_EQ(LoadPayerEntries(ReadPayer(payerFile())), ValidEntries());
}

} // namespace
