// What a calculation (or an input handler) asks of the window, as plain data: the message
// boxes to show in order, the fields to rewrite, and the presentation it changed, each by the
// typed id of its control (controlids.h). The window applies them with its widgets' signals
// blocked; tests read them directly.
#pragma once

#include "controlids.h"

#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace sorvo {

enum class TMessageKind {
    Warning,     // a warning box with an OK button; the calculation goes on
    Information, // an information box with an OK button
    Plain,       // the platform's plain message box (one OK button)
    Error,       // the calculation stopped with this message
};

struct TUserMessage {
    TMessageKind Kind = TMessageKind::Plain;
    QString Text;
    friend bool operator==(const TUserMessage&, const TUserMessage&) = default;
};

// A number field whose text the calculation replaced.
struct TFieldRewrite {
    TControl Control = TControl::EdThickness1;
    QString Text;
    friend bool operator==(const TFieldRewrite&, const TFieldRewrite&) = default;
};

// The cells of a string grid that were written; the others keep what they show.
class TGridCells {
public:
    TGridCells(int columns, int rows)
        : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns * rows)) {}
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    void Set(int column, int row, const QString& text);
    const std::optional<QString>& At(int column, int row) const;
    // The written text, or empty when the cell was not written.
    QString Text(int column, int row) const { return At(column, row).value_or(QString()); }
    bool Written(int column, int row) const { return At(column, row).has_value(); }
    bool Empty() const;

private:
    int columns_;
    int rows_;
    std::vector<std::optional<QString>> cells_;
};

inline constexpr int kOctTableColumns = 7;
inline constexpr int kOctTableRows = 2;
inline constexpr int kThirdOctTableColumns = 6;
inline constexpr int kThirdOctTableRows = 26;
inline constexpr int kThirdOctTable2Columns = 5;

// Colours of the window, 0x00BBGGRR.
inline constexpr int kColourMaroon = 0x000080;
inline constexpr int kColourTeal = 0x808000;

struct TPresentation {
    QMap<TControl, QString> Captions;           // label, group and field captions
    QMap<TControl, QString> Hints;              // tooltips
    QMap<TControl, bool> Visible;               // shown or hidden
    QMap<TControl, bool> Enabled;               // enabled or disabled
    QMap<TControl, int> Indices;                // page controls, tab sets, radio groups, spins
    QMap<TControl, bool> Checked;               // check boxes ticked or not
    QMap<TControl, int> Colours;                // background colours (0x00BBGGRR)
    QMap<TControl, QMap<int, bool>> TabVisible; // tabs of a page control shown or hidden
    QMap<int, QString> StatusPanels;            // status bar panels by index
    TGridCells OctTable{kOctTableColumns, kOctTableRows};
    TGridCells SgThirdOctTable{kThirdOctTableColumns, kThirdOctTableRows};
    TGridCells ThirdOctaveTable2{kThirdOctTable2Columns, kThirdOctTableRows};
    bool ChartTextsChanged = false; // the chart texts of the state were rewritten
    bool ShowChart = false;         // the chart shows again (a result is on screen)
    bool HideChart = false;         // the chart is hidden until the next calculation
    bool RedrawPicture = false;     // the cross-section is drawn again
    // A layer's entry changed its name (a dialog named it): the pickers show the construction's
    // entries again.
    bool ShowConstructionEntries = false;
    // The cross-section is blank until it is drawn again: the calculation stopped, and the
    // construction it would show is not the one the fields hold.
    bool BlankPicture = false;

    // The caption written last for `control`, or empty.
    QString Caption(TControl control) const { return Captions.value(control); }
};

struct TCalcEffects {
    std::vector<TUserMessage> Messages;
    std::vector<TFieldRewrite> FieldRewrites;
    TPresentation Presentation;
    // The calculation ran to its end and its results are in the state.
    bool Completed = false;
    // It stopped: the message is the last of Messages, and the state is as before.
    bool Stopped = false;

    void Message(TMessageKind kind, const QString& text) { Messages.push_back({kind, text}); }
    // The texts of the messages in order.
    std::vector<QString> MessageTexts() const;
};

} // namespace sorvo
