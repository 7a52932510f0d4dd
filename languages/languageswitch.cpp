/*
 * Swaps the application's translators when the interface language changes. Install loads up to
 * three catalogues for the new language, takes the old translators out of the application, then
 * hands it the new ones and records the index. The switch owns the translators and the application
 * only points at them, so each has to be removed before it is destroyed. Deliver then flushes the
 * language change events that the swap has posted.
 */
#include "languageswitch.h"

#include "changelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace sorvo {

namespace {

// The position is the language index, so the order has to match the size columns in
// languagefonts.cpp.
constexpr const char* kCodes[LanguageCount] = {"en", "fr", "de", "es", "sv", "pl", "zh_TW"};

// Qt's translations. The older whole catalogues keep the standard buttons' texts under
// QDialogButtonBox, where Qt now asks for them under QPlatformTheme.
class TQtTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        // An empty result means the catalogue has no such text. Only the platform theme context
        // gets a second lookup; the qualified call goes to the base class and so does not re-enter
        // this override.
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
        return text;
    }
};

} // namespace

TLanguageSwitch::TLanguageSwitch() = default;

TLanguageSwitch::~TLanguageSwitch() {
    // A switch that outlives the application has nothing to remove itself from; the members still
    // free the translators.
    if (QCoreApplication::instance() == nullptr) return;
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    if (helpTranslator_) QCoreApplication::removeTranslator(helpTranslator_.get());
}

QString LanguageCode(int index) {
    if (index < 0 || index >= LanguageCount) return {};
    return QString::fromLatin1(kCodes[index]);
}

QString TranslationFile(int index) {
    return QStringLiteral(":/i18n/sorvo_%1.qm").arg(LanguageCode(index));
}

QString QtTranslationFile(int index) {
    if (index <= 0 || index >= LanguageCount) return {};
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Index 2 tries qtbase_de.qm first, then qt_de.qm.
    for (const char* catalogue : {"qtbase_%1.qm", "qt_%1.qm"}) {
        const QString path =
            folder.filePath(QString::fromLatin1(catalogue).arg(LanguageCode(index)));
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

bool TLanguageSwitch::Install(int index) {
    // installed_ starts at 0, so asking a new switch for English returns false and posts nothing.
    if (index < 0 || index >= LanguageCount || index == installed_) return false;
    if (QCoreApplication::instance() == nullptr) return false;
    std::unique_ptr<QTranslator> next;
    std::unique_ptr<QTranslator> nextHelp;
    if (index != LanguageEnglish) {
        next = std::make_unique<QTranslator>();
        // Missing translations leave the texts English rather than failing the switch.
        if (!next->load(TranslationFile(index))) next.reset();
        nextHelp = std::make_unique<QTranslator>();
        if (!nextHelp->load(QStringLiteral("qt_help_") + LanguageCode(index),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            nextHelp.reset();
    }
    std::unique_ptr<QTranslator> nextQt;
    if (const QString qt = QtTranslationFile(index); !qt.isEmpty()) {
        nextQt = std::make_unique<TQtTranslator>();
        if (!nextQt->load(qt)) nextQt.reset();
    }
    // The old translators must leave the application here, while they still exist, because the
    // assignments below destroy them.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    if (helpTranslator_) QCoreApplication::removeTranslator(helpTranslator_.get());
    translator_ = std::move(next);
    qtTranslator_ = std::move(nextQt);
    helpTranslator_ = std::move(nextHelp);
    // The program's own translations are asked first (the last installed is).
    if (qtTranslator_) QCoreApplication::installTranslator(qtTranslator_.get());
    if (helpTranslator_) QCoreApplication::installTranslator(helpTranslator_.get());
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    // Recorded even when a catalogue failed to load, so a repeated call with this index does not
    // try again.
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
