// The window in each language: its controls, the messages of the dialog and
// those of the code below it speak the language the program chose.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app_language.h"
#include "error_text.h"
#include "file_list_model.h"
#include "file_list_view.h"
#include "folder_scan.h"
#include "resource_ids.h"
#include "run_options.h"
#include "shown_time.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// Checks how a locale name or the environment selects a language, then how the window, its
// messages, counts and times read in the languages of kCases. The language is a setting of the
// whole process, so the tests switch it before the dialog is built and return to Japanese
// afterwards. LanguageVariables does the same for the environment, saving it before the cases
// change it. The last test makes the same run in one language after another and compares what
// lands on disk.
TEST(LanguageOfLocaleName, JapaneseForCAndPosixEachTranslationsOwnEnglishForOthers) {
    struct Case {
        const char* name;
        Language language;
    };
    // The language part has to match as a whole, not as a prefix: "jam_JM" begins with "ja", "deu"
    // with "de" and "Ca" with "C", yet the three give English. Encoding and modifier do not count,
    // as in "ja_JP.SJIS" and "de_DE@euro". The region matters for Chinese, where zh_TW differs
    // from zh_CN, but not for Portuguese.
    const Case cases[] = {
        {"", Language::Japanese},
        {"C", Language::Japanese},
        {"C.UTF-8", Language::Japanese},
        {"C.utf8", Language::Japanese},
        {"POSIX", Language::Japanese},
        {"ja", Language::Japanese},
        {"ja_JP.UTF-8", Language::Japanese},
        {"ja_JP.SJIS", Language::Japanese},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"de_DE@euro", Language::German},
        {"de_CH.UTF-8", Language::German},
        {"fr_CA.UTF-8", Language::French},
        {"es_MX", Language::Spanish},
        {"it_IT.UTF-8", Language::Italian},
        {"pt_BR.UTF-8", Language::BrazilianPortuguese},
        {"pt_PT.UTF-8", Language::BrazilianPortuguese},
        {"zh_CN.UTF-8", Language::SimplifiedChinese},
        {"zh_SG", Language::SimplifiedChinese},
        {"zh_TW.UTF-8", Language::English},  // traditional characters: no translation
        {"ru_RU.UTF-8", Language::English},
        {"jam_JM", Language::English},
        {"deu", Language::English},
        {"Ca", Language::English},
    };
    for (const Case& c : cases) {
        // The quotes keep the empty name visible in a failure message.
        EXPECT_EQ(LanguageOfLocaleName(c.name), c.language) << '"' << c.name << '"';
    }
}

// Sets the language variables of the environment for one case, and puts back
// what the test program was started with.
class LanguageVariables {
public:
    LanguageVariables() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copies the text, because the pointer from getenv() may not survive a later setenv().
            // An unset variable is kept apart from an empty one, so that it can be unset again.
            m_saved.emplace_back(value != nullptr ? std::optional<std::string>(value)
                                                  : std::nullopt);
        }
    }
    // Entry i of m_saved belongs to kNames[i], because the constructor filled it in that order.
    ~LanguageVariables() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            Set(kNames[i], m_saved[i] ? m_saved[i]->c_str() : nullptr);
        }
    }
    // A copy would write the saved values back a second time when it is destroyed.
    LanguageVariables(const LanguageVariables&) = delete;
    LanguageVariables& operator=(const LanguageVariables&) = delete;

    // nullptr unsets.
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            // The last argument makes setenv() replace a value that is already there.
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    // Has to name each variable the cases set, or its change would leak into later tests.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

private:
    // Parallel to kNames; nullopt stands for a variable that was not set.
    std::vector<std::optional<std::string>> m_saved;
};

// LANGUAGE is searched from left to right for the first language the program speaks. If it yields
// none, the first non-empty one of LC_ALL, LC_MESSAGES and LANG decides, and if these are missing
// too, the result is Japanese.
TEST(LanguageOfEnvironment, LanguageListFirstThenTheLocale) {
    struct Case {
        const char* language;  // LANGUAGE
        const char* all;       // LC_ALL
        const char* messages;  // LC_MESSAGES
        const char* lang;      // LANG
        Language expected;
    };
    // With "ru:uk:pt_BR:de" the first two entries are skipped, pt_BR is taken and de is not
    // reached. Empty entries, as in ":fr_CA:", are passed over. An entry can count differently
    // than it does as a locale: zh_TW and ru give English there but are skipped in the list, and
    // "C" in the list does not select Japanese but leaves the choice to LANG.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::Japanese},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", Language::French},
        {nullptr, "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", Language::Italian},
        {"", "", "", "es_ES.UTF-8", Language::Spanish},
        {nullptr, "C.UTF-8", nullptr, "de_DE.UTF-8", Language::Japanese},
        // The list wins, its first entry the program speaks ...
        {"en", nullptr, nullptr, "ja_JP.UTF-8", Language::English},
        {"de:fr", nullptr, nullptr, "en_US.UTF-8", Language::German},
        {"ru:uk:pt_BR:de", nullptr, nullptr, "en_US.UTF-8", Language::BrazilianPortuguese},
        {"zh_TW:zh_CN", nullptr, nullptr, "en_US.UTF-8", Language::SimplifiedChinese},
        {":fr_CA:", nullptr, nullptr, "de_DE.UTF-8", Language::French},
        {"ja", "de_DE.UTF-8", nullptr, nullptr, Language::Japanese},
        // ... in the C locale too, whose own language is Japanese.
        {"en", "C", nullptr, nullptr, Language::English},
        {"de", nullptr, nullptr, nullptr, Language::German},
        // A list without any language the program speaks leaves it to the locale.
        {"ru:uk", nullptr, nullptr, "it_IT.UTF-8", Language::Italian},
        {"ru", "C.UTF-8", nullptr, nullptr, Language::Japanese},
        {"C", nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {"ru", nullptr, nullptr, "ru_RU.UTF-8", Language::English},
    };
    // Lives until the end of the test, so its destructor restores the environment after the last
    // case.
    const LanguageVariables restore;
    for (const Case& c : cases) {
        // Each case sets or unsets all four variables, so nothing remains from the case before.
        LanguageVariables::Set("LANGUAGE", c.language);
        LanguageVariables::Set("LC_ALL", c.all);
        LanguageVariables::Set("LC_MESSAGES", c.messages);
        LanguageVariables::Set("LANG", c.lang);
        EXPECT_EQ(LanguageOfEnvironment(), c.expected)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)")
            << " LC_ALL=" << (c.all ? c.all : "(unset)")
            << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

// One language's expected texts in UTF-8. Those of controls are compared as QString, those from
// the sink and the engine as bytes.
struct LanguageCase {
    Language language;
    const char* name;
    const char* executeButton;
    const char* sourceButton;
    // The status line of a fresh dialog, before a folder is chosen.
    const char* status;
    const char* firstGroup;
    const char* sourceHeader;
    const char* noSource;    // a refusal of the engine
    const char* question;    // the last question before a run of two files
    const char* completion;  // the report of the run
    const char* diskFull;    // a system error's reason
    const char* oneFile;     // the count of a single file
    const char* manyFiles;   // a count of thousands, written as the language writes numbers
    const char* time;        // the list's time 2024/03/05 07:08:09
};

const LanguageCase kCases[] = {
    {Language::Japanese, "Japanese", "実行", "元フォルダ参照", "未検索", "対象の選択方法",
     "元フォルダ名", "元フォルダを選択してください", "2個のファイルが対象です。実行しますか？",
     "処理が完了しました", "ディスクの空き容量が足りません", "1個のファイルが対象です。",
     "12,345個のファイルが対象です。", "2024/03/05 07:08:09"},
    {Language::English, "English", "Run", "Source...", "Not searched", "Files to take",
     "Source folder", "Choose the source folder", "2 files selected. Run now?", "Done",
     "There is not enough free space on the disk", "1 file selected.", "12,345 files selected.",
     "3/5/2024 7:08:09 AM"},
    {Language::German, "German", "Ausführen", "Quelle…", "Nicht gesucht", "Auswahl", "Quellordner",
     "Wählen Sie den Quellordner aus", "2 Dateien ausgewählt. Jetzt ausführen?", "Fertig",
     "Auf dem Datenträger ist nicht genug Speicherplatz frei", "1 Datei ausgewählt.",
     "12.345 Dateien ausgewählt.", "05.03.2024 07:08:09"},
    {Language::French, "French", "Lancer", "Source…", "Pas de recherche", "Fichiers à prendre",
     "Dossier source", "Choisissez le dossier source",
     "2 fichiers sélectionnés. Lancer maintenant\u00a0?", "Terminé",
     "L’espace disque disponible est insuffisant", "1 fichier sélectionné.",
     "12\u202f345 fichiers sélectionnés.", "05/03/2024 07:08:09"},
    {Language::Spanish, "Spanish", "Ejecutar", "Origen...", "Sin buscar", "Archivos que tomar",
     "Carpeta de origen", "Elija la carpeta de origen",
     "2 archivos seleccionados. ¿Ejecutar ahora?", "Listo",
     "No hay suficiente espacio libre en el disco", "1 archivo seleccionado.",
     "12.345 archivos seleccionados.", "5/3/2024 07:08:09"},
    {Language::Italian, "Italian", "Esegui", "Origine...", "Non cercato", "File da prendere",
     "Cartella di origine", "Scegliere la cartella di origine", "2 file selezionati. Eseguire ora?",
     "Fatto", "Spazio libero su disco insufficiente", "1 file selezionato.",
     "12.345 file selezionati.", "05/03/2024 07:08:09"},
    {Language::BrazilianPortuguese, "BrazilianPortuguese", "Executar", "Origem...",
     "Não pesquisado", "Arquivos a pegar", "Pasta de origem", "Escolha a pasta de origem",
     "2 arquivos selecionados. Executar agora?", "Concluído",
     "Não há espaço livre suficiente no disco", "1 arquivo selecionado.",
     "12.345 arquivos selecionados.", "05/03/2024 07:08:09"},
    {Language::SimplifiedChinese, "SimplifiedChinese", "执行", "源文件夹...", "尚未搜索",
     "选取对象", "源文件夹", "请选择源文件夹", "已选择 2 个文件。现在执行吗？", "处理完成",
     "磁盘空间不足", "已选择 1 个文件。", "已选择 12,345 个文件。", "2024/3/5 07:08:09"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// struct's raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowLanguage : public DialogTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        // Comes before the base class's SetUp so that the dialog is built in this language. If the
        // switch fails, the test body does not run.
        ASSERT_TRUE(UseLanguage(GetParam().language));
        DialogTest::SetUp();
    }
    void TearDown() override {
        DialogTest::TearDown();
        // Tests elsewhere compare with Japanese texts, so the next one has to start in that
        // language.
        UseLanguage(Language::Japanese);
    }
};

TEST_P(WindowLanguage, ControlsMessagesAndReportsSpeakIt) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(Button(*dialog, IDC_EXECUTE)->text(), QString::fromUtf8(c.executeButton));
    EXPECT_EQ(Button(*dialog, IDC_BROWSE_SRC)->text(), QString::fromUtf8(c.sourceButton));
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QString::fromUtf8(c.status));
    // Direct children are listed in the order they were added, so front() is the first group box
    // given to the dialog.
    const QList<QGroupBox*> boxes =
        dialog->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.front()->title(), QString::fromUtf8(c.firstGroup));
    EXPECT_EQ(List(*dialog)->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8(c.sourceHeader));

    // A refusal of the engine, shown by the dialog.
    Click(*dialog, IDC_EXECUTE);
    // Must stop on failure, since the next line reads element 0.
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, c.noSource);

    // A whole run: the question with its count, and the report.
    folder.MakeFile("src/a.jpg", "A");
    folder.MakeFile("src/b.jpg", "B");
    folder.MakeFolder("dst");
    ChooseSource(folder.At("src"));
    // The picker's answer is queued first; the click below uses it up.
    picker.answers.push_back(folder.At("dst"));
    Click(*dialog, IDC_BROWSE_DST);
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("P"));
    // Drops the refusal from above, so that the counts below cover the run alone.
    sink.shown.clear();
    sink.asked.clear();
    // One Yes for the one question expected. The two files made above give the 2 in its text.
    sink.answers = {true};
    Click(*dialog, IDC_EXECUTE);
    EXPECT_EQ(sink.asked, std::vector<std::string>{c.question});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, c.completion);
    // ErrorText() is given the error number directly, so no disk has to be full.
    EXPECT_EQ(ErrorText(ENOSPC), c.diskFull);
}

// Counts pick the language's plural form and group their digits as it does;
// the list shows times as its locale writes them.
TEST_P(WindowLanguage, CountsAndTimesFollowItsLocale) {
    const LanguageCase& c = GetParam();
    // 1 asks for the singular; 12345 asks for the plural and for a digit group separator.
    EXPECT_EQ(CountText(1), c.oneFile);
    EXPECT_EQ(CountText(12345), c.manyFiles);
    EXPECT_EQ(ShownTime("2024/03/05 07:08:09"), QString::fromUtf8(c.time));
    // A capture time keeps its milliseconds; a text that is no time stays as it is.
    const QString withMillis = ShownTime("2024/03/05 07:08:09.250");
    // Only the first eight characters are compared, "3/5/2024" in English, because the
    // milliseconds change the text further on.
    EXPECT_TRUE(withMillis.startsWith(ShownTime("2024/03/05 07:08:09").left(8)))
        << withMillis.toStdString();
    // The separator comes from the default locale: with a decimal comma the text must hold ",250".
    EXPECT_TRUE(withMillis.contains(QLocale().decimalPoint() + QStringLiteral("250")))
        << withMillis.toStdString();
    // A date without a time, a trailing character, a month 13 and an empty text: none is a full
    // valid time.
    for (const char* other : {"2024/03/05", "2024/03/05 07:08:09x", "2024/13/05 07:08:09", ""}) {
        EXPECT_EQ(ShownTime(other), QString::fromUtf8(other));
    }

    const time_t modified = 1709622489;  // 2024-03-05 07:08:09 UTC
    folder.MakeFile("src/a.jpg", "A", modified);
    ChooseSource(folder.At("src"));
    const std::vector<std::vector<QString>> rows = ShownRows(*dialog);
    ASSERT_EQ(rows.size(), 1u);
    const QString shown = rows[0][CFileListModel::kTimeColumn];
    // The expected text is derived from the same time value instead of being written out, so the
    // check does not depend on the time zone of the machine.
    EXPECT_EQ(shown, ShownTime(FormatModifiedTime(modified).Text()));
    // The column is wide enough for the longest time of the language.
    EXPECT_GE(List(*dialog)->columnWidth(CFileListModel::kTimeColumn),
              List(*dialog)->fontMetrics().horizontalAdvance(shown));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowLanguage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // This becomes part of the test's name, which allows only letters,
                             // digits and underscores and must be unique; hence names such as
                             // BrazilianPortuguese without a space.
                             return std::string(info.param.name);
                         });

// What a run writes to disk, names and the file list alike, is the same
// whichever language the program speaks.
using NamesOnDisk = DialogTest;

// The tree of the first language becomes the reference for those that follow.
TEST_F(NamesOnDisk, AreTheSameInEveryLanguage) {
    const time_t modified = 1709622489;
    std::vector<std::string> first;
    for (const Language language : AllLanguages()) {
        const std::string code(LanguageCode(language));
        // Each language copies its own source into its own destination.
        folder.MakeFile(code + "/src/IMG_0001.JPG", "A", modified);
        // The files lie one day, 86400 seconds, apart, so that the date pattern puts each in a
        // folder of its own.
        folder.MakeFile(code + "/src/IMG_0002.jpg", "B", modified + 86400);
        folder.MakeFile(code + "/src/IMG_0010.jpg", "C", modified + 2 * 86400);
        folder.MakeFolder(code + "/dst");
        ASSERT_TRUE(UseLanguage(language)) << code;
        // Opens a new dialog after the switch, so that it is built in the current language.
        OpenDialog();
        ChooseSource(folder.At(code + "/src"));
        picker.answers.push_back(folder.At(code + "/dst"));
        Click(*dialog, IDC_BROWSE_DST);
        Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("Trip"));
        Button(*dialog, IDC_WRITE_LIST)->setChecked(true);
        Button(*dialog, IDC_DATE_FOLDERS)->setChecked(true);
        Edit(*dialog, IDC_DATE_PATTERN)->setText(QStringLiteral("%Y/%m-%d"));
        sink.shown.clear();
        sink.asked.clear();
        // Queues more than one Yes, so that a further question would not be refused and stop the
        // run.
        sink.answers = {true, true, true};
        Click(*dialog, IDC_EXECUTE);
        std::vector<std::string> tree = FolderTree(folder.At(code + "/dst"));
        // The file list names the folders, which differ by the language's own folder.
        const std::string own = folder.At(code);
        for (std::string& entry : tree) {
            // Puts ROOT in place of the language's own path, so that the trees can be compared.
            // The search goes on from the replacement, which does not contain the path, so the
            // loop ends.
            for (std::size_t at = entry.find(own); at != std::string::npos;
                 at = entry.find(own, at)) {
                entry.replace(at, own.size(), "ROOT");
            }
        }
        // The 8 entries are the year folder, three day folders, three copied files and the file
        // list. On failure the last question and message tell why a run stopped.
        ASSERT_EQ(tree.size(), 8u) << code << ": " << (sink.asked.empty() ? "" : sink.asked.back())
                                   << " / " << (sink.shown.empty() ? "" : sink.shown.back().text);
        // Empty only in the first pass, because a stored tree has 8 entries.
        if (first.empty()) {
            first = tree;
        } else {
            EXPECT_EQ(tree, first) << code;
        }
    }
    UseLanguage(Language::Japanese);
}

}  // namespace
}  // namespace tessaly::test
