// The number fields' protocol of the main window: typing into one hides the results until
// the next calculation, Enter calculates, and leaving a field calculates when its text
// changed since the last calculation or the results are hidden. Only the user's leaving
// counts, not a window, menu or popup taking the focus for a while.
#pragma once

#include "mainservices.h"

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace sorvo {

struct TAppState;
struct TMainInputs;

class TNumberFieldWatch : public QObject {
    Q_OBJECT
public:
    TNumberFieldWatch(const TAppState& state, const TMainInputs& inputs, TMainServices& services,
                      QWidget* window);

    // Watches a number field (its object name is the name the core knows it by).
    void Watch(QLineEdit* edit);
    // A calculation ran: the results show again.
    void ResultsShown() { resultsHidden_ = false; }
    bool ResultsHidden() const { return resultsHidden_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Edited();
    void Left(QLineEdit* edit);

    const TAppState& state_;
    const TMainInputs& inputs_;
    TMainServices& services_;
    QWidget* window_;
    bool resultsHidden_ = false;
};

} // namespace sorvo
