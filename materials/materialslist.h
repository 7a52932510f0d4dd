// A drop-down list of the materials the library offers, closed with its close box. Its
// choice is not used: choosing changes nothing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace sorvo {

namespace Ui {
class TFmMaterialsList;
}

class TFmMaterialsList : public QDialog {
    Q_OBJECT
public:
    // `names`: the names of the working materials list, in list order.
    explicit TFmMaterialsList(const QStringList& names, QWidget* parent = nullptr);
    ~TFmMaterialsList() override;

private:
    std::unique_ptr<Ui::TFmMaterialsList> ui_;
};

} // namespace sorvo
