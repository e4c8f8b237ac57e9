#include "app_language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <string>

#include "error_text.h"
#include "texts.h"

namespace tessaly {
namespace {

// The program's English texts, built from translations/tessaly_en.ts.
const QString kEnglishTexts = QStringLiteral(":/i18n/tessaly_en.qm");

QTranslator& EnglishTranslator() {
    static QTranslator translator;
    return translator;
}

std::string TranslateToEnglish(const char* context, const char* text) {
    return EnglishTranslator().translate(context, text).toStdString();
}

}  // namespace

Language LanguageOfLocaleName(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX" || language == "ja") {
        return Language::Japanese;
    }
    return Language::English;
}

Language LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return LanguageOfLocaleName(value);
        }
    }
    return Language::Japanese;
}

QLocale LocaleOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Japanese, QLocale::Japan);
}

bool UseLanguage(Language language) {
    QTranslator& english = EnglishTranslator();
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&english);
    }
    if (language == Language::English && (!english.isEmpty() || english.load(kEnglishTexts))) {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::installTranslator(&english);
        }
        SetTranslateFunction(&TranslateToEnglish);
        SetErrorLanguage(ErrorLanguage::English);
        return true;
    }
    SetTranslateFunction(nullptr);
    SetErrorLanguage(ErrorLanguage::Japanese);
    return language == Language::Japanese;
}

}  // namespace tessaly
