// The receiver dialog of the listening: the output gain of the filtered sound.
#pragma once

#include "audiosettings.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFmreceiverProperties;
}

namespace sorvo {

// The item that showing selects: that of OutputGain, or `current` for a value not offered.
int ReceiverGainItem(const TAudioSettings& s, int current);
// Closing with Close: the factor of the item (no item keeps the value).
void ApplyReceiverGain(int item, TAudioSettings& s);

class TFmreceiverProperties : public QDialog {
    Q_OBJECT
public:
    explicit TFmreceiverProperties(QWidget* parent = nullptr);
    ~TFmreceiverProperties() override;

    // Shows the dialog modally on `s`; Close writes the gain back, anything else nothing.
    int Edit(TAudioSettings& s);

    void SetGainItem(int item);
    int GainItem() const;

private:
    std::unique_ptr<Ui::TFmreceiverProperties> ui_;
};

} // namespace sorvo
