// The interface texts of one part of the program's text table (uitexts.h): the main window's own
// texts (mainwindow/). Code that shows one of these texts includes this header; a text added
// here recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

struct TMainWindowTexts {
    QString TxtSaveAs;
    QString TxtInputCaption;
    QString TxtCaptionForConstruction;
    QString TxtEdit;
    QString TxtCompositeTLCalculator;
    QString TxtJoistProperties;
    QString TxtLinkJoistDepthToAirgap;
    QString TxtCalculators;
    QString TxtFile;
    QString TxtTools;
    QString TxtOpen;
    QString TxtSaveAndPDF;
    QString TxtPrint;
    QString TxtPrintPreview;
    QString TxtPrintToPDF;
    QString TxtReset;
    QString TxtSettings;
    QString TxtHelpAboutSorvo;
    QString TxtChangeRainType;
    QString TxtSourceProperties;
    QString TxtReceiverProperties;

    friend bool operator==(const TMainWindowTexts&, const TMainWindowTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto MainWindowTextKeys = std::to_array<TUiTextKey<TMainWindowTexts>>({
    {"TxtSaveAs", &TMainWindowTexts::TxtSaveAs},
    {"TxtInputCaption", &TMainWindowTexts::TxtInputCaption},
    {"TxtCaptionForConstruction", &TMainWindowTexts::TxtCaptionForConstruction},
    {"TxtEdit", &TMainWindowTexts::TxtEdit},
    {"TxtCompositeTLCalculator", &TMainWindowTexts::TxtCompositeTLCalculator},
    {"TxtJoistProperties", &TMainWindowTexts::TxtJoistProperties},
    {"TxtLinkJoistDepthToAirgap", &TMainWindowTexts::TxtLinkJoistDepthToAirgap},
    {"TxtCalculators", &TMainWindowTexts::TxtCalculators},
    {"TxtFile", &TMainWindowTexts::TxtFile},
    {"TxtTools", &TMainWindowTexts::TxtTools},
    {"TxtOpen", &TMainWindowTexts::TxtOpen},
    {"TxtSaveAndPDF", &TMainWindowTexts::TxtSaveAndPDF},
    {"TxtPrint", &TMainWindowTexts::TxtPrint},
    {"TxtPrintPreview", &TMainWindowTexts::TxtPrintPreview},
    {"TxtPrintToPDF", &TMainWindowTexts::TxtPrintToPDF},
    {"TxtReset", &TMainWindowTexts::TxtReset},
    {"TxtSettings", &TMainWindowTexts::TxtSettings},
    {"TxtHelpAboutSorvo", &TMainWindowTexts::TxtHelpAboutSorvo},
    {"TxtChangeRainType", &TMainWindowTexts::TxtChangeRainType},
    {"TxtSourceProperties", &TMainWindowTexts::TxtSourceProperties},
    {"TxtReceiverProperties", &TMainWindowTexts::TxtReceiverProperties},
});
static_assert(KeysEveryText(MainWindowTextKeys), "a text of the part has no key");

} // namespace sorvo
