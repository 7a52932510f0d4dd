// An axis title that runs along a chart's side: shown whole, broken into lines when the side
// is shorter than the title.
#pragma once

#include <QString>

class QAbstractAxis;
class QChart;

namespace sorvo {

// Sets `title` on the vertical `axis` of `chart` now and again whenever the plot area
// changes size, broken into as few lines as fit the plot's height.
void FitVerticalTitle(QChart* chart, QAbstractAxis* axis, const QString& title);

} // namespace sorvo
