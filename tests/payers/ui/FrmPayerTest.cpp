// The payer window, driven for real: typing, validation at every way out, and what reaches the
// payer file.
#include "payers/ui/FrmPayer.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "helpers/UserInterface.h"
#include "payers/PayerFixtures.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"
#include "support/TypeText.h"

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
    // Focus comes first so the key events below reach this edit. Select-all then Backspace erases
    // whatever the field held, a mask's skeleton included, before anything is typed.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QString typed = value;
    // A masked field loses its hyphens and spaces before typing, so "518-555-0100" is typed as
    // "5185550100" and "111-22-3333" as "111223333". A field without a mask gets the text exactly
    // as given.
    if (!edit->inputMask().isEmpty())
        typed.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    // keyClicks sends one key event per character, so the edit's validator and length limit act on
    // each character as they would on a user's typing.
    QTest::keyClicks(edit, typed);
}

// Finds a line edit of the window by object name through its control table. These are the same
// names the tests compare with focusWidget()->objectName().
QLineEdit *edit(const TFrmPayer &w, const char *name)
{
    return w.Controls().Control<QLineEdit>(QLatin1String(name));
}

// The same lookup for the state pickers, which are TStateEdit controls and get their code set by
// call rather than by typing.
TStateEdit *stateEdit(const TFrmPayer &w, const char *name)
{
    return w.Controls().Control<TStateEdit>(QLatin1String(name));
}

// Types every field of `payer` that the window edits into its control.
void fill(TFrmPayer &w, const TPayerRecord &payer)
{
    // Walks the window's binding table in its own order, so fields are filled in the order the
    // binding lists them.
    for (const ControlBinding &row : PayerBinding().controls) {
        // A row with no field name is a control not tied to a record field, and nothing is typed
        // into it.
        if (row.field.isEmpty())
            continue;
        // The text is taken from the record's raw bytes through the field's definition. What gets
        // typed is therefore exactly what that record stores for the field, for example the
        // skeleton kNoPhone for an unset telephone.
        const QString text = RecordImage::text(payer.bytes(), *FindField(PayerFields(), QString(row.field)));
        // State pickers get the code set directly. Every other bound control is taken as a
        // QLineEdit and typed into with TypeInto.
        if (row.kind == ControlKind::State)
            w.Controls().Control<TStateEdit>(row.control)->SetStateCode(text);
        else
            TypeInto(w.Controls().Control<QLineEdit>(row.control), text);
    }
}

// Returns the password field's raw bytes from offset to offset plus size. Comparing these catches
// any change to the stored field, padding included, and not only to its visible text.
std::vector<std::uint8_t> PasswordBytes(const TPayerRecord &record)
{
    const FieldDef &field = fieldDef(PayerField::Password);
    return {record.bytes().begin() + field.offset, record.bytes().begin() + field.offset + field.size};
}

class PayerDialogTest : public ::testing::Test
{
protected:
    // Each test opens the payer file inside a fresh temporary directory, and reads the stored
    // record back from payerFile() in that same directory.
    PayerDialogTest() { m_data.OpenPayerFile(m_dir.filePath(QStringLiteral("Acme.PE22"))); }
    // The file is closed in the destructor body, before any member is destroyed. Because m_dir is
    // declared before m_data, the directory is removed only after the data module is gone.
    ~PayerDialogTest() override { m_data.ClosePayerFile(); }

    QString payerFile() const { return m_dir.filePath(QStringLiteral("Acme.PR22")); }

    // Makes the window the active one and drains pending events, so the focus changes and key
    // clicks sent next reach the window's widgets.
    static void ShowActive(TFrmPayer &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    // Collects the messages and help topics the window raises and runs queued dialogs. The tests
    // read it back and clear it between cases.
    ScriptedUser m_user;
    // Holds WorkPayer, the in-memory payer record the window edits; PostPayer writes it to the
    // payer file.
    TFrmDataModule m_data;
};

TEST_F(PayerDialogTest, ShowsItsControlsLabelsAndMasks)
{
    TFrmPayer window(m_data);
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Payer Data"));
    EXPECT_EQ(window.BtnOk->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(window.BtnHelp->toolTip(), QStringLiteral("Help with this form"));
    // The window has no cancel button and no title-bar close button, which leaves OK, Escape and
    // close as the ways out; EscapeAndCloseValidateLikeOk covers the last two.
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("BtnCancel")));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Only the opening words of the signer label are compared, because its text runs on beyond
    // them.
    EXPECT_TRUE(
        window.Controls()
            .Control<QLabel>(QLatin1String("LblSigner"))
            ->text()
            .startsWith(QStringLiteral(
                "Person responsible for signing tax forms  (this data is optional, however, if you enter a name,")));

    // Gathers the text of every other label. The signer label is left out because its long text is
    // checked above.
    QStringList labels;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label != window.Controls().Control<QLabel>(QLatin1String("LblSigner")))
            labels << label->text();
    // Both lists are sorted before the comparison, so widget order does not matter but how often
    // each text occurs does. "and I.D. no." is expected twice, once for each state.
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
    // Each entry types `typed` key by key and expects `shown`. Length limits cut the tail: 45
    // letters in PayerName leave 40, and "Suite 12345" leaves "Suite 1234". Refused characters
    // vanish: "12a345-67890" shows "12345-6789". A mask keeps a blank for a missing digit:
    // "111-22-333" shows "111-22-333 ".
    const Typing typings[] = {
        {edit(window, "PayerName"), QString(45, QLatin1Char('n')), QString(40, QLatin1Char('n'))},
        {edit(window, "Address2"), QStringLiteral("Suite 12345"), QStringLiteral("Suite 1234")},
        {edit(window, "City"), QStringLiteral("Rensselaer County"), QStringLiteral("Rensselaer Count")},
        {edit(window, "ZipCode"), QStringLiteral("12a345-67890"), QStringLiteral("12345-6789")},
        {edit(window, "PhoneNum"), QStringLiteral("518-555-01x00"), QStringLiteral("518-555-0100")},
        {edit(window, "EmpIDNum"), QStringLiteral("12x3456789"), QStringLiteral("12-3456789")},
        {edit(window, "SocSecNum"), QStringLiteral("111-22-333"), QStringLiteral("111-22-333 ")},
        {edit(window, "StateID1"), QStringLiteral("ab1234567890123"), QStringLiteral("123456789012")},
        {edit(window, "RTN"), QStringLiteral("0110-000150"), QStringLiteral("011000015")},
        {edit(window, "SignerTitle"), QStringLiteral("Chief Financial Officer"),
         QStringLiteral("Chief Financial Offi")},
        // A letter the payer record cannot hold (it keeps Windows-1252) is refused like any other.
        {edit(window, "SignerName"), QStringLiteral("Łukasz Wójcik"), QStringLiteral("ukasz Wójcik")},
        {edit(window, "Contact"), QStringLiteral("Jürgen Ćwik"), QStringLiteral("Jürgen wik")},
    };
    // Each field is cleared as TypeInto clears it, but typing goes through TypeText with the
    // hyphens left in, so separator keys typed into masked fields are part of what is checked.
    for (const Typing &t : typings) {
        SCOPED_TRACE(t.edit->objectName().toStdString());
        t.edit->setFocus();
        t.edit->selectAll();
        QTest::keyClick(t.edit, Qt::Key_Backspace);
        TypeText(t.edit, t.typed);
        // displayText is compared rather than text, so a mask's separators and blank positions
        // count, such as the trailing blank of the short SSN.
        EXPECT_EQ(t.edit->displayText(), t.shown);
    }
    // OkToDel is expected false for the payer's own state picker and true for both tax-state
    // pickers.
    EXPECT_FALSE(stateEdit(window, "State")->OkToDel());
    EXPECT_TRUE(stateEdit(window, "StateName1")->OkToDel());
    EXPECT_TRUE(stateEdit(window, "StateName2")->OkToDel());

    // Enter moves on as Tab does; the help button opens topic 10.
    edit(window, "PayerName")->setFocus();
    // Return pressed in PayerName is expected to move focus to the next field, TradeName, instead
    // of pressing OK.
    QTest::keyClick(edit(window, "PayerName"), Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), edit(window, "TradeName"));
    window.BtnHelp->click();
    // The single click is expected to produce exactly one help request, for topic 10.
    EXPECT_EQ(m_user.helpTopics(), QList<int>{10});
    window.hide();
}

// One validation rule. `change` breaks it in a valid record, `focus` is the object name expected
// to hold focus after OK, and `message` is the error text expected.
struct RuleCase
{
    const char *name;
    std::function<void(TPayerRecord &)> change;
    const char *focus;
    const char *message;
};

TEST_F(PayerDialogTest, EachRuleRefusesTheCloseWithItsMessageAndFocus)
{
    // Case names carry the rule number, shared where a rule can fail in several ways. Case 13 sets
    // only the secondary ID, so focus goes to the secondary state picker. Case 14 sets only the
    // secondary state, so focus goes to its ID. Case 15 names a signer but gives no title.
    const RuleCase cases[] = {
        {"1", [](TPayerRecord &e) { e.setText(PayerField::PayerName, QStringLiteral("  ")); }, "PayerName",
         "Payer name is missing."},
        {"2", [](TPayerRecord &e) { e.setText(PayerField::Address1, QString()); }, "Address1",
         "Payer address 1 is missing."},
        {"3", [](TPayerRecord &e) { e.setText(PayerField::City, QStringLiteral(" ")); }, "City",
         "Payer's city name is missing."},
        {"4", [](TPayerRecord &e) { e.setText(PayerField::State, QString()); }, "State",
         "Payer's state name is missing."},
        {"5", [](TPayerRecord &e) { e.setText(PayerField::ZipCode, QStringLiteral("12345-678")); }, "ZipCode",
         "Payer's Zip Code is invalid."},
        {"6", [](TPayerRecord &e) { e.setText(PayerField::Contact, QString()); }, "Contact",
         "Payer's contact person is missing."},
        {"7 empty mask", [](TPayerRecord &e) { e.setText(PayerField::PhoneNum, kNoPhone); }, "PhoneNum",
         "Payer's telephone number is invalid."},
        {"7 partial", [](TPayerRecord &e) { e.setText(PayerField::PhoneNum, QStringLiteral("518-555-01  ")); },
         "PhoneNum", "Payer's telephone number is invalid."},
        {"8 advertising SSN",
         [](TPayerRecord &e) {
             e.setText(PayerField::EmpIDNum, kNoEIN);
             e.setText(PayerField::SocSecNum, QStringLiteral("123-45-6789"));
         },
         "EmpIDNum", "Payer's Employer I.D. or Social security number is invalid."},
        {"8 never-issued EIN", [](TPayerRecord &e) { e.setText(PayerField::EmpIDNum, QStringLiteral("07-1234567")); },
         "EmpIDNum", "Payer's Employer I.D. or Social security number is invalid."},
        {"9 starts with 5", [](TPayerRecord &e) { e.setText(PayerField::RTN, QStringLiteral("511000010")); }, "RTN",
         "Routing number is invalid."},
        {"9 check digit", [](TPayerRecord &e) { e.setText(PayerField::RTN, QStringLiteral("011000016")); }, "RTN",
         "Routing number is invalid."},
        {"10",
         [](TPayerRecord &e) {
             e.setText(PayerField::StateName1, QString());
             e.setText(PayerField::StateID1, QString());
         },
         "StateName1", "Primary State Code and ID number are missing."},
        {"11", [](TPayerRecord &e) { e.setText(PayerField::StateName1, QString()); }, "StateName1",
         "Primary State Code is invalid."},
        {"12", [](TPayerRecord &e) { e.setText(PayerField::StateID1, QString()); }, "StateID1",
         "Primary state ID number is missing."},
        {"13", [](TPayerRecord &e) { e.setText(PayerField::StateID2, QStringLiteral("99")); }, "StateName2",
         "Secondary State Code is missing."},
        {"14", [](TPayerRecord &e) { e.setText(PayerField::StateName2, QStringLiteral("NJ")); }, "StateID2",
         "Secondary state ID number is missing."},
        {"15", [](TPayerRecord &e) { e.setText(PayerField::SignerName, QStringLiteral("J. Doe")); }, "SignerTitle",
         "Signer title is missing."},
    };
    // The stored record is read once before any case. Every refused close must leave both
    // WorkPayer and the file equal to it.
    const TPayerRecord before = ReadPayer(payerFile());
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_user.clear();
        // Each case builds its own window, so no control keeps text from an earlier case.
        TFrmPayer window(m_data);
        ShowActive(window);
        // Starting from ValidPayer means only this case's change can break a rule.
        TPayerRecord e = ValidPayer();
        c.change(e);
        fill(window, e);
        window.BtnOk->click();

        // ASSERT stops the case if the count is not one, because front() below needs a message.
        // Exactly one message means each OK reports only one broken rule.
        ASSERT_EQ(m_user.messages().size(), 1);
        EXPECT_EQ(m_user.messages().front().text, QString::fromLatin1(c.message));
        // Every refusal is expected to carry the error flags.
        EXPECT_EQ(m_user.messages().front().flags, MsgFlags::Error);
        EXPECT_TRUE(window.isVisible());
        ASSERT_NE(window.focusWidget(), nullptr);
        // Comparing the object name of the focused widget checks that the window moves focus to
        // the control the message is about.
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
    // On the empty file this first OK is refused and the window stays open; it is hidden only at
    // the end of the test.
    window.BtnOk->click();
    // The name goes into WorkPayer directly, without PostPayer. The new window is expected to show
    // it, so the window reads from the in-memory record.
    m_data.WorkPayer.setText(PayerField::PayerName, QStringLiteral("Acme"));
    TFrmPayer named(m_data);
    ShowActive(named);
    EXPECT_EQ(edit(named, "PayerName")->text(), QStringLiteral("Acme"));
    named.BtnOk->click();
    // The two refusals are expected in this order: the name on the empty record, then the address
    // once a name is present. So the name rule is checked before the address rule.
    EXPECT_EQ(m_user.messageTexts(),
              (QStringList{QStringLiteral("Payer name is missing."), QStringLiteral("Payer address 1 is missing.")}));
    window.hide();
    named.hide();
}

TEST_F(PayerDialogTest, WhatIsTypedReachesTheFileAndComesBack)
{
    // A password set earlier survives every store of the window.
    m_data.WorkPayer.setText(PayerField::Password, QStringLiteral("x7Q!pass"));
    // The password is written to disk before any window runs, and its raw bytes become the
    // reference for every store below.
    m_data.PostPayer();
    const std::vector<std::uint8_t> password = PasswordBytes(ReadPayer(payerFile()));

    // Every optional field is filled. A one-letter signer name is enough for the signer to count
    // as present.
    TPayerRecord full = ValidPayer();
    full.setText(PayerField::TradeName, QStringLiteral("Acme Wholesale"));
    full.setText(PayerField::Address2, QStringLiteral("Suite 4"));
    full.setText(PayerField::FaxNum, QStringLiteral("518-555-0199"));
    full.setText(PayerField::Email, QStringLiteral("jane@acme.example"));
    full.setText(PayerField::StateName2, QStringLiteral("NJ"));
    full.setText(PayerField::StateID2, QStringLiteral("77001"));
    full.setText(PayerField::Locality1, QStringLiteral("Albany"));
    full.setText(PayerField::Locality2, QStringLiteral("Trenton"));
    full.setText(PayerField::RTN, QStringLiteral("011000015"));
    full.setText(PayerField::SignerName, QStringLiteral("J"));
    full.setText(PayerField::SignerTitle, QStringLiteral("Treasurer"));

    // The empty masked fields are stored as their skeletons; SSN alone identifies the payer.
    TPayerRecord skeletons = ValidPayer();
    skeletons.setText(PayerField::PhoneNum, QStringLiteral("518-555-0100"));
    skeletons.setText(PayerField::EmpIDNum, kNoEIN);
    skeletons.setText(PayerField::SocSecNum, QStringLiteral("111-22-3333"));
    // A signer name of blanks counts as no signer, so this case expects signerPresent to be false.
    skeletons.setText(PayerField::SignerName, QStringLiteral("   "));

    struct Case
    {
        const char *name;
        TPayerRecord entries;
        bool signerPresent;
    };
    // Each case goes through one window, is checked on disk, and then goes through a second
    // window.
    const Case cases[] = {{"full", full, true}, {"skeletons", skeletons, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_user.clear();
        {
            TFrmPayer window(m_data);
            ShowActive(window);
            fill(window, c.entries);
            window.BtnOk->click();
            // No messages means OK passed every rule; the window is then expected to be hidden
            // with the Accepted result.
            EXPECT_EQ(m_user.messageTexts(), QStringList{});
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(window.result(), int(QDialog::Accepted));
        }
        const TPayerRecord onDisk = ReadPayer(payerFile());
        // EditedTexts covers only the fields the window edits. Fields it does not show are checked
        // one by one below.
        EXPECT_EQ(EditedTexts(onDisk), EditedTexts(c.entries));
        // Neither case changes ValidPayer's city, state or zip, so both expect the same combined
        // text.
        EXPECT_EQ(onDisk.text(PayerField::CityStZip), QStringLiteral("Albany NY 12207"));
        EXPECT_EQ(onDisk.flag(PayerField::SignerPresent), c.signerPresent);
        // The window never shows the password, yet its bytes must come through every store
        // unchanged.
        EXPECT_EQ(PasswordBytes(onDisk), password);
        // After OK, the in-memory record and the file are expected to agree byte for byte.
        EXPECT_EQ(m_data.WorkPayer, onDisk);

        // Shown again, the window holds exactly what was stored.
        TFrmPayer again(m_data);
        ShowActive(again);
        // A new window reading the stored record must show the masked fields exactly as stored,
        // skeletons included.
        EXPECT_EQ(edit(again, "PhoneNum")->displayText(), c.entries.text(PayerField::PhoneNum));
        EXPECT_EQ(edit(again, "FaxNum")->displayText(), c.entries.text(PayerField::FaxNum));
        EXPECT_EQ(edit(again, "EmpIDNum")->displayText(), c.entries.text(PayerField::EmpIDNum));
        EXPECT_EQ(edit(again, "SocSecNum")->displayText(), c.entries.text(PayerField::SocSecNum));
        EXPECT_EQ(stateEdit(again, "State")->StateCode(), c.entries.text(PayerField::State));
        EXPECT_EQ(stateEdit(again, "StateName2")->StateCode(), c.entries.text(PayerField::StateName2));
        again.BtnOk->click();
        EXPECT_EQ(ReadPayer(payerFile()), onDisk) << "an unchanged window stores the same bytes";
    }
}

TEST_F(PayerDialogTest, ZeroRecordShowsSkeletonsAndUnknownCodesShowNoSelection)
{
    // The fixture's empty record is kept, except for a state code the picker does not list.
    m_data.WorkPayer.setText(PayerField::StateName1, QStringLiteral("ZZ"));
    TFrmPayer window(m_data);
    ShowActive(window);
    // An all-empty record shows each masked field as its skeleton constant.
    EXPECT_EQ(edit(window, "PhoneNum")->displayText(), kNoPhone);
    EXPECT_EQ(edit(window, "EmpIDNum")->displayText(), kNoEIN);
    EXPECT_EQ(edit(window, "SocSecNum")->displayText(), kNoSSN);
    // Both the empty code and the unlisted "ZZ" leave the picker with no row selected, which is
    // index -1.
    EXPECT_EQ(stateEdit(window, "State")->currentIndex(), -1);
    EXPECT_EQ(stateEdit(window, "StateName1")->currentIndex(), -1);
    EXPECT_EQ(window.focusWidget(), edit(window, "PayerName"));
    window.hide();
}

TEST_F(PayerDialogTest, EscapeAndCloseValidateLikeOk)
{
    using Leave = std::function<void(TFrmPayer &)>;
    // Escape sent to the focused widget and close() each go through the same three steps an OK
    // would.
    const std::pair<const char *, Leave> ways[] = {
        {"Escape", [](TFrmPayer &w) { QTest::keyClick(w.focusWidget(), Qt::Key_Escape); }},
        {"close", [](TFrmPayer &w) { w.close(); }},
    };
    for (const auto &[name, leave] : ways) {
        SCOPED_TRACE(name);
        m_user.clear();
        // Clearing and posting the record undoes the store made by the previous way out, so each
        // way starts from an empty file.
        m_data.WorkPayer.clear();
        m_data.PostPayer();
        TFrmPayer window(m_data);
        ShowActive(window);
        leave(window);
        // The first leave on an empty record is refused with the name message, and the window
        // stays open.
        EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Payer name is missing.")});
        EXPECT_TRUE(window.isVisible());

        TPayerRecord e = ValidPayer();
        e.setText(PayerField::StateID1, QString());
        fill(window, e);
        leave(window);
        // last() is used because the list already holds the first refusal.
        EXPECT_EQ(m_user.messageTexts().last(), QStringLiteral("Primary state ID number is missing."));
        EXPECT_EQ(window.focusWidget(), edit(window, "StateID1"));
        EXPECT_TRUE(window.isVisible());
        // The refused leave stored nothing, so the file still has an empty name.
        EXPECT_EQ(ReadPayer(payerFile()).text(PayerField::PayerName), QString());

        // With the one missing field typed, the third leave passes. The message count stays at 2,
        // and both the typed ID and the rest of ValidPayer are expected on disk.
        TypeInto(edit(window, "StateID1"), QStringLiteral("42"));
        leave(window);
        EXPECT_EQ(m_user.messages().size(), 2);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(ReadPayer(payerFile()).text(PayerField::StateID1), QStringLiteral("42"));
        EXPECT_EQ(ReadPayer(payerFile()).text(PayerField::PayerName), QStringLiteral("Acme Supply"));
    }
}

TEST_F(PayerDialogTest, ShowPayerDialogRunsTheWindowForTheOpenFile)
{
    // ShowPayerDialog's window is handed to this queued function. It clicks OK on the empty payer,
    // fills it, clicks again and returns the window's result.
    m_user.QueueWindow([](QDialog &dialog) {
        auto &window = static_cast<TFrmPayer &>(dialog);
        window.BtnOk->click();
        EXPECT_TRUE(window.isVisible()) << "an empty payer cannot leave";
        fill(window, ValidPayer());
        window.BtnOk->click();
        return window.result();
    });
    ShowPayerDialog(m_data, nullptr);
    // A count of zero means the queued function was used by the window ShowPayerDialog ran.
    EXPECT_EQ(m_user.QueuedWindows(), 0);
    // Only the first click's refusal is expected; the second click stores without any message.
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Payer name is missing.")});
    EXPECT_EQ(EditedTexts(ReadPayer(payerFile())), EditedTexts(ValidPayer()));
}

} // namespace
