// kovrinctl: looks into payer files for scripts and support. It only reads: it never writes a
// file and never asks for a password.
#include "forms/FormType.h"
#include "helpers/AppException.h"
#include "storage/FormTotals.h"
#include "storage/PayeeIndex.h"
#include "storage/PayerFileReader.h"

#ifdef KOVRIN_WITH_RENDER
#include "printing/RecordingCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"
#include "printing/render/FormPicture.h"
#include "printing/render/ReportOutput.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#endif

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <memory>

using namespace kovrin;

namespace {

const char kUsage[] =
    "usage: kovrinctl dump FILE.PE22\n"
    "       kovrinctl list FILE.PE22\n"
    "       kovrinctl totals FILE.PE22 --form FORM   (FORM: 1098, 1099-DIV, 1099-INT, 1099-MISC,\n"
    "                                                1099-NEC, 1099-R, 1099-S)\n"
#ifdef KOVRIN_WITH_RENDER
    "       kovrinctl render PROJECT REPORT [--param NAME=TEXT ...] [--boxes] (--pdf|--png|--html) FILE [--dpi N]\n"
    "       kovrinctl replay RECORDING (--pdf|--png|--html) FILE [--page N] [--dpi N]\n"
    "       kovrinctl picture PROJECT REPORT FILE.png [--ppi N] [--boxes]   (the form screen's picture)\n"
#endif
    ;

// Written as it is read, one payee at a time: memory stays flat however many payees there are.
void dump(QTextStream &out, const QString &file)
{
    PayerFileReader reader(file);
    out << "{\n  \"payer\": " << PayerToJson(reader.Payer(), 2) << ",\n  \"payees\": [\n";
    TPayeeRecord payee;
    for (int i = 0; reader.NextPayee(payee); ++i)
        out << (i ? ",\n    " : "    ") << PayeeToJson(payee, 4);
    out << "\n  ]\n}\n";
}

// Only the names and record numbers are kept for the sort, not the records.
void list(QTextStream &out, const QString &file)
{
    PayerFileReader reader(file);
    TPayeeIndex index;
    index.reserve(std::size_t(reader.PayeeCount()));
    TPayeeRecord payee;
    for (int i = 0; reader.NextPayee(payee); ++i)
        index.push_back({PayeeDisplayName(payee), i});
    SortPayeeIndex(index);
    for (const PayeeIndexEntry &entry : index)
        out << (entry.RecordIndex + 1) << '\t' << entry.DisplayName << '\n';
}

void totals(QTextStream &out, const QString &file, FormType form)
{
    PayerFileReader reader(file);
    FormTotals totals;
    TPayeeRecord payee;
    while (reader.NextPayee(payee))
        totals.add(payee, form);
    out << "FormCount " << totals.FormCount << '\n'
        << "FormTotalAmount " << QString::number(totals.FormTotalAmount, 'f', 2) << '\n'
        << "FormTotalWithheld " << QString::number(totals.FormTotalWithheld, 'f', 2) << '\n';
}

#ifdef KOVRIN_WITH_RENDER
// The output options of render and replay: the kind and file, and for images the page and dpi.
struct OutputOptions
{
    QString kind; // "--pdf", "--png" or "--html"
    QString file;
    int page = 1;
    double dpi = 100;
};

// Reads the output options from `args`, removing them; false when they are incomplete.
bool takeOutputOptions(QStringList &args, OutputOptions &options)
{
    for (qsizetype i = 0; i + 1 < args.size();) {
        const QString &option = args[i];
        if (option == u"--pdf" || option == u"--png" || option == u"--html") {
            options.kind = option;
            options.file = args[i + 1];
        } else if (option == u"--page") {
            options.page = args[i + 1].toInt();
        } else if (option == u"--dpi") {
            options.dpi = args[i + 1].toDouble();
        } else {
            ++i;
            continue;
        }
        args.remove(i, 2);
    }
    return !options.kind.isEmpty() && options.page >= 1 && options.dpi > 0;
}

void writeOutput(const ReportRecording &recording, const OutputOptions &options)
{
    if (options.kind == u"--pdf") {
        ReportOutput::WritePdf(recording, options.file);
    } else if (options.kind == u"--html") {
        ReportOutput::WriteHtml(recording, options.file);
    } else {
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
    for (const ReportBox &box : report.boxes) {
        if (box.name != kFormOutlineBox)
            canvas.FillRect(box.x1, box.y1, box.x2, box.y2, box.printed ? 0xfff3a0 : 0xbfe0ff);
    }
}

void drawBoxOutlines(ReportCanvas &canvas, const ReportDefinition &report)
{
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
    const bool boxes = args.removeAll(QStringLiteral("--boxes")) > 0;
    if (!takeOutputOptions(args, options) || args.size() < 2) {
        err << kUsage;
        return 2;
    }
    ReportProject project;
    project.Open(args[0]);
    project.SelectReport(args[1]);
    for (qsizetype i = 2; i < args.size(); ++i) {
        const qsizetype equals = args[i + 1 < args.size() ? i + 1 : i].indexOf(u'=');
        if (args[i] != u"--param" || i + 1 >= args.size() || equals < 0) {
            err << kUsage;
            return 2;
        }
        ++i;
        project.SetParam(args[i].left(equals), args[i].mid(equals + 1));
    }
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    if (boxes)
        drawBoxTints(canvas, project.Report(args[1]));
    project.Execute(canvas);
    if (boxes)
        drawBoxOutlines(canvas, project.Report(args[1]));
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
    const qsizetype ppi = args.indexOf(QStringLiteral("--ppi"));
    if (ppi >= 0 && ppi + 1 < args.size()) {
        pixelsPerInch = args[ppi + 1].toDouble();
        args.remove(ppi, 2);
    }
    if (args.size() != 3 || pixelsPerInch <= 0) {
        err << kUsage;
        return 2;
    }
    ReportProject project;
    project.Open(args[0]);
    const ReportDefinition &report = project.Report(args[1]);
    const FormPicture picture(report, pixelsPerInch);
    QImage image = picture.image();
    if (boxes) {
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
#endif

// Drawing needs the GUI module's fonts; without a display it draws offscreen.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
#ifdef KOVRIN_WITH_RENDER
    if (argc > 1
        && (qstrcmp(argv[1], "render") == 0 || qstrcmp(argv[1], "replay") == 0 || qstrcmp(argv[1], "picture") == 0)) {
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
    const QStringList args = app->arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    try {
        if (args.size() == 2 && args[0] == u"dump") {
            dump(out, args[1]);
        } else if (args.size() == 2 && args[0] == u"list") {
            list(out, args[1]);
#ifdef KOVRIN_WITH_RENDER
        } else if (!args.isEmpty() && args[0] == u"render") {
            return render(args.mid(1), err);
        } else if (!args.isEmpty() && args[0] == u"replay") {
            return replay(args.mid(1), err);
        } else if (!args.isEmpty() && args[0] == u"picture") {
            return picture(args.mid(1), err);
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
