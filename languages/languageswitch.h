// The interface language of the run: the translations of one language installed in the
// application, the program's own and Qt's (the standard buttons, the message boxes, the file,
// colour and print dialogs). English is the source language and needs none, so a text a
// translation lacks shows in English.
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

    // Installs the translations of `index` (LanguageIndexValue; English removes them), the
    // program's and Qt's. An index outside 0..6, or the language already installed, changes
    // nothing: false then. Without an application object nothing can be installed and the
    // texts stay English. Qt's translations missing from the system leave Qt's texts English.
    bool Install(int index);
    int Installed() const { return installed_; }
    // Delivers the language change posted by Install to every window now.
    static void Deliver();

private:
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    // Qt's own texts in the help window's search (its button and hit count), where the
    // system has them for the language.
    std::unique_ptr<QTranslator> helpTranslator_;
    int installed_ = 0;
};

// "en", "fr", "de", "es", "sv", "pl", "zh_TW"; empty outside 0..6.
QString LanguageCode(int index);
// The embedded translations of a language (":/i18n/sorvo_<code>.qm").
QString TranslationFile(int index);
// Qt's own translations of a language from the system's Qt translations folder: the
// "qtbase_<code>.qm" catalogue, or the older whole "qt_<code>.qm" where a language has no
// qtbase one; empty for English, an index outside 0..6, or when neither is installed.
QString QtTranslationFile(int index);

} // namespace sorvo
