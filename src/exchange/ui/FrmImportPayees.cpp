/*
 * The Import Payees command: reads a CSV file, lets the user map its columns onto payee fields,
 * previews the result, then writes it into the open payer file. ShowImportPayees refuses a
 * browse-only payer file, then any file that is unreadable, larger than 64 MB, holds NUL bytes, or
 * lacks a header or data rows. Otherwise it parses the file into a CsvTable and opens
 * TFrmImportPayees. The window builds one mapping row per CSV column, its combo preset from the
 * saved mapping. Every change goes through ChoicesChanged, which drops the plan and disables
 * Import, so Check (PlanImport, then ShowPlan) must run before Import can apply that plan and save
 * the mapping.
 */
#include "exchange/ui/FrmImportPayees.h"

#include "exchange/PayeeColumns.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/RunCommand.h"
#include "helpers/UserInterface.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "ui/CommandButton.h"
#include "ui/DialogRunner.h"
#include "ui/HelpButton.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace kovrin {

namespace {

// Column indexes of TblMapping; the next enum gives those of TblRefused.
enum MappingColumn { HeaderColumn, SampleColumn, TargetColumn };
enum RefusedColumn { RefusedLineColumn, RefusedNameColumn, RefusedReasonColumn };

// The payees Check shows; the rest are counted in the summary.
constexpr int kPreviewRows = 100;
// Larger than any list of payees a payer file can hold: a file this large was chosen by mistake.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// Builds a read-only table with whole-row selection, no row numbers, and rows a line plus 6 pixels
// tall.
QTableWidget *makeTable(const QString &name, const QStringList &headers, QWidget *parent)
{
    auto *t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setAlternatingRowColors(true);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().lineSpacing() + 6);
    t->horizontalHeader()->setHighlightSections(false);
    return t;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // The tooltip repeats the text, so a cell cut off by its column width can still be read in
    // full.
    item->setToolTip(text);
    return item;
}

// "1 payee", "2 payees".
QString counted(int count, const QString &one, const QString &many)
{
    // counted(1, "row", "rows") gives "1 row"; counted(0, …) and counted(3, …) take the plural.
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString trimmedText(const TPayeeRecord &payee, PayeeField field)
{
    return payee.text(field).trimmed();
}

// "1 Elm St, Peoria, IL 61602", from the fields the payee window shows.
QString addressOf(const TPayeeRecord &payee)
{
    // Traced: City "Peoria", State "IL", ZipCode empty gives stateZip "IL", because the join's
    // trailing space is trimmed, so place is "Peoria, IL". CityStZip is used only when City, State
    // and ZipCode are all empty.
    QString place = trimmedText(payee, PayeeField::City);
    const QString stateZip = QStringList{trimmedText(payee, PayeeField::State), trimmedText(payee, PayeeField::ZipCode)}
                                 .join(u' ')
                                 .trimmed();
    if (!stateZip.isEmpty())
        place = place.isEmpty() ? stateZip : place + QStringLiteral(", ") + stateZip;
    if (place.isEmpty())
        place = trimmedText(payee, PayeeField::CityStZip);
    const QString street = trimmedText(payee, PayeeField::Address1);
    if (street.isEmpty())
        return place;
    return place.isEmpty() ? street : street + QStringLiteral(", ") + place;
}

// What the mapping table shows for a header without a name.
QString headerCaption(const QString &header, int column)
{
    // The column is zero-based but shown one-based: a blank header in column 2 reads "(column 3,
    // no name)".
    return header.trimmed().isEmpty() ? QStringLiteral("(column %1, no name)").arg(column + 1) : header.trimmed();
}

QString keyOf(const PayeeColumn *column)
{
    // The empty key is the data of the "(not imported)" target, so a null column selects that
    // item.
    return column ? column->key : QString();
}

// The saved mapping with the lines of `header` replaced by `current`: headers of other files keep
// their lines for the next file that has them.
QString mergedMapping(const QString &saved, const QStringList &header, const QString &current)
{
    // Lines of the current file come first. A saved line is kept only when the text before its
    // last '=' is not one of this file's trimmed headers. Example: header Name and TIN, saved
    // "Name=a\nZip=b", current "Name=c\nTIN=d" gives "Name=c\nTIN=d\nZip=b". Lines with no '=', or
    // with '=' first, are dropped.
    std::set<QString> names;
    for (const QString &name : header)
        names.insert(name.trimmed());
    QStringList lines = current.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : saved.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.lastIndexOf(u'=');
        if (equals > 0 && !names.contains(line.left(equals)))
            lines.append(line);
    }
    return lines.join(u'\n');
}

} // namespace

TFrmImportPayees::TFrmImportPayees(TFrmDataModule &data, Settings &settings, QString fileName, CsvTable table,
                                   BackupPayerFile backup, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_data(data)
    , m_settings(settings)
    , m_fileName(std::move(fileName))
    , m_table(std::move(table))
    , m_backup(std::move(backup))
    , m_savedMapping(settings.ImportMapping())
    , m_chosenByUser(std::size_t(m_table.header.size()), false)
{
    setObjectName(QStringLiteral("FrmImportPayees"));
    setWindowTitle(QStringLiteral("Import Payees"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setSizeGripEnabled(true);

    LblFile = new QLabel(this);
    LblFile->setObjectName(QStringLiteral("LblFile"));
    LblFile->setTextFormat(Qt::PlainText);
    // Reads as "payees.csv: 12 rows in 5 columns"; the tooltip holds the full path.
    LblFile->setText(QStringLiteral("%1: %2 in %3 columns")
                         .arg(QFileInfo(m_fileName).fileName(),
                              counted(int(m_table.rows.size()), QStringLiteral("row"), QStringLiteral("rows")))
                         .arg(m_table.header.size()));
    LblFile->setToolTip(m_fileName);

    auto *formLabel = new QLabel(QStringLiteral("&Form of bare box headers (\"Box 1\"):"), this);
    CbFormType = new QComboBox(this);
    CbFormType->setObjectName(QStringLiteral("CbFormType"));
    formLabel->setBuddy(CbFormType);
    for (int i = 0; i < kFormTypeCount; ++i)
        CbFormType->addItem(QStringLiteral("Form ") + FormName(FormType(i)), i);
    CbFormType->setCurrentIndex(int(m_data.CurrentFormType));
    auto *formRow = new QHBoxLayout;
    formRow->addWidget(formLabel);
    formRow->addWidget(CbFormType);
    formRow->addStretch(1);

    auto *mappingLabel = new QLabel(QStringLiteral("&Columns of the file and the payee fields they go into:"), this);
    TblMapping = makeTable(
        QStringLiteral("TblMapping"),
        {QStringLiteral("Column in the file"), QStringLiteral("First row"), QStringLiteral("Goes into")}, this);
    mappingLabel->setBuddy(TblMapping);
    TblMapping->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows are as tall as the form combo's size hint, plus 2 pixels, so the target combos in the
    // cells fit.
    TblMapping->verticalHeader()->setDefaultSectionSize(CbFormType->sizeHint().height() + 2);
    TblMapping->setColumnWidth(HeaderColumn, 160);
    TblMapping->setColumnWidth(SampleColumn, 100);
    TblMapping->horizontalHeader()->setStretchLastSection(true);
    TblMapping->setMinimumWidth(460);
    // The first mapping uses the saved text and the payer file's current form; headers the saved
    // text lacks are guessed.
    const ImportMapping initial = MappingFromText(m_savedMapping, m_table.header, m_data.CurrentFormType);
    TblMapping->setRowCount(int(m_table.header.size()));
    for (int i = 0; i < int(m_table.header.size()); ++i) {
        const QString &header = m_table.header[i];
        TblMapping->setItem(i, HeaderColumn, cell(headerCaption(header, i)));
        // The sample comes from the first data row; a row shorter than the header gives an empty
        // sample.
        const QString sample = !m_table.rows.empty() && i < m_table.rows.front().fields.size()
            ? m_table.rows.front().fields[i].trimmed()
            : QString();
        TblMapping->setItem(i, SampleColumn, cell(sample));
        auto *combo = new QComboBox(TblMapping);
        combo->setObjectName(QStringLiteral("CbTarget%1").arg(i));
        combo->setMaxVisibleItems(24);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
        FillTargets(*combo, m_data.CurrentFormType);
        // A key the list lacks gives findData -1, so no item is current; Mapping then reads an
        // empty key, meaning not imported.
        combo->setCurrentIndex(combo->findData(keyOf(initial[std::size_t(i)])));
        TblMapping->setCellWidget(i, TargetColumn, combo);
        // activated fires only on a user's choice. The flag makes FormTypeChanged keep this
        // column's target instead of guessing it again for the new form.
        connect(combo, &QComboBox::activated, this, [this, i] {
            m_chosenByUser[std::size_t(i)] = true;
            ChoicesChanged();
        });
    }

    auto *matching = new QGroupBox(QStringLiteral("Payees already in the payer file"), this);
    RbUpdate = new QRadioButton(QStringLiteral("&Update payees with the same TIN"), matching);
    RbUpdate->setObjectName(QStringLiteral("RbUpdate"));
    RbUpdate->setToolTip(QStringLiteral("A row whose TIN is that of a payee in the file changes that payee: only the "
                                        "fields of the columns imported"));
    RbAddAll = new QRadioButton(QStringLiteral("&Add every row as a new payee"), matching);
    RbAddAll->setObjectName(QStringLiteral("RbAddAll"));
    RbUpdate->setChecked(true);
    auto *matchingLayout = new QVBoxLayout(matching);
    matchingLayout->addWidget(RbUpdate);
    matchingLayout->addWidget(RbAddAll);
    // The two buttons share one exclusive group, so switching either way toggles RbUpdate, and
    // this one connection catches both.
    connect(RbUpdate, &QRadioButton::toggled, this, &TFrmImportPayees::ChoicesChanged);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(formRow);
    leftLayout->addWidget(mappingLabel);
    leftLayout->addWidget(TblMapping, 1);
    leftLayout->addWidget(matching);

    LblPreview = new QLabel(QStringLiteral("&Payees as they will be stored:"), this);
    TblPreview = makeTable(QStringLiteral("TblPreview"), {}, this);
    LblPreview->setBuddy(TblPreview);
    TblPreview->setMinimumWidth(480);
    LblRefused = new QLabel(QStringLiteral("&Rows refused (not imported):"), this);
    TblRefused = makeTable(QStringLiteral("TblRefused"),
                           {QStringLiteral("Line"), QStringLiteral("Payee"), QStringLiteral("Why")}, this);
    LblRefused->setBuddy(TblRefused);
    TblRefused->setWordWrap(true);
    TblRefused->setColumnWidth(RefusedLineColumn, 44);
    TblRefused->setColumnWidth(RefusedNameColumn, 150);
    TblRefused->horizontalHeader()->setStretchLastSection(true);
    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(LblPreview);
    rightLayout->addWidget(TblPreview, 3);
    rightLayout->addWidget(LblRefused);
    rightLayout->addWidget(TblRefused, 2);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    LblSummary = new QLabel(this);
    LblSummary->setObjectName(QStringLiteral("LblSummary"));
    LblSummary->setWordWrap(true);
    LblSummary->setTextFormat(Qt::PlainText);

    BtnCheck = MakeCommandButton(QStringLiteral("BtnCheck"), QStringLiteral("C&heck"), this);
    BtnCheck->setToolTip(QStringLiteral("Show the payees as they will be stored, and the rows refused; nothing is "
                                        "written"));
    BtnImport = MakeCommandButton(QStringLiteral("BtnImport"), QStringLiteral("&Import"), this);
    BtnImport->setToolTip(QStringLiteral("Write the payees Check showed into the payer file"));
    BtnHelp = MakeHelpButton(*this, kImportPayeesHelpTopic);
    BtnCancel = MakeCommandButton(QStringLiteral("BtnCancel"), QStringLiteral("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BtnCheck);
    buttons->addWidget(BtnImport);
    buttons->addStretch(1);
    buttons->addWidget(BtnHelp);
    buttons->addWidget(BtnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LblFile);
    layout->addWidget(splitter, 1);
    layout->addWidget(LblSummary);
    layout->addLayout(buttons);
    // As wide as the screen allows, for the preview's boxes beside the mapping.
    QSize size(1220, 700);
    // The window is 1220×700 unless the available screen minus 40×60 is smaller. For example, a
    // 1024×728 work area gives 984×668.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);

    // Wraps a member handler so the button calls it through RunCommand; the mapping and form
    // handlers are connected directly.
    const auto guarded = [this](void (TFrmImportPayees::*handler)()) {
        return [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); };
    };
    // Connected only after the form combo was preset, so building the window does not refill every
    // target.
    connect(CbFormType, &QComboBox::currentIndexChanged, this, &TFrmImportPayees::FormTypeChanged);
    connect(BtnCheck, &QPushButton::clicked, this, guarded(&TFrmImportPayees::BtnCheckClick));
    connect(BtnImport, &QPushButton::clicked, this, guarded(&TFrmImportPayees::BtnImportClick));
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starts in the unchecked state: the hint text shown, no preview, Import disabled.
    ChoicesChanged();
}

TFrmImportPayees::~TFrmImportPayees() = default;

QComboBox *TFrmImportPayees::TargetOf(int column) const
{
    // The target combo placed in the mapping row of CSV column `column`.
    return qobject_cast<QComboBox *>(TblMapping->cellWidget(column, TargetColumn));
}

ImportMapping TFrmImportPayees::Mapping() const
{
    // One entry per CSV column in file order: nullptr for an empty key, otherwise the column
    // FindPayeeColumn returns for the key.
    ImportMapping mapping;
    for (int i = 0; i < TblMapping->rowCount(); ++i) {
        const QString key = TargetOf(i)->currentData().toString();
        mapping.push_back(key.isEmpty() ? nullptr : FindPayeeColumn(key));
    }
    return mapping;
}

void TFrmImportPayees::FillTargets(QComboBox &combo, FormType first) const
{
    // Order of the list: "(not imported)", the Payee group of columns with no form, then a group
    // for `first`, then the other forms in enum order. Titles have no item flags, so they can be
    // shown but never chosen.
    auto *model = new QStandardItemModel(&combo);
    const auto add = [model](const QString &caption, const QString &key) {
        auto *item = new QStandardItem(caption);
        item->setData(key, Qt::UserRole);
        model->appendRow(item);
    };
    // A group's title: shown, never chosen.
    const auto title = [model](const QString &caption) {
        auto *item = new QStandardItem(caption);
        item->setFlags(Qt::NoItemFlags);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        model->appendRow(item);
    };
    add(QStringLiteral("(not imported)"), QString());
    title(QStringLiteral("Payee"));
    for (const PayeeColumn &column : PayeeColumns()) {
        if (!column.form)
            add(column.caption, column.key);
    }
    std::vector<FormType> forms{first};
    for (int i = 0; i < kFormTypeCount; ++i) {
        if (FormType(i) != first)
            forms.push_back(FormType(i));
    }
    for (const FormType form : forms) {
        title(QStringLiteral("Form ") + FormName(form));
        for (const PayeeColumn &column : PayeeColumns()) {
            if (column.form == form)
                add(column.caption, column.key);
        }
    }
    // The combo deletes the model it replaces when it owns it.
    combo.setModel(model);
}

void TFrmImportPayees::FormTypeChanged()
{
    // Each column is guessed again from the saved text for the new form, except columns the user
    // chose, which keep their key. The key is read before FillTargets, because the new model
    // replaces the current item.
    const auto form = FormType(CbFormType->currentData().toInt());
    const ImportMapping offered = MappingFromText(m_savedMapping, m_table.header, form);
    for (int i = 0; i < TblMapping->rowCount(); ++i) {
        QComboBox *combo = TargetOf(i);
        const QString key =
            m_chosenByUser[std::size_t(i)] ? combo->currentData().toString() : keyOf(offered[std::size_t(i)]);
        FillTargets(*combo, form);
        combo->setCurrentIndex(combo->findData(key));
    }
    ChoicesChanged();
}

void TFrmImportPayees::ChoicesChanged()
{
    // Any change to the mapping, form or matching choice discards the plan. The preview's columns
    // are cleared too, because ShowPlan sets them from the mapping of each Check.
    m_plan.reset();
    TblPreview->clear();
    TblPreview->setRowCount(0);
    TblPreview->setColumnCount(0);
    TblRefused->setRowCount(0);
    LblPreview->setText(QStringLiteral("&Payees as they will be stored:"));
    LblRefused->setText(QStringLiteral("&Rows refused (not imported):"));
    LblSummary->setText(QStringLiteral("Choose the field each column goes into, then press Check to see the payees "
                                       "as they will be stored. Nothing is written before you press Import."));
    BtnImport->setEnabled(false);
}

std::optional<QString> TFrmImportPayees::DoubleTarget() const
{
    // Compares fields, not keys, so two different columns that fill the same payee field also
    // clash. The inner loop skips a column that is not imported, and only the first clashing pair
    // is reported.
    const ImportMapping mapping = Mapping();
    for (std::size_t i = 0; i < mapping.size(); ++i) {
        for (std::size_t j = i + 1; j < mapping.size() && mapping[i]; ++j) {
            if (mapping[j] && mapping[j]->field == mapping[i]->field) {
                return QStringLiteral("The columns \"%1\" and \"%2\" both go into %3.\n\nChoose (not imported) for "
                                      "one of them.")
                    .arg(headerCaption(m_table.header[qsizetype(i)], int(i)),
                         headerCaption(m_table.header[qsizetype(j)], int(j)),
                         mapping[i]->field == PayeeField::SSN_IDNum
                             ? QStringLiteral("the TIN")
                             : QStringLiteral("\"%1\"").arg(mapping[i]->caption));
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> TFrmImportPayees::OverLimit() const
{
    // Updates take no new records, so only added payees count against the limit.
    if (!m_plan || m_plan->added == 0)
        return std::nullopt;
    const TRecordSet &payees = m_data.RSPayee;
    // A new file's one empty payee is filled by the first new one.
    const int room = payees.MaxRec() - payees.LastRecord() + 1;
    if (m_plan->added <= room)
        return std::nullopt;
    return QStringLiteral("The payer file holds %1; %2 more would pass its limit of %3 payees. Import the rows "
                          "in parts, into more than one payer file.")
        .arg(counted(payees.LastRecord(), QStringLiteral("payee"), QStringLiteral("payees")))
        .arg(m_plan->added)
        .arg(payees.MaxRec());
}

void TFrmImportPayees::BtnCheckClick()
{
    // Clearing first means a Check stopped by a clash leaves no earlier plan to import.
    ChoicesChanged();
    if (const auto message = DoubleTarget()) {
        Tell(*message, MsgFlags::Error);
        return;
    }
    BusyCursor busy;
    // PayeesOf reads the open file at each Check, so TIN matches reflect the file as it is now.
    m_plan = PlanImport(m_table, Mapping(), m_data.WorkPayer, PayeesOf(m_data), RbUpdate->isChecked());
    ShowPlan();
}

void TFrmImportPayees::ShowPlan()
{
    const ImportMapping mapping = Mapping();
    // The preview shows the payee's identity, then every other field a column fills.
    std::vector<const PayeeColumn *> shown;
    // The identity fields fill the five fixed columns after Line and Action, so the loop below
    // adds only the other mapped columns, in mapping order.
    static const std::set<PayeeField> identity{PayeeField::PayeeName, PayeeField::SSN_IDNum, PayeeField::Address1,
                                               PayeeField::City,      PayeeField::State,     PayeeField::ZipCode,
                                               PayeeField::CityStZip, PayeeField::LastName,  PayeeField::FirstName,
                                               PayeeField::CompName,  PayeeField::Individual};
    for (const PayeeColumn *column : mapping) {
        if (column && !identity.contains(column->field))
            shown.push_back(column);
    }
    QStringList headers{QStringLiteral("Line"), QStringLiteral("Action"), QStringLiteral("Payee"),
                        QStringLiteral("TIN"), QStringLiteral("Address")};
    for (const PayeeColumn *column : shown)
        headers << column->caption;
    TblPreview->setColumnCount(int(headers.size()));
    TblPreview->setHorizontalHeaderLabels(headers);

    // good counts every importable row, including those past the preview limit; refused rows are
    // all listed.
    int good = 0;
    for (const ImportRow &row : m_plan->rows) {
        if (!row.messages.isEmpty()) {
            const int at = TblRefused->rowCount();
            TblRefused->insertRow(at);
            TblRefused->setItem(at, RefusedLineColumn, cell(QString::number(row.line)));
            TblRefused->setItem(at, RefusedNameColumn, cell(row.name.trimmed()));
            TblRefused->setItem(at, RefusedReasonColumn, cell(row.messages.join(u'\n')));
            continue;
        }
        // Rows past the first 100 are still counted (good keeps rising), but they are not shown.
        if (good++ >= kPreviewRows)
            continue;
        const int at = TblPreview->rowCount();
        TblPreview->insertRow(at);
        QStringList texts{QString::number(row.line),
                          row.existing >= 0 ? QStringLiteral("Update") : QStringLiteral("Add"),
                          trimmedText(row.payee, PayeeField::PayeeName), trimmedText(row.payee, PayeeField::SSN_IDNum),
                          addressOf(row.payee)};
        for (const PayeeColumn *column : shown)
            texts << ColumnValueText(*column, row.payee);
        for (int c = 0; c < texts.size(); ++c) {
            QTableWidgetItem *item = cell(texts[c]);
            // The first five columns are fixed, so text c belongs to shown[c - 5]; amounts are
            // right-aligned.
            if (c >= 5 && shown[std::size_t(c - 5)]->value == ColumnValue::Amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TblPreview->setItem(at, c, item);
        }
    }
    TblPreview->resizeColumnsToContents();
    for (int c = 0; c < TblPreview->columnCount(); ++c)
        TblPreview->setColumnWidth(c, std::min(TblPreview->columnWidth(c), 200));
    TblRefused->resizeRowsToContents();

    LblPreview->setText(
        good > kPreviewRows
            ? QStringLiteral("&Payees as they will be stored (the first %1 of %2):").arg(kPreviewRows).arg(good)
            : QStringLiteral("&Payees as they will be stored (%1):").arg(good));
    LblRefused->setText(QStringLiteral("&Rows refused, not imported (%1):").arg(m_plan->refused));

    QString summary = QStringLiteral("%1 to add, %2 to update, %3 refused (not imported).")
                          .arg(counted(m_plan->added, QStringLiteral("payee"), QStringLiteral("payees")))
                          .arg(m_plan->updated)
                          .arg(counted(m_plan->refused, QStringLiteral("row"), QStringLiteral("rows")));
    const auto overLimit = OverLimit();
    if (overLimit)
        summary += u' ' + *overLimit;
    else if (m_plan->added + m_plan->updated == 0)
        summary += QStringLiteral(" Mend the rows in the file, or the fields the columns go into, and press Check "
                                  "again.");
    else if (m_plan->refused > 0)
        summary += QStringLiteral(" Press Import to write the others, or mend the refused rows first.");
    else
        summary += QStringLiteral(" Press Import to write them into the payer file.");
    LblSummary->setText(summary);
    // Import needs a plan within the payee limit that adds or updates at least one payee.
    BtnImport->setEnabled(!overLimit && m_plan->added + m_plan->updated > 0);
}

void TFrmImportPayees::BtnImportClick()
{
    // Import writes only a plan made by Check since the last change.
    if (!m_plan || m_plan->added + m_plan->updated == 0)
        return;
    // Checked again here because ApplyImport throws for a browse-only file.
    if (m_data.RSPayee.BrowseOnly()) {
        Tell(QStringLiteral("This payer file is open for browsing only: another copy of Kovrin 2022 has it open.\n"
                            "Nothing was imported."),
             MsgFlags::Error);
        return;
    }
    if (const auto message = OverLimit()) {
        Tell(*message + QStringLiteral("\n\nNothing was imported."), MsgFlags::Error);
        return;
    }
    // With no backup callable, no question is asked. Cancel, or any answer but Yes or No, imports
    // nothing.
    if (m_backup) {
        const int answer = Tell(QStringLiteral("Back up the payer file first?\n\nYes: make a backup (as File, Backup "
                                               "does), then import.\nNo: import without a backup.\nCancel: import "
                                               "nothing now."),
                                MsgFlags::YesNoCancelQuestion);
        if (answer != MsgResult::Yes && answer != MsgResult::No)
            return;
        // Without the backup asked for, nothing is imported: the user may press Import again.
        if (answer == MsgResult::Yes && !m_backup(this))
            return;
    }
    {
        BusyCursor busy;
        // The busy cursor ends with this block, before any message is shown.
        ApplyImport(m_data, *m_plan);
    }
    // The mapping is saved only after ApplyImport returns, so a throwing import keeps the old
    // saved mapping.
    SaveMapping();
    Tell(QStringLiteral("%1 added, %2 updated; %3 refused (not imported).")
             .arg(counted(m_plan->added, QStringLiteral("payee"), QStringLiteral("payees")))
             .arg(m_plan->updated)
             .arg(counted(m_plan->refused, QStringLiteral("row"), QStringLiteral("rows"))),
         MsgFlags::Information);
    // Closing with accept ends the command; the plan is not kept.
    accept();
}

void TFrmImportPayees::SaveMapping() const
{
    m_settings.SetImportMapping(
        mergedMapping(m_savedMapping, m_table.header, MappingToText(m_table.header, Mapping())));
}

void ShowImportPayees(TFrmDataModule &data, Settings &settings, const QString &folder, BackupPayerFile backup,
                      QWidget *parent)
{
    // Checked before the file dialog, so the user does not choose and parse a file that could not
    // be written.
    if (data.RSPayee.BrowseOnly()) {
        Tell(QStringLiteral("This payer file is open for browsing only: another copy of Kovrin 2022 has it open.\n"
                            "Close it there before importing payees into it."),
             MsgFlags::Error);
        return;
    }
    const auto chosen = userInterface().askOpenFile({folder, QStringLiteral("*.csv *.txt"), QStringLiteral("csv"), {}});
    if (!chosen)
        return;
    const QString path = *chosen;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(
            QStringLiteral("The file\n%1\ncannot be read (%2).\n\nNothing was imported.").arg(path, file.errorString()),
            MsgFlags::Error);
        return;
    }
    // The size shown is in whole MB: 70,000,000 bytes shows as 66.
    if (file.size() > kLargestFile) {
        Tell(QStringLiteral("%1 is too large to be a list of payees (%2 MB).\n\nNothing was imported.")
                 .arg(name)
                 .arg(file.size() / (1024 * 1024)),
             MsgFlags::Error);
        return;
    }
    const QByteArray bytes = file.readAll();
    // A NUL byte marks binary data; text CSV never holds one.
    if (bytes.contains('\0')) {
        Tell(QStringLiteral("%1 is not a CSV file: it holds binary data (a spreadsheet's own file, perhaps).\n\n"
                            "Save the sheet as CSV in the spreadsheet program and import that file.")
                 .arg(name),
             MsgFlags::Error);
        return;
    }
    CsvTable table = ReadCsv(bytes);
    // A header with no data rows is refused too, since there would be nothing to map or preview.
    if (table.header.isEmpty() || table.rows.empty()) {
        Tell(QStringLiteral("%1 holds no payees: a CSV file of payees has a header row naming its columns, then one "
                            "row a payee.\n\nNothing was imported.")
                 .arg(name),
             MsgFlags::Error);
        return;
    }
    // The table, path and backup move into the window, which keeps them for every Check and
    // Import.
    TFrmImportPayees window(data, settings, path, std::move(table), std::move(backup), parent);
    DialogRunner::Exec(window);
}

} // namespace kovrin
