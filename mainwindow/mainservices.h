// What a controller of the main window asks of the window that assembles it. Controllers
// never include each other: what one of them changes that another shows goes through here.
#pragma once

#include "calceffects.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace sorvo {

// What a file dialog is asked for.
struct TFileRequest {
    enum TKind { Save, Open, LegacyOpen };
    TKind Kind = Save;
    QString Title;    // empty: the platform's title
    QString Proposal; // the file name proposed
    QString Filter;   // e.g. "Sorvo data files (*.sxl)"
    QString Suffix;   // added to a name typed without one
    // Why a name chosen to save under is refused (empty: accepted); the dialog says so and
    // stays open before it asks whether to replace an existing file.
    std::function<QString(const QString& path)> Refusal;
};

// The answer to "Save changes to …?".
enum class TSaveChoice { Save, Discard, Cancel };

class TMainServices {
public:
    virtual ~TMainServices() = default;

    // One calculation from the form, its results shown. False when it stopped; nothing (and
    // false) while a calculation or a fill of the controls runs.
    virtual bool Calculate() = 0;
    // The same before a command that goes on only when the calculation succeeds (a save):
    // when it stops, `refusal` heads its message in the same box, so the user learns that the
    // command did nothing, and why.
    virtual bool CalculateBefore(const QString& refusal) = 0;
    // Shows the messages of `effects`, then applies what it changes in the form.
    virtual void ApplyEffects(const TCalcEffects& effects) = 0;
    virtual void ShowUserMessage(const TUserMessage& message) = 0;
    // A calculation or a fill of the controls runs: a handler does nothing.
    virtual bool Busy() const = 0;
    // The form into the document's inputs; the document's inputs into the form.
    virtual void ReadInputs() = 0;
    virtual void ShowInputs() = 0;
    // An input handler: reads the form, runs `handler`, applies its effects, calculates.
    virtual void RunInputHandler(const std::function<void(TCalcEffects&)>& handler) = 0;

    // Asking the user; empty when cancelled.
    virtual QString AskFile(const TFileRequest& request) = 0;
    // The name of a comparison (empty: the default name); none when cancelled.
    virtual std::optional<QString> AskComparison() = 0;
    virtual std::optional<QColor> AskColour(const QColor& initial) = 0;
    virtual TSaveChoice AskSaveChanges(const QString& question) = 0;
    // The parent of dialogs and message boxes.
    virtual QWidget* DialogParent() = 0;
};

} // namespace sorvo
