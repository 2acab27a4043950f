/*
 * A dialog that gathers what a FIRE file is to hold (the form types, the open payer file plus any
 * others added, the test, combined and correction options, and the transmitter), then checks and
 * writes it. Check builds a FireWriter from the current choices, adds a filer for the open file
 * and one for each added file, and shows its faults, led by any unreadable files and a missing
 * transmitter, in one list whose rows keep their index into m_problems. Changing the forms,
 * options or files discards that result and m_checked, so Save is enabled only after a Check that
 * found nothing. Save builds a fresh writer, writes through QSaveFile and reads the file back with
 * the validator, deleting it if that check fails. Activating a fault opens the window where it is
 * mended, then checks again.
 */
#include "filing/ui/FrmElectronicFiling.h"

#include "filing/FireFilers.h"
#include "filing/FireReader.h"
#include "filing/ui/FrmTransmitter.h"
#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/PasswordDialog.h"
#include "helpers/RunCommand.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"
#include "payers/PasswordCipher.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "ui/CommandButton.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// The columns of LstProblems, in the order of the header labels set in the constructor; they also
// index each item's texts.
enum Column { FileColumn, PayeeColumn, FormColumn, BoxColumn, MessageColumn };

// The item data that holds a fault's place in Problems().
constexpr int kProblemRole = Qt::UserRole;

// The box of a payer file that could not be read.
const QString kFileBox = QStringLiteral("File");

// The name without its folder, as the lists and messages show it; the full path goes in tooltips.
QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// When both files exist, canonical paths are compared, so two spellings of one file, such as a
// path through ".." and a direct one, match. canonicalFilePath() is empty for a missing file, so
// two missing files would compare equal that way; absolute paths are compared instead.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo left(a);
    const QFileInfo right(b);
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return left.absoluteFilePath() == right.absoluteFilePath();
}

// Faults without a payer file belong to the transmitter, except the forms fault, which also has no
// file but no transmitter field. The "Transmitter" fault added by BtnCheckClick counts here too,
// so it is labelled and opened as one.
bool isTransmitterFault(const FireProblem &problem)
{
    return problem.fileName.isEmpty() && problem.box != kFireFormsBox;
}

// "1 payee", "2 payees".
QString counted(qint64 count, const QString &one, const QString &many)
{
    // A count of 1 takes the singular, any other count the plural: counted(0, "payee", "payees")
    // gives "0 payees".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The object name of a form's check box: "Cb" and the form's name with its hyphens removed, so a
// name "X-Y" gives "CbXY".
QString formBoxName(FormType form)
{
    return QStringLiteral("Cb") + FormName(form).remove(u'-');
}

} // namespace

// Row 0 of LstFiles is always the open payer file, and rows 1 and on are m_otherFiles in the same
// order, so row r stands for m_otherFiles[r - 1]. Every control that changes the choices is
// connected to ChoicesChanged.
TFrmElectronicFiling::TFrmElectronicFiling(TFrmDataModule &data, Settings &settings, QString dataFolder,
                                           FilingScreens screens, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_data(data)
    , m_settings(settings)
    , m_dataFolder(std::move(dataFolder))
    , m_screens(std::move(screens))
{
    setObjectName(QStringLiteral("FrmElectronicFiling"));
    setWindowTitle(QStringLiteral("Electronic Filing (FIRE)"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setSizeGripEnabled(true);

    auto *forms = new QGroupBox(QStringLiteral("Forms to file"), this);
    auto *formGrid = new QGridLayout(forms);
    // Two columns of form check boxes: form i goes to row i / 2, column i % 2, so form 3 sits in
    // row 1, column 1. Only the form type current in the data module starts ticked.
    for (int i = 0; i < kFormTypeCount; ++i) {
        const auto form = FormType(i);
        auto *box = new QCheckBox(QStringLiteral("Form ") + FormName(form), forms);
        box->setObjectName(formBoxName(form));
        box->setChecked(form == m_data.CurrentFormType);
        formGrid->addWidget(box, i / 2, i % 2);
        connect(box, &QCheckBox::toggled, this, &TFrmElectronicFiling::ChoicesChanged);
        // CbForms is indexed by form type; Choices() reads it in the same order.
        CbForms[std::size_t(i)] = box;
    }

    auto *files = new QGroupBox(QStringLiteral("Payer files"), this);
    LstFiles = new QListWidget(files);
    LstFiles->setObjectName(QStringLiteral("LstFiles"));
    // As tall as the form types beside it; more files scroll.
    LstFiles->setFixedHeight(100);
    // The open file's row has no entry in m_otherFiles and cannot be removed.
    auto *openFile = new QListWidgetItem(fileNameOf(m_data.CurrentFileName) + QStringLiteral(" (open)"), LstFiles);
    openFile->setToolTip(m_data.CurrentFileName);
    BtnAdd = MakeCommandButton(QStringLiteral("BtnAdd"), QStringLiteral("&Add..."), files);
    BtnAdd->setToolTip(QStringLiteral("Include the returns of another payer file"));
    BtnRemove = MakeCommandButton(QStringLiteral("BtnRemove"), QStringLiteral("Re&move"), files);
    auto *fileButtons = new QVBoxLayout;
    fileButtons->addWidget(BtnAdd);
    fileButtons->addWidget(BtnRemove);
    fileButtons->addStretch(1);
    auto *filesLayout = new QHBoxLayout(files);
    filesLayout->addWidget(LstFiles, 1);
    filesLayout->addLayout(fileButtons);

    auto *options = new QGroupBox(QStringLiteral("FIRE file"), this);
    CbTestFile = new QCheckBox(QStringLiteral("&Test file (for the IRS's test system; it files nothing)"), options);
    CbTestFile->setObjectName(QStringLiteral("CbTestFile"));
    CbCombined = new QCheckBox(QStringLiteral("Com&bined Federal/State Filing"), options);
    CbCombined->setObjectName(QStringLiteral("CbCombined"));
    CbCombined->setToolTip(QStringLiteral("The IRS forwards the returns to the states of the payer's state boxes "
                                          "that take part in the program"));
    CbCorrections = new QCheckBox(QStringLiteral("C&orrected returns only (a correction file)"), options);
    CbCorrections->setObjectName(QStringLiteral("CbCorrections"));
    CbCorrections->setToolTip(QStringLiteral("Only the returns whose CORRECTED box is ticked, marked as corrections: "
                                             "FIRE takes them in a file of their own, after the original file"));
    LblTransmitter = new QLabel(options);
    LblTransmitter->setObjectName(QStringLiteral("LblTransmitter"));
    LblTransmitter->setTextFormat(Qt::PlainText);
    BtnTransmitter = MakeCommandButton(QStringLiteral("BtnTransmitter"), QStringLiteral("T&ransmitter..."), options);
    auto *transmitterRow = new QHBoxLayout;
    transmitterRow->addWidget(LblTransmitter, 1);
    transmitterRow->addWidget(BtnTransmitter);
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(CbTestFile);
    optionsLayout->addWidget(CbCombined);
    optionsLayout->addWidget(CbCorrections);
    optionsLayout->addLayout(transmitterRow);
    connect(CbTestFile, &QCheckBox::toggled, this, &TFrmElectronicFiling::ChoicesChanged);
    connect(CbCombined, &QCheckBox::toggled, this, &TFrmElectronicFiling::ChoicesChanged);
    connect(CbCorrections, &QCheckBox::toggled, this, &TFrmElectronicFiling::ChoicesChanged);

    auto *faultsLabel = new QLabel(QStringLiteral("&Faults to mend before the file can be written:"), this);
    LstProblems = new QTreeWidget(this);
    LstProblems->setObjectName(QStringLiteral("LstProblems"));
    faultsLabel->setBuddy(LstProblems);
    LstProblems->setHeaderLabels({QStringLiteral("Payer file"), QStringLiteral("Payee"), QStringLiteral("Form"),
                                  QStringLiteral("Box"), QStringLiteral("Fault")});
    LstProblems->setRootIsDecorated(false);
    LstProblems->setItemsExpandable(false);
    LstProblems->setAlternatingRowColors(true);
    LstProblems->setMinimumSize(760, 180);
    LstProblems->header()->setStretchLastSection(true);
    LstProblems->setColumnWidth(FileColumn, 120);
    LstProblems->setColumnWidth(PayeeColumn, 170);
    LstProblems->setColumnWidth(FormColumn, 70);
    LstProblems->setColumnWidth(BoxColumn, 90);
    // The selected fault in full: the list's message column is too narrow for the longer ones.
    LblFault = new QLabel(this);
    LblFault->setObjectName(QStringLiteral("LblFault"));
    LblFault->setWordWrap(true);
    LblFault->setTextFormat(Qt::PlainText);
    LblFault->setFrameShape(QFrame::StyledPanel);
    LblFault->setMinimumHeight(LblFault->fontMetrics().lineSpacing() * 2 + 8);
    LblFault->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblStatus = new QLabel(this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));
    LblStatus->setWordWrap(true);

    BtnCheck = MakeCommandButton(QStringLiteral("BtnCheck"), QStringLiteral("C&heck"), this);
    BtnCheck->setToolTip(QStringLiteral("Look for every fault that would keep FIRE from accepting the file"));
    BtnSave = MakeCommandButton(QStringLiteral("BtnSave"), QStringLiteral("&Save File..."), this);
    BtnSave->setToolTip(QStringLiteral("Write the FIRE file, once Check has found no fault"));
    BtnHelp = MakeHelpButton(*this, kElectronicFilingHelpTopic);
    BtnClose = MakeCommandButton(QStringLiteral("BtnClose"), QStringLiteral("&Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BtnCheck);
    buttons->addWidget(BtnSave);
    buttons->addStretch(1);
    buttons->addWidget(BtnHelp);
    buttons->addWidget(BtnClose);

    auto *top = new QHBoxLayout;
    top->addWidget(forms);
    top->addWidget(files, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(options);
    layout->addWidget(faultsLabel);
    layout->addWidget(LstProblems, 1);
    layout->addWidget(LblFault);
    layout->addWidget(LblStatus);
    layout->addLayout(buttons);

    // Wraps a member handler so that it runs inside RunCommand, as the fault list's activation
    // does; Close is connected directly to accept().
    const auto guarded = [this](void (TFrmElectronicFiling::*handler)()) {
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(BtnAdd, &QPushButton::clicked, this, guarded(&TFrmElectronicFiling::BtnAddClick));
    connect(BtnRemove, &QPushButton::clicked, this, guarded(&TFrmElectronicFiling::BtnRemoveClick));
    connect(BtnTransmitter, &QPushButton::clicked, this, guarded(&TFrmElectronicFiling::BtnTransmitterClick));
    connect(BtnCheck, &QPushButton::clicked, this, guarded(&TFrmElectronicFiling::BtnCheckClick));
    connect(BtnSave, &QPushButton::clicked, this, guarded(&TFrmElectronicFiling::BtnSaveClick));
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(LstFiles, &QListWidget::currentRowChanged, this, &TFrmElectronicFiling::UpdateButtons);
    connect(LstProblems, &QTreeWidget::currentItemChanged, this, &TFrmElectronicFiling::ShowFault);
    // A double-click, or Enter, on a fault.
    connect(LstProblems, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { RunCommand([this, item] { ProblemActivated(item); }); });

    // ChoicesChanged sets the first status text and the buttons' enabled states.
    ShowTransmitterSummary();
    ChoicesChanged();
}

TFrmElectronicFiling::~TFrmElectronicFiling() = default;

// Built afresh from the widgets on each call, never stored; forms come out in FormType order
// because the boxes are read by ascending index.
FireChoices TFrmElectronicFiling::Choices() const
{
    FireChoices choices;
    for (int i = 0; i < kFormTypeCount; ++i) {
        if (CbForms[std::size_t(i)]->isChecked())
            choices.forms.push_back(FormType(i));
    }
    choices.testFile = CbTestFile->isChecked();
    choices.combinedFiling = CbCombined->isChecked();
    choices.corrections = CbCorrections->isChecked();
    return choices;
}

// A check made under other choices no longer applies: its faults are dropped and m_checked is
// cleared, which disables Save until Check runs again.
void TFrmElectronicFiling::ChoicesChanged()
{
    m_checked = false;
    m_problems.clear();
    LstProblems->clear();
    ShowFault(nullptr);
    LblStatus->setText(Choices().forms.empty() ? QStringLiteral("Tick the form types to file.")
                                               : QStringLiteral("Press Check to look for faults before the file "
                                                                "is written."));
    UpdateButtons();
}

// Save needs a check with no fault. Remove needs a row past 0: row 0 is the open file, and
// currentRow() is -1 with nothing selected.
void TFrmElectronicFiling::UpdateButtons()
{
    BtnCheck->setEnabled(!Choices().forms.empty());
    BtnSave->setEnabled(m_checked && m_problems.empty());
    BtnRemove->setEnabled(LstFiles->currentRow() > 0);
}

// The label is hidden when no fault is selected. The place is built from the payee, form and box
// columns that have text, e.g. payee "Jane Roe", form "X" and box "Box 1" give "Jane Roe, Form X,
// Box 1: " and the message. Only when all three are empty does the payer file column stand in.
void TFrmElectronicFiling::ShowFault(const QTreeWidgetItem *item)
{
    LblFault->setVisible(item != nullptr);
    if (!item)
        return;
    QStringList where;
    for (const int column : {PayeeColumn, FormColumn, BoxColumn}) {
        if (!item->text(column).isEmpty())
            where << (column == FormColumn ? QStringLiteral("Form ") : QString()) + item->text(column);
    }
    if (where.isEmpty())
        where << item->text(FileColumn);
    LblFault->setText(where.join(QStringLiteral(", ")) + QStringLiteral(": ") + item->text(MessageColumn));
}

// Only the name and the contact are shown; a blank name means the transmitter is taken as not
// entered, whatever its other fields hold.
void TFrmElectronicFiling::ShowTransmitterSummary()
{
    // The TCC is shown in the transmitter's own window only.
    const FireTransmitter transmitter = m_settings.Transmitter();
    if (IsBlank(transmitter.name)) {
        LblTransmitter->setText(QStringLiteral("Transmitter: not entered yet (press Transmitter...)"));
        return;
    }
    QString text = QStringLiteral("Transmitter: ") + transmitter.name.trimmed();
    if (!IsBlank(transmitter.contactName))
        text += QStringLiteral(", contact ") + transmitter.contactName.trimmed();
    LblTransmitter->setText(text);
}

// The open file is compared by path through sameFile, so it is recognised however the dialog
// spelled it.
bool TFrmElectronicFiling::IsOpenFile(const QString &file) const
{
    return sameFile(file, m_data.CurrentFileName);
}

// The chosen file is refused when its suffix is wrong, when it is the open file or when it is
// listed already. It is read and its password asked before it is listed, and m_otherFiles and
// LstFiles grow together so their rows stay in step.
void TFrmElectronicFiling::BtnAddClick()
{
    const auto chosen = userInterface().askOpenFile({m_dataFolder, QStringLiteral("*.PE22"), QStringLiteral("PE22")});
    if (!chosen)
        return;
    const QString file = *chosen;
    const QString name = fileNameOf(file);
    // suffix() carries no dot, so the extension's first character is skipped before a case-blind
    // comparison.
    if (QFileInfo(file).suffix().compare(kPayeeExtension.mid(1), Qt::CaseInsensitive) != 0) {
        Tell(QStringLiteral("%1 is not a payer file. Choose a file whose name ends in %2.").arg(name, kPayeeExtension),
             MsgFlags::Error);
        return;
    }
    if (IsOpenFile(file)) {
        Tell(QStringLiteral("%1 is the open payer file, which is always included.").arg(name), MsgFlags::Information);
        return;
    }
    for (const QString &added : std::as_const(m_otherFiles)) {
        if (sameFile(added, file)) {
            Tell(QStringLiteral("%1 is included already.").arg(name), MsgFlags::Information);
            return;
        }
    }
    // A damaged file raises its own message here, and is not included.
    const FireFiler filer = FireFilerOfFile(file);
    if (!PasswordAccepted(file, filer.payer))
        return;
    m_otherFiles.append(file);
    auto *item = new QListWidgetItem(name, LstFiles);
    item->setToolTip(file);
    ChoicesChanged();
}

// As File, Open asks for the password of a protected file; a file whose password is not given is
// left out.
bool TFrmElectronicFiling::PasswordAccepted(const QString &file, const TPayerRecord &payer)
{
    const QString stored = payer.text(PayerField::Password);
    if (IsBlank(stored))
        return true;
    TPasswordDialog dialog;
    dialog.Caption = kAppTitle + QStringLiteral(" - ") + fileNameOf(file);
    dialog.Prompt = QStringLiteral("Enter File Password");
    dialog.Password = DecodePassword(stored);
    if (dialog.Execute())
        return true;
    if (!dialog.Cancel())
        Tell(QStringLiteral("Incorrect Password\n%1 is not included.").arg(fileNameOf(file)), MsgFlags::Error);
    return false;
}

// Row 0, the open file, and the no-selection row -1 are both ignored; row r removes m_otherFiles[r
// - 1] and then its list item, keeping the two in step.
void TFrmElectronicFiling::BtnRemoveClick()
{
    const int row = LstFiles->currentRow();
    if (row <= 0)
        return;
    m_otherFiles.removeAt(row - 1);
    delete LstFiles->takeItem(row);
    ChoicesChanged();
}

// Only a confirmed transmitter window refreshes the summary. A check already on screen is rerun so
// its transmitter faults follow the change.
void TFrmElectronicFiling::BtnTransmitterClick()
{
    if (!ShowTransmitter(m_settings, &m_data.WorkPayer, this))
        return;
    ShowTransmitterSummary();
    // A check already shown is brought up to date; otherwise the user checks when ready.
    if (m_checked)
        BtnCheckClick();
}

// The final list runs: the missing-transmitter fault, then unreadable files in their list order,
// then the writer's own faults. Each row stores its index into that list, which ProblemActivated
// uses.
void TFrmElectronicFiling::BtnCheckClick()
{
    if (Choices().forms.empty())
        return;
    BusyCursor busy;
    FireWriter writer(m_settings.Transmitter(), Choices());
    writer.AddFiler(FireFilerOf(m_data));
    // A file that cannot be read any more is listed as a fault of its own, for the user to remove.
    std::vector<FireProblem> unreadable; // listed first
    for (const QString &file : std::as_const(m_otherFiles)) {
        try {
            writer.AddFiler(FireFilerOfFile(file));
        } catch (const AppException &e) {
            // Unreadable files are collected apart and placed before the writer's faults. The file
            // is then not added to the writer, so the check covers the rest.
            unreadable.push_back({file,
                                  std::nullopt,
                                  -1,
                                  {},
                                  kFileBox,
                                  e.message() + QStringLiteral(" Remove the file from the list, or mend it.")});
        }
    }
    // m_problems is replaced whole, so faults from an earlier check never linger.
    m_problems = writer.Check();
    // A transmitter never entered is one fault, not one for each of its fields.
    if (m_settings.Transmitter() == FireTransmitter{}) {
        std::erase_if(m_problems, isTransmitterFault);
        unreadable.insert(unreadable.begin(),
                          {{},
                           std::nullopt,
                           -1,
                           {},
                           QStringLiteral("Transmitter"),
                           QStringLiteral("The transmitter is not entered yet: press Transmitter... (or double-click "
                                          "here) to enter it.")});
    }
    m_problems.insert(m_problems.begin(), unreadable.begin(), unreadable.end());
    m_checked = true;

    LstProblems->clear();
    ShowFault(nullptr);
    // Rows are made in m_problems order, and each row's index is stored with it.
    for (std::size_t i = 0; i < m_problems.size(); ++i) {
        const FireProblem &problem = m_problems[i];
        auto *item = new QTreeWidgetItem(LstProblems);
        if (isTransmitterFault(problem)) {
            item->setText(FileColumn, QStringLiteral("(transmitter)"));
        } else if (!problem.fileName.isEmpty()) {
            item->setText(FileColumn, fileNameOf(problem.fileName));
            item->setToolTip(FileColumn, problem.fileName);
            // A payee index of 0 or more names the payee; -1 marks a fault of the payer itself.
            item->setText(PayeeColumn, problem.payeeIndex >= 0 ? problem.payeeName : QStringLiteral("(payer)"));
        }
        if (problem.form)
            item->setText(FormColumn, FormName(*problem.form));
        item->setText(BoxColumn, problem.box);
        item->setText(MessageColumn, problem.message);
        item->setToolTip(MessageColumn, problem.message);
        item->setData(FileColumn, kProblemRole, int(i));
    }
    if (m_problems.empty()) {
        LblStatus->setText(QStringLiteral("No faults found. Press Save File... to write the FIRE file."));
    } else {
        LblStatus->setText(QStringLiteral("%1 the file from being written. Double-click a fault to open the "
                                          "window where it is mended.")
                               .arg(m_problems.size() == 1 ? QStringLiteral("1 fault keeps")
                                                           : QStringLiteral("%1 faults keep").arg(m_problems.size())));
        // Selecting the first row fills LblFault with it.
        LstProblems->setCurrentItem(LstProblems->topLevelItem(0));
    }
    UpdateButtons();
}

// The stored index is checked against m_problems, so an item left from a list since cleared opens
// nothing. The forms fault has no window and returns at once; a fault in a file other than the
// open one only tells the user and does not recheck.
void TFrmElectronicFiling::ProblemActivated(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const std::size_t index = std::size_t(item->data(FileColumn, kProblemRole).toInt());
    if (index >= m_problems.size())
        return;
    const FireProblem problem = m_problems[index];
    if (problem.box == kFireFormsBox && problem.fileName.isEmpty())
        return;
    if (isTransmitterFault(problem)) {
        if (ShowTransmitter(m_settings, &m_data.WorkPayer, this))
            ShowTransmitterSummary();
    } else if (!IsOpenFile(problem.fileName)) {
        Tell(QStringLiteral("This fault is in %1, which is not the open payer file. Open that file (File, Open) to "
                            "mend it, then come back here.")
                 .arg(fileNameOf(problem.fileName)),
             MsgFlags::Information);
        return;
    } else if (problem.payeeIndex < 0) {
        if (m_screens.payerWindow)
            m_screens.payerWindow(this);
    } else {
        if (!MakePayeeCurrent(problem)) {
            Tell(QStringLiteral("The payee %1 is no longer in the payer file.").arg(problem.payeeName),
                 MsgFlags::Information);
        } else if (IsFireIdentityBox(problem.box)) {
            if (m_screens.payeeWindow)
                m_screens.payeeWindow(this);
        } else if (m_screens.formScreen) {
            m_screens.formScreen(problem.form.value_or(m_data.CurrentFormType), this);
        }
    }
    // Check runs again, so the list follows whatever was changed in the window that was opened.
    BtnCheckClick();
}

// Finds the fault's payee by its zero-based place: index 4 reads record 5, and needs LastRecord()
// above 4. The payee's trimmed name must equal the fault's payee name; on a mismatch PopRec is
// called, pairing with the PushRec before the move, and false is returned. On a match the moved
// record stays current for the window to open.
bool TFrmElectronicFiling::MakePayeeCurrent(const FireProblem &problem)
{
    TRecordSet &payees = m_data.RSPayee;
    if (!payees.Active())
        return false;
    // The payee is found by its place in the file; its name makes sure the file has not changed
    // under the list since the check.
    if (problem.payeeIndex >= payees.LastRecord())
        return false;
    payees.PushRec();
    payees.SetCurrentRecord(problem.payeeIndex + 1);
    payees.GetRec();
    if (m_data.WorkPayee.text(PayeeField::PayeeName).trimmed() == problem.payeeName)
        return true;
    payees.PopRec();
    return false;
}

void TFrmElectronicFiling::BtnSaveClick()
{
    // The same condition as Save's enabled state.
    if (!m_checked || !m_problems.empty())
        return;
    // FIRE takes any name; the payer file's name tells the user's files apart.
    const QString offered = QFileInfo(m_data.CurrentFileName).completeBaseName() + QStringLiteral("-FIRE.txt");
    const auto chosen =
        userInterface().askSaveFile({m_dataFolder, QStringLiteral("*.txt"), QStringLiteral("txt"), offered});
    if (!chosen)
        return;
    const QString path = *chosen;
    const QString suffix = QFileInfo(path).suffix();
    // A payer file chosen by mistake would be replaced by the FIRE file.
    if (suffix.compare(kPayeeExtension.mid(1), Qt::CaseInsensitive) == 0
        || suffix.compare(kPayerExtension.mid(1), Qt::CaseInsensitive) == 0) {
        Tell(QStringLiteral("%1 is the name of a payer file. Choose another name for the FIRE file.")
                 .arg(fileNameOf(path)),
             MsgFlags::Error);
        return;
    }
    // Replacing a file takes a confirmation whose default answer is Cancel; any answer but Ok
    // stops here.
    if (QFileInfo::exists(path)
        && Tell(QStringLiteral("%1 already exists. Do you want to replace it?").arg(path),
                MsgFlags::OkCancelQuestionCancelDefault)
            != MsgResult::Ok)
        return;
    if (!WriteFile(path))
        return;

    // The last check: the file as written, read back by the validator.
    const FireFileReport report = CheckFireFile(path);
    // A file the validator rejects is removed at once, and only its first fault is reported.
    if (!report.Passed()) {
        QFile::remove(path);
        const FireFileFault &first = report.faults.front();
        Tell(QStringLiteral("The FIRE file failed its last check and was deleted: record %1: %2\n\n"
                            "Please tell technical support about it.")
                 .arg(first.record)
                 .arg(first.message),
             MsgFlags::Error);
        return;
    }
    const bool test = CbTestFile->isChecked();
    // A payer record (A) heads the returns of one payer and one form.
    QString holds = counted(report.records, QStringLiteral("record"), QStringLiteral("records")) + QStringLiteral(": ")
        + counted(report.payees, QStringLiteral("return"), QStringLiteral("returns")) + QStringLiteral(" under ")
        + counted(report.payers, QStringLiteral("payer record"), QStringLiteral("payer records"))
        + QStringLiteral(" (one for each payer and form)");
    if (report.states > 0)
        holds += QStringLiteral(", and ")
            + counted(report.states, QStringLiteral("state total"), QStringLiteral("state totals"));
    // The six values go to arg() in one call, so each %n is filled once, and a path that itself
    // holds "%2" is not filled again.
    Tell(
        QStringLiteral("The %1 has been written:\n%2\n\nIt holds %3.\n\nTo send it to the IRS:\n"
                       "1. Log in to FIRE%4 at %5 with your user name, password and TCC.\n"
                       "2. Choose to send information returns, as %6, and upload this file.\n"
                       "3. After 5 business days, log in again and check the file's status there. A file "
                       "marked Bad must be mended and sent again.")
            .arg(test ? QStringLiteral("test file") : QStringLiteral("FIRE file"), path, holds,
                 test ? QStringLiteral(" Test") : QString(),
                 test ? QStringLiteral("https://fire.test.irs.gov") : QStringLiteral("https://fire.irs.gov"),
                 CbCorrections->isChecked() ? QStringLiteral("a correction file") : QStringLiteral("an original file")),
        MsgFlags::Information);
}

// A fresh writer is built from the choices and files as they stand, not from the check's writer.
// The choices cannot have changed since that check without clearing it.
bool TFrmElectronicFiling::WriteFile(const QString &path)
{
    BusyCursor busy;
    FireWriter writer(m_settings.Transmitter(), Choices());
    writer.AddFiler(FireFilerOf(m_data));
    for (const QString &file : std::as_const(m_otherFiles))
        writer.AddFiler(FireFilerOfFile(file));

    const auto cannotWrite = [&path](const QString &reason) {
        Tell(QStringLiteral("The FIRE file cannot be written to\n%1\n(%2).\n\nNothing was written. Choose a folder "
                            "you may write to, on a disk with room to spare.")
                 .arg(path, reason),
             MsgFlags::Error);
        return false;
    };
    // The file appears whole or not at all: QSaveFile writes beside it and renames at the end.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return cannotWrite(out.errorString());
    try {
        // Write throws when it finds a fault, such as one from a payer file that changed after the
        // check; the partial output is then discarded.
        writer.Write(out);
    } catch (const AppException &e) {
        out.cancelWriting();
        Tell(e.message() + QStringLiteral("\n\nNothing was written."), MsgFlags::Error);
        // Something changed since the check (another copy of the program, say): show what.
        BtnCheckClick();
        return false;
    }
    // commit() is the step that puts the file in place; its error is reported the same way as an
    // open failure.
    if (!out.commit())
        return cannotWrite(out.errorString());
    return true;
}

// The dialog lives on the stack for as long as DialogRunner::Exec runs it.
void ShowElectronicFiling(TFrmDataModule &data, Settings &settings, const QString &dataFolder, FilingScreens screens,
                          QWidget *parent)
{
    TFrmElectronicFiling window(data, settings, dataFolder, std::move(screens), parent);
    DialogRunner::Exec(window);
}

} // namespace kovrin
