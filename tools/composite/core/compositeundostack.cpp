/*
 * Undo and Redo move whole calculations between two deques, the caller's current one going onto
 * one side as the newest step of the other replaces it.
 */
#include "compositeundostack.h"

#include <utility>

namespace sorvo {

void TCTLUndoStack::PushFront(std::deque<TCompositeSnapshot>& side, const TCompositeSnapshot& s) {
    side.push_front(s);
    if (side.size() > static_cast<size_t>(kMaxSteps)) side.pop_back();
}

void TCTLUndoStack::Push(const TCompositeSnapshot& current) {
    redo_.clear();
    PushFront(undo_, current);
}

bool TCTLUndoStack::Undo(TCompositeSnapshot& current) {
    if (undo_.empty()) return false;
    // Must run before the assignment below, which overwrites the state that Redo brings back.
    PushFront(redo_, current);
    current = std::move(undo_.front());
    undo_.pop_front();
    return true;
}

bool TCTLUndoStack::Redo(TCompositeSnapshot& current) {
    if (redo_.empty()) return false;
    PushFront(undo_, current);
    current = std::move(redo_.front());
    redo_.pop_front();
    return true;
}

void TCTLUndoStack::DropNewest() {
    // Does nothing on an empty stack.
    if (!undo_.empty()) undo_.pop_front();
}

void TCTLUndoStack::Clear() {
    undo_.clear();
    redo_.clear();
}

} // namespace sorvo
