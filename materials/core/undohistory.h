// The editor's undo and redo: up to 20 whole states each way, each with the view the window
// showed before the change, newest first. A new step drops the redo steps and, beyond 20,
// the oldest undo step.
#pragma once

#include "editorstate.h"

#include <deque>
#include <optional>

namespace sorvo {

struct TUndoStep {
    TMaterialsEditorState State;
    TEditorView View;
};

class TUndoHistory {
public:
    static constexpr int kLimit = 20;

    // Records the state before a change, with the view it was made in.
    void Push(const TMaterialsEditorState& state, const TEditorView& view);
    // The step to put back; `current` becomes the newest redo (undo) step, with the view of
    // the step given back. Nothing when there is no step.
    std::optional<TUndoStep> Undo(const TMaterialsEditorState& current);
    std::optional<TUndoStep> Redo(const TMaterialsEditorState& current);
    void Clear();

    int UndoCount() const { return static_cast<int>(undo_.size()); }
    int RedoCount() const { return static_cast<int>(redo_.size()); }

    // Every step held, undo steps first (newest first), then redo steps.
    template <class F> void ForEachStep(F&& f) const {
        for (const TUndoStep& s : undo_) f(s);
        for (const TUndoStep& s : redo_) f(s);
    }

private:
    static std::optional<TUndoStep> Move(std::deque<TUndoStep>& from, std::deque<TUndoStep>& to,
                                         const TMaterialsEditorState& current);
    std::deque<TUndoStep> undo_;
    std::deque<TUndoStep> redo_;
};

} // namespace sorvo
