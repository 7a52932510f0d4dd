// The chart and the gain table of the materials editor's floor-covering tab: the covering's
// impact sound reduction in the 21 bands 50 Hz to 5 kHz, its single-number improvement, and
// the table's edit, copy and paste.
#pragma once

#include <QObject>
#include <functional>

class QChartView;
class QLabel;
class QTableWidget;
class QToolButton;

namespace sorvo {

class TMaterialsEditor;

class TFloorCoverPage : public QObject {
    Q_OBJECT
public:
    struct TControls {
        QChartView* Chart;
        QLabel* DeltaLw;
        QTableWidget* Table;
        QToolButton* Edit;
        QToolButton* Copy;
        QToolButton* Paste;
    };
    // `act` runs a user action as the form does (commit what is typed, act, refresh).
    TFloorCoverPage(const TControls& controls, TMaterialsEditor& editor,
                    std::function<void(const std::function<void()>&)> act, QObject* parent);

    // Shows the current covering (chart, table, improvement) and whether it can be edited.
    void Refresh(bool editable);
    void ApplyTexts();

private:
    void Copy();
    void Paste();
    void SetEditTriggers();

    TControls c_;
    TMaterialsEditor& editor_;
    std::function<void(const std::function<void()>&)> act_;
    bool editable_ = false;
};

} // namespace sorvo
