/*
 * Edits the preferred printer setup kept in the settings. The constructor builds and lays out the
 * controls, wires OK, Cancel and the printer list, then calls FormShow, which loads a PrinterSetup
 * from the settings into the controls. A printer the user picks refills the paper and source
 * lists. OK checks the choices in order, stops at the first one missing by focusing its control
 * and throwing, and only when all pass copies the controls into m_setup and saves it. Escape is
 * swallowed, so the window closes only through its buttons.
 */
#include "printing/ui/FrmPrinterSetupDlg.h"

#include "controls/ui/EnterAsTab.h"
#include "controls/ui/FilterEdit.h"
#include "helpers/AppException.h"
#include "helpers/NumberHelpers.h"
#include "helpers/RunCommand.h"
#include "printing/render/PrinterChoices.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// Passed to InstallHelpKey.
constexpr int kHelpTopic = 23;

QComboBox *dropDown(const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QRadioButton *radio(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Selects `text` in the list; no selection when it is not there.
void selectText(QComboBox &box, const QString &text)
{
    box.setCurrentIndex(box.findText(text, Qt::MatchExactly));
}

// Adding items to an empty QComboBox selects the first one; resetting to -1 leaves nothing chosen,
// so OK's checks catch a list the user has not set.
void refill(QComboBox &box, const QStringList &items)
{
    box.clear();
    box.addItems(items);
    box.setCurrentIndex(-1);
}

// A check of OK: the control to go to and the message when it fails.
[[noreturn]] void refuse(QWidget &control, const QString &message)
{
    // Focus moves first because the throw ends BtnOkClick at once, before m_setup is changed or
    // anything is saved.
    control.setFocus();
    throw EFieldException(message);
}

} // namespace

TFrmPrinterSetupDlg::TFrmPrinterSetupDlg(Settings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("FrmPrinterSetupDlg"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    PrinterName = dropDown("PrinterName", this);
    PaperName = dropDown("PaperName", this);
    BinName = dropDown("BinName", this);
    Collate = new QCheckBox(QStringLiteral("Collate"), this);
    Collate->setObjectName(QStringLiteral("Collate"));
    Collate->setLayoutDirection(Qt::RightToLeft); // the caption on the left
    Copies = new TFilterEdit(this);
    Copies->setObjectName(QStringLiteral("Copies"));
    // Two digits, so at most 99 copies.
    Copies->setMaxLength(2);
    Copies->setAlignment(Qt::AlignRight);
    Copies->SetValidChars(QStringLiteral("[0..9]"));
    Copies->SetBeepOnInvalid(false);

    auto *orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    orientation->setObjectName(QStringLiteral("OrientationGroup"));
    Portrait = radio("Portrait", QStringLiteral("Portrait"), orientation);
    Landscape = radio("Landscape", QStringLiteral("Landscape"), orientation);
    auto *orientations = new QVBoxLayout(orientation);
    orientations->addWidget(Portrait);
    orientations->addWidget(Landscape);
    auto *duplex = new QGroupBox(QStringLiteral("Two-sided Printing"), this);
    duplex->setObjectName(QStringLiteral("DuplexGroup"));
    Simplex = radio("Simplex", QStringLiteral("None"), duplex);
    Horizontal = radio("Horizontal", QStringLiteral("Book"), duplex);
    Vertical = radio("Vertical", QStringLiteral("Tablet"), duplex);
    auto *duplexes = new QVBoxLayout(duplex);
    duplexes->addWidget(Simplex);
    duplexes->addWidget(Horizontal);
    duplexes->addWidget(Vertical);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // BtnOkClick runs inside RunCommand, so the EFieldException thrown by refuse leaves through it
    // rather than through the signal.
    connect(BtnOk, &QPushButton::clicked, this, [this] { RunCommand([this] { BtnOkClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted only for a user's choice, not for setCurrentIndex, so FormShow's
    // selecting the saved printer does not refill the lists and wipe the saved paper and source.
    connect(PrinterName, &QComboBox::activated, this, [this] { PrinterNameChange(); });

    auto *fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral("Printer name"), this), PrinterName);
    fields->addRow(new QLabel(QStringLiteral("Paper size"), this), PaperName);
    fields->addRow(new QLabel(QStringLiteral("Paper source"), this), BinName);
    fields->addRow(Collate);
    fields->addRow(new QLabel(QStringLiteral("Copies"), this), Copies);
    auto *groups = new QHBoxLayout;
    groups->addWidget(orientation);
    groups->addWidget(duplex);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(fields);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // The window takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetEnterAsTabKey(true);
    InstallHelpKey(*this, kHelpTopic);
    // Runs last, once every control exists.
    FormShow();
}

void TFrmPrinterSetupDlg::FormShow()
{
    // A fresh default PrinterSetup is what LoadPrinterSetup fills, and the printer list is filled
    // before the saved name is looked up in it.
    m_setup = PrinterSetup{};
    refill(*PrinterName, PrinterNames());
    m_settings.LoadPrinterSetup(m_setup);
    selectText(*PrinterName, m_setup.name);
    // When the saved printer is not in the list, the paper and source lists stay empty and OK
    // refuses until a printer is picked, which fills them.
    if (PrinterName->currentIndex() >= 0) {
        refill(*PaperName, PaperSizesOf(m_setup.name));
        refill(*BinName, PaperSourcesOf(m_setup.name));
        selectText(*PaperName, m_setup.paper);
        selectText(*BinName, m_setup.bin);
    }
    (m_setup.orientation == PrinterSetup::Landscape ? Landscape : Portrait)->setChecked(true);
    Collate->setChecked(m_setup.collate);
    // OneSided, and any other value, checks None.
    switch (m_setup.duplex) {
    case PrinterSetup::VerticalFlip:
        Vertical->setChecked(true);
        break;
    case PrinterSetup::HorizontalFlip:
        Horizontal->setChecked(true);
        break;
    default:
        Simplex->setChecked(true);
    }
    // A setup never saved has 0 copies and shows as 1.
    Copies->setText(QString::number(m_setup.copies == 0 ? 1 : m_setup.copies));
}

// Another printer has other papers and sources: both lists are refilled and neither is chosen.
void TFrmPrinterSetupDlg::PrinterNameChange()
{
    // The old paper and source may not exist on the new printer, so both must be chosen again
    // before OK passes.
    const QString printer = PrinterName->currentText();
    refill(*PaperName, PaperSizesOf(printer));
    refill(*BinName, PaperSourcesOf(printer));
}

void TFrmPrinterSetupDlg::BtnOkClick()
{
    // The checks run top to bottom; only the first failure is reported and focused.
    if (PrinterName->currentIndex() < 0)
        refuse(*PrinterName, QStringLiteral("Printer has not been selected"));
    if (PaperName->currentIndex() < 0)
        refuse(*PaperName, QStringLiteral("Paper size has not been selected"));
    if (BinName->currentIndex() < 0)
        refuse(*BinName, QStringLiteral("Paper source has not been selected"));
    const int copies = TextToInt(Copies->text());
    // For example "0" or "00" is refused.
    if (copies == 0)
        refuse(*Copies, QStringLiteral("Copies must not be 0"));
    m_setup.name = PrinterName->currentText();
    m_setup.paper = PaperName->currentText();
    m_setup.bin = BinName->currentText();
    m_setup.orientation = Landscape->isChecked() ? PrinterSetup::Landscape : PrinterSetup::Portrait;
    m_setup.collate = Collate->isChecked();
    // Book maps to HorizontalFlip, Tablet to VerticalFlip, None to OneSided.
    m_setup.duplex = Horizontal->isChecked() ? PrinterSetup::HorizontalFlip
        : Vertical->isChecked()              ? PrinterSetup::VerticalFlip
                                             : PrinterSetup::OneSided;
    m_setup.copies = copies;
    // The window is accepted only after the setup is saved.
    m_settings.SavePrinterSetup(m_setup);
    accept();
}

// Escape does not close the window: only its buttons do.
void TFrmPrinterSetupDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowPrinterSetupDlg(Settings &settings, QWidget *parent)
{
    // The window lives on the stack for as long as DialogRunner::Exec runs it.
    TFrmPrinterSetupDlg window(settings, parent);
    DialogRunner::Exec(window);
}

} // namespace kovrin
