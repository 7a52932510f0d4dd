// The datasheet export window: the element's type and sub-type for the outside acoustics
// program, its colour, mass and thickness, three flags and a descriptor; "Show XML" shows the
// workbook, "Export to file" saves it. One instance for the run: the lists, the flags and the
// descriptor keep what the user set, except what each showing sets again.
#pragma once

#include "datasheetrow.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TFmSONexport;
}

namespace sorvo {

class TDatasheetHost;

class TFmSONexport : public QDialog {
    Q_OBJECT
public:
    explicit TFmSONexport(TDatasheetHost& host, QWidget* parent = nullptr);
    ~TFmSONexport() override;

    // What the window asks the user; message boxes and the save dialog unless replaced.
    std::function<void(const QString&)> ShowMessage;
    std::function<QString()> AskSaveFile; // empty: cancelled

    // Fills the fields from the construction (every showing does).
    void FormShow();
    // What the user chose.
    TDatasheetChoices Choices() const;
    // "Show XML": the workbook in the memo, exactly as it would be saved.
    void BtXMLClick();
    // "Export to file": the workbook saved where the save dialog says, and the window closed.
    // A calculation that stops or a file that cannot be written keeps the window open.
    void BbOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillLists();
    void SetChoices(const TDatasheetChoices& choices);
    void ShowColour(TColour colour);
    // The row of the current construction; empty after a message when it cannot be made.
    std::optional<std::vector<TDatasheetCell>> GenerateXML();

    std::unique_ptr<Ui::TFmSONexport> ui_;
    TDatasheetHost& host_;
};

} // namespace sorvo
