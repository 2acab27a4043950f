#include "payers/ui/FrmPayee.h"

#include "controls/ui/EnterAsTab.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "helpers/AppException.h"
#include "helpers/RunCommand.h"
#include "helpers/UserInterface.h"
#include "payers/PayeeRules.h"
#include "storage/FrmDataModule.h"
#include "storage/ui/FrmRecList.h"
#include "storage/ui/RSNavigator.h"
#include "ui/DialogRunner.h"
#include "ui/ToolIcons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace kovrin {

namespace {

constexpr int kClientWidth = 457;
constexpr int kClientHeight = 291;
constexpr int kFieldLeft = 104;
constexpr int kEditHeight = 21;

const QString kNote =
    QStringLiteral("* If the Payee is an Individual, then check the box and enter the Payee's Last and First \n"
                   "   name. If the Payee is a Corporation,  Limited Liability Company,  or Trust,  then leave \n"
                   "   the box un-checked and enter the Payee's complete name in the second field.");

QLineEdit *plainEdit(QWidget *parent, const QString &name, int maxLength, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setGeometry(geometry);
    return edit;
}

TFilterEdit *filterEdit(QWidget *parent, const QString &name, int maxLength, const QRect &geometry)
{
    auto *edit = new TFilterEdit(parent);
    edit->setObjectName(name);
    edit->SetValidChars(QStringLiteral("[0..9,-]"));
    edit->setMaxLength(maxLength);
    edit->setGeometry(geometry);
    return edit;
}

void label(QWidget *parent, const QString &text, const QPoint &at, QWidget *buddy)
{
    auto *lbl = new QLabel(text, parent);
    lbl->setTextFormat(Qt::PlainText);
    lbl->setBuddy(buddy);
    lbl->move(at);
    lbl->adjustSize();
}

} // namespace

TFrmPayee::TFrmPayee(TFrmDataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
{
    setObjectName(QStringLiteral("FrmPayee"));
    setWindowTitle(QStringLiteral("Payee Data"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setProperty("helpTopic", kHelpTopic);
    setFixedSize(kClientWidth, kClientHeight);

    // Created in the order of the fields, which is also the order Tab and Enter move in.
    Individual = new QCheckBox(QStringLiteral("Indi&vidual*"), this);
    Individual->setObjectName(QStringLiteral("Individual"));
    Individual->setGeometry(8, 28, 90, kEditHeight);
    LastName = plainEdit(this, QStringLiteral("LastName"), 20, QRect(kFieldLeft, 28, 150, kEditHeight));
    FirstName = plainEdit(this, QStringLiteral("FirstName"), 20, QRect(262, 28, 150, kEditHeight));
    PayeeName = plainEdit(this, QStringLiteral("PayeeName"), 40, QRect(kFieldLeft, 56, 308, kEditHeight));
    CompName = plainEdit(this, QStringLiteral("CompName"), 40, QRect(kFieldLeft, 84, 308, kEditHeight));
    Address1 = plainEdit(this, QStringLiteral("Address1"), 30, QRect(kFieldLeft, 112, 308, kEditHeight));
    City = plainEdit(this, QStringLiteral("City"), 16, QRect(kFieldLeft, 140, 150, kEditHeight));
    State = new TStateEdit(this);
    State->setObjectName(QStringLiteral("State"));
    State->SetOkToDel(false);
    State->setGeometry(262, 140, 56, kEditHeight);
    ZipCode = filterEdit(this, QStringLiteral("ZipCode"), 10, QRect(324, 140, 88, kEditHeight));
    SSN_IDNum = filterEdit(this, QStringLiteral("SSN_IDNum"), 11, QRect(kFieldLeft, 168, 120, kEditHeight));

    label(this, QStringLiteral("Payee's name:"), QPoint(8, 10), Individual);
    label(this, QStringLiteral("Last name"), QPoint(kFieldLeft, 12), LastName);
    label(this, QStringLiteral("First name"), QPoint(262, 12), FirstName);
    label(this, QStringLiteral("Trade name"), QPoint(8, 87), CompName);
    label(this, QStringLiteral("Street Address"), QPoint(8, 115), Address1);
    label(this, QStringLiteral("City, State, Zip"), QPoint(8, 143), City);
    label(this, QStringLiteral("Federal ID no."), QPoint(8, 171), SSN_IDNum);

    RSNavigator = new TRSNavigator(this);
    RSNavigator->setGeometry(kFieldLeft, 204, TRSNavigator::kButtonSize * TRSNavigator::kButtonCount, 25);
    RSNavigator->SetBtnFirstHint(QStringLiteral("First Payee (Alt + F)"));
    RSNavigator->SetBtnNextHint(QStringLiteral("Next Payee (Alt + N)"));
    RSNavigator->SetBtnPriorHint(QStringLiteral("Prior Payee (Alt + P)"));
    RSNavigator->SetBtnLastHint(QStringLiteral("Last Payee (Alt + L)"));
    RSNavigator->SetBtnListHint(QStringLiteral("List Payee (Alt + I)"));
    RSNavigator->SetBtnNewHint(QStringLiteral("New Record (Alt + E)"));
    RSNavigator->SetBtnDeleteHint(QStringLiteral("Delete Record (Alt + D)"));
    RSNavigator->OnBeforeAction = [this](TRSNavigator &navigator) { NavigatorBeforeAction(navigator); };
    RSNavigator->OnAfterAction = [this](TRSNavigator &navigator) { NavigatorAfterAction(navigator); };
    RSNavigator->OnBtnListClick = [this](TRSNavigator &) { ShowPayeeList(m_data, this); };

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // Enter moves between fields; only a click or Enter on the focused button closes.
    BtnOk->setAutoDefault(false);
    BtnOk->setGeometry(300, 204, 75, 25);
    BtnHelp = new QPushButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setIcon(ToolIcon(ToolGlyph::Help));
    BtnHelp->setToolTip(QStringLiteral("Help with this form"));
    BtnHelp->setAutoDefault(false);
    BtnHelp->setGeometry(385, 204, 27, 25);

    Memo = new QPlainTextEdit(kNote, this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setGeometry(0, 238, kClientWidth, kClientHeight - 238);
    // The note's lines are laid out for Tahoma; a slightly smaller face keeps them whole where
    // a wider one stands in for it.
    QFont noteFont = font();
    noteFont.setPointSizeF(7.5);
    Memo->setFont(noteFont);
    Memo->document()->setDocumentMargin(2);

    connect(Individual, &QCheckBox::toggled, this, &TFrmPayee::IndividualClick);
    connect(BtnOk, &QPushButton::clicked, this, [this] { close(); });
    connect(BtnHelp, &QPushButton::clicked, this, &TFrmPayee::BtnHelpClick);
    // The sorted payee list must be rebuilt once a name the list shows was edited.
    for (QLineEdit *name : {PayeeName, LastName, FirstName})
        connect(name, &QLineEdit::textEdited, this, [this] { m_data.PayeeIndexDirty = true; });

    // Enter moves to the next field; Escape closes through done(), which validates.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    enterAsTab->SetEscapeAsClose(true);

    // Key preview: the keys of every field pass the window first.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

QWidget *TFrmPayee::controlFor(PayeeField field) const
{
    switch (field) {
    case PayeeField::Individual:
        return Individual;
    case PayeeField::LastName:
        return LastName;
    case PayeeField::FirstName:
        return FirstName;
    case PayeeField::PayeeName:
        return PayeeName;
    case PayeeField::CompName:
        return CompName;
    case PayeeField::Address1:
        return Address1;
    case PayeeField::City:
        return City;
    case PayeeField::State:
        return State;
    case PayeeField::ZipCode:
        return ZipCode;
    case PayeeField::SSN_IDNum:
        return SSN_IDNum;
    default:
        return nullptr;
    }
}

void TFrmPayee::showEvent(QShowEvent *event)
{
    // Spontaneous show events (the window coming back from being minimised) must not reload
    // over what the user typed.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFrmPayee::FormShow()
{
    // The payee is read again from the file: the screen shows what is stored.
    m_data.RSPayee.GetRec();
    LoadPayee();
    RSNavigator->SetRecordSet(&m_data.RSPayee);
    IndividualClick();
}

void TFrmPayee::LoadPayee()
{
    const PayeeEntry e = LoadPayeeEntry(m_data.WorkPayee);
    // A change of the box re-runs the enabling rule through its toggled signal.
    Individual->setChecked(e.Individual);
    LastName->setText(e.LastName);
    FirstName->setText(e.FirstName);
    PayeeName->setText(e.PayeeName);
    CompName->setText(e.CompName);
    Address1->setText(e.Address1);
    City->setText(e.City);
    State->SetStateCode(e.State);
    ZipCode->setText(e.ZipCode);
    SSN_IDNum->setText(e.SSN_IDNum);
}

PayeeEntry TFrmPayee::entry() const
{
    PayeeEntry e;
    e.Individual = Individual->isChecked();
    e.LastName = LastName->text();
    e.FirstName = FirstName->text();
    e.PayeeName = PayeeName->text();
    e.CompName = CompName->text();
    e.Address1 = Address1->text();
    e.City = City->text();
    e.State = State->StateCode();
    e.ZipCode = ZipCode->text();
    e.SSN_IDNum = SSN_IDNum->text();
    return e;
}

void TFrmPayee::SavePayee()
{
    const PayeeEntry e = entry();
    if (const auto refusal = CheckPayee(e)) {
        if (QWidget *control = controlFor(refusal->Field))
            control->setFocus();
        throw EFieldException(refusal->Message);
    }
    StorePayeeEntry(e, m_data.WorkPayee);
    m_data.PostPayee();
}

void TFrmPayee::IndividualClick()
{
    const bool individual = Individual->isChecked();
    LastName->setEnabled(individual);
    FirstName->setEnabled(individual);
    PayeeName->setEnabled(!individual);
    (individual ? LastName : PayeeName)->setFocus();
}

// The payee being left is checked and written first; the one about to be deleted is not.
void TFrmPayee::NavigatorBeforeAction(TRSNavigator &navigator)
{
    if (navigator.Action() != baDelete)
        SavePayee();
}

void TFrmPayee::NavigatorAfterAction(TRSNavigator &navigator)
{
    if (navigator.Action() == baNew)
        (Individual->isChecked() ? LastName : PayeeName)->setFocus();
    LoadPayee();
}

void TFrmPayee::done(int result)
{
    Q_UNUSED(result);
    bool stored = false;
    RunCommand([this, &stored] {
        SavePayee();
        stored = true;
    });
    // Every successful way out has stored the payee, so every close counts as OK.
    if (stored)
        QDialog::done(QDialog::Accepted);
}

void TFrmPayee::BtnHelpClick()
{
    userInterface().showHelp(kHelpTopic);
}

bool TFrmPayee::handlePreviewKey(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier) {
        BtnHelpClick();
        return true;
    }
    if (RSNavigator->KeyDownHandler(key.key(), key.modifiers()))
        return true;
    // Alt with a letter never types into a field, as on Windows, so an Alt shortcut whose
    // button is disabled leaves the field as it was. (AltGr, Ctrl+Alt on some systems, types.)
    const Qt::KeyboardModifiers held = key.modifiers();
    return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !key.text().isEmpty()
        && key.text().front().isPrint();
}

bool TFrmPayee::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isAncestorOf(static_cast<QWidget *>(watched))
        && handlePreviewKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TFrmPayee::keyPressEvent(QKeyEvent *event)
{
    if (handlePreviewKey(*event))
        return;
    QDialog::keyPressEvent(event);
}

void ShowPayeeDialog(TFrmDataModule &data, QWidget *parent)
{
    TFrmPayee dialog(data, parent);
    DialogRunner::Exec(dialog);
}

} // namespace kovrin
