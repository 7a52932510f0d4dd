// A save dialog that refuses a name before it asks whether to replace an existing file: a
// project or calculation named for a file of another kind is refused by name, the user is
// told why and chooses again.
#pragma once

#include <QFileDialog>

#include <functional>

namespace sorvo {

// Why a name chosen to save under is refused; empty when it is accepted.
using TNameRefusal = std::function<QString(const QString& path)>;

class TRefusingFileDialog : public QFileDialog {
public:
    TRefusingFileDialog(QWidget* parent, const QString& title, TNameRefusal refusal);

    void accept() override;

private:
    TNameRefusal refusal_;
};

} // namespace sorvo
