#include "payers/ui/FrmPayer.h"

#include "controls/ui/EnterAsTab.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "helpers/AppException.h"
#include "helpers/RunCommand.h"
#include "helpers/UserInterface.h"
#include "payers/PayerRules.h"
#include "storage/FrmDataModule.h"
#include "ui/DialogRunner.h"
#include "ui/ToolIcons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <initializer_list>

namespace kovrin {

namespace {

// The masks "999-999-9999", "99-9999999" and "999-99-9999" with every digit optional, literals
// kept in the text and a blank as the fill character. Qt writes an optional digit as "0".
const QString kPhoneMask = QStringLiteral("000-000-0000; ");
const QString kEINMask = QStringLiteral("00-0000000; ");
const QString kSSNMask = QStringLiteral("000-00-0000; ");

const QString kSignerText =
    QStringLiteral("Person responsible for signing tax forms  (this data is optional, however, if you enter a name, "
                   "you must also complete the title field). If you complete these fields, the name will be printed "
                   "on the signature line along with the current date:");

constexpr int kHelpTopic = 10;

QLineEdit *plainEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit *maskedEdit(QWidget *parent, const QString &name, const QString &mask)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setInputMask(mask);
    return edit;
}

TFilterEdit *filterEdit(QWidget *parent, const QString &name, const QString &validChars, int maxLength)
{
    auto *edit = new TFilterEdit(parent);
    edit->setObjectName(name);
    edit->SetValidChars(validChars);
    edit->setMaxLength(maxLength);
    return edit;
}

TStateEdit *stateEdit(QWidget *parent, const QString &name, bool okToDel)
{
    auto *edit = new TStateEdit(parent);
    edit->setObjectName(name);
    edit->SetOkToDel(okToDel);
    return edit;
}

// A masked edit's text with its blanks in place: "   -   -    " when nothing is typed. (text()
// would drop the blanks and give "--".)
QString maskedText(const QLineEdit *edit)
{
    return edit->displayText();
}

} // namespace

TFrmPayer::TFrmPayer(TFrmDataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
{
    setObjectName(QStringLiteral("FrmPayer"));
    setWindowTitle(QStringLiteral("Payer Data"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setProperty("helpTopic", kHelpTopic);

    // Created in the order of the fields, which is also the order Tab and Enter move in.
    PayerName = plainEdit(this, QStringLiteral("PayerName"), 40);
    TradeName = plainEdit(this, QStringLiteral("TradeName"), 40);
    Address1 = plainEdit(this, QStringLiteral("Address1"), 30);
    Address2 = plainEdit(this, QStringLiteral("Address2"), 10);
    City = plainEdit(this, QStringLiteral("City"), 16);
    State = stateEdit(this, QStringLiteral("State"), false);
    ZipCode = filterEdit(this, QStringLiteral("ZipCode"), QStringLiteral("[0..9,-]"), 10);
    Contact = plainEdit(this, QStringLiteral("Contact"), 30);
    PhoneNum = maskedEdit(this, QStringLiteral("PhoneNum"), kPhoneMask);
    FaxNum = maskedEdit(this, QStringLiteral("FaxNum"), kPhoneMask);
    Email = plainEdit(this, QStringLiteral("Email"), 40);
    EmpIDNum = maskedEdit(this, QStringLiteral("EmpIDNum"), kEINMask);
    SocSecNum = maskedEdit(this, QStringLiteral("SocSecNum"), kSSNMask);
    StateName1 = stateEdit(this, QStringLiteral("StateName1"), true);
    StateID1 = filterEdit(this, QStringLiteral("StateID1"), QStringLiteral("[0..9]"), 12);
    StateID1->SetCharCase(TFilterEdit::TEditCharCase::ecUpperCase);
    StateName2 = stateEdit(this, QStringLiteral("StateName2"), true);
    StateID2 = filterEdit(this, QStringLiteral("StateID2"), QStringLiteral("[0..9]"), 12);
    StateID2->SetCharCase(TFilterEdit::TEditCharCase::ecUpperCase);
    Locality1 = plainEdit(this, QStringLiteral("Locality1"), 15);
    Locality2 = plainEdit(this, QStringLiteral("Locality2"), 15);
    RTN = filterEdit(this, QStringLiteral("RTN"), QStringLiteral("[0..9]"), 9);
    SignerName = filterEdit(this, QStringLiteral("SignerName"), QStringLiteral("[]"), 30);
    SignerTitle = filterEdit(this, QStringLiteral("SignerTitle"), QStringLiteral("[]"), 20);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // Enter moves between fields; only a click or Enter on the focused button closes.
    BtnOk->setAutoDefault(false);
    BtnHelp = new QPushButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setIcon(ToolIcon(ToolGlyph::Help));
    BtnHelp->setToolTip(QStringLiteral("Help with this form"));
    BtnHelp->setAutoDefault(false);
    connect(BtnOk, &QPushButton::clicked, this, [this] { close(); });
    connect(BtnHelp, &QPushButton::clicked, this, &TFrmPayer::BtnHelpClick);

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *lbl = new QLabel(text, this);
        lbl->setTextFormat(Qt::PlainText);
        lbl->setBuddy(buddy);
        return lbl;
    };

    // Two columns of label and field; the names span both.
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(6);
    grid->addWidget(label(QStringLiteral("Payer's name"), PayerName), 0, 0);
    grid->addWidget(PayerName, 0, 1, 1, 4);
    grid->addWidget(label(QStringLiteral("Trade name"), TradeName), 1, 0);
    grid->addWidget(TradeName, 1, 1, 1, 4);
    const std::pair<QString, QWidget *> left[] = {
        {QStringLiteral("Address 1"), Address1},
        {QStringLiteral("Address 2"), Address2},
        {QStringLiteral("City"), City},
        {QStringLiteral("State"), State},
        {QStringLiteral("Zip Code"), ZipCode},
        {QStringLiteral("Contact"), Contact},
        {QStringLiteral("Telephone no."), PhoneNum},
        {QStringLiteral("Fax number"), FaxNum},
        {QStringLiteral("E-mail address"), Email},
    };
    const std::pair<QString, QWidget *> right[] = {
        {QStringLiteral("Federal I.D. no."), EmpIDNum},  {QStringLiteral("or Soc. Sec. no."), SocSecNum},
        {QStringLiteral("Primary state"), StateName1},   {QStringLiteral("and I.D. no."), StateID1},
        {QStringLiteral("Secondary state"), StateName2}, {QStringLiteral("and I.D. no."), StateID2},
        {QStringLiteral("Primary locality"), Locality1}, {QStringLiteral("Secondary locality"), Locality2},
        {QStringLiteral("Routing number"), RTN},
    };
    int row = 2;
    for (const auto &[text, field] : left) {
        grid->addWidget(label(text, field), row, 0);
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    row = 2;
    for (const auto &[text, field] : right) {
        grid->addWidget(label(text, field), row, 3);
        grid->addWidget(field, row++, 4, Qt::AlignLeft);
    }
    grid->setColumnMinimumWidth(2, 12);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    for (QWidget *wide : std::initializer_list<QWidget *>{Address1, City, Contact, Email})
        wide->setMinimumWidth(180);
    for (QWidget *narrow : std::initializer_list<QWidget *>{Address2, ZipCode, PhoneNum, FaxNum, EmpIDNum, SocSecNum,
                                                            StateID1, StateID2, Locality1, Locality2, RTN})
        narrow->setMinimumWidth(110);

    LblSigner = new QLabel(kSignerText, this);
    LblSigner->setObjectName(QStringLiteral("LblSigner"));
    LblSigner->setTextFormat(Qt::PlainText);
    LblSigner->setWordWrap(true);
    auto *signer = new QHBoxLayout;
    signer->addWidget(label(QStringLiteral("Name"), SignerName));
    signer->addWidget(SignerName, 3);
    signer->addSpacing(12);
    signer->addWidget(label(QStringLiteral("Title"), SignerTitle));
    signer->addWidget(SignerTitle, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnHelp);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    layout->addLayout(grid);
    layout->addWidget(LblSigner);
    layout->addLayout(signer);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(586, 380);

    // Enter moves to the next field; Escape closes through done(), which validates.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    enterAsTab->SetEscapeAsClose(true);
}

QWidget *TFrmPayer::controlFor(PayerField field) const
{
    switch (field) {
    case PayerField::PayerName:
        return PayerName;
    case PayerField::TradeName:
        return TradeName;
    case PayerField::Address1:
        return Address1;
    case PayerField::Address2:
        return Address2;
    case PayerField::City:
        return City;
    case PayerField::State:
        return State;
    case PayerField::ZipCode:
        return ZipCode;
    case PayerField::Contact:
        return Contact;
    case PayerField::PhoneNum:
        return PhoneNum;
    case PayerField::FaxNum:
        return FaxNum;
    case PayerField::Email:
        return Email;
    case PayerField::EmpIDNum:
        return EmpIDNum;
    case PayerField::SocSecNum:
        return SocSecNum;
    case PayerField::StateName1:
        return StateName1;
    case PayerField::StateName2:
        return StateName2;
    case PayerField::StateID1:
        return StateID1;
    case PayerField::StateID2:
        return StateID2;
    case PayerField::Locality1:
        return Locality1;
    case PayerField::Locality2:
        return Locality2;
    case PayerField::RTN:
        return RTN;
    case PayerField::SignerName:
        return SignerName;
    case PayerField::SignerTitle:
        return SignerTitle;
    default:
        return nullptr;
    }
}

void TFrmPayer::showEvent(QShowEvent *event)
{
    // Spontaneous show events (the window coming back from being minimised) must not reload
    // over what the user typed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFrmPayer::FormShow()
{
    const PayerEntries e = LoadPayerEntries(m_data.WorkPayer);
    PayerName->setText(e.PayerName);
    TradeName->setText(e.TradeName);
    Address1->setText(e.Address1);
    Address2->setText(e.Address2);
    City->setText(e.City);
    State->SetStateCode(e.State);
    ZipCode->setText(e.ZipCode);
    Contact->setText(e.Contact);
    PhoneNum->setText(e.PhoneNum);
    FaxNum->setText(e.FaxNum);
    Email->setText(e.Email);
    EmpIDNum->setText(e.EmpIDNum);
    SocSecNum->setText(e.SocSecNum);
    StateName1->SetStateCode(e.StateName1);
    StateName2->SetStateCode(e.StateName2);
    StateID1->setText(e.StateID1);
    StateID2->setText(e.StateID2);
    Locality1->setText(e.Locality1);
    Locality2->setText(e.Locality2);
    RTN->setText(e.RTN);
    SignerName->setText(e.SignerName);
    SignerTitle->setText(e.SignerTitle);
    PayerName->setFocus();
}

PayerEntries TFrmPayer::entries() const
{
    PayerEntries e;
    e.PayerName = PayerName->text();
    e.TradeName = TradeName->text();
    e.Address1 = Address1->text();
    e.Address2 = Address2->text();
    e.City = City->text();
    e.State = State->StateCode();
    e.ZipCode = ZipCode->text();
    e.Contact = Contact->text();
    e.PhoneNum = maskedText(PhoneNum);
    e.FaxNum = maskedText(FaxNum);
    e.Email = Email->text();
    e.EmpIDNum = maskedText(EmpIDNum);
    e.SocSecNum = maskedText(SocSecNum);
    e.StateName1 = StateName1->StateCode();
    e.StateName2 = StateName2->StateCode();
    e.StateID1 = StateID1->text();
    e.StateID2 = StateID2->text();
    e.Locality1 = Locality1->text();
    e.Locality2 = Locality2->text();
    e.RTN = RTN->text();
    e.SignerName = SignerName->text();
    e.SignerTitle = SignerTitle->text();
    return e;
}

void TFrmPayer::FormClose()
{
    const PayerEntries e = entries();
    if (const auto broken = CheckPayerEntries(e)) {
        if (QWidget *control = controlFor(broken->field))
            control->setFocus();
        throw EFieldException(broken->message);
    }
    StorePayerEntries(e, m_data.WorkPayer);
    m_data.PostPayer();
}

void TFrmPayer::done(int result)
{
    Q_UNUSED(result);
    bool stored = false;
    RunCommand([this, &stored] {
        FormClose();
        stored = true;
    });
    // Every successful way out has stored the data, so every close counts as OK.
    if (stored)
        QDialog::done(QDialog::Accepted);
}

void TFrmPayer::BtnHelpClick()
{
    userInterface().showHelp(kHelpTopic);
}

void ShowPayerDialog(TFrmDataModule &data, QWidget *parent)
{
    TFrmPayer dialog(data, parent);
    DialogRunner::Exec(dialog);
}

} // namespace kovrin
