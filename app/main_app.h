#pragma once

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace tessaly {

// The application: the toolkit's application object, the character set of
// the locale, Qt's own texts in the window's language, and the one dialog.
class CMainApp {
public:
    CMainApp(int& argc, char** argv);

    // Shows the dialog, with `sourceFolder` as its source unless it is empty,
    // and runs until the user confirms the exit; returns the exit status, 0.
    int Run(const std::string& sourceFolder = {});

    // The language the window speaks: Japanese, the program's own language,
    // in a Japanese locale and in the C/POSIX locale, each translation's in
    // its own, English in every other (see LanguageOfEnvironment). Qt's own
    // texts follow it, so that no window mixes two languages.
    static QLocale WindowLanguage();

    // Loads Qt's translations for `locale` into `translator` and installs it;
    // false when none are installed for that language.
    static bool LoadQtTranslations(QTranslator& translator, const QLocale& locale);

private:
    QApplication m_app;
    QTranslator m_qtTexts;
};

}  // namespace tessaly
