// The print preview: the report drawn into a page viewer with tools to print, zoom, page and
// close. The report is drawn anew whenever the window becomes active, so it always shows
// the data of the moment.
#pragma once

#include "printroutine.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;

namespace sorvo {

namespace Ui {
class TForm4;
}

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // Makes the request of the report to show; called at every drawing.
    using TRequestSource = std::function<TReportRequest()>;

    // `printer` gives the paper and prints from the viewer's Print tool.
    TForm4(QWidget* parent, TRequestSource source, QPrinter& printer);
    ~TForm4() override;

    // Shows the preview modally. It never closes with OK: nothing is printed afterwards.
    static void Preview(QWidget* parent, TRequestSource source, QPrinter& printer);

    // Draws the report again (what activating the window does).
    void Redraw();
    int PageCount() const;
    int CurrentPage() const;
    double ZoomFactor() const;
    int DrawCount() const { return draws_; }
    QPrintPreviewWidget* Viewer() const { return viewer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Paint(QPrinter* printer);
    void Zoom(double factor);
    void ShowZoom();
    void Print();

    std::unique_ptr<Ui::TForm4> ui_;
    TRequestSource source_;
    QPrinter& printer_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* viewer_ = nullptr;
    TReportRequest shown_;
    int draws_ = 0;
    bool inactiveSinceDrawn_ = false;
};

} // namespace sorvo
