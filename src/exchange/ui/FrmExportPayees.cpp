/*
 * The Export Payees command: a small window asks whether the CSV file gets every payee field or
 * only the payee and the boxes of one form, then a save dialog asks for the path, then the payees
 * are written. ShowExportPayees runs the window in its own scope and reads Choice() from it. It
 * then asks for a path, refuses a name with a payer or payee file extension, and asks before
 * replacing an existing file. Last it hands the path and choice to writeCsv, which walks the
 * payees in file order into ExportPayees through a QSaveFile.
 */
#include "exchange/ui/FrmExportPayees.h"

#include "exchange/PayeeExport.h"
#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/UserInterface.h"
#include "printing/PrintRuns.h"
#include "storage/FrmDataModule.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"
#include "ui/OkCancelButtons.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace kovrin {

namespace {

// Writes the payees of `data` to `path`; the number written, or nothing (the user was told why).
std::optional<int> writeCsv(TFrmDataModule &data, const QString &path, std::optional<FormType> form)
{
    // Every failure returns through this lambda, so the message always names the path and the
    // reason, and the caller gets an empty optional meaning the user has already been told.
    const auto cannotWrite = [&path](const QString &reason) {
        Tell(QStringLiteral("The CSV file cannot be written to\n%1\n(%2).\n\nNothing was written. Choose a folder "
                            "you may write to, on a disk with room to spare.")
                 .arg(path, reason),
             MsgFlags::Error);
        return std::optional<int>();
    };
    BusyCursor busy;
    // The file appears whole or not at all: QSaveFile writes beside it and renames at the end.
    QSaveFile out(path);
    // Opening the save file leaves any existing file at `path` as it was, so a failure here loses
    // nothing.
    if (!out.open(QIODevice::WriteOnly))
        return cannotWrite(out.errorString());
    int count = 0;
    try {
        PayeeWalk walk(data, PayeeWalk::Order::File);
        count = ExportPayees(out, walk.Source(), form);
    } catch (const AppException &e) {
        out.cancelWriting();
        return cannotWrite(e.message());
    }
    // The rename happens only here; a failure still leaves the old file in place.
    if (!out.commit())
        return cannotWrite(out.errorString());
    return count;
}

} // namespace

TFrmExportPayees::TFrmExportPayees(FormType form, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmExportPayees"));
    setWindowTitle(QStringLiteral("Export Payees"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *columns = new QGroupBox(QStringLiteral("Columns of the CSV file"), this);
    RbAllFields =
        new QRadioButton(QStringLiteral("&All payee fields (the payee and the boxes of every form)"), columns);
    RbAllFields->setObjectName(QStringLiteral("RbAllFields"));
    RbAllFields->setToolTip(
        QStringLiteral("Everything the payer file holds for each payee: Import Payees reads it back "
                       "unchanged"));
    RbForm = new QRadioButton(QStringLiteral("The payee and the boxes of &one form:"), columns);
    RbForm->setObjectName(QStringLiteral("RbForm"));
    CbFormType = new QComboBox(columns);
    CbFormType->setObjectName(QStringLiteral("CbFormType"));
    // Each item carries the form's index as its data, and Choice reads the form from that data,
    // not from the item's position.
    for (int i = 0; i < kFormTypeCount; ++i)
        CbFormType->addItem(QStringLiteral("Form ") + FormName(FormType(i)), i);
    // The current form is preselected, but the dialog starts on all fields with the combo
    // disabled; the toggled connection below enables it only while RbForm is checked.
    CbFormType->setCurrentIndex(int(form));
    RbAllFields->setChecked(true);
    CbFormType->setEnabled(false);
    connect(RbForm, &QRadioButton::toggled, CbFormType, &QWidget::setEnabled);
    // Choosing a form chooses the one-form export.
    connect(CbFormType, &QComboBox::activated, this, [this] { RbForm->setChecked(true); });
    auto *grid = new QGridLayout(columns);
    grid->addWidget(RbAllFields, 0, 0, 1, 2);
    grid->addWidget(RbForm, 1, 0);
    grid->addWidget(CbFormType, 1, 1);
    grid->setColumnStretch(2, 1);

    const OkCancelButtons okCancel = MakeOkCancelButtons(*this, true);
    BtnOk = okCancel.ok;
    BtnOk->setText(QStringLiteral("&Save As..."));
    BtnCancel = okCancel.cancel;
    BtnHelp = MakeHelpButton(*this, kExportPayeesHelpTopic);
    okCancel.row->insertWidget(0, BtnHelp);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(columns);
    layout->addLayout(okCancel.row);
}

TFrmExportPayees::~TFrmExportPayees() = default;

std::optional<FormType> TFrmExportPayees::Choice() const
{
    // The combo's form counts only while RbForm is checked; otherwise the answer is every field.
    if (RbForm->isChecked())
        return FormType(CbFormType->currentData().toInt());
    return std::nullopt;
}

std::optional<int> ShowExportPayees(TFrmDataModule &data, const QString &folder, QWidget *parent)
{
    std::optional<FormType> form;
    {
        // The window lives only in this block, so it is gone before the save dialog opens.
        TFrmExportPayees window(data.CurrentFormType, parent);
        if (DialogRunner::Exec(window) != QDialog::Accepted)
            return std::nullopt;
        form = window.Choice();
    }
    // completeBaseName drops only the last suffix: a payer file "a.b.c" offers "a.b.csv".
    const QString offered = QFileInfo(data.CurrentFileName).completeBaseName() + QStringLiteral(".csv");
    const auto chosen = userInterface().askSaveFile({folder, QStringLiteral("*.csv"), QStringLiteral("csv"), offered});
    if (!chosen)
        return std::nullopt;
    const QString path = *chosen;
    const QString suffix = QFileInfo(path).suffix();
    // A payer file chosen by mistake would be replaced by the CSV file.
    if (suffix.compare(kPayeeExtension.mid(1), Qt::CaseInsensitive) == 0
        || suffix.compare(kPayerExtension.mid(1), Qt::CaseInsensitive) == 0) {
        Tell(QStringLiteral("%1 is the name of a payer file. Choose another name for the CSV file.")
                 .arg(QFileInfo(path).fileName()),
             MsgFlags::Error);
        return std::nullopt;
    }
    // Cancel is the default, and any answer but Ok leaves without writing.
    if (QFileInfo::exists(path)
        && Tell(QStringLiteral("%1 already exists. Do you want to replace it?").arg(path),
                MsgFlags::OkCancelQuestionCancelDefault)
            != MsgResult::Ok)
        return std::nullopt;
    // An empty count means writeCsv has already shown the reason, so only success gets a message
    // here.
    const auto count = writeCsv(data, path, form);
    if (count) {
        Tell(QStringLiteral("%1 written to\n%2")
                 .arg(*count == 1 ? QStringLiteral("1 payee") : QStringLiteral("%1 payees").arg(*count), path),
             MsgFlags::Information);
    }
    return count;
}

} // namespace kovrin
