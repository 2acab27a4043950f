#include "payers/ui/FrmPayer.h"

#include "controls/ui/EnterAsTab.h"
#include "payers/PayerBinding.h"
#include "storage/FrmDataModule.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QPushButton>
#include <QShowEvent>

namespace kovrin {

namespace {

constexpr int kClientWidth = 586;
constexpr int kClientHeight = 380;

} // namespace

TFrmPayer::TFrmPayer(TFrmDataModule &data, QWidget *parent)
    : StoringDialog(parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_data(data)
    , m_controls(*this, PayerBinding().controls, PayerFields())
{
    setObjectName(QStringLiteral("FrmPayer"));
    setWindowTitle(QStringLiteral("Payer Data"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setProperty("helpTopic", kHelpTopic);
    setFixedSize(kClientWidth, kClientHeight);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // Enter moves between fields; only a click or Enter on the focused button closes.
    BtnOk->setAutoDefault(false);
    BtnOk->setGeometry(kClientWidth - 122, kClientHeight - 33, 75, 25);
    connect(BtnOk, &QPushButton::clicked, this, [this] { close(); });
    BtnHelp = MakeHelpButton(*this, kHelpTopic);
    BtnHelp->setGeometry(kClientWidth - 37, kClientHeight - 33, 27, 25);

    // Enter moves to the next field; Escape closes through done(), which validates.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    enterAsTab->SetEscapeAsClose(true);
}

void TFrmPayer::showEvent(QShowEvent *event)
{
    // Spontaneous show events (the window coming back from being minimised) must not reload
    // over what the user typed.
    if (!event->spontaneous())
        FormShow();
    StoringDialog::showEvent(event);
}

void TFrmPayer::FormShow()
{
    m_controls.Load(m_data.WorkPayer.bytes());
    m_controls.Control(QLatin1String("PayerName"))->setFocus();
}

void TFrmPayer::FormClose()
{
    m_controls.StoreChecked(PayerBinding(), m_data.WorkPayer, [this] { m_data.PostPayer(); });
}

void ShowPayerDialog(TFrmDataModule &data, QWidget *parent)
{
    TFrmPayer dialog(data, parent);
    DialogRunner::Exec(dialog);
}

} // namespace kovrin
