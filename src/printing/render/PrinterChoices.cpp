#include "printing/render/PrinterChoices.h"

#include "helpers/TextHelpers.h"

#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

namespace kovrin {

namespace {

const QString kDefaultSource = QStringLiteral("Default");
// The CUPS print engine's list of job options ("name", "value", ...): the first key of its own
// beyond Qt's, which is how Qt itself passes a job's InputSlot to CUPS.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(QPrintEngine::PPK_CustomBase);

// The choices of one PPD option as `lpoptions -l` lists them: "InputSlot/Media Source: *Tray1
// Tray2"; the default is marked with "*". The printer's name goes to lpoptions as an argument of
// its own, never through a shell.
QStringList optionChoices(const QString &printer, const QString &option)
{
    QProcess lpoptions;
    lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), printer, QStringLiteral("-l")});
    if (!lpoptions.waitForFinished(10000) || lpoptions.exitCode() != 0)
        return {};
    const QStringList lines = QString::fromLocal8Bit(lpoptions.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        if (!line.startsWith(option + u'/') && !line.startsWith(option + u':'))
            continue;
        QStringList choices = line.mid(line.indexOf(u':') + 1).split(u' ', Qt::SkipEmptyParts);
        for (QString &choice : choices) {
            if (choice.startsWith(u'*'))
                choice.remove(0, 1);
        }
        return choices;
    }
    return {};
}

} // namespace

QStringList PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QStringList PaperSizesOf(const QString &printer)
{
    QStringList names;
    for (const QPageSize &size : QPrinterInfo::printerInfo(printer).supportedPageSizes())
        names << size.name();
    return names;
}

QStringList PaperSourcesOf(const QString &printer)
{
    const QStringList sources = optionChoices(printer, QStringLiteral("InputSlot"));
    return sources.isEmpty() ? QStringList{kDefaultSource} : sources;
}

void SetPrinterSetup(QPrinter &printer, const PrinterSetup &setup)
{
    if (IsBlank(setup.name))
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(setup.name);
    if (info.isNull())
        return;
    printer.setPrinterName(setup.name);
    for (const QPageSize &size : info.supportedPageSizes()) {
        if (size.name() == setup.paper)
            printer.setPageSize(size);
    }
    if (setup.bin != kDefaultSource && PaperSourcesOf(setup.name).contains(setup.bin))
        printer.printEngine()->setProperty(kCupsOptions, QStringList{QStringLiteral("InputSlot"), setup.bin});
    if (setup.orientation != PrinterSetup::PrinterDefault)
        printer.setPageOrientation(setup.orientation == PrinterSetup::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    printer.setCollateCopies(setup.collate);
    if (info.supportedDuplexModes().size() > 1) {
        switch (setup.duplex) {
        case PrinterSetup::VerticalFlip:
            printer.setDuplex(QPrinter::DuplexShortSide);
            break;
        case PrinterSetup::HorizontalFlip:
            printer.setDuplex(QPrinter::DuplexLongSide);
            break;
        default:
            printer.setDuplex(QPrinter::DuplexNone);
        }
    }
    if (setup.copies > 0)
        printer.setCopyCount(setup.copies);
}

} // namespace kovrin
