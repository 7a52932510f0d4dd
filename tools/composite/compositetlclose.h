// The prompt when the composite calculator closes with lines in use: keep the data for the
// next opening, or clear it. Its check box switches the prompt off for later closes (and then
// the data can only be cleared).
#pragma once

#include "compositecalculator.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TFmCompositeTLClose;
}

namespace sorvo {

// What the prompt gave back.
struct TCompositeCloseResult {
    TClosePromptAnswer Answer = TClosePromptAnswer::Dismissed;
    bool AlwaysShowCleared = false; // the check box was cleared
};

class TFmCompositeTLClose : public QDialog {
    Q_OBJECT
public:
    explicit TFmCompositeTLClose(QWidget* parent = nullptr);
    ~TFmCompositeTLClose() override;

    // Shows the prompt modally: "Keep Data", "Clear Data", or dismissed (Escape, close box).
    TCompositeCloseResult Ask(const QString& caption);
    // The prompt's state before it is shown: the box ticked, the caption set.
    void FormActivate(const QString& caption);

    // Stores whether the prompt shows next time (a click on the check box).
    std::function<void(bool)> StoreShowMessage;
    const TCompositeCloseResult& Result() const { return result_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void AlwaysShowCheckBoxClick();

    std::unique_ptr<Ui::TFmCompositeTLClose> ui_;
    TCompositeCloseResult result_;
};

} // namespace sorvo
