// How the settings dialog's radio groups show the values and what a chosen item stands for.
// An item function gives -1 for a value its group does not offer (the group then shows no
// item, and the value is kept unless the user picks one).
#pragma once

#include <QString>

#include <cstdint>

namespace sorvo {

struct TUnitSystem;

// Rain result type: items "Sound Power", "Sound Intensity", "Sound Pressure (Lprev)" stand for
// 2, 0 and 3; the sound power into the roof (1) has no item.
int RainOutputItem(int rainOutPut);
std::uint8_t RainOutputOfItem(int item);

// Rain rating: items "dBA", "NC", "PNC", "NR" stand for 4 to 7.
int NoiseCriteriaItem(int noiseCriteria);
std::uint8_t NoiseCriteriaOfItem(int item);

// A value shown as its own item 0..count-1 (ranges, units, language, models, sources).
int ItemInRange(int value, int count);

inline constexpr int kCRangeItems = 4;  // 100-3150, 50-5000, 50-3150, 100-5000 Hz
inline constexpr int kCiRangeItems = 2; // 100-2500, 50-2500 Hz
inline constexpr int kLanguageItems = 7;
inline constexpr int kAudioSourceItems = 5;
inline constexpr int kImpactSourceItems = 2;

// --- Rain area ---

// The area the rain models use for a choice: the laboratory area of the standard (0), the
// roof (1) or the custom area (2); another choice gives the custom area.
double RainAreaOfKind(int kind, double customArea, double roofArea);
// An area in the user's area unit, as the custom area field shows it.
QString RainAreaText(double squareMetres, const TUnitSystem& units, char sep);
// The custom area typed in the user's area unit, in m2. Throws ConvertError when the text is
// not a number.
double RainAreaFromText(const QString& text, const TUnitSystem& units, char sep);

// --- Listening ---

// Which listening source group shows for a construction kind: airborne single and double
// walls show the airborne sources, the single floor and the single roof the impact sources;
// other kinds keep what was shown.
struct TListeningGroups {
    bool AudioSource = true;
    bool ImpactSource = true;
    friend bool operator==(const TListeningGroups&, const TListeningGroups&) = default;
};
TListeningGroups ListeningGroupsFor(int constructionKind, const TListeningGroups& shown);

} // namespace sorvo
