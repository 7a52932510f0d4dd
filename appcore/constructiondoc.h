// The construction document: what the main window edits and a project file holds.
//
//   Project  the project records (linings and their lining kinds, cavities, joists, element
//            size, room, covering, facing, leak, rain, header, reference spectra)
//   Inputs   the texts and choices of the main window's input controls (TMainInputs): the
//            window puts what the user typed there before a calculation, and shows what the
//            document holds after one
//   Page     the page state that outlasts a calculation (partition type, the pages the
//            glazing tab returns to, the ceiling-frame choice, the Z-girt notice)
//
// Who changes the construction from outside the number fields (a picker, a property dialog,
// a reload, an undo) does it through the edit functions of constructionedits.h, which write
// a record and the texts that show it together. A number field's text is read back into its
// record only when the user edited it since the program last wrote it from the record
// (TMainInputs::RecordValues), so a refresh, a unit switch or a dialog never changes a stored
// value through its rounded text.
//
// Views learn of an edit in one way only: through the TCalcEffects the edit fills (field
// texts, captions, enabled and shown controls, messages). The document itself announces
// nothing. Its caller hands the effects to the host (TMainHost::ApplyEdit,
// TMainServices::RunInputHandler), which applies them to the form and recalculates; the
// calculation's own effects and the results refresh the rest. Whoever replaces the whole
// document (a project opened, New, Restore) shows the inputs again and recalculates.
//
// Snapshot() and Restore() copy the whole document (a few kilobytes): a dialog with a live
// preview takes a snapshot and restores it on Cancel (see TDocTransaction below).
#pragma once

#include "drawinginput.h"
#include "maininputs.h"
#include "project.h"
#include "units.h"

#include <array>
#include <cstdint>
#include <utility>

namespace sorvo {

// The page state: what a calculation reads and keeps beyond itself.
struct TPageState {
    // The partition type of the construction (wall, ceiling, floor, roof, glazing, facing).
    std::uint8_t PartitionType = PtWall;
    int SavedConstructionPage = PagePanel1;    // kept while the Glazing tab is in use
    int PreviousConstructionPage = PagePanel1; // page before the last page change
    // Set once a ceiling frame or the link box was chosen (the joist dialog reads it).
    bool CeilingFrameChosen = false;
    // The Z-girt notice of the ceiling frame group shows when the group moves onto it.
    bool ZGirtNoticeArmed = true;

    friend bool operator==(const TPageState&, const TPageState&) = default;
};

class TConstructionDoc {
public:
    struct TState {
        TProjectData Project;
        TMainInputs Inputs;
        TPageState Page;
    };

    TConstructionDoc() = default;
    // One document per owner: the run's state binds references into it.
    TConstructionDoc(const TConstructionDoc&) = delete;
    TConstructionDoc& operator=(const TConstructionDoc&) = delete;

    const TProjectData& Project() const { return state_.Project; }
    TProjectData& Project() { return state_.Project; }
    const TMainInputs& Inputs() const { return state_.Inputs; }
    TMainInputs& Inputs() { return state_.Inputs; }
    const TPageState& Page() const { return state_.Page; }
    TPageState& Page() { return state_.Page; }

    TState Snapshot() const { return state_; }
    // Puts a snapshot back; the caller shows the inputs again and recalculates.
    void Restore(TState state) { state_ = std::move(state); }

private:
    TState state_;
};

// A live preview with a way back: Cancel, the close box or an exception restore the
// document as it was when the transaction began.
//
//     TDocTransaction preview(doc);
//     ... edit functions, recalculations ...
//     if (accepted) preview.Commit();
class TDocTransaction {
public:
    explicit TDocTransaction(TConstructionDoc& doc) : doc_(doc), before_(doc.Snapshot()) {}
    TDocTransaction(const TDocTransaction&) = delete;
    TDocTransaction& operator=(const TDocTransaction&) = delete;
    void Commit() { committed_ = true; }
    ~TDocTransaction() {
        if (!committed_) doc_.Restore(std::move(before_));
    }

private:
    TConstructionDoc& doc_;
    TConstructionDoc::TState before_;
    bool committed_ = false;
};

} // namespace sorvo
