/*
 * Picks one of the program's languages from locale names or the environment and switches texts,
 * numbers and error messages to it. A name is cut down to language and territory and matched
 * against one table, which also supplies the code in a translation file's name and the Qt locale.
 * UseLanguage loads the files and records them in g_used, the order of lookup for Qt as well as
 * for the code without Qt. It may run before the application object exists, but Qt's translators
 * are installed only by a call made after that.
 */
#include "app_language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <array>
#include <cstdlib>
#include <string>

#include "error_text.h"
#include "texts.h"

namespace tessaly {
namespace {

struct LanguageFacts {
    Language language;
    std::string_view code;
    QLocale::Language qtLanguage;
    QLocale::Territory territory;
};

constexpr std::array kLanguages = {
    LanguageFacts{Language::Japanese, "ja", QLocale::Japanese, QLocale::Japan},
    LanguageFacts{Language::English, "en", QLocale::English, QLocale::UnitedStates},
    LanguageFacts{Language::German, "de", QLocale::German, QLocale::Germany},
    LanguageFacts{Language::French, "fr", QLocale::French, QLocale::France},
    LanguageFacts{Language::Spanish, "es", QLocale::Spanish, QLocale::Spain},
    LanguageFacts{Language::Italian, "it", QLocale::Italian, QLocale::Italy},
    LanguageFacts{Language::BrazilianPortuguese, "pt_BR", QLocale::Portuguese, QLocale::Brazil},
    LanguageFacts{Language::SimplifiedChinese, "zh_CN", QLocale::Chinese, QLocale::China},
};

// Every language, in the order of the facts above.
constexpr auto kAllLanguages = [] {
    std::array<Language, kLanguages.size()> all{};
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        all[i] = kLanguages[i].language;
    }
    return all;
}();

const LanguageFacts& FactsOf(Language language) {
    for (const LanguageFacts& facts : kLanguages) {
        if (facts.language == language) {
            return facts;
        }
    }
    return kLanguages.front();
}

// The program's texts in one language, built from translations/tessaly_LANG.ts.
QTranslator& TranslatorOf(Language language) {
    // Built at the first call and kept until the program exits, so the pointers in g_used stay
    // valid. The enumerator's value is the index, so it must lie below kLanguages.size().
    static std::array<QTranslator, kLanguages.size()> translators;
    return translators[static_cast<std::size_t>(language)];
}

bool Load(Language language) {
    QTranslator& translator = TranslatorOf(language);
    // A translator that already holds its file is not loaded again when a language is chosen
    // twice.
    return !translator.isEmpty() ||
           translator.load(QStringLiteral(":/i18n/tessaly_%1.qm")
                               .arg(QString::fromLatin1(
                                   LanguageCode(language).data(),
                                   static_cast<qsizetype>(LanguageCode(language).size()))));
}

// The translators in use, the chosen language's first; English backs up a
// text the chosen language's file lacks.
std::array<QTranslator*, 2> g_used{};

std::string TranslateWithUsed(const char* context, const char* text, int count) {
    for (QTranslator* translator : g_used) {
        if (translator != nullptr) {
            QString translated = translator->translate(context, text, nullptr, count);
            if (!translated.isEmpty()) {
                return translated.toStdString();
            }
        }
    }
    return {};
}

std::string WriteNumber(std::int64_t number) {
    // QLocale() is the default locale, which UseLanguage sets: 1234567 becomes 1.234.567 in German
    // and 1,234,567 in English.
    return QLocale().toString(static_cast<qlonglong>(number)).toStdString();
}

}  // namespace

std::span<const Language> AllLanguages() {
    return kAllLanguages;
}

std::string_view LanguageCode(Language language) {
    return FactsOf(language).code;
}

std::optional<Language> SpokenLanguage(std::string_view name) {
    // Drops the character set and modifier: "fr_CA.UTF-8" becomes "fr_CA", then splits into "fr"
    // and "CA".
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    const std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1);
    // The table's "pt_BR" and "zh_CN" can never equal a bare language, so the loop below would
    // miss both; they are settled first.
    if (language == "pt") {
        return Language::BrazilianPortuguese;
    }
    if (language == "zh") {
        if (territory.empty() || territory == "CN" || territory == "SG") {
            return Language::SimplifiedChinese;
        }
        return std::nullopt;
    }
    for (const LanguageFacts& facts : kLanguages) {
        if (facts.code == language) {
            return facts.language;
        }
    }
    return std::nullopt;
}

Language LanguageOfLocaleName(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX") {
        return Language::Japanese;
    }
    return SpokenLanguage(name).value_or(Language::English);
}

Language LanguageOfEnvironment() {
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            // "sv:de:en" gives German: Swedish is not spoken and is passed over, as an empty entry
            // is.
            if (const std::optional<Language> spoken = SpokenLanguage(entry)) {
                return *spoken;
            }
            // After the last entry colon is npos, and npos + 1 wraps to 0; without this test an
            // unspoken last entry would come round for ever.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return LanguageOfLocaleName(value);
        }
    }
    return Language::Japanese;
}

QLocale LocaleOf(Language language) {
    const LanguageFacts& facts = FactsOf(language);
    return QLocale(facts.qtLanguage, facts.territory);
}

bool UseLanguage(Language language) {
    const bool application = QCoreApplication::instance() != nullptr;
    for (QTranslator* translator : g_used) {
        if (translator != nullptr && application) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    // Cleared before anything is loaded, so a failed load leaves no translator of the former
    // language in use.
    g_used = {};
    // Japanese needs no file. Another language needs its own file and the English one: if German
    // loads but English does not, the call returns false and the program speaks Japanese.
    const bool loaded =
        language == Language::Japanese ||
        (Load(language) && (language == Language::English || Load(Language::English)));
    if (!loaded) {
        language = Language::Japanese;
    }
    if (language != Language::Japanese) {
        g_used[0] = &TranslatorOf(language);
        if (language != Language::English) {
            g_used[1] = &TranslatorOf(Language::English);
        }
    }
    // Qt asks the translator installed last first.
    if (application) {
        // Walks g_used backwards: for German, English is installed first and German last, so Qt
        // asks them in the same order as TranslateWithUsed.
        for (auto used = g_used.rbegin(); used != g_used.rend(); ++used) {
            if (*used != nullptr) {
                QCoreApplication::installTranslator(*used);
            }
        }
    }
    SetTranslateFunction(language == Language::Japanese ? nullptr : &TranslateWithUsed);
    SetNumberFunction(&WriteNumber);
    SetErrorLanguage(language);
    QLocale::setDefault(LocaleOf(language));
    return loaded;
}

}  // namespace tessaly
