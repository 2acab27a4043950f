// The payee window driven for real over a payee file: loading, the individual rule, validation
// on close and before each move, store-then-move, new, delete, the list and the shortcuts.
#include "payers/ui/FrmPayee.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "controls/ui/TabbedListBox.h"
#include "storage/FrmDataModule.h"
#include "storage/ui/FrmRecList.h"
#include "storage/ui/RSNavigator.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Fills every address field and the ID so the payee passes the window's checks; CityStZip is set
// by hand in the same city, state, zip form the window composes when it stores, as Peoria IL 62701
// shows below.
TPayeeRecord withAddress(TPayeeRecord payee, const QString &id)
{
    payee.setText(PayeeField::Address1, QStringLiteral("1 Main St"));
    payee.setText(PayeeField::City, QStringLiteral("Springfield"));
    payee.setText(PayeeField::State, QStringLiteral("IL"));
    payee.setText(PayeeField::ZipCode, QStringLiteral("62701"));
    payee.setText(PayeeField::CityStZip, QStringLiteral("Springfield IL 62701"));
    payee.setText(PayeeField::SSN_IDNum, id);
    return payee;
}

// A business with a dashed nine-digit ID; the validation test below shows that one digit fewer is
// refused.
TPayeeRecord validBusiness(const QString &name)
{
    return withAddress(Business(name), QStringLiteral("12-3456789"));
}

// An individual with an ID in the 3-2-4 dashed form.
TPayeeRecord validIndividual(const QString &last, const QString &first)
{
    return withAddress(Individual(last, first), QStringLiteral("111-22-3333"));
}

// Looks up a control by object name through Controls(); the names used in these tests are the
// PayeeField names.
QLineEdit *edit(const TFrmPayee &w, const char *name)
{
    return w.Controls().Control<QLineEdit>(QLatin1String(name));
}

TStateEdit *stateOf(const TFrmPayee &w)
{
    return w.Controls().Control<TStateEdit>(QLatin1String("State"));
}

QCheckBox *individualOf(const TFrmPayee &w)
{
    return w.Controls().Control<QCheckBox>(QLatin1String("Individual"));
}

// Replaces the text through key events rather than setText, so the window's edit handlers run as
// for a user; select-all plus Delete empties the field first, and an empty text leaves it empty.
void replaceText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

class PayeeDialogTest : public ::testing::Test
{
protected:
    // Writes the payees to a fresh file in the temporary directory and opens it through the data
    // module, so each test starts from a known file; RSPayee must be active before any window is
    // built on it.
    void open(const std::vector<TPayeeRecord> &payees)
    {
        m_path = m_dir.filePath(QStringLiteral("Acme.PE22"));
        WritePayees(m_path, payees);
        m_data.OpenPayerFile(m_path);
        ASSERT_TRUE(m_data.RSPayee.Active());
    }

    // Showing alone does not settle focus: the window is made active and pending events are
    // processed, so QApplication::focusWidget() reflects the window's own focus choices.
    void show(TFrmPayee &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QApplication::processEvents();
    }

    // Reads the file back apart from the data module, so assertions see what was really written.
    std::vector<TPayeeRecord> onDisk() const { return ReadPayees(m_path); }

    // Declared first, so it is destroyed after the data module and the file that module opened.
    QTemporaryDir m_dir;
    QString m_path;
    // Plays the user's part: records messages and help requests, answers messages as told and runs
    // queued callbacks on modal windows.
    ScriptedUser m_user;
    TFrmDataModule m_data;
};

TEST_F(PayeeDialogTest, ShowsTheCurrentPayeeFromTheFile)
{
    open({validBusiness(QStringLiteral("Baker")), validIndividual(QStringLiteral("Adams"), QStringLiteral("John"))});
    // Record numbers start at 1: 2 selects Adams, the individual.
    m_data.RSPayee.SetCurrentRecord(2);
    // Clearing the working copy proves the window loads the payee from the file, not from
    // WorkPayee.
    m_data.WorkPayee = TPayeeRecord{}; // the window reads the payee again from the file

    // Runs while the modal dialog is up; its return value becomes the dialog's result for
    // ShowPayeeDialog.
    m_user.QueueWindow([this](QDialog &dialog) {
        auto &window = static_cast<TFrmPayee &>(dialog);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Payee Data"));
        EXPECT_EQ(window.size(), QSize(457, 291));
        EXPECT_TRUE(individualOf(window)->isChecked());
        EXPECT_EQ(individualOf(window)->text(), QStringLiteral("Indi&vidual*"));
        EXPECT_EQ(edit(window, "LastName")->text(), QStringLiteral("Adams"));
        EXPECT_EQ(edit(window, "FirstName")->text(), QStringLiteral("John"));
        // With Individual checked, PayeeName is composed as first name then last name and cannot
        // be edited.
        EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("John Adams"));
        EXPECT_TRUE(edit(window, "LastName")->isEnabled());
        EXPECT_FALSE(edit(window, "PayeeName")->isEnabled());
        EXPECT_EQ(edit(window, "City")->text(), QStringLiteral("Springfield"));
        EXPECT_EQ(stateOf(window)->StateCode(), QStringLiteral("IL"));
        EXPECT_EQ(edit(window, "ZipCode")->text(), QStringLiteral("62701"));
        EXPECT_EQ(edit(window, "SSN_IDNum")->text(), QStringLiteral("111-22-3333"));
        EXPECT_EQ(edit(window, "LastName")->maxLength(), 20);
        EXPECT_EQ(edit(window, "PayeeName")->maxLength(), 40);
        EXPECT_EQ(edit(window, "SSN_IDNum")->maxLength(), 11);
        EXPECT_EQ(window.Controls().Control<TFilterEdit>(QLatin1String("ZipCode"))->ValidChars(),
                  QStringLiteral("[0..9,-]"));
        EXPECT_FALSE(stateOf(window)->OkToDel());
        EXPECT_EQ(
            window.Memo->toPlainText().split(u'\n'),
            (QStringList{
                QStringLiteral(
                    "* If the Payee is an Individual, then check the box and enter the Payee's Last and First "),
                QStringLiteral(
                    "   name. If the Payee is a Corporation,  Limited Liability Company,  or Trust,  then leave "),
                QStringLiteral("   the box un-checked and enter the Payee's complete name in the second field.")}));
        EXPECT_EQ(window.Memo->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(window.RSNavigator->RecordSet(), &m_data.RSPayee);
        EXPECT_EQ(window.RSNavigator->width(), 154);
        EXPECT_EQ(window.RSNavigator->Hint(baList), QStringLiteral("List Payee (Alt + I)"));
        EXPECT_EQ(window.RSNavigator->Hint(baDelete), QStringLiteral("Delete Record (Alt + D)"));
        // Next is disabled because the current payee is the last of two.
        EXPECT_FALSE(window.RSNavigator->Button(baNext)->isEnabled()); // record 2 of 2
        EXPECT_EQ(window.BtnHelp->toolTip(), QStringLiteral("Help with this form"));
        // Help records topic 11 and leaves the window open; OK then closes it without a message
        // because the payee is valid.
        window.BtnHelp->click();
        window.BtnOk->click();
        EXPECT_FALSE(window.isVisible());
        return window.result();
    });
    ShowPayeeDialog(m_data, nullptr);
    // No window left in the queue shows the callback ran, so the dialog really opened.
    EXPECT_EQ(m_user.QueuedWindows(), 0);
    EXPECT_EQ(m_user.helpTopics(), QList<int>{11});
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(PayeeDialogTest, MovingStoresAndPostsThePayeeBeingLeft)
{
    open({validBusiness(QStringLiteral("Baker")), validBusiness(QStringLiteral("Carter")),
          validBusiness(QStringLiteral("Dover"))});
    TFrmPayee window(m_data);
    show(window);
    replaceText(edit(window, "Address1"), QStringLiteral("99 Elm St"));
    replaceText(edit(window, "City"), QStringLiteral("Peoria"));
    // Next first stores and posts the payee being left, then moves; CityStZip is recomposed from
    // the new city.
    window.RSNavigator->Button(baNext)->click();

    const std::vector<TPayeeRecord> records = onDisk();
    ASSERT_EQ(records.size(), 3u);
    // records[0] is record 1; record 2 on disk keeps its old address.
    EXPECT_EQ(records[0].text(PayeeField::Address1), QStringLiteral("99 Elm St"));
    EXPECT_EQ(records[0].text(PayeeField::CityStZip), QStringLiteral("Peoria IL 62701"));
    EXPECT_EQ(records[1].text(PayeeField::Address1), QStringLiteral("1 Main St"));
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Carter"));
    EXPECT_EQ(edit(window, "Address1")->text(), QStringLiteral("1 Main St"));

    // Alt+N moves like the button, store included; on the last payee it does nothing.
    replaceText(edit(window, "CompName"), QStringLiteral("Carter Trading"));
    // Alt+N acts like Next: CompName is stored before the move to record 3.
    QTest::keyClick(edit(window, "CompName"), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
    EXPECT_EQ(onDisk()[1].text(PayeeField::CompName), QStringLiteral("Carter Trading"));
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Dover"));
    // On the last payee Alt+N changes neither the record nor what is shown.
    QTest::keyClick(edit(window, "PayeeName"), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Dover"));
    // Not Alt alone: nothing moves.
    QTest::keyClick(edit(window, "PayeeName"), Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(edit(window, "PayeeName"), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Dover"));
    // Alt+F goes to the first payee, which shows the city stored by the first move.
    QTest::keyClick(edit(window, "PayeeName"), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 1);
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Baker"));
    EXPECT_EQ(edit(window, "City")->text(), QStringLiteral("Peoria"));
    EXPECT_TRUE(m_user.messages().isEmpty());
    window.close();
}

TEST_F(PayeeDialogTest, EachBrokenRuleKeepsTheWindowOpenOnItsField)
{
    // Each case breaks one rule on the first payee and names the message expected and the control
    // that must get focus.
    struct Case
    {
        const char *message;
        std::function<void(TFrmPayee &)> change;
        std::function<QWidget *(TFrmPayee &)> focused;
    };
    const Case cases[] = {
        {"Payee's Last name is missing.",
         [](TFrmPayee &w) {
             // Checking Individual leaves the last name blank; a single space still counts as
             // missing.
             individualOf(w)->click();
             replaceText(edit(w, "LastName"), QStringLiteral(" "));
         },
         [](TFrmPayee &w) { return edit(w, "LastName"); }},
        {"Payee's First name is missing.",
         [](TFrmPayee &w) {
             // The last name is filled, so the still-empty first name is the rule that fails.
             individualOf(w)->click();
             QTest::keyClicks(edit(w, "LastName"), QStringLiteral("Smith"));
         },
         [](TFrmPayee &w) { return edit(w, "FirstName"); }},
        {"Payee's name is missing.", [](TFrmPayee &w) { replaceText(edit(w, "PayeeName"), QString()); },
         [](TFrmPayee &w) { return edit(w, "PayeeName"); }},
        {"Payee address is missing.", [](TFrmPayee &w) { replaceText(edit(w, "Address1"), QString()); },
         [](TFrmPayee &w) { return edit(w, "Address1"); }},
        {"Payee's city name is missing.", [](TFrmPayee &w) { replaceText(edit(w, "City"), QStringLiteral("  ")); },
         [](TFrmPayee &w) { return edit(w, "City"); }},
        {"Payee's State code is missing.", [](TFrmPayee &w) { stateOf(w)->SetStateCode(QString()); },
         [](TFrmPayee &w) { return stateOf(w); }},
        {"Payee's Zip Code is not valid.",
         [](TFrmPayee &w) { replaceText(edit(w, "ZipCode"), QStringLiteral("6270-")); },
         [](TFrmPayee &w) { return edit(w, "ZipCode"); }},
        {"Payee's Federal ID number is not valid.",
         [](TFrmPayee &w) { replaceText(edit(w, "SSN_IDNum"), QStringLiteral("12-345678")); },
         [](TFrmPayee &w) { return edit(w, "SSN_IDNum"); }},
    };
    open({validBusiness(QStringLiteral("Smith Hardware")), validBusiness(QStringLiteral("Other"))});
    // The file bytes are kept to show that no refused close or move writes anything.
    const QByteArray before = ReadWholeFile(m_path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Messages are cleared per case, so each count starts at zero.
        m_user.clear();
        TFrmPayee window(m_data);
        show(window);
        c.change(window);
        // Focus moves to OK before the click, as with a real mouse press, so the check runs with
        // the edited field no longer focused.
        window.BtnOk->setFocus();
        window.BtnOk->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(m_user.messageTexts(), QStringList{QString::fromUtf8(c.message)});
        // After the refusal the failing control holds focus.
        EXPECT_EQ(QApplication::focusWidget(), c.focused(window));
        // A move is refused the same way, before it moves.
        window.RSNavigator->Button(baNext)->click();
        EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 1);
        EXPECT_EQ(m_user.messageTexts().size(), 2);
        EXPECT_EQ(ReadWholeFile(m_path), before);
        // The window goes with the scope, without a close and so without storing.
    }
}

TEST_F(PayeeDialogTest, IndividualBoxSwitchesTheNameFieldsAndComposesTheName)
{
    open({validBusiness(QStringLiteral("Smith Hardware"))});
    {
        TFrmPayee window(m_data);
        show(window);
        // A business payee opens with focus on PayeeName.
        EXPECT_EQ(QApplication::focusWidget(), edit(window, "PayeeName"));
        // Checking Individual disables PayeeName without clearing it, enables both name fields and
        // moves focus to LastName.
        individualOf(window)->click();
        EXPECT_FALSE(edit(window, "PayeeName")->isEnabled());
        EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Smith Hardware"));
        EXPECT_TRUE(edit(window, "LastName")->isEnabled());
        EXPECT_TRUE(edit(window, "FirstName")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), edit(window, "LastName"));

        // Escape closes through the same checks as OK, so the empty last name keeps the window
        // open.
        QTest::keyClick(edit(window, "LastName"), Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Payee's Last name is missing.")});
        EXPECT_EQ(QApplication::focusWidget(), edit(window, "LastName"));

        QTest::keyClicks(edit(window, "LastName"), QStringLiteral("Jones"));
        QTest::keyClick(edit(window, "LastName"), Qt::Key_Return); // Enter moves on, as Tab does
        EXPECT_EQ(QApplication::focusWidget(), edit(window, "FirstName"));
        QTest::keyClicks(edit(window, "FirstName"), QStringLiteral("Mary"));
        // Now valid, Escape closes and stores; PayeeName is composed as first name then last name.
        QTest::keyClick(edit(window, "FirstName"), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
    TPayeeRecord stored = onDisk().at(0);
    EXPECT_TRUE(stored.flag(PayeeField::Individual));
    EXPECT_EQ(stored.text(PayeeField::PayeeName), QStringLiteral("Mary Jones"));
    EXPECT_EQ(stored.text(PayeeField::LastName), QStringLiteral("Jones"));

    {
        // Back to a business: the names stay stored, the payee name is stored as typed.
        TFrmPayee window(m_data);
        show(window);
        // A stored individual opens with focus on LastName.
        EXPECT_EQ(QApplication::focusWidget(), edit(window, "LastName"));
        // Unchecking moves focus to PayeeName and disables the name fields; the stored names are
        // kept.
        individualOf(window)->click();
        EXPECT_EQ(QApplication::focusWidget(), edit(window, "PayeeName"));
        EXPECT_FALSE(edit(window, "LastName")->isEnabled());
        replaceText(edit(window, "PayeeName"), QStringLiteral("Jones Bakery"));
        window.BtnOk->click();
        EXPECT_FALSE(window.isVisible());
    }
    stored = onDisk().at(0);
    EXPECT_FALSE(stored.flag(PayeeField::Individual));
    EXPECT_EQ(stored.text(PayeeField::PayeeName), QStringLiteral("Jones Bakery"));
    EXPECT_EQ(stored.text(PayeeField::LastName), QStringLiteral("Jones"));
    EXPECT_EQ(stored.text(PayeeField::FirstName), QStringLiteral("Mary"));
}

TEST_F(PayeeDialogTest, NewIsRefusedForAnInvalidPayeeAndStartsEmpty)
{
    TPayeeRecord noCity = validIndividual(QStringLiteral("Adams"), QStringLiteral("John"));
    noCity.setText(PayeeField::City, QString());
    open({noCity});
    TFrmPayee window(m_data);
    show(window);
    // Delete is disabled while the file holds a single payee.
    EXPECT_FALSE(window.RSNavigator->Button(baDelete)->isEnabled()); // the only payee

    // New checks the current payee first: the missing city refuses it, focus goes to City and
    // nothing is appended.
    window.RSNavigator->Button(baNew)->click();
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Payee's city name is missing.")});
    EXPECT_EQ(QApplication::focusWidget(), edit(window, "City"));
    EXPECT_EQ(onDisk().size(), 1u);

    QTest::keyClicks(edit(window, "City"), QStringLiteral("Peoria"));
    // Alt+E is New: it stores the corrected payee, then appends a record equal to a default
    // TPayeeRecord and shows it with every field empty.
    QTest::keyClick(edit(window, "City"), Qt::Key_E, Qt::AltModifier);
    const std::vector<TPayeeRecord> records = onDisk();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text(PayeeField::CityStZip), QStringLiteral("Peoria IL 62701"));
    EXPECT_EQ(records[1], TPayeeRecord{});
    EXPECT_FALSE(individualOf(window)->isChecked());
    for (QLineEdit *edit :
         {edit(window, "LastName"), edit(window, "FirstName"), edit(window, "PayeeName"), edit(window, "CompName"),
          edit(window, "Address1"), edit(window, "City"), static_cast<QLineEdit *>(edit(window, "ZipCode")),
          static_cast<QLineEdit *>(edit(window, "SSN_IDNum"))})
        EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
    EXPECT_EQ(stateOf(window)->StateCode(), QString());
    // The new payee starts as a business, so focus is on PayeeName.
    EXPECT_EQ(QApplication::focusWidget(), edit(window, "PayeeName"));
    EXPECT_TRUE(window.RSNavigator->Button(baDelete)->isEnabled());
    // Appending a payee marks the payee index dirty.
    EXPECT_TRUE(m_data.PayeeIndexDirty);
}

TEST_F(PayeeDialogTest, DeleteTakesTheCurrentPayeeWithoutCheckingIt)
{
    // Carter lacks an ID, so any check would refuse it; deleting it must still go through.
    TPayeeRecord invalid = validBusiness(QStringLiteral("Carter"));
    invalid.setText(PayeeField::SSN_IDNum, QString());
    open({validBusiness(QStringLiteral("Baker")), invalid, validBusiness(QStringLiteral("Dover"))});
    m_data.RSPayee.SetCurrentRecord(2);
    TFrmPayee window(m_data);
    show(window);
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Carter"));

    // The next message, the delete confirmation, is answered OK.
    m_user.answerNextMessage(MsgResult::Ok);
    QTest::keyClick(edit(window, "PayeeName"), Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(m_user.messages().size(), 1);
    // Exactly one message, the confirmation with Cancel as default; no validation message comes
    // before it.
    EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::OkCancelQuestionCancelDefault); // the confirmation only
    std::vector<TPayeeRecord> records = onDisk();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text(PayeeField::PayeeName), QStringLiteral("Baker"));
    EXPECT_EQ(records[1].text(PayeeField::PayeeName), QStringLiteral("Dover"));
    // Deleting a payee in the middle shows the one that followed it.
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Dover")); // the payee that followed

    // Deleting the last payee shows the first.
    m_user.answerNextMessage(MsgResult::Ok);
    // Dover is now the last record; deleting it moves to the first.
    window.RSNavigator->Button(baDelete)->click();
    records = onDisk();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text(PayeeField::PayeeName), QStringLiteral("Baker"));
    EXPECT_EQ(edit(window, "PayeeName")->text(), QStringLiteral("Baker"));
    // With one payee left, Delete and List are both disabled.
    EXPECT_FALSE(window.RSNavigator->Button(baDelete)->isEnabled());
    EXPECT_FALSE(window.RSNavigator->Button(baList)->isEnabled());
    window.close();
}

TEST_F(PayeeDialogTest, EditedNamesReachTheListAndTheChosenPayeeIsShown)
{
    open({validBusiness(QStringLiteral("Baker")), validIndividual(QStringLiteral("Adams"), QStringLiteral("John")),
          validIndividual(QStringLiteral("Carter"), QStringLiteral("Ann"))});
    // Building the index clears the dirty flag, so the checks below show what sets it.
    m_data.BuildPayeeIndex();
    ASSERT_FALSE(m_data.PayeeIndexDirty);
    TFrmPayee window(m_data);
    show(window);
    // Click moves as the button does, to Adams.
    window.RSNavigator->Click(baNext);
    EXPECT_FALSE(m_data.PayeeIndexDirty) << "showing payees changes no name";
    // Typing into a name field marks the index dirty; the first name becomes Johnny.
    QTest::keyClicks(edit(window, "FirstName"), QStringLiteral("ny"));
    EXPECT_TRUE(m_data.PayeeIndexDirty);

    QStringList listed;
    // Records every row, picks row 2 and confirms.
    m_user.QueueWindow([&listed](QDialog &dialog) {
        auto &list = static_cast<TFrmRecList &>(dialog);
        for (int i = 0; i < list.RecordListBox->count(); ++i)
            listed << list.RecordListBox->item(i)->text();
        list.RecordListBox->setCurrentRow(2);
        list.BtnOk->click();
        return list.result();
    });
    QTest::keyClick(edit(window, "FirstName"), Qt::Key_I, Qt::AltModifier);
    // Rows come in name order, not file order, individuals as last name, tab, first name; the
    // just-typed Johnny is already listed, and row 2, Carter, is record 3.
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("Adams\tJohnny"), QStringLiteral("Baker"), QStringLiteral("Carter\tAnn")}));
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
    EXPECT_EQ(edit(window, "LastName")->text(), QStringLiteral("Carter"));
    // The edited payee was stored with its name composed again.
    EXPECT_EQ(onDisk()[1].text(PayeeField::PayeeName), QStringLiteral("Johnny Adams"));
    window.close();
}

// A payee record keeps its texts in Windows-1252. A letter it cannot hold never enters a field,
// typed or pasted, so what the window shows is exactly what is stored: no "?" appears later.
TEST_F(PayeeDialogTest, LettersTheRecordCannotHoldNeverEnterAField)
{
    open({validBusiness(QStringLiteral("Baker"))});
    TFrmPayee window(m_data);
    show(window);

    QLineEdit *name = edit(window, "PayeeName");
    // The letters that vanish are those outside Windows-1252; the others, accented ones included,
    // stay in place.
    replaceText(name, QStringLiteral("Wiśniewski Łódź Trading LLC"));
    EXPECT_EQ(name->text(), QStringLiteral("Winiewski ód Trading LLC"));

    QLineEdit *city = edit(window, "City");
    QGuiApplication::clipboard()->setText(QStringLiteral("Łódź"));
    city->setFocus();
    city->selectAll();
    // Pasting over a selection is filtered the same way as typing.
    city->paste();
    EXPECT_EQ(city->text(), QStringLiteral("ód"));
    // Moves the cursor to the end without selecting, so the typed text is appended.
    city->end(false);
    TypeText(city, QStringLiteral("ę Springs"));
    EXPECT_EQ(city->text(), QStringLiteral("ód Springs"));

    window.BtnOk->click();
    // The joined messages explain a refused close if the window stays open.
    ASSERT_FALSE(window.isVisible()) << m_user.messageTexts().join(u'|').toStdString();
    const TPayeeRecord stored = onDisk().at(0);
    // The stored texts equal what the fields showed.
    EXPECT_EQ(stored.text(PayeeField::PayeeName), QStringLiteral("Winiewski ód Trading LLC"));
    EXPECT_EQ(stored.text(PayeeField::City), QStringLiteral("ód Springs"));
}

} // namespace
