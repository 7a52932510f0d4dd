#include "datasheetexportopener.h"

#include "fmsonexport.h"
#include "maindatasheethost.h"

#include <QPointer>

#include <memory>

namespace sorvo {

namespace {

// Held by the opener: the window belongs to its parent, which deletes it; the window only
// uses the host while it is shown.
struct TExportRun {
    explicit TExportRun(TMainHost& host) : Host(host) {}
    TMainDatasheetHost Host;
    QPointer<TFmSONexport> Window;
};

} // namespace

std::function<void()> DatasheetExportOpener(TMainHost& host, QWidget* parent) {
    auto run = std::make_shared<TExportRun>(host);
    return [run, parent] {
        if (!run->Window) run->Window = new TFmSONexport(run->Host, parent);
        run->Window->exec();
    };
}

} // namespace sorvo
