#include "materialsuserlists.h"
#include "uitexts_materials.h"
#include "uitexts_shared.h"

#include "settingsstore.h"
#include "ui_materialsuserlists.h"

#include <QFileDialog>
#include <QMessageBox>

namespace sorvo {

namespace {
std::array<QLineEdit*, 5> Edits(Ui::TFMMaterialsUserLists& ui) {
    return {ui.EDUserInsulation, ui.EDUserProfile, ui.EDUserGlazing, ui.EDUserFloorCover,
            ui.EDUserAbsorption};
}
} // namespace

TFMMaterialsUserLists::TFMMaterialsUserLists(TFileLocations& files, const TUiTexts& texts,
                                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFMMaterialsUserLists>()), files_(files),
      texts_(texts) {
    ui_->setupUi(this);
    AskFileName = [this](const QString& proposal) {
        return QFileDialog::getOpenFileName(this, QString(), proposal, tr("XML data (*.xml)"));
    };
    const std::array<QToolButton*, 5> browse = {
        ui_->SBUserInsulationDialog, ui_->SBUserProfileDialog, ui_->SBUserGlazingDialog,
        ui_->SBUserFloorCoverDialog, ui_->SBUserAbsorptionDialog};
    for (int row = 0; row < 5; ++row)
        connect(browse[static_cast<std::size_t>(row)], &QToolButton::clicked, this,
                [this, row] { Browse(row); });
    connect(ui_->BTOk, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->BTCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFMMaterialsUserLists::~TFMMaterialsUserLists() = default;

bool TFMMaterialsUserLists::Execute() {
    Prepare();
    return exec() == QDialog::Accepted;
}

void TFMMaterialsUserLists::Prepare() {
    const QString suffix = " " + texts_.Shared->TxtUserList;
    ui_->LBUserInsulation->setText(texts_.Shared->TxtMaterials + suffix);
    ui_->LBUserProfile->setText(texts_.Shared->TxtProfile + suffix);
    ui_->LBUserGlazing->setText(texts_.Materials->TxtGlazingPageCaption + suffix);
    ui_->LBUserFloorCover->setText(texts_.Shared->TxtFloorCover + suffix);
    ui_->LBUserAbsorption->setText(texts_.Materials->TxtPorousMaterialPageCaption + suffix);
    setWindowTitle(texts_.Shared->TxtAdjustUserListFileLocations + "...");
    ui_->BTOk->setText(texts_.Shared->TxtOK);
    ui_->BTCancel->setText(texts_.Shared->TxtCancel);
    const TUserListPaths paths = UserListPaths(files_);
    const auto edits = Edits(*ui_);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]->setText(paths[i]);
        edits[i]->setCursorPosition(0);
    }
}

TUserListPaths TFMMaterialsUserLists::Paths() const {
    TUserListPaths paths;
    const auto edits = Edits(*ui_);
    for (std::size_t i = 0; i < edits.size(); ++i) paths[i] = edits[i]->text();
    return paths;
}

void TFMMaterialsUserLists::Browse(int row) {
    // Starts in the user's materials folder with the list's stored file.
    const QString stored = UserListPaths(files_)[static_cast<std::size_t>(row)];
    const QString proposal = files_.UserMaterialsFolder + "/" + QFileInfo(stored).fileName();
    const QString chosen = AskFileName(proposal);
    if (!chosen.isEmpty()) Edits(*ui_)[static_cast<std::size_t>(row)]->setText(chosen);
}

void TFMMaterialsUserLists::OkClicked() {
    if (MayApply && !MayApply()) return;
    if (!StoreUserListPaths(Paths(), files_, Store))
        QMessageBox::warning(this, windowTitle(),
                             tr("The list locations could not be stored in %1; they hold for this "
                                "run only.")
                                 .arg(Store.Location()));
    accept();
}

} // namespace sorvo
