/*
 * Fills the 1099-NEC report of the shipped report project once per page and records every page
 * into a snapshot file. Payer values repeat on every page, while the recipient values and boxes
 * are derived from the page number. The order matters: open the project, select the report, and
 * make a new page before every page but the first. Each page's parameters are set before that page
 * is executed, and the canvas is finished before the recording.
 */
#include "NecPages.h"

#include "printing/RecordingCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"

using namespace kovrin;

namespace {

// One payee's 1099-NEC: the boxes a typical filled form has, different on every page.
void setPageParams(ReportProject &project, int page)
{
    const QString n = QString::number(page);
    project.SetParam(QStringLiteral("PayerName1"), QStringLiteral("Harbor Freight Logistics LLC"));
    project.SetParam(QStringLiteral("PayerAddress"), QStringLiteral("1200 Commerce Park Drive, Suite 400"));
    project.SetParam(QStringLiteral("PayerCityStateZip"), QStringLiteral("Portland, ME 04101"));
    project.SetParam(QStringLiteral("PayerTelephone"), QStringLiteral("(207) 555-0142"));
    project.SetParam(QStringLiteral("PayerFIDN"), QStringLiteral("01-2345678"));
    // The page number modulo 10000, padded to four digits: page 7 gives "***-**-0007".
    project.SetParam(QStringLiteral("RecipientFIDN"),
                     QStringLiteral("***-**-%1").arg(page % 10000, 4, 10, QLatin1Char('0')));
    project.SetParam(QStringLiteral("RecipientName1"), QStringLiteral("CONTRACTOR NUMBER ") + n);
    project.SetParam(QStringLiteral("RecipientAddress1"), n + QStringLiteral(" Wharf Street"));
    project.SetParam(QStringLiteral("RecipientAddress2"), QStringLiteral("Bath, ME 04530"));
    project.SetParam(QStringLiteral("AcctNum"), QStringLiteral("ACCT-") + n);
    // For example, page 3 gives "1021.03".
    project.SetParam(QStringLiteral("Box1"),
                     QStringLiteral("%1.%2").arg(1000 + page * 7).arg(page % 100, 2, 10, QLatin1Char('0')));
    // For example, page 3 gives "3.00", and page 500 gives "0.00".
    project.SetParam(QStringLiteral("Box4"), QStringLiteral("%1.00").arg(page % 500));
}

} // namespace

void RecordNecPages(const QString &snapshot, int pages)
{
    ReportProject project;
    project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT));
    project.SelectReport(QStringLiteral("Form1099NEC"));
    auto recording = ReportRecording::CreateFile(snapshot);
    RecordingCanvas canvas(*recording);
    for (int page = 1; page <= pages; ++page) {
        // A page break goes before each page after the first, so `pages` pages get `pages` − 1
        // breaks. Zero or fewer pages run no pass at all.
        if (page > 1)
            canvas.NewPage();
        setPageParams(project, page);
        project.Execute(canvas);
    }
    // The canvas draws into the recording, so it is finished first.
    canvas.Finish();
    recording->Finish();
}
