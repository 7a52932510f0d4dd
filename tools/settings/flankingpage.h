// The Flanking page: whether the chart shows the flanking limit, the main flanking path in
// one of two groups (choosing in one clears the other) and the picture of the path chosen.
#pragma once

#include "flankingpaths.h"
#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TFlankingPage;
}

namespace sorvo {

class TFmFlankingPicture;
class TRadioGroup;

class TFlankingPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TFlankingPage(QWidget* parent = nullptr);
    ~TFlankingPage() override;

    // The path the page has chosen (shown by the picture button), or -1.
    int Path() const { return path_; }
    TFmFlankingPicture* PictureWindow() const { return picture_; }

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;
    void ShowContext() override;

private:
    void PathClicked(TFlankingGroup group, int item);
    void ShowPicture();

    std::unique_ptr<Ui::TFlankingPage> ui_;
    TRadioGroup* lightweight_ = nullptr;
    TRadioGroup* masonry_ = nullptr;
    int path_ = -1; // the code chosen on the page, -1 for none
    TFmFlankingPicture* picture_ = nullptr;
};

} // namespace sorvo
