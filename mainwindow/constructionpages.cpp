#include "constructionpages.h"

#include "ui_constructionpages.h"

#include <QHelpEvent>
#include <QTabBar>
#include <QToolTip>

namespace sorvo {

TConstructionPages::TConstructionPages(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<::Ui::TConstructionPages>()) {
    ui_->setupUi(this);
    // Where the page names of a language are longer than the window is wide, every tab stays
    // in sight with its name shortened in the middle (the panel's or frame's number stays),
    // and the whole name shows as the tab's tip.
    QTabBar* bar = ui_->PcConstruction->tabBar();
    bar->setElideMode(Qt::ElideMiddle);
    bar->setUsesScrollButtons(false);
    bar->installEventFilter(this);
}

bool TConstructionPages::eventFilter(QObject* watched, QEvent* event) {
    QTabBar* bar = ui_->PcConstruction->tabBar();
    if (watched == bar && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int tab = bar->tabAt(help->pos());
        if (tab >= 0 && bar->tabToolTip(tab).isEmpty()) {
            QToolTip::showText(help->globalPos(), bar->tabText(tab), bar);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

TConstructionPages::~TConstructionPages() = default;

} // namespace sorvo
