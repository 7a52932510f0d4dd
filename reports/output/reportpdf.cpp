#include "reportpdf.h"

#include "paintercanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace sorvo {

namespace {

QPageSize PageSizeOf(TPaper paper) {
    return QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

bool PaintReport(QPainter& painter, QPagedPaintDevice& device, double dotsPerInch,
                 const TReportRequest& request) {
    TReportPainterCanvas canvas(painter, dotsPerInch / 254.0, PaperWidth(request.Paper),
                                PaperHeight(request.Paper), &device);
    return DrawReport(canvas, request);
}

QString WriteReportPdf(const QString& path, const TReportRequest& request) {
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("ReportOutput", "The PDF file %1 cannot be written: %2")
            .arg(shown, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setResolution(kReportPdfResolution);
        writer.setPageSize(PageSizeOf(request.Paper));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Sorvo"));
        writer.setTitle(request.Title());
        QPainter painter;
        if (!painter.begin(&writer))
            return QCoreApplication::translate(
                       "ReportOutput",
                       "The PDF file %1 cannot be written: the page could not be started.")
                .arg(shown);
        const bool drawn = PaintReport(painter, writer, kReportPdfResolution, request);
        if (!painter.end())
            return QCoreApplication::translate(
                       "ReportOutput",
                       "The PDF file %1 cannot be written: the page could not be finished.")
                .arg(shown);
        if (!drawn) {
            file.cancelWriting();
            return QCoreApplication::translate(
                       "ReportOutput",
                       "The PDF file %1 was not written: there is no report of this kind.")
                .arg(shown);
        }
    }
    if (!file.commit())
        return QCoreApplication::translate("ReportOutput", "The PDF file %1 cannot be written: %2")
            .arg(shown, file.errorString());
    return {};
}

} // namespace sorvo
