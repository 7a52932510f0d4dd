// What the joist dialog shows and writes back: the joist of floors and ceilings, built-in
// (timber or Z girt, by the ceiling frame) or custom with its own density, modulus and loss
// factor, its width (kept within 19 to 300 mm) and depth (which is also the main window's
// joist depth field, unless it is linked to the air gap), and its beam bending stiffness.
#pragma once

#include "enginerecords.h"
#include "fieldform.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvo {

enum TJoistField : int {
    JfDensity,
    JfModulus, // GPa
    JfDamping,
    JfDepth,
    JfWidth,
    kJoistFieldCount,
};

enum TJoistType : int { JoistAutomatic = 0, JoistCustom = 1 };

inline constexpr double kJoistWidthMin = 0.019;
inline constexpr double kJoistWidthMax = 0.3;
// The material a custom joist starts from.
inline constexpr double kDefaultJoistDensity = 490;
inline constexpr double kDefaultJoistModulus = 4.95e9;
inline constexpr double kDefaultJoistLossFactor = 0.035;

// What the dialog reads of the main window.
struct TJoistContext {
    bool CeilingFrameChosen = false; // a ceiling frame or the link box was chosen in this run
    bool ZGirtFrame = false;         // the ceiling frame group is on its Z girt item
};

// The dialog's value: the joist and, when the user changed the depth, the text the main
// window's joist depth field takes (exactly as typed).
struct TJoistValue {
    TJoist Joist;
    std::optional<QString> DepthText;
};

class TJoistForm {
public:
    TJoistForm(const TJoist& joist, const TJoistContext& context, const TUnitSystem& units,
               char sep);

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    int Type() const { return type_; }
    // The custom material is edited for custom joists only.
    bool MaterialEnabled() const { return type_ == JoistCustom; }
    QString SpanText(const TUiTexts& texts) const;

    // User actions.
    void ChooseType(int type);
    void SetDefaultMaterial();

    // The checks of a field left: the width kept within its limits, the depth put back while
    // it is linked to the air gap (the link would replace it at the next calculation). Each
    // gives the message to show, if any.
    std::optional<QString> CheckWidth(const TUiTexts& texts);
    std::optional<QString> CheckDepth(const TUiTexts& texts);
    // The range check of a field the user changed: the custom density, modulus (also by the
    // wave speed they give) and loss factor, and the depth, by the ranges the project reader
    // checks. The message refusing it, or nothing.
    std::optional<QString> Refusal(int field, const TUiTexts& texts) const;

    // The beam bending stiffness of the joist as the fields stand; empty when its inputs are
    // not all positive numbers.
    QString BendingStiffnessText() const;

    struct TResult {
        std::optional<TJoistValue> Value;
        QString Error;
        int Field = -1;
    };
    // Runs both checks first; their messages are in Notices. A field refused by its range
    // stops the write with its message.
    TResult Write(const TUiTexts& texts, QStringList* notices);

private:
    TJoist Working() const; // throws ConvertError

    TJoist joist_;
    TJoistContext context_;
    TUnitSystem units_;
    TFieldForm form_;
    int type_;
    bool typeChosen_ = false;
};

} // namespace sorvo
