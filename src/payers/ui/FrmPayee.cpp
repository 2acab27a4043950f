#include "payers/ui/FrmPayee.h"

#include "controls/ui/EnterAsTab.h"
#include "payers/PayeeBinding.h"
#include "storage/FrmDataModule.h"
#include "storage/ui/FrmRecList.h"
#include "storage/ui/RSNavigator.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace kovrin {

namespace {

constexpr int kClientWidth = 457;
constexpr int kClientHeight = 291;
constexpr int kFieldLeft = 104;

const QString kNote =
    QStringLiteral("* If the Payee is an Individual, then check the box and enter the Payee's Last and First \n"
                   "   name. If the Payee is a Corporation,  Limited Liability Company,  or Trust,  then leave \n"
                   "   the box un-checked and enter the Payee's complete name in the second field.");

} // namespace

TFrmPayee::TFrmPayee(TFrmDataModule &data, QWidget *parent)
    : StoringDialog(parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
    , m_controls(*this, PayeeBinding().controls, PayeeFields())
{
    setObjectName(QStringLiteral("FrmPayee"));
    setWindowTitle(QStringLiteral("Payee Data"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(kClientWidth, kClientHeight);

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
    BtnHelp = MakeHelpButton(*this, kHelpTopic);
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

    connect(Individual(), &QCheckBox::toggled, this, &TFrmPayee::IndividualClick);
    connect(BtnOk, &QPushButton::clicked, this, [this] { close(); });
    // The sorted payee list must be rebuilt once a name the list shows was edited.
    for (const char *name : {"PayeeName", "LastName", "FirstName"})
        connect(Edit(name), &QLineEdit::textEdited, this, [this] { m_data.PayeeIndexDirty = true; });

    // Enter moves to the next field; Escape closes through done(), which validates.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    enterAsTab->SetEscapeAsClose(true);

    // Key preview: the keys of every field pass the window first.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

QCheckBox *TFrmPayee::Individual() const
{
    return m_controls.Control<QCheckBox>(QLatin1String("Individual"));
}

QLineEdit *TFrmPayee::Edit(const char *name) const
{
    return m_controls.Control<QLineEdit>(QLatin1String(name));
}

void TFrmPayee::showEvent(QShowEvent *event)
{
    // Spontaneous show events (the window coming back from being minimised) must not reload
    // over what the user typed.
    if (!event->spontaneous())
        FormShow();
    StoringDialog::showEvent(event);
}

void TFrmPayee::FormShow()
{
    // The payee is read again from the file: the screen shows what is stored.
    m_data.RSPayee.GetRec();
    // A change of the check box re-runs the enabling rule through its toggled signal.
    m_controls.Load(m_data.WorkPayee.bytes());
    RSNavigator->SetRecordSet(&m_data.RSPayee);
    IndividualClick();
}

void TFrmPayee::SavePayee()
{
    m_controls.StoreChecked(PayeeBinding(), m_data.WorkPayee, [this] { m_data.PostPayee(); });
}

void TFrmPayee::IndividualClick()
{
    const bool individual = Individual()->isChecked();
    Edit("LastName")->setEnabled(individual);
    Edit("FirstName")->setEnabled(individual);
    Edit("PayeeName")->setEnabled(!individual);
    Edit(individual ? "LastName" : "PayeeName")->setFocus();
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
        Edit(Individual()->isChecked() ? "LastName" : "PayeeName")->setFocus();
    m_controls.Load(m_data.WorkPayee.bytes());
}

bool TFrmPayee::HandlePreviewKey(const QKeyEvent &key)
{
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
        && HandlePreviewKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return StoringDialog::eventFilter(watched, event);
}

void TFrmPayee::keyPressEvent(QKeyEvent *event)
{
    if (HandlePreviewKey(*event))
        return;
    StoringDialog::keyPressEvent(event);
}

void ShowPayeeDialog(TFrmDataModule &data, QWidget *parent)
{
    TFrmPayee dialog(data, parent);
    DialogRunner::Exec(dialog);
}

} // namespace kovrin
