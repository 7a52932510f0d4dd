/*
 * Keeps bounded undo and redo stacks of whole editor states, newest at the front; a step taken
 * from one leaves the caller's current state on the other.
 */
#include "undohistory.h"

namespace sorvo {

void TUndoHistory::Push(const TMaterialsEditorState& state, const TEditorView& view) {
    redo_.clear();
    undo_.push_front(TUndoStep{state, view});
    while (undo_.size() > kLimit) undo_.pop_back();
}

std::optional<TUndoStep> TUndoHistory::Move(std::deque<TUndoStep>& from, std::deque<TUndoStep>& to,
                                            const TMaterialsEditorState& current) {
    if (from.empty()) return std::nullopt;
    TUndoStep step = std::move(from.front());
    from.pop_front();
    // Reuses the taken step's view, not the present one, so undoing and redoing one edit both show
    // the place where it was made.
    to.push_front(TUndoStep{current, step.View});
    while (to.size() > kLimit) to.pop_back();
    return step;
}

std::optional<TUndoStep> TUndoHistory::Undo(const TMaterialsEditorState& current) {
    return Move(undo_, redo_, current);
}

std::optional<TUndoStep> TUndoHistory::Redo(const TMaterialsEditorState& current) {
    return Move(redo_, undo_, current);
}

void TUndoHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

} // namespace sorvo
