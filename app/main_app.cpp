#include "main_app.h"

#include <QLibraryInfo>
#include <QString>

#include <clocale>

#include "app_icon.h"
#include "app_language.h"
#include "main_dlg.h"
#include "message_box_sink.h"
#include "run_undo.h"
#include "text_routines.h"

namespace tessaly {

CMainApp::CMainApp(int& argc, char** argv) : m_app(argc, argv) {
    // Texts and file names follow the character set of the locale.
    std::setlocale(LC_ALL, "");
    SetActiveCodePage(CodePageFromLocale());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(AppIcon());
    // The program's own texts, and the buttons of message boxes and the
    // folder dialog, speak the window's language; Qt's texts are English
    // without a translation.
    Language language = LanguageOfEnvironment();
    if (!UseLanguage(language)) {
        language = Language::Japanese;
    }
    if (language != Language::English) {
        LoadQtTranslations(m_qtTexts, LocaleOf(language));
    }
}

QLocale CMainApp::WindowLanguage() {
    return LocaleOf(LanguageOfEnvironment());
}

bool CMainApp::LoadQtTranslations(QTranslator& translator, const QLocale& locale) {
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

int CMainApp::Run(const std::string& sourceFolder) {
    // Files that an interrupted run left under held names go back first.
    // Its report writes paths as the dialog's messages do.
    const CMessageBoxSink paths(nullptr);
    const std::string recovered = RecoverInterruptedRuns(&paths);
    CMainDlg dialog;
    // A camera card the desktop mounts is offered as the source.
    dialog.SetCardService(nullptr);
    dialog.show();
    if (!sourceFolder.empty()) {
        dialog.OpenSource(sourceFolder);
    }
    if (!recovered.empty()) {
        dialog.ShowStartMessage(recovered);
    }
    return QApplication::exec();
}

}  // namespace tessaly
