// The datasheet host over the main window's host interface: the session, the construction
// document and the calculation output the main window holds, and its own calculation for
// the floor, which the main window shows afterwards.
#pragma once

#include "datasheethost.h"
#include "mainhost.h"

namespace sorvo {

class TMainDatasheetHost final : public TDatasheetHost {
public:
    explicit TMainDatasheetHost(TMainHost& host) : host_(host) {}

    char DecimalSeparator() const override;
    TDatasheetShown Shown() const override;
    // A floor is recalculated by the main window first (its fields as they stand, its
    // messages shown), then calculated as a ceiling on copies.
    bool ExportValues(TDatasheetValues& values, QString& error) override;

private:
    TMainHost& host_;
};

} // namespace sorvo
