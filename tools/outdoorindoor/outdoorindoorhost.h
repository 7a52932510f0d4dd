// What the outdoor-to-indoor calculator uses of the program around it. The main window
// provides it; tests provide their own.
#pragma once

#include "outdoorcommands.h"
#include "uitexts.h"
#include "units.h"

class QWidget;

namespace sorvo {

class TOutdoorIndoorCalculator;

class TOutdoorIndoorHost {
public:
    virtual ~TOutdoorIndoorHost() = default;

    // The program's texts; the calculator's settings write the heading of its total columns
    // (TxtOverallDBA).
    virtual TUiTexts& Texts() = 0;
    virtual const TUnitSystem& Units() const = 0;
    // The user's decimal separator, for every number the window shows or reads.
    virtual char DecimalSeparator() const = 0;
    // The program-wide noise criterion (4 dBA, 5 NC, 6 PNC, 7 NR), which the main window's
    // rain result shares.
    virtual int NoiseCriteria() const = 0;
    virtual void SetNoiseCriteria(int criteria) = 0;
    // The main window's last result, for "Get R".
    virtual TMainResult MainResult() const = 0;

    // The report of a calculation (saved as `fileName`, empty when never saved): the print
    // commands stay disabled while this says no.
    virtual bool CanReport() const { return false; }
    // The help at a window's topic (the Help buttons): disabled while this says no.
    virtual bool CanShowHelp() const { return false; }
    virtual void ShowHelp(QWidget* window) { (void)window; }
    virtual void Report(QWidget* parent, const TOutdoorIndoorCalculator& calc,
                        const QString& fileName, bool preview) {
        (void)parent;
        (void)calc;
        (void)fileName;
        (void)preview;
    }
};

} // namespace sorvo
