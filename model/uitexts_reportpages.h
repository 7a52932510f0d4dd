// The interface texts of one part of the program's text table (uitexts.h): the report pages'
// texts (reports/). Code that shows one of these texts includes this header; a text added here
// recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

struct TReportPageTexts {
    QString TxtPDFSaveAs;
    QString TxtCompositeTL;
    QString TxtOutdoorToIndoorSoundTransmissionCalculation;
    QString TxtCompositeTransmissionLossCalculation;
    QString TxtInfill;
    QString TxtReveberationTime;
    QString TxtMassAirMassResonantFrequency;
    QString TxtFirstPane;
    QString TxtSecondPane;
    QString TxtThirdPane;
    QString TxtVRNRain;
    QString TxtSystemDescription;
    QString TxtJoists;
    QString TxtAbsorptiveFacing;
    QString TxtDisplay;
    QString TxtType;
    QString TxtUnderlay;
    QString TxtAccordingTo;
    QString TxtOctaveBandCentreFrequencyHz;
    QString TxtReceiver;
    QString TxtElement;

    friend bool operator==(const TReportPageTexts&, const TReportPageTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto ReportPagesTextKeys = std::to_array<TUiTextKey<TReportPageTexts>>({
    {"TxtPDFSaveAs", &TReportPageTexts::TxtPDFSaveAs},
    {"TxtCompositeTL", &TReportPageTexts::TxtCompositeTL},
    {"TxtOutdoorToIndoorSoundTransmissionCalculation",
     &TReportPageTexts::TxtOutdoorToIndoorSoundTransmissionCalculation},
    {"TxtCompositeTransmissionLossCalculation",
     &TReportPageTexts::TxtCompositeTransmissionLossCalculation},
    {"TxtInfill", &TReportPageTexts::TxtInfill},
    {"TxtReveberationTime", &TReportPageTexts::TxtReveberationTime},
    {"TxtMassAirMassResonantFrequency", &TReportPageTexts::TxtMassAirMassResonantFrequency},
    {"TxtFirstPane", &TReportPageTexts::TxtFirstPane},
    {"TxtSecondPane", &TReportPageTexts::TxtSecondPane},
    {"TxtThirdPane", &TReportPageTexts::TxtThirdPane},
    {"TxtVRNRain", &TReportPageTexts::TxtVRNRain},
    {"TxtSystemDescription", &TReportPageTexts::TxtSystemDescription},
    {"TxtJoists", &TReportPageTexts::TxtJoists},
    {"TxtAbsorptiveFacing", &TReportPageTexts::TxtAbsorptiveFacing},
    {"TxtDisplay", &TReportPageTexts::TxtDisplay},
    {"TxtType", &TReportPageTexts::TxtType},
    {"TxtUnderlay", &TReportPageTexts::TxtUnderlay},
    {"TxtAccordingTo", &TReportPageTexts::TxtAccordingTo},
    {"TxtOctaveBandCentreFrequencyHz", &TReportPageTexts::TxtOctaveBandCentreFrequencyHz},
    {"TxtReceiver", &TReportPageTexts::TxtReceiver},
    {"TxtElement", &TReportPageTexts::TxtElement},
});
static_assert(KeysEveryText(ReportPagesTextKeys), "a text of the part has no key");

} // namespace sorvo
