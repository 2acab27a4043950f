// kovrinctl: looks into payer files for scripts and support. It reads them without a password
// and writes none, but for `import`, which opens the file as the program does (a file held by
// another copy or protected by a password is refused); what it makes (PDFs, recordings, FIRE and
// CSV files) goes to the file named on its command line.
#include "exchange/PayeeExport.h"
#include "exchange/PayeeImport.h"
#include "filing/FireFilers.h"
#include "filing/FireReader.h"
#include "filing/FireWriter.h"
#include "forms/FormLabels.h"
#include "forms/FormType.h"
#include "helpers/AppException.h"
#include "helpers/NumberHelpers.h"
#include "storage/FormTotals.h"
#include "storage/FrmDataModule.h"
#include "storage/PayeeIndex.h"
#include "storage/PayerFileReader.h"
#include "storage/Settings.h"

#ifdef KOVRIN_WITH_RENDER
#include "printing/GeneratedForms.h"
#include "printing/LabelShell.h"
#include "printing/PrePrintedRun.h"
#include "printing/RecipientCopies.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"
#include "printing/render/FormPicture.h"
#include "printing/render/ReportOutput.h"

#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#endif

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace kovrin;

namespace {

// Printed on stderr for every malformed command. The render, print, labels and copies lines appear
// only when built with KOVRIN_WITH_RENDER, matching the commands main dispatches.
const char kUsage[] =
    "usage: kovrinctl dump FILE.PE22\n"
    "       kovrinctl list FILE.PE22\n"
    "       kovrinctl totals FILE.PE22 --form FORM   (FORM: 1098, 1099-DIV, 1099-INT, 1099-MISC,\n"
    "                                                1099-NEC, 1099-R, 1099-S)\n"
    "       kovrinctl efile FILE.PE22 [FILE2.PE22 ...] --form FORM [--form FORM ...] --tcc XXXXX [--test]\n"
    "                       [--combined] [--corrections] --out FILE   (an IRS FIRE file; the transmitter is the\n"
    "                       one set up in the program, or else the first payer; --corrections: only the\n"
    "                       returns marked CORRECTED, as a correction file)\n"
    "       kovrinctl efile-check FILE   (checks any FIRE file; exit code 1 when it finds faults)\n"
    "       kovrinctl import FILE.PE22 DATA.csv [--map MAP.json] [--form FORM] [--add] [--dry-run]\n"
    "                       (payees and boxes from CSV; by TIN an existing payee is updated, --add: every row\n"
    "                       is a new payee; refused rows are listed and not imported, exit code 1)\n"
    "       kovrinctl export FILE.PE22 [--form FORM] --out DATA.csv   (the payees as CSV, the columns import reads)\n"
#ifdef KOVRIN_WITH_RENDER
    "       kovrinctl render PROJECT REPORT [--param NAME=TEXT ...] [--boxes] (--pdf|--png|--html) FILE [--dpi N]\n"
    "       kovrinctl replay RECORDING (--pdf|--png|--html) FILE [--page N] [--dpi N]\n"
    "       kovrinctl picture PROJECT REPORT FILE.png [--ppi N] [--boxes]   (the form screen's picture)\n"
    "       kovrinctl print FILE.PE22 --form FORM (--pre-printed | --generated [--mask-ssn])\n"
    "                       [--offset H,V] [--project TaxForms.RAV] (--pdf OUT | --record OUT | --printer NAME)\n"
    "       kovrinctl print FILE.PE22 --form 1096 --type FORM ...   (the transmittal of that form's totals)\n"
    "       kovrinctl labels FILE.PE22 (--pdf OUT | --record OUT)   (Avery 5160, one a payee, file order)\n"
    "       kovrinctl copies FILE.PE22 --form FORM --dir OUT [--mask-ssn] [--project TaxForms.RAV]\n"
    "                       (a PDF of each recipient's Copy B and one of the payer's copies, into OUT)\n"
#endif
    ;

// Written as it is read, one payee at a time: memory stays flat however many payees there are.
void dump(QTextStream &out, const QString &file)
{
    PayerFileReader reader(file);
    // The JSON is put together by hand: the payer is indented 2, and each payee 4 inside the
    // "payees" array.
    out << "{\n  \"payer\": " << PayerToJson(reader.Payer(), 2) << ",\n  \"payees\": [\n";
    TPayeeRecord payee;
    // i counts the payees written so far, so only the first goes without a leading comma. A file
    // with no payees gives an empty array.
    for (int i = 0; reader.NextPayee(payee); ++i)
        out << (i ? ",\n    " : "    ") << PayeeToJson(payee, 4);
    out << "\n  ]\n}\n";
}

// A text from a file as one line of output: control characters (a line end that would forge
// another line, a terminal's escape sequences) shown as \n, \r or \xNN. The tab between a last
// and a first name stays.
QString printable(const QString &text)
{
    QString shown;
    for (const QChar ch : text) {
        // For example, a line feed becomes the two characters \n, character 0x1b becomes \x1b and
        // 0x85 becomes \x85. A tab, and everything from 0xa0 up, passes through unchanged.
        const char16_t code = ch.unicode();
        if (code == u'\n')
            shown += QStringLiteral("\\n");
        else if (code == u'\r')
            shown += QStringLiteral("\\r");
        else if ((code < 0x20 && code != u'\t') || (code >= 0x7f && code < 0xa0))
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QChar(u'0'));
        else
            shown += ch;
    }
    return shown;
}

void list(QTextStream &out, const QString &file)
{
    PayerFileReader reader(file);
    // Entries come in name order, but the number printed is the record's index plus one. A name
    // with a tab shows two columns after the number.
    for (const PayeeIndexEntry &entry : reader.NameOrder())
        out << (entry.RecordIndex + 1) << '\t' << printable(entry.DisplayName) << '\n';
}

void totals(QTextStream &out, const QString &file, FormType form)
{
    PayerFileReader reader(file);
    FormTotals totals;
    TPayeeRecord payee;
    // record counts payees from 1 in file order, to name the damaged one in the message.
    for (int record = 1; reader.NextPayee(payee); ++record) {
        // Amounts no amount edit can hold (a damaged file) would make the totals meaningless.
        const double largest = std::max(std::abs(ReportedAmount(payee, form)), std::abs(WithheldAmount(payee, form)));
        // The check runs before add and before anything is printed. One damaged payee stops the
        // whole command through main's catch, with exit code 1 and no totals.
        if (largest > kLargestAmount)
            throw AppException(QStringLiteral("payee %1 (%2) holds an amount larger than any form takes; the file "
                                              "is damaged")
                                   .arg(record)
                                   .arg(printable(payee.text(PayeeField::PayeeName))));
        totals.add(payee, form);
    }
    // Three name and value lines, the amounts with two decimals: a total of 1234.5 prints as
    // 1234.50.
    out << "FormCount " << totals.FormCount << '\n'
        << "FormTotalAmount " << QString::number(totals.FormTotalAmount, 'f', 2) << '\n'
        << "FormTotalWithheld " << QString::number(totals.FormTotalWithheld, 'f', 2) << '\n';
}

// Filled by takeEfileOptions. choices carries the forms and the --test, --combined and
// --corrections flags into the FireWriter.
struct EfileOptions
{
    QStringList files;
    FireChoices choices;
    QString tcc;
    QString out;
};

bool takeEfileOptions(const QStringList &args, EfileOptions &options, QTextStream &err)
{
    // Options and payer files may come in any order. A value option at the very end, with nothing
    // after it, reaches the startsWith branch and is refused as unexpected.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &option = args[i];
        const bool hasValue = i + 1 < args.size();
        if (option == u"--form" && hasValue) {
            // --form may be given again and again; each one adds a form, including a repeated one.
            const auto form = FormTypeFromName(args[++i]);
            if (!form) {
                err << "kovrinctl: unknown form " << args[i] << '\n';
                return false;
            }
            options.choices.forms.push_back(*form);
        } else if (option == u"--tcc" && hasValue) {
            options.tcc = args[++i];
        } else if (option == u"--out" && hasValue) {
            options.out = args[++i];
        } else if (option == u"--test") {
            options.choices.testFile = true;
        } else if (option == u"--combined") {
            options.choices.combinedFiling = true;
        } else if (option == u"--corrections") {
            options.choices.corrections = true;
        } else if (option.startsWith(u"--")) {
            err << "kovrinctl: unexpected " << option << '\n';
            return false;
        } else {
            // Any word not starting with -- is taken as a payer file.
            options.files.append(option);
        }
    }
    // Returns false without a message when there is no file, no form, no TCC or no --out; efile
    // then prints the usage. A repeated --tcc or --out keeps the last one given.
    return !options.files.isEmpty() && !options.choices.forms.empty() && !options.tcc.isEmpty()
        && !options.out.isEmpty();
}

// The transmitter set up in the program; without one, the first payer sends its own returns.
FireTransmitter transmitterFor(const TPayerRecord &payer, const QString &tcc)
{
    FireTransmitter transmitter = Settings().Transmitter();
    // A name of only spaces counts as no transmitter set up.
    if (transmitter.name.trimmed().isEmpty()) {
        using R = PayerField;
        // The braced list fills FireTransmitter's members in order, with the first left
        // value-initialized. The payer's name, address and contact stand in for a transmitter of
        // its own.
        transmitter = {{},
                       PayerTin(payer),
                       payer.text(R::PayerName),
                       PayerStreetLine(payer),
                       payer.text(R::City),
                       payer.text(R::State),
                       payer.text(R::ZipCode),
                       payer.text(R::Contact),
                       payer.text(R::PhoneNum),
                       payer.text(R::Email)};
    }
    // The TCC from the command line always replaces any set up in the program, in both cases.
    transmitter.tcc = tcc;
    return transmitter;
}

void printFaults(QTextStream &err, const std::vector<FireProblem> &problems)
{
    for (const FireProblem &problem : problems) {
        // An empty file name marks a fault of the transmitter rather than of a payer file.
        err << (problem.fileName.isEmpty() ? QStringLiteral("transmitter") : problem.fileName);
        if (problem.form)
            err << ": " << FormName(*problem.form);
        if (!problem.payeeName.isEmpty())
            err << ": " << printable(problem.payeeName);
        // Each fault is one line: where it is, its form and payee when known, then box and
        // message. Texts from the file go through printable so they cannot break the line.
        err << ": " << problem.box << ": " << printable(problem.message) << '\n';
    }
}

// efile FILE.PE22 ... --form FORM ... --tcc XXXXX --out FILE: writes the FIRE file of the payer
// files, or lists every fault and writes nothing.
int efile(const QStringList &args, QTextStream &out, QTextStream &err)
{
    EfileOptions options;
    // Exit codes: 2 for a malformed command, 1 when faults are found, 0 when the file is written.
    if (!takeEfileOptions(args, options, err)) {
        err << kUsage;
        return 2;
    }
    std::vector<FireFiler> filers;
    for (const QString &file : options.files)
        filers.push_back(FireFilerOfFile(file));
    // The transmitter is taken from the first payer before the filers are moved into the writer.
    FireWriter writer(transmitterFor(filers.front().payer, options.tcc), options.choices);
    for (FireFiler &filer : filers)
        writer.AddFiler(std::move(filer));
    // Check runs over every filer before anything is opened for writing, so a run with faults
    // leaves no output file.
    const std::vector<FireProblem> problems = writer.Check();
    if (!problems.empty()) {
        printFaults(err, problems);
        err << "kovrinctl: " << problems.size() << (problems.size() == 1 ? " fault" : " faults")
            << "; nothing written\n";
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. A throw before
    // then leaves any file already at the path as it was.
    QSaveFile file(options.out);
    if (!file.open(QIODevice::WriteOnly))
        throw AppException(QStringLiteral("cannot write %1: %2").arg(options.out, file.errorString()));
    const FireSummary summary = writer.Write(file);
    if (!file.commit())
        throw AppException(QStringLiteral("cannot write %1: %2").arg(options.out, file.errorString()));
    // Counted as efile-check counts them.
    out << summary.records << " records: 1 T, " << summary.payers << " A, " << summary.payees << " B, "
        << summary.states << " K\n";
    return 0;
}

struct ImportOptions
{
    QString file;
    QString csv;
    QString map;
    std::optional<FormType> form;
    bool add = false;
    bool dryRun = false;
};

bool takeImportOptions(const QStringList &args, ImportOptions &options, QTextStream &err)
{
    QStringList files;
    // The same scan as efile's, except that exactly two plain words are needed: the payer file
    // first, then the CSV.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &option = args[i];
        const bool hasValue = i + 1 < args.size();
        if (option == u"--map" && hasValue) {
            options.map = args[++i];
        } else if (option == u"--form" && hasValue) {
            // The form is optional here. It is handed to the mapping guess, and a name that is not
            // a form is refused.
            options.form = FormTypeFromName(args[++i]);
            if (!options.form) {
                err << "kovrinctl: unknown form " << args[i] << '\n';
                return false;
            }
        } else if (option == u"--add") {
            options.add = true;
        } else if (option == u"--dry-run") {
            options.dryRun = true;
        } else if (option.startsWith(u"--")) {
            err << "kovrinctl: unexpected " << option << '\n';
            return false;
        } else {
            files.append(option);
        }
    }
    if (files.size() != 2)
        return false;
    options.file = files[0];
    options.csv = files[1];
    return true;
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    // The AppException names the path and the reason; main turns it into exit code 1.
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

// The mapping of --map (a JSON object of header → column key, "" for a column not imported), or
// the guess; a header that neither places is an error naming it.
ImportMapping importMapping(const ImportOptions &options, const QStringList &header)
{
    if (options.map.isEmpty()) {
        QStringList unplaced;
        // Only the first header that no payee field fits is named in the error, though unplaced
        // may hold more.
        ImportMapping mapping = GuessImportMapping(header, options.form, &unplaced);
        if (!unplaced.isEmpty())
            throw AppException(QStringLiteral("no payee field fits the column \"%1\"; name it in --map MAP.json "
                                              "(\"%1\": \"F1099NEC1\", or \"\" to leave it out)")
                                   .arg(unplaced.front()));
        return mapping;
    }
    // A map that is not valid JSON gives a null document. That is not an object, so it meets the
    // same error as an array or a number.
    const QJsonDocument json = QJsonDocument::fromJson(readWholeFile(options.map));
    if (!json.isObject())
        throw AppException(QStringLiteral("%1 is not a JSON object of column names").arg(options.map));
    ImportMapping mapping;
    for (const QString &name : header) {
        // Headers are looked up trimmed, so a header " Amount " needs the key "Amount". Every
        // header must be a key, including columns left out, which take "".
        const QJsonValue value = json.object().value(name.trimmed());
        if (value.isUndefined())
            throw AppException(QStringLiteral("%1 does not name the column \"%2\"").arg(options.map, name));
        // toString gives an empty text for a non-string value as well as for "", so both mean the
        // column is not imported.
        const PayeeColumn *column = value.toString().isEmpty() ? nullptr : FindPayeeColumn(value.toString());
        if (!column && !value.toString().isEmpty())
            throw AppException(QStringLiteral("%1: \"%2\" is not a payee field").arg(options.map, value.toString()));
        // The mapping has one entry per header, in header order, null for a column left out.
        mapping.push_back(column);
    }
    return mapping;
}

// import FILE.PE22 DATA.csv ...: the payees of a CSV file into the payer file, checked as the
// payee window and the form screens check them. The file is opened as the program opens it: a
// file another copy has open, or one protected by a password, is refused.
int import(const QStringList &args, QTextStream &out, QTextStream &err)
{
    ImportOptions options;
    if (!takeImportOptions(args, options, err)) {
        err << kUsage;
        return 2;
    }
    // The CSV is read whole and the mapping built before the payer file is opened. A bad CSV or
    // map then fails without opening the payer file.
    const QByteArray bytes = readWholeFile(options.csv);
    CsvReader reader(bytes);
    const ImportMapping mapping = importMapping(options, reader.Header());
    // An absent payer file is refused before the data module is asked to open it.
    if (!QFileInfo::exists(options.file))
        throw AppException(QStringLiteral("there is no payer file %1").arg(options.file));
    TFrmDataModule data;
    data.OpenPayerFile(options.file);
    // A file that did not open is reported as protected by a password; the program itself is the
    // place to import into such a file.
    if (!data.PayerFileOpen)
        throw AppException(
            QStringLiteral("%1 cannot be opened (it is protected by a password: import it in the program)")
                .arg(options.file));
    // Only a real import refuses a file held by another copy. A dry run still plans against it and
    // writes nothing.
    if (!options.dryRun && data.RSPayee.BrowseOnly())
        throw AppException(
            QStringLiteral("%1 is open in another copy of the program: nothing imported").arg(options.file));
    // The rows are planned and written a thousand at a time, so memory stays the same however long
    // the file is; payees are matched against the file as it was before the import.
    const ExistingPayees existing = PayeesOf(data);
    // plan only gathers the counts of every chunk; its rows stay empty.
    ImportPlan plan;
    // Each chunk carries the whole file's delimiter and header, with its own rows.
    CsvTable chunk{reader.Delimiter(), reader.Header(), {}};
    // Plans the chunk against existing, matching by TIN unless --add, and prints each row's
    // messages. It then applies the plan unless this is a dry run, adds the counts and empties the
    // chunk for the next thousand.
    const auto importChunk = [&] {
        const ImportPlan part = PlanImport(chunk, mapping, data.WorkPayer, existing, !options.add);
        for (const ImportRow &row : part.rows) {
            for (const QString &message : row.messages)
                err << "line " << row.line << ": " << printable(row.name) << ": " << printable(message) << '\n';
        }
        if (!options.dryRun)
            ApplyImport(data, part);
        plan.added += part.added;
        plan.updated += part.updated;
        plan.refused += part.refused;
        chunk.rows.clear();
    };
    while (auto row = reader.Next()) {
        chunk.rows.push_back(std::move(*row));
        // For example, 2,500 rows are planned as 1,000 and 1,000 here, and the last 500 in the
        // call after the loop.
        if (chunk.rows.size() == 1000)
            importChunk();
    }
    // This call handles what is left. It also runs with nothing left, for an empty CSV or an exact
    // multiple of 1,000, and then plans an empty chunk.
    importChunk();
    data.ClosePayerFile();
    // Reads, for example, "3 payees added, 1 updated, 0 rows refused", or with --dry-run "to add"
    // and "to update" and a closing note.
    out << plan.added << (plan.added == 1 ? " payee" : " payees") << (options.dryRun ? " to add, " : " added, ")
        << plan.updated << (options.dryRun ? " to update, " : " updated, ") << plan.refused
        << (plan.refused == 1 ? " row refused" : " rows refused")
        << (options.dryRun ? " (dry run: nothing written)" : "") << '\n';
    // Any refused row gives exit code 1, even though the other rows have been imported.
    return plan.refused > 0 ? 1 : 0;
}

// export FILE.PE22 [--form FORM] --out DATA.csv: the payees in file order, as import reads them.
int exportPayees(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString file;
    QString target;
    std::optional<FormType> form;
    // The first plain word is the payer file. A second plain word, or any option other than --out
    // and --form, is a usage error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--out" && i + 1 < args.size()) {
            target = args[++i];
        } else if (args[i] == u"--form" && i + 1 < args.size()) {
            form = FormTypeFromName(args[++i]);
            if (!form) {
                err << "kovrinctl: unknown form " << args[i] << '\n';
                return 2;
            }
        } else if (file.isEmpty() && !args[i].startsWith(u"--")) {
            file = args[i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (file.isEmpty() || target.isEmpty()) {
        err << kUsage;
        return 2;
    }
    // The payer file is opened before the CSV target, so a file that cannot be read stops the
    // command before the target is opened.
    PayerFileReader reader(file);
    TPayeeRecord payee;
    QSaveFile csv(target);
    if (!csv.open(QIODevice::WriteOnly))
        throw AppException(QStringLiteral("cannot write %1: %2").arg(target, csv.errorString()));
    // ExportPayees pulls payees through the lambda, which hands back the one reused record, or
    // null at the end. Each pointer is good only until the next call.
    const int count = ExportPayees(
        csv, [&] { return reader.NextPayee(payee) ? &payee : nullptr; }, form);
    // Only after commit is the target replaced, so a failed export leaves any earlier CSV as it
    // was.
    if (!csv.commit())
        throw AppException(QStringLiteral("cannot write %1: %2").arg(target, csv.errorString()));
    out << count << (count == 1 ? " payee\n" : " payees\n");
    return 0;
}

// efile-check FILE: the validator on any FIRE file.
int efileCheck(const QString &path, QTextStream &out)
{
    const FireFileReport report = CheckFireFile(path);
    for (const FireFileFault &fault : report.faults) {
        out << "record " << fault.record;
        // A record type that is a printable ASCII character is shown with it, as "(B)" for 66;
        // other values show only the record number.
        if (fault.type >= 32 && fault.type < 127)
            out << " (" << QChar::fromLatin1(fault.type) << ')';
        if (!fault.name.isEmpty())
            out << ' ' << fault.name;
        out << ": " << fault.message << '\n';
    }
    // faultsLeftOut counts faults found but not listed, and the total printed adds both.
    if (report.faultsLeftOut > 0)
        out << "... and " << report.faultsLeftOut << " more faults\n";
    out << report.records << " records: " << report.transmitters << " T, " << report.payers << " A, " << report.payees
        << " B, " << report.states << " K; "
        << (report.Passed() ? QStringLiteral("no fault")
                            : QString::number(report.faults.size() + report.faultsLeftOut) + QStringLiteral(" faults"))
        << '\n';
    // Exit code 1 whenever the report does not pass, so scripts can test the file.
    return report.Passed() ? 0 : 1;
}

#ifdef KOVRIN_WITH_RENDER
// The finest image resolution asked for: a sheet at 1,200 dots an inch is already 10,200 by
// 13,200 pixels, 540 MB.
constexpr double kMostDotsPerInch = 1200;

// The output options of render and replay: the kind and file, and for images the page and dpi.
struct OutputOptions
{
    // The option word itself, which writeOutput compares against.
    QString kind; // "--pdf", "--png" or "--html"
    QString file;
    // Counted from 1, and used only for PNG output.
    int page = 1;
    // Used only for PNG output. takeOutputOptions allows values above 0 up to kMostDotsPerInch.
    double dpi = 100;
};

// Reads the output options from `args`, removing them; false when they are incomplete.
bool takeOutputOptions(QStringList &args, OutputOptions &options)
{
    // i moves on only past words that are not output options, because remove(i, 2) brings the next
    // pair into place. ["P","R","--png","a.png","--dpi","300"] leaves ["P","R"]. A trailing option
    // with no value stays in args.
    for (qsizetype i = 0; i + 1 < args.size();) {
        const QString &option = args[i];
        // A later --pdf, --png or --html replaces an earlier one with its file.
        if (option == u"--pdf" || option == u"--png" || option == u"--html") {
            options.kind = option;
            options.file = args[i + 1];
        } else if (option == u"--page") {
            // A page that is not a number reads as 0 and fails the check below; a dpi that is not
            // a number does the same.
            options.page = args[i + 1].toInt();
        } else if (option == u"--dpi") {
            options.dpi = args[i + 1].toDouble();
        } else {
            ++i;
            continue;
        }
        args.remove(i, 2);
    }
    return !options.kind.isEmpty() && options.page >= 1 && options.dpi > 0 && options.dpi <= kMostDotsPerInch;
}

void writeOutput(const ReportRecording &recording, const OutputOptions &options)
{
    if (options.kind == u"--pdf") {
        ReportOutput::WritePdf(recording, options.file);
    } else if (options.kind == u"--html") {
        ReportOutput::WriteHtml(recording, options.file);
    } else {
        // page and dpi only matter for the PNG path. A page past the last one is refused before
        // drawing.
        if (options.page > recording.PageCount())
            throw AppException(QStringLiteral("there is no page %1").arg(options.page));
        if (!ReportOutput::RenderPageImage(recording, options.page, options.dpi).save(options.file, "PNG"))
            throw AppException(QStringLiteral("cannot write %1").arg(options.file));
    }
}

// --boxes: every named box of the report tinted under the drawing (parameters yellow, the places
// of screen controls blue) and outlined with its name over it, to see where texts and controls go.
void drawBoxTints(ReportCanvas &canvas, const ReportDefinition &report)
{
    // The form's outline box is skipped, so the whole sheet is not tinted.
    for (const ReportBox &box : report.boxes) {
        if (box.name != kFormOutlineBox)
            canvas.FillRect(box.x1, box.y1, box.x2, box.y2, box.printed ? 0xfff3a0 : 0xbfe0ff);
    }
}

void drawBoxOutlines(ReportCanvas &canvas, const ReportDefinition &report)
{
    // Names go in 4-point Arial, just right of and below each box's top-left corner, and each
    // outline is 0.004 wide.
    canvas.SetFont(QStringLiteral("Arial"), 4);
    for (const ReportBox &box : report.boxes) {
        if (box.name == kFormOutlineBox)
            continue;
        canvas.Rectangle(box.x1, box.y1, box.x2, box.y2, 0.004);
        canvas.PrintXY(box.x1 + 0.01, box.y1 + 0.05, box.name);
    }
}

// render PROJECT REPORT [--param NAME=TEXT ...] [--boxes] output options
int render(QStringList args, QTextStream &err)
{
    OutputOptions options;
    // --boxes is taken out wherever it stands, before the output options, so the rest can be read
    // by position.
    const bool boxes = args.removeAll(QStringLiteral("--boxes")) > 0;
    // After the output options are removed, the project and report must come first.
    if (!takeOutputOptions(args, options) || args.size() < 2) {
        err << kUsage;
        return 2;
    }
    ReportProject project;
    project.Open(args[0]);
    project.SelectReport(args[1]);
    for (qsizetype i = 2; i < args.size(); ++i) {
        // The '=' is looked for in the word after --param when there is one. For "Name=A=B" equals
        // is 4, so the name is "Name" and the text "A=B".
        const qsizetype equals = args[i + 1 < args.size() ? i + 1 : i].indexOf(u'=');
        // Any word other than --param, a trailing --param, or a value with no '=' is a usage
        // error.
        if (args[i] != u"--param" || i + 1 >= args.size() || equals < 0) {
            err << kUsage;
            return 2;
        }
        ++i;
        project.SetParam(args[i].left(equals), args[i].mid(equals + 1));
    }
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    // The tints go in before the report is drawn and the outlines after it, so the drawing lies
    // between them.
    if (boxes)
        drawBoxTints(canvas, project.Report(args[1]));
    project.Execute(canvas);
    if (boxes)
        drawBoxOutlines(canvas, project.Report(args[1]));
    // The canvas is finished before the recording, then the recording is written out as asked.
    canvas.Finish();
    recording.Finish();
    writeOutput(recording, options);
    return 0;
}

// replay RECORDING output options
int replay(QStringList args, QTextStream &err)
{
    OutputOptions options;
    if (!takeOutputOptions(args, options) || args.size() != 1) {
        err << kUsage;
        return 2;
    }
    // A PDF or web page is drawn in one pass over the file, each line checked as it is drawn;
    // one page as an image needs the page found first.
    if (options.kind == u"--pdf")
        ReportOutput::WriteSnapshotPdf(args[0], options.file);
    else if (options.kind == u"--html")
        ReportOutput::WriteSnapshotHtml(args[0], options.file);
    else
        writeOutput(*ReportRecording::Open(args[0]), options);
    return 0;
}

// picture PROJECT REPORT FILE.png [--ppi N] [--boxes]: the form's picture as its screen shows it,
// with --boxes the places of the screen's labels and controls outlined in blue.
int picture(QStringList args, QTextStream &err)
{
    const bool boxes = args.removeAll(QStringLiteral("--boxes")) > 0;
    double pixelsPerInch = 96;
    // Only the first --ppi is taken. Without one the picture is at 96 pixels an inch, the form
    // screen's scale.
    const qsizetype ppi = args.indexOf(QStringLiteral("--ppi"));
    if (ppi >= 0 && ppi + 1 < args.size()) {
        // A value that is not a number reads as 0 and is refused below.
        pixelsPerInch = args[ppi + 1].toDouble();
        args.remove(ppi, 2);
    }
    // After the options are removed, exactly the project, the report and the PNG file must remain.
    if (args.size() != 3 || !(pixelsPerInch > 0 && pixelsPerInch <= kMostDotsPerInch)) {
        err << kUsage;
        return 2;
    }
    ReportProject project;
    project.Open(args[0]);
    const ReportDefinition &report = project.Report(args[1]);
    const FormPicture picture(report, pixelsPerInch);
    QImage image = picture.image();
    if (boxes) {
        // The painter draws on the copy of the picture and ends when this block closes, before the
        // image is saved.
        QPainter painter(&image);
        painter.setPen(QColor(0, 90, 255));
        for (const ReportBox &box : report.boxes) {
            if (box.name != kFormOutlineBox)
                painter.drawRect(picture.boxRect(box.name));
        }
    }
    if (!image.save(args[2], "PNG"))
        throw AppException(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
// The options of print.
struct PrintOptions
{
    QString file;
    // Without --form a run stays on 1099-NEC, and a 1096 run replaces this with its --type.
    FormType form = FormType::Form1099NEC;
    bool transmittal = false; // --form 1096: the transmittal of `form`'s totals
    bool generated = false;
    bool maskSsn = false;
    PrintOffsets offsets;
    QString project;
    QString kind; // "--pdf", "--record" or "--printer"
    QString target;
};

std::optional<FormType> formOf(const QString &name, QTextStream &err)
{
    const auto form = FormTypeFromName(name);
    if (!form)
        err << "kovrinctl: unknown form " << name << '\n';
    return form;
}

// Reads print's arguments; false (after saying why) when they do not make a run.
bool takePrintOptions(const QStringList &args, PrintOptions &options, QTextStream &err)
{
    bool kindChosen = false;
    std::optional<FormType> type;
    // Scanning starts at 1: args[0] is always taken as the payer file, whatever it holds.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &option = args[i];
        const bool hasValue = i + 1 < args.size();
        if (option == u"--pre-printed" || option == u"--generated") {
            // The last of --pre-printed and --generated wins.
            options.generated = option == u"--generated";
            kindChosen = true;
        } else if (option == u"--mask-ssn") {
            options.maskSsn = true;
        } else if (option == u"--form" && hasValue) {
            const QString name = args[++i];
            // --form 1096 marks a transmittal and leaves form alone. A later --form of another
            // form clears the mark again.
            options.transmittal = name == u"1096";
            if (!options.transmittal) {
                const auto form = formOf(name, err);
                if (!form)
                    return false;
                options.form = *form;
            }
        } else if (option == u"--type" && hasValue) {
            type = formOf(args[++i], err);
            if (!type)
                return false;
        } else if (option == u"--offset" && hasValue) {
            // "0.1,-0.25" gives 0.1 across and -0.25 down. One number, three, or words that are
            // not numbers are refused.
            const QStringList pair = args[++i].split(u',');
            bool h = false;
            bool v = false;
            if (pair.size() == 2) {
                options.offsets.horizontal = pair[0].toDouble(&h);
                options.offsets.vertical = pair[1].toDouble(&v);
            }
            if (!h || !v) {
                err << "kovrinctl: --offset takes two numbers of inches, as 0.1,-0.25\n";
                return false;
            }
        } else if (option == u"--project" && hasValue) {
            options.project = args[++i];
        } else if ((option == u"--pdf" || option == u"--record" || option == u"--printer") && hasValue) {
            options.kind = option;
            options.target = args[++i];
        } else {
            err << "kovrinctl: unexpected " << option << '\n';
            return false;
        }
    }
    if (options.transmittal) {
        if (!type) {
            err << "kovrinctl: the 1096 needs --type FORM\n";
            return false;
        }
        // For a 1096 the form whose totals it carries comes from --type.
        options.form = *type;
    }
    // value(0) gives an empty text when there are no arguments, which fails the check below.
    options.file = args.value(0);
    // Needs a payer file, a kind of run and a place for the output; --project and --offset are
    // optional.
    return !options.file.isEmpty() && kindChosen && !options.kind.isEmpty();
}

TransmittalFigures figuresOf(PayerFileReader &reader, FormType form)
{
    FormTotals totals;
    TPayeeRecord payee;
    // Every payee is read by index and added to the totals of the one form.
    for (int i = 0; i < reader.PayeeCount(); ++i) {
        reader.ReadPayee(i, payee);
        totals.add(payee, form);
    }
    // The figures go in order: form, count, withheld, amount, and today's date.
    return {form, totals.FormCount, totals.FormTotalWithheld, totals.FormTotalAmount, QDate::currentDate()};
}

// Draws the run the options ask for onto `canvas`; returns the number of forms.
int drawRun(ReportCanvas &canvas, const PrintOptions &options)
{
    PayerFileReader reader(options.file);
    ReportProject project;
    // A project is opened only for generated runs, from --project or else TaxForms.RAV next to the
    // executable.
    if (options.generated)
        project.Open(options.project.isEmpty()
                         ? QCoreApplication::applicationDirPath() + QStringLiteral("/TaxForms.RAV")
                         : options.project);
    if (options.transmittal) {
        const TransmittalFigures figures = figuresOf(reader, options.form);
        if (options.generated)
            DrawGenerated1096(canvas, project.Report(QStringLiteral("Form1096")), reader.Payer(), figures);
        else
            DrawPrePrinted1096(canvas, reader.Payer(), figures, options.offsets);
        // A transmittal always counts as one form, so print's "no payee" message never comes from
        // it.
        return 1;
    }
    PayeeNameWalk walk(reader);
    // Forms come in payee name order through the walk, for both kinds of run.
    const NextPayee next = [&walk] { return walk.Next(); };
    if (!options.generated)
        return DrawPrePrintedForms(canvas, options.form, reader.Payer(), next, options.offsets);
    const ReportDefinition &report = project.Report(QString::fromLatin1(GeneratedFormOf(options.form).reportName));
    return DrawGeneratedForms(canvas, report, options.form, reader.Payer(), next, options.maskSsn);
}

// print FILE.PE22 --form FORM ...: the program's print runs for scripts. It reads the payer
// file as dump does: no password, nothing written to it.
int print(const QStringList &args, QTextStream &out, QTextStream &err)
{
    PrintOptions options;
    if (!takePrintOptions(args, options, err)) {
        err << kUsage;
        return 2;
    }
    // The run is recorded (to a file, so memory stays flat) and then written or printed.
    QTemporaryDir scratch;
    // The recording lives in a scratch folder removed when print returns, so it is saved, written
    // or printed before then.
    const auto recording = ReportRecording::CreateFile(scratch.filePath(QStringLiteral("Kovrin.RPT")));
    RecordingCanvas canvas(*recording);
    const int forms = drawRun(canvas, options);
    canvas.Finish();
    recording->Finish();
    // Checked after the recording is finished. With no forms nothing is written and the exit code
    // is 1.
    if (forms == 0) {
        err << "kovrinctl: no payee has a Form " << FormName(options.form) << " to print\n";
        return 1;
    }
    const QString title =
        options.transmittal ? QStringLiteral("Form 1096") : QStringLiteral("Form ") + FormName(options.form);
    if (options.kind == u"--record") {
        recording->Save(options.target);
    } else if (options.kind == u"--pdf") {
        ReportOutput::WritePdf(*recording, options.target, title);
    } else if (options.kind == u"--printer") {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(options.target);
        // The printer must be valid and carry exactly the name asked for; otherwise nothing is
        // printed and main reports it.
        if (!printer.isValid() || printer.printerName() != options.target)
            throw AppException(QStringLiteral("there is no printer %1").arg(options.target));
        printer.setDocName(title);
        ReportOutput::PrintRecording(*recording, printer, 1);
    }
    out << forms << (forms == 1 ? " form, " : " forms, ") << recording->PageCount()
        << (recording->PageCount() == 1 ? " page\n" : " pages\n");
    return 0;
}

// copies FILE.PE22 --form FORM --dir OUT [--mask-ssn] [--project TaxForms.RAV]: a PDF for each
// recipient and one of the payer's copies, as the Print button's "One PDF per recipient" writes
// them.
int copies(const QStringList &args, QTextStream &out, QTextStream &err)
{
    std::optional<FormType> form;
    QString folder;
    // TaxForms.RAV next to the executable unless --project names another.
    QString projectFile = QCoreApplication::applicationDirPath() + QStringLiteral("/TaxForms.RAV");
    bool maskSsn = false;
    // args[0] is the payer file and is checked on its own below, so the scan starts after it.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == u"--form" && hasValue) {
            form = formOf(args[++i], err);
            if (!form)
                return 2;
        } else if (args[i] == u"--dir" && hasValue) {
            folder = args[++i];
        } else if (args[i] == u"--project" && hasValue) {
            projectFile = args[++i];
        } else if (args[i] == u"--mask-ssn") {
            maskSsn = true;
        } else {
            err << "kovrinctl: unexpected " << args[i] << '\n' << kUsage;
            return 2;
        }
    }
    // The payer file must be a plain word, and a form and a folder are required.
    if (args.value(0).isEmpty() || args.value(0).startsWith(u"--") || !form || folder.isEmpty()) {
        err << kUsage;
        return 2;
    }
    PayerFileReader reader(args[0]);
    ReportProject project;
    project.Open(projectFile);
    const ReportDefinition &report = project.Report(QString::fromLatin1(GeneratedFormOf(*form).reportName));
    PayeeNameWalk walk(reader);
    // The writer is given the name walk, so copies go in payee name order, and the PDF maker it
    // writes each file with.
    const RecipientCopiesResult result = WriteRecipientCopies(
        report, *form, reader.Payer(), [&walk] { return walk.Next(); }, maskSsn, folder, &ReportOutput::CreateNewPdf);
    if (result.copies == 0) {
        err << "kovrinctl: no payee has a Form " << FormName(*form) << " to print\n";
        return 1;
    }
    // Reads, for example, "12 copies, 1 payer file of" a copy's legend, its page count and the
    // absolute folder.
    out << result.copies << (result.copies == 1 ? " copy" : " copies") << ", 1 payer file of "
        << PayerCopyLegend(*form).copy << " (" << result.payerPages << (result.payerPages == 1 ? " page)" : " pages)")
        << " in " << QDir::toNativeSeparators(QDir(folder).absolutePath()) << '\n';
    return 0;
}

// labels FILE.PE22 (--pdf OUT | --record OUT): the payee labels as Print Labels prints them.
int labels(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Exactly three words: payer file, --pdf or --record, and the output.
    if (args.size() != 3 || (args[1] != u"--pdf" && args[1] != u"--record")) {
        err << kUsage;
        return 2;
    }
    PayerFileReader reader(args[0]);
    TPayeeRecord payee;
    QTemporaryDir scratch;
    const auto recording = ReportRecording::CreateFile(scratch.filePath(QStringLiteral("Kovrin.RPT")));
    RecordingCanvas canvas(*recording);
    // Labels come in file order, each drawn from the one reused payee record.
    const int count = LabelShell::DrawLabels(canvas, [&]() { return reader.NextPayee(payee) ? &payee : nullptr; });
    canvas.Finish();
    recording->Finish();
    if (args[1] == u"--record")
        recording->Save(args[2]);
    else
        ReportOutput::WritePdf(*recording, args[2], QStringLiteral("Kovrin Labels"));
    out << count << (count == 1 ? " label, " : " labels, ") << recording->PageCount()
        << (recording->PageCount() == 1 ? " sheet\n" : " sheets\n");
    return 0;
}
#endif

// Drawing needs the GUI module's fonts; without a display it draws offscreen.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
#ifdef KOVRIN_WITH_RENDER
    // Only the drawing commands get a QGuiApplication. The others run on QCoreApplication and need
    // no display.
    if (argc > 1
        && (qstrcmp(argv[1], "render") == 0 || qstrcmp(argv[1], "replay") == 0 || qstrcmp(argv[1], "picture") == 0
            || qstrcmp(argv[1], "print") == 0 || qstrcmp(argv[1], "labels") == 0 || qstrcmp(argv[1], "copies") == 0)) {
        // offscreen is set only when neither QT_QPA_PLATFORM nor DISPLAY is set, so a platform the
        // user chose is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        return std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    const auto app = makeApplication(argc, argv);
    // The program's name is dropped, so args[0] is the command.
    const QStringList args = app->arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    try {
        // dump, list and efile-check need exactly one file; anything more falls to the usage.
        if (args.size() == 2 && args[0] == u"dump") {
            dump(out, args[1]);
        } else if (args.size() == 2 && args[0] == u"list") {
            list(out, args[1]);
        } else if (!args.isEmpty() && args[0] == u"efile") {
            return efile(args.mid(1), out, err);
        } else if (args.size() == 2 && args[0] == u"efile-check") {
            return efileCheck(args[1], out);
        } else if (!args.isEmpty() && args[0] == u"import") {
            return import(args.mid(1), out, err);
        } else if (!args.isEmpty() && args[0] == u"export") {
            return exportPayees(args.mid(1), out, err);
#ifdef KOVRIN_WITH_RENDER
        } else if (!args.isEmpty() && args[0] == u"render") {
            return render(args.mid(1), err);
        } else if (!args.isEmpty() && args[0] == u"replay") {
            return replay(args.mid(1), err);
        } else if (!args.isEmpty() && args[0] == u"picture") {
            return picture(args.mid(1), err);
        } else if (!args.isEmpty() && args[0] == u"print") {
            return print(args.mid(1), out, err);
        } else if (!args.isEmpty() && args[0] == u"labels") {
            return labels(args.mid(1), out, err);
        } else if (!args.isEmpty() && args[0] == u"copies") {
            return copies(args.mid(1), out, err);
#endif
        } else if (args.size() == 4 && args[0] == u"totals" && args[2] == u"--form") {
            const auto form = FormTypeFromName(args[3]);
            if (!form) {
                err << "kovrinctl: unknown form " << args[3] << '\n' << kUsage;
                return 2;
            }
            totals(out, args[1], *form);
        } else {
            err << kUsage;
            return 2;
        }
    } catch (const AppException &e) {
        err << "kovrinctl: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
