// The calculator's settings: bandwidth, standard and noise criterion.
#pragma once

#include "outdoorcommands.h"

#include <QDialog>

#include <memory>
#include <optional>

class QButtonGroup;

namespace Ui {
class TFmSettings;
}

namespace sorvo {

class TFmSettings : public QDialog {
    Q_OBJECT
public:
    explicit TFmSettings(QWidget* parent = nullptr);
    ~TFmSettings() override;

    // Shows the model's bandwidth and standard and the program's criterion (4..7). OK gives
    // the choice; the standard only when the user picked one (standard 1, which files carry,
    // has no item). Cancel and the close box give nothing.
    std::optional<TOutdoorSettingsChoice> Choose(int bandwidth, int standard, int noiseCriteria);

    void Start(int bandwidth, int standard, int noiseCriteria);
    TOutdoorSettingsChoice Current() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TFmSettings> ui_;
    QButtonGroup* bandwidth_;
    QButtonGroup* standard_;
    QButtonGroup* criteria_;
    bool standardPicked_ = false;
    int shownBandwidth_ = 0;
    int shownCriteria_ = 4;
};

} // namespace sorvo
