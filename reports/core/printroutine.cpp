/*
 * Turns a request into drawing calls: the kind selects a family, the family selects the input and
 * the function that draws it. The paper gives the page constants, while the frame takes its size
 * from the canvas.
 */
#include "printroutine.h"

#include "mainreport.h"

namespace sorvo {

namespace {

// Page units: on a page 2100 wide the frame runs from 50 to 2050.
constexpr int kMargin = 50;

} // namespace

// The clear brush is set before the rectangle, so the frame is only outlined. Brush, pen width and
// font stay set afterwards, and the report's own drawing starts from them.
void BeginReportPage(TReportCanvas& canvas) {
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Pen.Width = 3;
    canvas.Rectangle(kMargin, kMargin, canvas.PageWidth() - kMargin, canvas.PageHeight() - kMargin);
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Size = 14;
}

// The kind alone decides which input is asked; inputs of other families are ignored, and a missing
// one gives an empty title.
QString TReportRequest::Title() const {
    switch (FamilyOfKind(Kind)) {
    case TReportFamily::Main:
        if (Main != nullptr) return Main->Header.Texts.ReportTitle;
        break;
    case TReportFamily::Composite:
        if (Composite != nullptr) return Composite->Heading;
        break;
    case TReportFamily::OutdoorIndoor:
        if (Outdoor != nullptr) return Outdoor->Title;
        break;
    case TReportFamily::Materials:
        if (Materials != nullptr) return Materials->Title;
        break;
    case TReportFamily::None:
        break;
    }
    return {};
}

bool DrawReport(TReportCanvas& canvas, const TReportRequest& request) {
    const TPageConstants page = PageConstantsOf(request.Paper);
    switch (FamilyOfKind(request.Kind)) {
    case TReportFamily::Main:
        // Each family checks its input before the frame is drawn, so a refused request leaves the
        // canvas untouched.
        if (request.Main == nullptr) return false;
        BeginReportPage(canvas);
        DrawMainReport(canvas, *request.Main, page);
        return true;
    case TReportFamily::Composite:
        if (request.Composite == nullptr) return false;
        BeginReportPage(canvas);
        // A second outline along the page's edges, which the main report does not have. It relies
        // on the pen and clear brush that BeginReportPage has just set.
        canvas.Rectangle(0, 0, canvas.PageWidth(), canvas.PageHeight());
        DrawCompositeReport(canvas, *request.Composite, page);
        return true;
    case TReportFamily::OutdoorIndoor:
        if (request.Outdoor == nullptr) return false;
        BeginReportPage(canvas);
        canvas.Rectangle(0, 0, canvas.PageWidth(), canvas.PageHeight());
        DrawOutdoorReport(canvas, *request.Outdoor, page);
        return true;
    case TReportFamily::Materials:
        if (request.Materials == nullptr) return false;
        BeginReportPage(canvas);
        canvas.Rectangle(0, 0, canvas.PageWidth(), canvas.PageHeight());
        DrawMaterialsReport(canvas, *request.Materials, page);
        return true;
    case TReportFamily::None:
        break;
    }
    return false;
}

} // namespace sorvo
