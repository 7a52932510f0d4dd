// The interface texts of one part of the program's text table (uitexts.h): the region names
// (model/regions). Code that shows one of these texts includes this header; a text added here
// recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

struct TRegionTexts {
    QString TxtAustralia;
    QString TxtChile;
    QString TxtChina;
    QString TxtFrance;
    QString TxtGermany;
    QString TxtHongKong;
    QString TxtIndia;
    QString TxtItaly;
    QString TxtNewZealand;
    QString TxtPoland;
    QString TxtSpain;
    QString TxtSweden;
    QString TxtUK;
    QString TxtUSA;
    QString TxtBelgium;
    QString TxtTheNetherlands;
    QString TxtKorea;

    friend bool operator==(const TRegionTexts&, const TRegionTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto RegionsTextKeys = std::to_array<TUiTextKey<TRegionTexts>>({
    {"TxtAustralia", &TRegionTexts::TxtAustralia},
    {"TxtChile", &TRegionTexts::TxtChile},
    {"TxtChina", &TRegionTexts::TxtChina},
    {"TxtFrance", &TRegionTexts::TxtFrance},
    {"TxtGermany", &TRegionTexts::TxtGermany},
    {"TxtHongKong", &TRegionTexts::TxtHongKong},
    {"TxtIndia", &TRegionTexts::TxtIndia},
    {"TxtItaly", &TRegionTexts::TxtItaly},
    {"TxtNewZealand", &TRegionTexts::TxtNewZealand},
    {"TxtPoland", &TRegionTexts::TxtPoland},
    {"TxtSpain", &TRegionTexts::TxtSpain},
    {"TxtSweden", &TRegionTexts::TxtSweden},
    {"TxtUK", &TRegionTexts::TxtUK},
    {"TxtUSA", &TRegionTexts::TxtUSA},
    {"TxtBelgium", &TRegionTexts::TxtBelgium},
    {"TxtTheNetherlands", &TRegionTexts::TxtTheNetherlands},
    {"TxtKorea", &TRegionTexts::TxtKorea},
});
static_assert(KeysEveryText(RegionsTextKeys), "a text of the part has no key");

} // namespace sorvo
