// The interface language of the run: the translations of one language installed in the
// application. English is the source language and needs none, so a text a translation lacks
// shows in English.
//
//     TLanguageSwitch language;
//     language.Install(LanguageGerman);   // every window gets QEvent::LanguageChange
//
// Installing posts the language change to every window; Deliver() hands it over at once, so
// the caller can first update what the windows read while they retranslate.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace sorvo {

class TLanguageSwitch {
public:
    TLanguageSwitch();
    ~TLanguageSwitch();
    TLanguageSwitch(const TLanguageSwitch&) = delete;
    TLanguageSwitch& operator=(const TLanguageSwitch&) = delete;

    // Installs the translations of `index` (LanguageIndexValue; English removes them). An
    // index outside 0..6, or the language already installed, changes nothing: false then.
    // Without an application object nothing can be installed and the texts stay English.
    bool Install(int index);
    int Installed() const { return installed_; }
    // Delivers the language change posted by Install to every window now.
    static void Deliver();

private:
    std::unique_ptr<QTranslator> translator_;
    int installed_ = 0;
};

// "en", "fr", "de", "es", "sv", "pl", "zh_TW"; empty outside 0..6.
QString LanguageCode(int index);
// The embedded translations of a language (":/i18n/sorvo_<code>.qm").
QString TranslationFile(int index);

} // namespace sorvo
