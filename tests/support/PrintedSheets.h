#pragma once

// What came out of a printer or a PDF, looked at as a sheet of paper: pages rasterised with
// pdftoppm and the ink of a row of text found by its pixels (a printed job's texts come back as
// glyph drawings, which no text extraction reads). For tests of the printing path, with the CUPS
// queue that writes each job as a PDF (kovrin_add_test's PRINT_QUEUE).
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kovrin::test {

// Page `page` of `pdf` as a grey image at `dpi`; the image file is `prefix`.pgm.
inline QImage PdfSheet(const QString &pdf, const QString &prefix, int dpi, int page = 1)
{
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                  pdf, prefix});
    EXPECT_TRUE(raster.waitForFinished(60000));
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The ink of a row of text, in inches: left, right and lowest point.
struct Ink
{
    double left;
    double right;
    double bottom;
};

// The ink between a quarter inch above `baseline` and 0.08 inch below it, from `fromX` to `toX`
// inches across (the whole width by default); nothing when the band is blank.
inline std::optional<Ink> InkOfRow(const QImage &image, double baseline, int dpi, double fromX = 0.0,
                                   double toX = 100.0)
{
    const int top = std::max(int((baseline - 0.25) * dpi), 0);
    const int bottom = std::min(int((baseline + 0.08) * dpi), image.height() - 1);
    const int first = std::max(int(fromX * dpi), 0);
    const int last = std::min(int(toX * dpi), image.width() - 1);
    int left = image.width();
    int right = -1;
    int lowest = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = first; x <= last; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                lowest = y;
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    return Ink{double(left) / dpi, double(right + 1) / dpi, double(lowest + 1) / dpi};
}

// Removes the jobs an earlier test left in the queue's folder.
inline void ClearPrintJobs(const QString &folder)
{
    for (const QFileInfo &old : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        QFile::remove(old.absoluteFilePath());
}

// The job CUPS writes into `folder`, once it is there whole; empty after a minute without one.
inline QString WaitForPrintJob(const QString &folder)
{
    const QDeadlineTimer deadline(60000);
    qint64 lastSize = -1;
    while (!deadline.hasExpired()) {
        const QFileInfoList jobs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        if (!jobs.isEmpty()) {
            const qint64 size = jobs.first().size();
            if (size > 0 && size == lastSize)
                return jobs.first().absoluteFilePath();
            lastSize = size;
        }
        QThread::msleep(250);
    }
    return {};
}

} // namespace kovrin::test
