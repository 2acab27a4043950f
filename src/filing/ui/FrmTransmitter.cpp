/*
 * Builds the "FIRE Transmitter" dialog, whose edits are capped at the widths of the FIRE T
 * record's fields. The fields start from the transmitter kept in the settings or, while none is
 * kept, from the given payer. Show fills the edits and Typed reads them back trimmed. The
 * overridden done() writes Typed() to the settings only on acceptance, and ShowTransmitter runs
 * the dialog modally and reports whether it was accepted.
 */
#include "filing/ui/FrmTransmitter.h"

#include "controls/ui/EnterAsTab.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "filing/FireLayout.h"
#include "filing/ui/FrmElectronicFiling.h"
#include "forms/FormLabels.h"
#include "helpers/TextHelpers.h"
#include "payers/PayerRecord.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"
#include "ui/OkCancelButtons.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// The width FIRE gives a field of the T record: nothing longer can be filed.
int fireLength(FireField field)
{
    // Looks up the T record's layout entry for `field` and returns its length. That length becomes
    // the edit's maxLength, so the text typed can never be longer than the record's field.
    return FindFireField(FireRecordType::T, std::nullopt, field)->length;
}

// Creates an edit of any line-edit type as a child of `parent`, which owns it, gives it an object
// name and caps its length.
template <typename Edit>
Edit *edit(const QString &name, int maxLength, QWidget *parent)
{
    auto *control = new Edit(parent);
    control->setObjectName(name);
    control->setMaxLength(maxLength);
    return control;
}

// The valid characters use TFilterEdit's bracketed list form: "[0..9,-]", for example, admits
// digits and the hyphen.
TFilterEdit *filtered(const QString &name, int maxLength, const QString &validChars, QWidget *parent)
{
    TFilterEdit *control = edit<TFilterEdit>(name, maxLength, parent);
    control->SetValidChars(validChars);
    return control;
}

// True only when every member equals that of a default-constructed FireTransmitter, which is how
// the constructor tells that no transmitter has been kept yet.
bool isBlank(const FireTransmitter &transmitter)
{
    return transmitter == FireTransmitter{};
}

// A payer that files its own returns: its own name, address, contact and TIN.
FireTransmitter transmitterOf(const TPayerRecord &payer)
{
    using R = PayerField;
    // The members stand in the order Show reads them: tcc, tin, name, address, city, state, zip,
    // contact name, phone, e-mail. The TCC is left empty because a payer record does not hold one,
    // so the user must type it, as LblFromPayer asks.
    return {{},
            PayerTin(payer).trimmed(),
            payer.text(R::PayerName).trimmed(),
            PayerStreetLine(payer).trimmed(),
            payer.text(R::City).trimmed(),
            payer.text(R::State).trimmed(),
            payer.text(R::ZipCode).trimmed(),
            payer.text(R::Contact).trimmed(),
            payer.text(R::PhoneNum).trimmed(),
            payer.text(R::Email).trimmed()};
}

} // namespace

// The window flags ask for a fixed-size dialog with only a title bar.
TFrmTransmitter::TFrmTransmitter(Settings &settings, const TPayerRecord *payer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("FrmTransmitter"));
    setWindowTitle(QStringLiteral("FIRE Transmitter"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *intro = new QLabel(QStringLiteral("The transmitter sends the FIRE file to the IRS: the payer itself, or the "
                                            "bookkeeper who files for it. The TCC is the five-character Transmitter "
                                            "Control Code the IRS issued to the transmitter for FIRE."),
                             this);
    intro->setWordWrap(true);
    LblFromPayer =
        new QLabel(QStringLiteral("Filled in from the payer's data: check it, type the TCC and press Ok."), this);
    LblFromPayer->setObjectName(QStringLiteral("LblFromPayer"));
    LblFromPayer->setWordWrap(true);
    LblFromPayer->setStyleSheet(QStringLiteral("QLabel#LblFromPayer { font-weight: bold; }"));
    LblFromPayer->setVisible(false);

    // The TCC takes letters and digits only, up to the FIRE field's width, and is forced to upper
    // case as it is typed.
    Tcc = filtered(QStringLiteral("Tcc"), fireLength(FireField::TransmitterControlCode),
                   QStringLiteral("[A..Z,a..z,0..9]"), this);
    Tcc->SetCharCase(TFilterEdit::TEditCharCase::ecUpperCase);
    // 11 is the length of "999-99-9999", the longer of the two shapes the placeholder shows;
    // "99-9999999" takes 10.
    Tin = filtered(QStringLiteral("Tin"), 11, QStringLiteral("[0..9,-]"), this);
    Tin->setPlaceholderText(QStringLiteral("99-9999999 or 999-99-9999"));
    TransmitterName = edit<QLineEdit>(QStringLiteral("TransmitterName"), fireLength(FireField::TransmitterName), this);
    Address = edit<QLineEdit>(QStringLiteral("Address"), fireLength(FireField::CompanyAddress), this);
    City = edit<QLineEdit>(QStringLiteral("City"), fireLength(FireField::CompanyCity), this);
    // The state edit gets no maxLength; its value is read and written through SetStateCode and
    // StateCode.
    State = new TStateEdit(this);
    State->setObjectName(QStringLiteral("State"));
    // 10 is the length of "99999-9999", the ZIP+4 shape.
    Zip = filtered(QStringLiteral("Zip"), 10, QStringLiteral("[0..9,-]"), this);
    Zip->setPlaceholderText(QStringLiteral("99999 or 99999-9999"));
    ContactName = edit<QLineEdit>(QStringLiteral("ContactName"), fireLength(FireField::ContactName), this);
    // 12 is the length of "999-999-9999".
    ContactPhone = filtered(QStringLiteral("ContactPhone"), 12, QStringLiteral("[0..9,-]"), this);
    ContactPhone->setPlaceholderText(QStringLiteral("999-999-9999"));
    ContactEmail = edit<QLineEdit>(QStringLiteral("ContactEmail"), fireLength(FireField::ContactEmail), this);

    auto *fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight);
    fields->addRow(QStringLiteral("&TCC:"), Tcc);
    fields->addRow(QStringLiteral("T&IN:"), Tin);
    fields->addRow(QStringLiteral("&Name:"), TransmitterName);
    fields->addRow(QStringLiteral("&Address:"), Address);
    fields->addRow(QStringLiteral("Cit&y:"), City);
    fields->addRow(QStringLiteral("&State:"), State);
    fields->addRow(QStringLiteral("&ZIP code:"), Zip);
    fields->addRow(QStringLiteral("Contact na&me:"), ContactName);
    fields->addRow(QStringLiteral("Contact &phone:"), ContactPhone);
    fields->addRow(QStringLiteral("Contact &e-mail:"), ContactEmail);
    // The short codes need no more room than they take.
    for (QWidget *narrow : {static_cast<QWidget *>(Tcc), static_cast<QWidget *>(Tin), static_cast<QWidget *>(Zip),
                            static_cast<QWidget *>(ContactPhone)})
        narrow->setFixedWidth(120);
    State->setFixedWidth(60);
    for (QWidget *wide : {TransmitterName, Address, City, ContactName, ContactEmail})
        wide->setMinimumWidth(300);

    // Only Ok is connected here, and it connects to accept, so pressing Ok ends in done(Accepted),
    // which stores the fields.
    const OkCancelButtons buttons = MakeOkCancelButtons(*this, false);
    BtnOk = buttons.ok;
    BtnCancel = buttons.cancel;
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    // The help button goes first in the button row and opens the same help topic as the electronic
    // filing window.
    buttons.row->insertWidget(0, MakeHelpButton(*this, kElectronicFilingHelpTopic));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(LblFromPayer);
    layout->addLayout(fields);
    layout->addLayout(buttons.row);
    // With SetFixedSize the dialog takes its layout's size and cannot be resized. The two labels
    // get a fixed width so their word wrap has a set line length.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    intro->setFixedWidth(420);
    LblFromPayer->setFixedWidth(420);

    // Enter moves to the next field, as in the program's other dialogs.
    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);

    // The kept transmitter wins even when a payer is given. The payer's data is used only when
    // nothing is kept and `payer` is non-null, and only then does the bold notice appear.
    const FireTransmitter kept = m_settings.Transmitter();
    if (isBlank(kept) && payer) {
        Show(transmitterOf(*payer));
        LblFromPayer->setVisible(true);
    } else {
        Show(kept);
    }
}

// Only the state is normalised here, trimmed and upper-cased for the state edit; every other field
// is shown exactly as stored.
void TFrmTransmitter::Show(const FireTransmitter &transmitter)
{
    Tcc->setText(transmitter.tcc);
    Tin->setText(transmitter.tin);
    TransmitterName->setText(transmitter.name);
    Address->setText(transmitter.address);
    City->setText(transmitter.city);
    State->SetStateCode(transmitter.state.trimmed().toUpper());
    Zip->setText(transmitter.zip);
    ContactName->setText(transmitter.contactName);
    ContactPhone->setText(transmitter.contactPhone);
    ContactEmail->setText(transmitter.contactEmail);
}

// Each text is trimmed, and the TCC is upper-cased again here, so the value kept is upper case
// however the text reached the edit.
FireTransmitter TFrmTransmitter::Typed() const
{
    return {TrimText(Tcc->text()).toUpper(), TrimText(Tin->text()),         TrimText(TransmitterName->text()),
            TrimText(Address->text()),       TrimText(City->text()),        State->StateCode(),
            TrimText(Zip->text()),           TrimText(ContactName->text()), TrimText(ContactPhone->text()),
            TrimText(ContactEmail->text())};
}

// Storing in done() rather than in a slot catches every way the dialog is accepted. The settings
// are written before the base class closes the dialog, and a rejected dialog leaves them
// untouched.
void TFrmTransmitter::done(int result)
{
    if (result == QDialog::Accepted)
        m_settings.SetTransmitter(Typed());
    QDialog::done(result);
}

// The window lives on the stack for the length of the modal run; the result is true only for
// QDialog::Accepted.
bool ShowTransmitter(Settings &settings, const TPayerRecord *payer, QWidget *parent)
{
    TFrmTransmitter window(settings, payer, parent);
    return DialogRunner::Exec(window) == QDialog::Accepted;
}

} // namespace kovrin
