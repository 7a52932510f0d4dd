// The settings dialog as the program opens it: one dialog for the run, activated with the
// settings in force on the page its caller asks for, its values applied through the main
// window's host. The program hands it the ways to the materials editor, the region filter,
// the user list locations and the drawing's background.
#pragma once

#include "mainhost.h"
#include "settingsapply.h"
#include "sorvosettings.h"

#include <QColor>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace sorvo {

class TSettingsWindow : public QObject {
    Q_OBJECT
public:
    TSettingsWindow(TMainHost& host, TAudioSettings& audio, QWidget* parent);
    ~TSettingsWindow() override;

    // The page a caller's code stands for: -1 the page last shown, the main window's
    // TSettingsPage values (the rating panel's range labels: Evaluation; the flanking box:
    // Flanking; the rain panel: Roof), and the composite calculator's 3 (Evaluation).
    static std::optional<TSettingsPageId> PageOfCode(int code);

    // Activates the dialog on `page` (none: the page last shown) and shows it modally.
    void Open(std::optional<TSettingsPageId> page);
    void OpenCode(int code) { Open(PageOfCode(code)); }

    // The dialog, made on first use.
    TSorvoSettings& Dialog();

    // --- What the program hands in (set before the first Open) ---
    std::function<void()> OpenMaterialsEditor;
    // The region filter and the user list locations, over the settings dialog (`parent`).
    std::function<void(QWidget* parent)> OpenRegionSettings;
    std::function<void(QWidget* parent)> OpenUserListLocations;
    // The drawing takes a background colour chosen on the General page (already stored).
    std::function<void(TColour colour)> BackgroundColourChanged;
    // Asks for a colour starting from `initial`; the colour dialog when not set. Empty when
    // cancelled.
    std::function<std::optional<QColor>(const QColor& initial)> AskColour;

private:
    TMainHost& host_;
    TAudioSettings& audio_;
    QWidget* parent_;
    std::unique_ptr<TSorvoSettings> dialog_;
};

} // namespace sorvo
