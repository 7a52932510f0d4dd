// The composite calculator's undo and redo: whole copies of the calculation, at most ten
// each way. A new step drops the oldest when ten are held and empties the redo side.
#pragma once

#include "compositedata.h"
#include "projectrecords.h"

#include <deque>

namespace sorvo {

// Everything an undo step brings back: the data, the line information and the job header.
struct TCompositeSnapshot {
    TCompositeTLData Data;
    TCompositeTLLineInfo Lines;
    TJobInfo Job;
    friend bool operator==(const TCompositeSnapshot&, const TCompositeSnapshot&) = default;
};

class TCTLUndoStack {
public:
    static constexpr int kMaxSteps = 10;

    // A new undo step holding `current`; the redo side is emptied.
    void Push(const TCompositeSnapshot& current);
    // One step back: `current` goes to the redo side and the newest undo step becomes
    // current. False (nothing changed) when there is no undo step.
    bool Undo(TCompositeSnapshot& current);
    // The mirror image; the redo side is not emptied.
    bool Redo(TCompositeSnapshot& current);
    // Forgets every step both ways.
    void Clear();
    // Forgets the newest undo step (one whose change was taken back before it was made
    // anything of); the redo side stays as it is.
    void DropNewest();

    int UndoCount() const { return static_cast<int>(undo_.size()); }
    int RedoCount() const { return static_cast<int>(redo_.size()); }
    // Newest first.
    const TCompositeSnapshot& UndoStep(int i) const { return undo_[static_cast<size_t>(i)]; }

    // Every held step, for changes that apply to the whole history (the area unit).
    template <class F> void ForEachStep(F&& f) {
        for (TCompositeSnapshot& s : undo_) f(s);
        for (TCompositeSnapshot& s : redo_) f(s);
    }

    // A calculation ran since the last typed change: the next typed change starts a step.
    bool CalculatedSinceEdit = false;

private:
    static void PushFront(std::deque<TCompositeSnapshot>& side, const TCompositeSnapshot& s);
    std::deque<TCompositeSnapshot> undo_; // front is the newest
    std::deque<TCompositeSnapshot> redo_;
};

} // namespace sorvo
