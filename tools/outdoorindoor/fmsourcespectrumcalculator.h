// The source spectrum calculator: an A-weighted level and one of eight normalised source
// spectra give the incident level of every band.
#pragma once

#include "uitexts.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TFmSourceSpectrumcalculator;
}

namespace sorvo {

// What the calculator takes on Close: the spectrum's name (empty when none was chosen) and
// the texts of the band cells.
struct TSourceSpectrumChoice {
    QString Name;
    QStringList Bands;
};

class TFmSourceSpectrumcalculator : public QDialog {
    Q_OBJECT
public:
    explicit TFmSourceSpectrumcalculator(QWidget* parent = nullptr);
    ~TFmSourceSpectrumcalculator() override;

    // The Help button opens the help at the dialog's topic; disabled until this is given.
    void SetShowHelp(std::function<void(QWidget* window)> show);

    // Shows the dialog for the bandwidth; Close gives the computed row, Cancel and the close
    // box nothing. The level and the spectrum chosen last are kept between showings.
    std::optional<TSourceSpectrumChoice> Choose(int bandwidth, const TUiTexts& texts, char sep);

    // Lays the grid out for the bandwidth and computes (every showing).
    void Start(int bandwidth, const TUiTexts& texts, char sep);
    // Computes the row from the level and the spectrum; false (the row as it was) when the
    // level is not a number, with the message beside the field, or in a message box when
    // `messageBox`.
    bool Compute(bool messageBox);
    TSourceSpectrumChoice Row() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Step(int by);

    std::unique_ptr<Ui::TFmSourceSpectrumcalculator> ui_;
    int bandwidth_ = 0;
    char sep_ = '.';
    int position_ = 65; // the up-down buttons' position, 0..140
};

} // namespace sorvo
