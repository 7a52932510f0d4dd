// The construction's part of the main window: the partition tabs, the construction pages
// (linings, frames, glazing, porous material), the library pickers, the floor covering, the
// sound field and incidence angle, and the unit switch. It reads and shows its controls
// through typed tables, runs the core's input handlers, and opens the property dialogs
// through their openers (TWindowOpeners); what a dialog gives back goes into the document
// through an edit function and the host's ApplyEdit.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "librarypickers.h"
#include "mainservices.h"
#include "windowopeners.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QLineEdit;
class QTabBar;

namespace Ui {
class TConstructionPages;
class TSidePanels;
} // namespace Ui

namespace sorvo {

class TLibraryPickers;
class TNumberFieldWatch;
class TWindowBinding;

class TConstructionController : public QObject {
    Q_OBJECT
public:
    TConstructionController(TAppState& state, TMainInputs& inputs, TWindowBinding& binding,
                            TMainServices& services, TNumberFieldWatch& numberFields,
                            const TWindowOpeners& openers, QTabBar& partitionTabs,
                            ::Ui::TConstructionPages& pages, ::Ui::TSidePanels& side,
                            QObject* parent);
    ~TConstructionController() override;

    // The library pickers (their items, models and selections).
    TLibraryPickers& Pickers() { return *pickers_; }
    // After a library load: the construction takes the first entries, the pickers refill.
    void UpdateComboBoxes();
    // The pickers refilled from the lists as they are; the construction keeps its entries.
    void RefillPickers();
    // The profile labels of the three panels (hidden when empty).
    void ShowProfileNames(const QString& p1, const QString& p3, const QString& p5);
    // The unit system of the fields (0 mm, 1 inches): every length keeps its length.
    void ChangeUnits(int units);
    // The ceiling frames carry the American names until a language is applied.
    void ApplyRegionTexts();
    // The property buttons follow their openers: enabled while one is set.
    void EnableOpeners();
    // The tab sets' names and the floor covering chart in the language installed.
    void Retranslate();

protected:
    // The floor covering chart is drawn when it comes into sight.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The construction's typed number fields, in the window's order.
    std::array<QLineEdit*, 21> NumberEdits() const;
    void Connect();
    void Read(TMainInputs& in) const;
    void Show(const TMainInputs& in);
    void ApplyPageEffects(const TCalcEffects& effects);
    void SetConstructionTabsVisible(const TPresentation& presentation);
    void PcConstructionChange(int page);
    void PickerChosen(TPicker picker, int slot);
    void ShowDeltaLnChart();
    void TabTexts();
    void CopyPanelLayersClick(int from, int to, bool crossed);
    // The layer a material button edits: the lining tab shown, or the pane.
    int MaterialButtonLayer(int glazingButton) const;

    TAppState& state_;
    TMainInputs& inputs_;
    TWindowBinding& binding_;
    TMainServices& services_;
    const TWindowOpeners& openers_;
    QTabBar& partitionTabs_;
    ::Ui::TConstructionPages& pages_;
    ::Ui::TSidePanels& side_;
    std::unique_ptr<TLibraryPickers> pickers_;
    int lastConstructionPage_ = 0;
    // What the floor covering chart shows: it is built again only for other points or another
    // font.
    struct TDeltaLnChartShown {
        std::vector<TChartPoint> Points;
        QString Title;
        QFont Font;
    };
    std::optional<TDeltaLnChartShown> deltaLnShown_;
    // The covering or its texts changed while the chart was out of sight.
    bool deltaLnPending_ = false;
};

} // namespace sorvo
