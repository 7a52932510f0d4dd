// The facade shape dialog: looks up the facade shape level difference of the current element
// from its shape, the height class of the line of sight and the absorption class of the roof
// above it.
#pragma once

#include "facadeelement.h"
#include "outdoorcommands.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;

namespace Ui {
class TFmFacadeFactors;
}

namespace sorvo {

class TFmFacadeFactors : public QDialog {
    Q_OBJECT
public:
    explicit TFmFacadeFactors(QWidget* parent = nullptr);
    ~TFmFacadeFactors() override;

    // The Help button opens the help at the dialog's topic; disabled until this is given.
    void SetShowHelp(std::function<void(QWidget* window)> show);

    // Shows the dialog on `element`'s codes. OK gives the choice with its looked-up value;
    // Cancel and the close box give nothing. `estimatedText` is the label's text before " = ".
    std::optional<TFacadeShapeChoice> Choose(const TFacadeElement& element,
                                             const QString& estimatedText);

    // Sets the buttons and groups from the element and looks the value up (every showing).
    void Start(const TFacadeElement& element, const QString& estimatedText);
    // The current choice; nothing while a group has no choice.
    std::optional<TFacadeShapeChoice> Current() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void LookUp();
    int SelectedButton() const;

    std::unique_ptr<Ui::TFmFacadeFactors> ui_;
    QButtonGroup* shapes_;
    QButtonGroup* lineOfSight_;
    QButtonGroup* absorption_;
    QString estimatedText_;
};

} // namespace sorvo
