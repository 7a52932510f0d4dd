// The library pickers of the main window as widgets: each picker is a combo box over a
// picker model (pickermodel.h). What choosing an item does is decided in the core
// (librarypickers.h).
#pragma once

#include "appstate.h"
#include "librarypickers.h"
#include "pickermodel.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QChartView;
class QComboBox;

namespace sorvo {

// The thirteen pickers. Code that sets them raises no choice; only the user's choice does.
class TLibraryPickers : public QObject {
    Q_OBJECT
public:
    // `combo` gives the window's combo box of each picker.
    TLibraryPickers(const std::function<QComboBox*(TPicker)>& combo, QObject* parent = nullptr);

    // Refills every picker from the lists and selects the first item; a picker whose list
    // offers nothing has no item and shows the built-in entry's name.
    void Fill(const TWorkingLists& lists);
    // Each picker shows what the construction holds: the item of that entry (the one already
    // selected when several have its name), or the construction's own item.
    void ShowConstruction(const TAppState& state);
    // The layer and pane pickers show what the construction holds (a dialog renamed a layer).
    void ShowConstructionLayers(const TAppState& state);
    // The picker shows the construction's own entry of this name, whatever the list holds
    // (an entry the user edited keeps its own values).
    void ShowOwnEntry(TPicker picker, const QString& name);

    QComboBox* Combo(TPicker picker) const { return combos_[static_cast<size_t>(picker)]; }
    TPickerModel& Model(TPicker picker) const { return *models_[static_cast<size_t>(picker)]; }
    // The list slot of the selected item; kOwnEntry for the own item or no selection.
    int SelectedSlot(TPicker picker) const;
    // The lists' Generation the items come from.
    std::uint64_t Generation() const { return generation_; }

signals:
    // The user chose an item: its slot, or kOwnEntry for the construction's own item.
    void Chosen(sorvo::TPicker picker, int slot);

private:
    void ShowConstructionEntry(const TAppState& state, TPicker picker);
    void Activated(TPicker picker, int row);
    void Select(TPicker picker, int row);
    void UpdateColour(TPicker picker);

    std::array<QComboBox*, kPickerCount> combos_{};
    std::array<TPickerModel*, kPickerCount> models_{};
    std::uint64_t generation_ = 0;
};

// Draws the floor covering's improvement (the points of DeltaLnChartPoints) into the chart
// view, with the left axis titled `leftTitle`.
void DrawDeltaLnChart(QChartView* view, const std::vector<TChartPoint>& points,
                      const QString& leftTitle);
// The left axis of a chart DrawDeltaLnChart drew titled `leftTitle`; the points stay.
void TitleDeltaLnChart(QChartView* view, const QString& leftTitle);

} // namespace sorvo
