#include "languageswitch.h"

#include "changelanguage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

namespace sorvo {

namespace {

constexpr const char* kCodes[LanguageCount] = {"en", "fr", "de", "es", "sv", "pl", "zh_TW"};

} // namespace

TLanguageSwitch::TLanguageSwitch() = default;

TLanguageSwitch::~TLanguageSwitch() {
    if (translator_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(translator_.get());
}

QString LanguageCode(int index) {
    if (index < 0 || index >= LanguageCount) return {};
    return QString::fromLatin1(kCodes[index]);
}

QString TranslationFile(int index) {
    return QStringLiteral(":/i18n/sorvo_%1.qm").arg(LanguageCode(index));
}

bool TLanguageSwitch::Install(int index) {
    if (index < 0 || index >= LanguageCount || index == installed_) return false;
    if (QCoreApplication::instance() == nullptr) return false;
    std::unique_ptr<QTranslator> next;
    if (index != LanguageEnglish) {
        next = std::make_unique<QTranslator>();
        // Missing translations leave the texts English rather than failing the switch.
        if (!next->load(TranslationFile(index))) next.reset();
    }
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    installed_ = index;
    return true;
}

void TLanguageSwitch::Deliver() {
    // The application's own change event posts one to every window, which the first pass
    // leaves for the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace sorvo
