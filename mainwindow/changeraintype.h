// The prompt before the rain type of a roof changes: it explains the rain type the roof goes
// to and asks. Its check box switches the prompt off for later changes.
#pragma once

#include "sidepanelcore.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TFmChangeRainType;
}

namespace sorvo {

class TFmChangeRainType : public QDialog {
    Q_OBJECT
public:
    explicit TFmChangeRainType(QWidget* parent = nullptr);
    ~TFmChangeRainType() override;

    // Shows the prompt modally with the texts of the rain type in force. Returns 1 when the
    // rain type is to change and 0 when it stays: "Change" gives 1, "Do not change", Escape
    // and the window's close box give 0.
    int Ask(const TRainPromptTexts& texts, const QString& caption);

    // Stores whether the prompt is shown next time (ticking or clearing the check box).
    std::function<void(bool)> StoreShowMessage;
    // The answer: 1 change, 0 keep.
    int ChangeRainTypeConfirmed = 1;

protected:
    void reject() override;

private:
    void FormActivate(const TRainPromptTexts& texts, const QString& caption);
    void AlwaysShowCheckBoxClick();

    std::unique_ptr<Ui::TFmChangeRainType> ui_;
};

} // namespace sorvo
