#include "outdoorindooropener.h"

#include "fmindooroutdoorcalc.h"
#include "mainoutdoorindoorhost.h"

#include <QPointer>

#include <memory>

namespace sorvo {

namespace {

// Held by the opener: the window belongs to its parent, which deletes it; the window only
// uses the host while it is shown.
struct TOutdoorIndoorRun {
    explicit TOutdoorIndoorRun(TMainHost& host) : Host(host) {}
    TMainOutdoorIndoorHost Host;
    QPointer<TFmIndoorOutDoorCalc> Window;
};

} // namespace

std::function<void()> OutdoorIndoorOpener(TMainHost& host, QWidget* parent,
                                          TOutdoorReportHook report,
                                          std::function<void(QWidget* window)> help) {
    auto run = std::make_shared<TOutdoorIndoorRun>(host);
    run->Host.ReportHook = std::move(report);
    run->Host.HelpHook = std::move(help);
    return [run, parent] {
        if (!run->Window) run->Window = new TFmIndoorOutDoorCalc(run->Host, parent);
        run->Window->exec();
    };
}

} // namespace sorvo
