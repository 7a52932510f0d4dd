// The floor covering table: the floor coverings as rows of name, thicknesses and the
// improvement from 50 Hz to 5 kHz, with insert, delete and paste, saved to "flooring.txt".
// It edits a copy of the list; what it gives back is the list as last saved.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "floorcovertable.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QMenuBar;

namespace sorvo {

namespace Ui {
class TFmFloorCover;
}

class TFmFloorCover : public QDialog {
    Q_OBJECT
public:
    // `path` is the file Save writes.
    TFmFloorCover(const std::vector<TFloorCoverEntry>& list, const TDialogEnv& env,
                  const QString& path, QWidget* parent = nullptr);
    ~TFmFloorCover() override;

    // Shows the table modally; the list as last saved, nothing when it was never saved.
    static std::optional<std::vector<TFloorCoverEntry>>
    Edit(QWidget* parent, const std::vector<TFloorCoverEntry>& list, const TDialogEnv& env,
         const QString& path);

    const std::optional<std::vector<TFloorCoverEntry>>& Saved() const { return saved_; }
    TDialogPrompts Prompts = TDialogPrompts::Standard();

    void InsertClicked();
    void DeleteClicked();
    void PasteClicked();
    void SaveClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowRows();
    void AskToSave();

    std::unique_ptr<Ui::TFmFloorCover> ui_;
    QMenuBar* menu_;
    TFloorCoverTable table_;
    QString path_;
    std::optional<std::vector<TFloorCoverEntry>> saved_;
    bool asked_ = false;
};

} // namespace sorvo
