/*
 * Draws a report on any paged device and builds the PDF file from such a drawing. WriteReportPdf
 * checks the path, paints into a memory buffer while collecting the drawn texts, corrects the font
 * maps with them and only then saves. Every failure before the save returns a message with nothing
 * written to the path.
 */
#include "reportpdf.h"

#include "fileaccess.h"
#include "paintercanvas.h"
#include "pdfnames.h"
#include "pdftextmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace sorvo {

namespace {

QPageSize PageSizeOf(TPaper paper) {
    return QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

bool PaintReport(QPainter& painter, QPagedPaintDevice& device, double dotsPerInch,
                 const TReportRequest& request, std::vector<TDrawnText>* drawn) {
    // An inch is 254 tenths of a millimetre, so the quotient is device dots per report unit: at
    // 1200 dots per inch about 4.72, which makes a 10 mm line (100 units) about 472 dots long.
    TReportPainterCanvas canvas(painter, dotsPerInch / 254.0, PaperWidth(request.Paper),
                                PaperHeight(request.Paper), &device);
    const bool done = DrawReport(canvas, request);
    if (drawn != nullptr) *drawn = canvas.Drawn();
    return done;
}

QString WriteReportPdf(const QString& path, const TReportRequest& request) {
    if (const QString refusal = ReportFileRefusal(path); !refusal.isEmpty()) return refusal;
    const QString shown = QDir::toNativeSeparators(path);
    // Written in memory first: the text map of its fonts is put right before the file is.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    std::vector<TDrawnText> drawn;
    {
        // The block ends the painter and the writer before the buffer is read below; the PDF is
        // complete only after that.
        QPdfWriter writer(&pdf);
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
        // The resolution passed here must equal the one set on the writer, or the report would
        // come out at the wrong scale.
        const bool done = PaintReport(painter, writer, kReportPdfResolution, request, &drawn);
        if (!painter.end())
            return QCoreApplication::translate(
                       "ReportOutput",
                       "The PDF file %1 cannot be written: the page could not be finished.")
                .arg(shown);
        // Looked at after end(), so the painter is finished properly even when no report was
        // drawn.
        if (!done)
            return QCoreApplication::translate(
                       "ReportOutput",
                       "The PDF file %1 was not written: there is no report of this kind.")
                .arg(shown);
    }
    const QByteArray bytes = MapGlyphsToDrawnText(pdf.data(), drawn);
    if (const QString why = SaveFileBytes(path, bytes); !why.isEmpty())
        return QCoreApplication::translate("ReportOutput", "The PDF file %1 cannot be written: %2")
            .arg(shown, why);
    return {};
}

} // namespace sorvo
