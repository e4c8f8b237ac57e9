// The "実行" command: its checks, the questions, the new subfolder, the run
// with its progress bar and list file, and the list afterwards.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "background_run.h"
#include "file_catalog.h"
#include "file_list_view.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// The wording is compared exactly, so a changed question must be changed here too. When several
// apply they come in this order, and the confirmation with the number of files is last.
const std::string kSameFolder = "元フォルダと先フォルダが同一フォルダですが、実行しますか？";
const std::string kNotDeleting = "元ファイルをファイルを削除しませんが、実行しますか？";
const std::string kNoPrefix = "接頭文字が未入力ですが、実行しますか？";

std::string Confirmation(int count) {
    return std::to_string(count) + "個のファイルが対象です。実行しますか？";
}

// The cast gives null if the control is not a progress bar, and the callers use the result
// unchecked.
QProgressBar* Progress(const CMainDlg& dialog) {
    return qobject_cast<QProgressBar*>(dialog.Item(IDC_PROGRESS));
}

// Starts each test with two jpg files, a text file that the default extensions leave out, and an
// empty destination. That is why the tests here expect 2 files and not 3.
class Execute : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        folder.MakeFile("src/a.jpg", "A");
        folder.MakeFile("src/b.jpg", "B");
        folder.MakeFile("src/notes.txt", "N");
        folder.MakeFolder("dst");
    }

    [[nodiscard]] std::string Src() const { return folder.At("src"); }
    [[nodiscard]] std::string Dst() const { return folder.At("dst"); }

    // Sets the controls as the user leaves them, without running their handlers.
    void SetText(int id, const std::string& text) {
        // setText also writes into a read-only field, which typed keys cannot do, so a test can
        // set any field whatever state its option is in.
        Edit(*dialog, id)->setText(QString::fromStdString(text));
    }
    // Unlike a click, setChecked does not emit clicked, so what the dialog does on a click, such
    // as opening a field for input, does not happen.
    void SetCheck(int id, bool checked) { Button(*dialog, id)->setChecked(checked); }

    // Chooses both folders with the pickers, as the user does; the source is listed.
    void ChooseFolders(const std::string& source, const std::string& dest) {
        // The source comes first, and the answer for the destination is queued just before the
        // click that uses it up.
        ChooseSource(source);
        picker.answers.push_back(dest);
        Click(*dialog, IDC_BROWSE_DST);
    }

    // Presses "実行" with the answers to the questions it asks (No once they run out).
    void Run(std::vector<bool> answers) {
        // Messages and questions of an earlier run are dropped, so the checks after a call see
        // this run alone. Answers left over from before are replaced as well.
        sink.shown.clear();
        sink.asked.clear();
        sink.answers = std::move(answers);
        Click(*dialog, IDC_EXECUTE);
        // Qt keeps override cursors on a stack, and null means that it is empty: each one set
        // during the command has been taken back, on refusals too.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a cursor was left set";
    }
};

// Each row breaks one rule, or two where the order of the checks matters, and expects one error
// message, no question, no scan and an unchanged folder tree.
TEST_F(Execute, EachCheckRefusesWithItsMessageAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string message;
    };
    // Valid folders as the base for the helpers below, so that the one thing a row then spoils is
    // the reason for its refusal.
    const auto both = [this] {
        SetText(IDC_SRC_FOLDER, Src());
        SetText(IDC_DST_FOLDER, Dst());
    };
    // Returns the setting to be made, not yet carried out: the table is built first, and each row
    // acts only after its own dialog has been opened.
    const auto renaming = [this, both](const char* digits, const char* prefix) {
        return [this, both, digits, prefix] {
            both();
            SetCheck(IDC_NO_RENAME, false);
            SetText(IDC_DIGITS, digits);
            SetText(IDC_PREFIX, prefix);
        };
    };
    // The source is replaced last, since both() has just filled in the valid one. Without a source
    // argument that one stays.
    const auto newFolder = [this, both](const char* name, const char* source = nullptr) {
        return [this, both, name, source] {
            both();
            SetCheck(IDC_NEW_FOLDER, true);
            SetText(IDC_NEW_FOLDER_NAME, name);
            if (source != nullptr) {
                SetText(IDC_SRC_FOLDER, folder.At(source));
            }
        };
    };
    // The two paths are captured by value. The arguments may be temporaries such as Src(), which
    // are gone by the time the returned function runs.
    const auto folders = [this](const std::string& source, const std::string& dest) {
        return [this, source, dest] {
            SetText(IDC_SRC_FOLDER, source);
            SetText(IDC_DST_FOLDER, dest);
        };
    };
    // Exists until its own row removes it, so that row has a destination which was there when it
    // was entered and is missing when the command looks.
    folder.MakeFolder("later");
    const std::string later = folder.At("later");
    const Case cases[] = {
        {"every field empty", [] {}, "元フォルダを選択してください"},
        {"no destination", folders(Src(), ""), "先フォルダを選択してください"},
        {"a new folder without a name", newFolder(""), "新規フォルダ名を入力してください"},
        {"a new folder name with a separator", newFolder("a/b"),
         "新規フォルダ名に使用できない文字が含まれています"},
        {"the new folder name .", newFolder("."),
         "新規フォルダ名に使用できない文字が含まれています"},
        {"the new folder name ..", newFolder(".."),
         "新規フォルダ名に使用できない文字が含まれています"},
        {"a bad new folder name comes before a missing source", newFolder("../up", "gone"),
         "新規フォルダ名に使用できない文字が含まれています"},
        {"a prefix with a separator", renaming("5", "../p"),
         "接頭文字に使用できない文字が含まれています"},
        {"a missing source", folders(folder.At("gone"), Dst()), "元フォルダが存在しません"},
        {"a source that is a file", folders(folder.At("src/a.jpg"), Dst()),
         "元フォルダが存在しません"},
        {"a destination removed after it was chosen",
         [&] {
             folders(Src(), later)();
             std::filesystem::remove(later);
         },
         "先フォルダが存在しません"},
        {"7 digits", renaming("7", "p"), "番号桁数は、６桁以内にして下さい"},
        {"0 digits", renaming("0", "p"), "番号桁数は、１桁以上にして下さい"},
        {"the same folder, keeping names and sources",
         [&] {
             // With the names kept, only the switch to copying makes this an error: a move within
             // the same folder under the own names is merely asked about, as
             // QuestionsFollowTheOptions shows.
             folders(Src(), Src())();
             SetCheck(IDC_DELETE_SRC, false);
         },
         "元フォルダと先フォルダが同一フォルダです"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each row, so the fields and boxes set by one row do not reach the next.
        OpenDialog();
        c.set();
        // Taken after the row has made its settings, as one of them removes a folder itself.
        const std::vector<std::string> before = FolderTree(folder.Path());
        // More Yes than needed. If a check failed to refuse, the run would go ahead and show in
        // the questions and the tree, where a No would have hidden it.
        Run({true, true, true, true});
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(sink.shown[0].text, c.message);
        EXPECT_TRUE(sink.asked.empty());
        EXPECT_EQ(FolderTree(folder.Path()), before);
        EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("未検索")) << "no scan";
    }
}

// The counterpart to the refusals: values that look wrong but belong to an option that is off, and
// an empty digit field, which passes although a typed 0 is refused.
TEST_F(Execute, OptionsOutsideTheChecksPass) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        // Without renaming neither the digits nor the prefix are looked at.
        {"renaming off, 7 digits and a prefix with a separator",
         [this] {
             SetText(IDC_DIGITS, "7");
             SetText(IDC_PREFIX, "a/b");
         }},
        {"renaming on with an empty digit field",
         [this] {
             SetCheck(IDC_NO_RENAME, false);
             SetText(IDC_DIGITS, "");
             SetText(IDC_PREFIX, "p");
         }},
        {"the new folder name is not looked at while the box is off",
         [this] { SetText(IDC_NEW_FOLDER_NAME, ".."); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog();
        ChooseFolders(Src(), Dst());
        c.set();
        const std::vector<std::string> before = FolderTree(folder.Path());
        // No answers means No to the confirmation. That it is asked at all proves the checks were
        // passed, and nothing is written.
        Run({});
        EXPECT_TRUE(sink.shown.empty());
        EXPECT_EQ(sink.asked, (std::vector<std::string>{Confirmation(2)}));
        EXPECT_EQ(FolderTree(folder.Path()), before);
        EXPECT_EQ(ShownRows(*dialog).size(), 2u);
    }
}

TEST_F(Execute, NothingToRunKeepsTheListOfTheLastFill) {
    struct Case {
        const char* what;
        int files;
        const char* start;
        std::string refusal;  // empty: the run is offered
    };
    // Two digits hold 0 to 99. From 1 the hundredth file would need the number 100, from 0 it gets
    // 99, so the same files are refused once and accepted once.
    const Case cases[] = {
        {"no matching file", 0, "1", "対象ファイルがありません"},
        {"100 numbers do not fit 2 digits from 1", 100, "1", "付番可能数を超えています"},
        {"100 numbers fit 2 digits from 0", 100, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder files;
        // Does not match the chosen extensions, so the first row has a file in its folder and
        // still nothing to run.
        files.MakeFile("notes.txt");
        for (int i = 0; i < c.files; ++i) {
            // Counting from 1000 keeps the names equally long, so sorting by name is also sorting
            // by number: f1000.jpg becomes p00.jpg and f1099.jpg becomes p99.jpg.
            files.MakeFile("f" + std::to_string(1000 + i) + ".jpg");
        }
        ChooseFolders(Src(), Dst());
        ASSERT_EQ(ShownRows(*dialog).size(), 2u);
        SetCheck(IDC_NO_RENAME, false);
        SetText(IDC_PREFIX, "p");
        SetText(IDC_DIGITS, "2");
        SetText(IDC_START_NO, c.start);
        // Written into the field without the picker, so the list still shows the two files of the
        // first source while the command scans the other folder.
        SetText(IDC_SRC_FOLDER, files.Path());
        const std::vector<std::string> before = FolderTree(files.Path());

        Run({});
        // The scan has replaced the count and the catalog even when the run is then refused; only
        // the rows of the list stay behind.
        EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(),
                  QString::number(c.files) + QStringLiteral("個のファイルが対象です。"));
        EXPECT_EQ(dialog->Catalog().count, c.files);
        if (!c.refusal.empty()) {
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
            EXPECT_EQ(sink.shown[0].text, c.refusal);
            EXPECT_TRUE(sink.asked.empty());
            EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg", "b.jpg"}));
        } else {
            EXPECT_TRUE(sink.shown.empty());
            EXPECT_EQ(sink.asked, (std::vector<std::string>{Confirmation(c.files)}));
            ASSERT_EQ(ShownRows(*dialog).size(), 100u);
            EXPECT_EQ(ShownRows(*dialog)[0][2], QStringLiteral("p00.jpg"));
            EXPECT_EQ(ShownRows(*dialog)[99][2], QStringLiteral("p99.jpg"));
        }
        EXPECT_EQ(FolderTree(files.Path()), before);
        EXPECT_EQ(FolderTree(Dst()), std::vector<std::string>{});
        // The dialog is kept for the next row, which thus begins with no destination, as the first
        // one did.
        SetText(IDC_DST_FOLDER, "");
    }
}

// The question about the same folder falls away when a new subfolder is used. The one about
// undeleted sources needs a copy within the same folder, and the one about the prefix needs
// renaming with an empty prefix. Copying to another folder therefore asks for the confirmation
// alone.
TEST_F(Execute, QuestionsFollowTheOptions) {
    struct Case {
        const char* what;
        bool sameFolder;
        bool newFolder;
        bool renaming;
        bool move;
        const char* prefix;
        std::vector<std::string> questions;
    };
    const Case cases[] = {
        {"same folder, moving under the own names",
         true,
         false,
         false,
         true,
         "",
         {kSameFolder, Confirmation(2)}},
        {"same folder, copying under new names",
         true,
         false,
         true,
         false,
         "p",
         {kSameFolder, kNotDeleting, Confirmation(2)}},
        {"same folder, copying under new names without a prefix",
         true,
         false,
         true,
         false,
         "",
         {kSameFolder, kNotDeleting, kNoPrefix, Confirmation(2)}},
        {"same folder, moving under new names without a prefix",
         true,
         false,
         true,
         true,
         "",
         {kSameFolder, kNoPrefix, Confirmation(2)}},
        {"same folder into a new subfolder", true, true, false, false, "", {Confirmation(2)}},
        {"another folder, new names without a prefix",
         false,
         false,
         true,
         true,
         "",
         {kNoPrefix, Confirmation(2)}},
        {"another folder, own names without a prefix",
         false,
         false,
         false,
         false,
         "",
         {Confirmation(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(IDC_SRC_FOLDER, Src());
        SetText(IDC_DST_FOLDER, c.sameFolder ? Src() : Dst());
        SetCheck(IDC_NEW_FOLDER, c.newFolder);
        SetText(IDC_NEW_FOLDER_NAME, c.newFolder ? "out" : "");
        // The box means the opposite of the column: checked, it keeps the names.
        SetCheck(IDC_NO_RENAME, !c.renaming);
        SetCheck(IDC_DELETE_SRC, c.move);
        SetText(IDC_PREFIX, c.prefix);
        const std::vector<std::string> before = FolderTree(folder.Path());

        // Yes to every question but the last.
        Run(std::vector<bool>(c.questions.size() - 1, true));
        EXPECT_TRUE(sink.shown.empty());
        EXPECT_EQ(sink.asked, c.questions);
        EXPECT_EQ(FolderTree(folder.Path()), before);
        // The list shows the names the run would have given.
        ASSERT_EQ(ShownRows(*dialog).size(), 2u);
        // Row 1 is the second file, so with the default start of 1 and 5 digits it gets 00002
        // after the prefix.
        EXPECT_EQ(ShownRows(*dialog)[1][2],
                  c.renaming ? QString::fromUtf8(c.prefix) + "00002.jpg" : "b.jpg");
    }
}

// The settings bring up all four questions: same folder, sources not deleted, no prefix,
// confirmation. With yes at 0 the first question is refused and one has been asked; with yes at 3
// the refusal falls on the confirmation and four have been asked.
TEST_F(Execute, NoAtAnyQuestionEndsTheCommandThere) {
    SetText(IDC_SRC_FOLDER, Src());
    SetText(IDC_DST_FOLDER, Src());
    SetCheck(IDC_NEW_FOLDER, false);
    SetCheck(IDC_NO_RENAME, false);
    SetCheck(IDC_DELETE_SRC, false);
    const std::vector<std::string> before = FolderTree(folder.Path());
    for (std::size_t yes = 0; yes < 4; ++yes) {
        SCOPED_TRACE(yes);
        Run(std::vector<bool>(yes, true));
        EXPECT_EQ(sink.asked.size(), yes + 1);
        EXPECT_TRUE(sink.shown.empty());
        EXPECT_EQ(FolderTree(folder.Path()), before);
        EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), Src());
    }
}

TEST_F(Execute, ARunIntoANewSubfolder) {
    struct Case {
        const char* what;
        bool sameFolder;
        bool move;
        std::vector<QString> listedAfter;
    };
    const Case cases[] = {
        {"copied from another folder", false, false, {"a.jpg", "b.jpg"}},
        {"moved within the source folder", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        root.MakeFile("src/a.jpg", "A");
        root.MakeFile("src/b.jpg", "B");
        root.MakeFolder("dst");
        // For the move the subfolder is made inside the source itself. Its files must not be
        // listed again afterwards, so the list is then empty.
        const std::string dest = c.sameFolder ? root.At("src") : root.At("dst");
        // After the first round the field names a subfolder of a temporary folder that is already
        // gone.
        SetText(IDC_DST_FOLDER, "");
        ChooseFolders(root.At("src"), dest);
        SetCheck(IDC_NO_RENAME, false);
        SetText(IDC_PREFIX, "p");
        SetText(IDC_DIGITS, "3");
        SetCheck(IDC_DELETE_SRC, c.move);
        SetCheck(IDC_WRITE_LIST, true);
        // Clicked and typed rather than set, because the click is what makes the name field accept
        // keys. The box is off again after each run, so one click turns it on in both rounds.
        Click(*dialog, IDC_NEW_FOLDER);
        QTest::keyClicks(Edit(*dialog, IDC_NEW_FOLDER_NAME), "out");

        // One Yes is enough: a prefix is given, and a subfolder of the source does not count as
        // the same folder.
        Run({true});
        EXPECT_EQ(sink.asked, (std::vector<std::string>{Confirmation(2)}));
        const std::string out = dest + "/out";
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(sink.shown[0].text, "処理が完了しました");
        EXPECT_EQ(ReadFile(out + "/p001.jpg"), "A");
        EXPECT_EQ(ReadFile(out + "/p002.jpg"), "B");
        EXPECT_EQ(std::filesystem::exists(root.At("src/a.jpg")), !c.move);
        // The list of the run lies beside the files, naming the subfolder.
        const std::string list = ReadFile(out + "/file.txt");
        // Cut before the first field that starts with 20, so the comparison covers the number,
        // both folders and both names of the first line and leaves out what follows.
        EXPECT_EQ(list.substr(0, list.find("\t20")),
                  "1\t" + root.At("src") + "\ta.jpg\t" + out + "\tp001.jpg");
        // The next run goes into the same subfolder, and makes no other.
        EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), out);
        EXPECT_FALSE(Button(*dialog, IDC_NEW_FOLDER)->isChecked());
        EXPECT_TRUE(Edit(*dialog, IDC_NEW_FOLDER_NAME)->text().isEmpty());
        EXPECT_TRUE(Edit(*dialog, IDC_NEW_FOLDER_NAME)->isReadOnly());
        // The list is rebuilt from the source folder.
        EXPECT_EQ(ShownNames(*dialog), c.listedAfter);
        EXPECT_EQ(Progress(*dialog)->value(), 0);
    }
}

// コピーを検証する reads every copy back; the closing message says how many
// were proven.
TEST_F(Execute, VerifiedCopiesAreCountedInTheClosingMessage) {
    // The same copy is run with and without the check, so the added sentence in the message can
    // come only from the option.
    struct Case {
        const char* what;
        bool verify;
        std::string told;
    };
    const Case cases[] = {
        {"verified", true,
         "処理が完了しました\n2個のコピーを読み返して元ファイルと同じことを確かめました。"},
        {"not verified", false, "処理が完了しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each round; copies from the round before would otherwise raise the question
        // about files being replaced.
        std::filesystem::remove_all(Dst());
        folder.MakeFolder("dst");
        ChooseFolders(Src(), Dst());
        SetCheck(IDC_DELETE_SRC, false);
        // A click flips the box, and the dialog is shared by both rounds, so it is clicked only
        // when it differs from what the row wants.
        if (Button(*dialog, IDC_VERIFY)->isChecked() != c.verify) {
            Click(*dialog, IDC_VERIFY);
        }
        Run({true, true});
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, c.told);
        EXPECT_EQ(ReadFile(folder.At("dst/a.jpg")), "A");
    }
}

TEST_F(Execute, DateFoldersTakeEachFileAndTheListShowsItsFolder) {
    // Noon UTC: the same day in every time zone the tests may run in.
    constexpr time_t kNoon = 1599998400;  // 2020/09/13 12:00 UTC
    folder.MakeFile("src/a.jpg", "A", kNoon);
    // 86400 seconds later is noon of the next day, 2020/09/14, so the two files belong in
    // different folders.
    folder.MakeFile("src/b.jpg", "B", kNoon + 86400);
    ChooseFolders(Src(), Dst());
    SetCheck(IDC_DELETE_SRC, false);
    const CFileListView* list = List(*dialog);
    EXPECT_TRUE(list->isColumnHidden(4));

    // The click opens the pattern field and shows the fifth column, filled in from the default
    // pattern without a new search.
    Click(*dialog, IDC_DATE_FOLDERS);
    EXPECT_FALSE(Edit(*dialog, IDC_DATE_PATTERN)->isReadOnly());
    EXPECT_FALSE(list->isColumnHidden(4));
    EXPECT_EQ(list->model()->index(0, 4).data().toString().toStdString(), Dst() + "/2020-09-13");

    Edit(*dialog, IDC_DATE_PATTERN)->clear();
    // A pattern that would lead out of the destination. It is refused before any question and
    // without making a folder.
    QTest::keyClicks(Edit(*dialog, IDC_DATE_PATTERN), "../%Y");
    const std::vector<std::string> before = FolderTree(folder.Path());
    Run({true, true});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text,
              "日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、"
              "先頭・末尾・連続の「/」は使えません）");
    EXPECT_EQ(FolderTree(folder.Path()), before);

    Edit(*dialog, IDC_DATE_PATTERN)->clear();
    // A slash inside the pattern is allowed and makes nested folders: b.jpg goes to 2020/09-14,
    // below a 2020 folder that both files share.
    QTest::keyClicks(Edit(*dialog, IDC_DATE_PATTERN), "%Y/%m-%d");
    // Rebuilds the list, so that its folder column is read with the new pattern.
    Click(*dialog, IDC_REFRESH);
    EXPECT_EQ(list->model()->index(1, 4).data().toString().toStdString(), Dst() + "/2020/09-14");
    Run({true, true});
    // In these trees a folder ends in a slash and a file is followed by = and its content, so one
    // comparison covers places and contents alike.
    EXPECT_EQ(FolderTree(Dst()),
              (std::vector<std::string>{"2020/", "2020/09-13/", "2020/09-13/a.jpg=A", "2020/09-14/",
                                        "2020/09-14/b.jpg=B"}));
}

TEST_F(Execute, ANewFolderNameThatExistsTransfersNothing) {
    // The folder is there already and holds a file, which must still be alone in it after the
    // refusal.
    folder.MakeFile("dst/out/old.jpg", "O");
    ChooseFolders(Src(), Dst());
    Click(*dialog, IDC_NEW_FOLDER);
    QTest::keyClicks(Edit(*dialog, IDC_NEW_FOLDER_NAME), "out");
    const std::vector<std::string> before = FolderTree(folder.Path());

    // Refused before any question, as on the command line.
    Run({true});
    EXPECT_TRUE(sink.asked.empty());
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "新規フォルダを作成できません");
    EXPECT_EQ(FolderTree(folder.Path()), before);
    // The destination, the box and the typed name all stay as they were, so the user only has to
    // change the name and try again. Only a run that made its subfolder resets them.
    EXPECT_EQ(Edit(*dialog, IDC_DST_FOLDER)->text().toStdString(), Dst());
    EXPECT_TRUE(Button(*dialog, IDC_NEW_FOLDER)->isChecked());
    EXPECT_EQ(Edit(*dialog, IDC_NEW_FOLDER_NAME)->text(), QStringLiteral("out"));
    EXPECT_FALSE(Edit(*dialog, IDC_NEW_FOLDER_NAME)->isReadOnly());
}

// A run that could be neither undone nor recovered does not start: the
// folder of journals is one that others may write into.
TEST_F(Execute, ARunWithoutASafePlaceForItsJournalWritesNothing) {
    const std::string runs = stateHome.Path() + "/tessaly/runs";
    std::filesystem::create_directories(runs);
    // Set with chmod, because the mode of a newly made folder is cut down by the umask and might
    // not be writable by others.
    ASSERT_EQ(chmod(runs.c_str(), 0777), 0);
    ChooseFolders(Src(), Dst());
    // A move with a list file would leave the most traces: missing sources, new files and
    // file.txt. None of them may appear.
    SetCheck(IDC_DELETE_SRC, true);
    SetCheck(IDC_WRITE_LIST, true);
    const std::vector<std::string> before = FolderTree(folder.Path());

    Run({true});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(sink.shown[0].text.starts_with("実行の記録を作成できないため、実行しませんでした"))
        << sink.shown[0].text;
    // The message names the folder, so the user can find what has to be put right.
    EXPECT_NE(sink.shown[0].text.find(runs), std::string::npos) << sink.shown[0].text;
    EXPECT_EQ(FolderTree(folder.Path()), before);
    EXPECT_TRUE(std::filesystem::is_empty(runs));
}

// In both rows b.jpg exists on both sides. A copy replaces it and a move leaves both files alone,
// and the message, the list on screen and the list file must each agree with that.
TEST_F(Execute, AfterTheRunTheListShowsWhatIsLeft) {
    struct Case {
        const char* what;
        bool move;
        MessageIcon icon;
        std::string destB;
        std::vector<QString> listedAfter;
        std::string clashQuestion;
        // Two lines for the copy; one for the move, where b.jpg was not transferred.
        long listLines;  // the list names the files that were transferred
    };
    const Case cases[] = {
        // A copy replaces the file of that name, once the user has said so.
        {"a copy",
         false,
         MessageIcon::Information,
         "B",
         {"a.jpg", "b.jpg"},
         "先フォルダにある1個のファイルが置き換えられます。実行しますか？",
         2},
        // A move never does: b.jpg stays, and the report names it.
        {"a move",
         true,
         MessageIcon::Warning,
         "old",
         {"b.jpg"},
         "1個のファイルは移動先に同名のファイルがあるため移動されません。実行しますか？",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        root.MakeFile("src/a.jpg", "A");
        root.MakeFile("src/b.jpg", "B");
        root.MakeFile("dst/b.jpg", "old");
        SetText(IDC_DST_FOLDER, "");
        ChooseFolders(root.At("src"), root.At("dst"));
        SetCheck(IDC_DELETE_SRC, c.move);
        SetCheck(IDC_WRITE_LIST, true);

        // The first Yes is for the clash, which is asked ahead of the confirmation; the second
        // lets the run start.
        Run({true, true});
        ASSERT_EQ(sink.asked.size(), 2u);
        EXPECT_EQ(sink.asked[0], c.clashQuestion);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].icon, c.icon);
        EXPECT_EQ(sink.shown[0].text.rfind("処理が完了しました", 0), 0u) << sink.shown[0].text;
        // The path of b.jpg must appear for the move and must not for the copy, so one comparison
        // checks both.
        EXPECT_EQ(sink.shown[0].text.find(root.At("src/b.jpg")) != std::string::npos, c.move);
        EXPECT_EQ(ReadFile(root.At("dst/a.jpg")), "A");
        EXPECT_EQ(ReadFile(root.At("dst/b.jpg")), c.destB);
        EXPECT_EQ(ShownNames(*dialog), c.listedAfter);
        EXPECT_EQ(
            Label(*dialog, IDC_STATUS)->text(),
            QString::number(c.listedAfter.size()) + QStringLiteral("個のファイルが対象です。"));
        const std::string list = ReadFile(root.At("dst/file.txt"));
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), c.listLines) << list;
        // The first line is a.jpg in both rows. rfind from position 0 looks only at the start of
        // the text, so what follows the last TAB given here is left open.
        EXPECT_EQ(
            list.rfind("1\t" + root.At("src") + "\ta.jpg\t" + root.At("dst") + "\ta.jpg\t", 0), 0u)
            << list;
    }
}

// Notes, each time a message comes up, where the progress bar stands and which
// positions it has painted so far.
class ProgressWatch : public QObject {
public:
    // The bar is only watched, not owned, and has to live as long as events can reach this object.
    // In the test the watch is declared after the dialog and so goes first.
    explicit ProgressWatch(QProgressBar* bar) : m_bar(bar) { bar->installEventFilter(this); }

    // Runs before the bar handles the event, so the noted value is the one about to be painted.
    // Returning false passes the event on; true would keep the bar from painting at all.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_bar && event->type() == QEvent::Paint) {
            painted.push_back(m_bar->value());
        }
        return false;
    }

    std::vector<int> painted;

private:
    QProgressBar* m_bar;
};

class ProgressNotingSink : public RecordingSink {
public:
    // Notes the bar while the message is coming up, since it is emptied afterwards and the test
    // could no longer see where it stood. Until the test sets bar, messages are only recorded;
    // watch must be set along with it, as it is used without a check of its own.
    void Show(MessageIcon icon, std::string_view text) override {
        if (bar != nullptr) {
            atMessage = {bar->value(), bar->maximum()};
            paintedAtMessage = watch->painted;
        }
        RecordingSink::Show(icon, text);
    }

    QProgressBar* bar = nullptr;
    ProgressWatch* watch = nullptr;
    // A position the test cannot mistake for a real one, in case no message came up.
    std::pair<int, int> atMessage{-1, -1};
    std::vector<int> paintedAtMessage;
};

// Uses no fixture, because the dialog needs this test's own sink. The order of the declarations
// matters: the dialog is declared after the sink and the picker it points to, so it is destroyed
// before them.
TEST(ExecuteProgress, TheBarFollowsTheRunAndIsEmptiedAfterTheMessage) {
    const StateHome state;
    TempFolder root;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        root.MakeFile(std::string("src/") + name, name);
    }
    root.MakeFolder("dst");
    ProgressNotingSink sink;
    ScriptedPicker picker;
    TestDialog dialog(&sink, &picker);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    picker.answers = {root.At("src"), root.At("dst")};
    Click(dialog, IDC_BROWSE_SRC);
    Click(dialog, IDC_BROWSE_DST);
    // Attached only now, so paints from opening the window and choosing the folders are not noted.
    ProgressWatch watch(Progress(dialog));
    sink.bar = Progress(dialog);
    sink.watch = &watch;
    sink.answers = {true};
    // Each file takes long enough for the window to repaint meanwhile.
    dialog.SetWorkObserver(
        [](std::int32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(120)); });

    Click(dialog, IDC_EXECUTE);
    ASSERT_EQ(sink.shown.size(), 1u);
    // Three files give a maximum of 300, that is 100 steps for each, and the bar is full when the
    // message comes up.
    EXPECT_EQ(sink.atMessage, std::make_pair(300, 300));
    // Painted while the run worked, file by file, never going back.
    std::vector<int> steps;
    // Drops the empty bar and repeated paints of the same position, which a repaint for another
    // reason also causes. Positions 0, 100, 100, 200 would leave 100 and 200.
    for (const int value : sink.paintedAtMessage) {
        if (value > 0 && (steps.empty() || steps.back() != value)) {
            steps.push_back(value);
        }
    }
    // Only two different positions are asked for, as it is up to the system when and how often the
    // window repaints during the files' 120 ms each.
    EXPECT_GE(steps.size(), 2u);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(Progress(dialog)->value(), 0);
    // Emptying the bar sets its value back and leaves its range.
    EXPECT_EQ(Progress(dialog)->maximum(), 300);
}

// Checks the relay alone, without a window: what goes in is counted in files, and what Bar() gives
// out is a maximum and a value that fit an int.
TEST(ProgressRelay, RangesBeyondSixteenBitsAndPartsOfFiles) {
    CProgressRelay relay;
    relay.SetRange(100000);
    relay.SetPosition(0);
    relay.SetPosition(70000);
    const auto [maximum, value] = relay.Bar();
    // Compared as a ratio, so the test does not depend on how many steps a file is given.
    EXPECT_EQ(static_cast<double>(value) / maximum, 0.7);
    // Half of the next file moves the bar half a file on.
    relay.SetPosition(70001);
    // Position 70001 together with a part of 50 out of 100 stands for 70000 and a half files: the
    // part belongs to the file that the position names.
    relay.SetFilePart(50, 100);
    const auto [sameMaximum, within] = relay.Bar();
    EXPECT_EQ(sameMaximum, maximum);
    // maximum / 100000 is the number of steps for one file. With 100 steps the maximum would be
    // 10000000 and the value would go from 7000000 to 7000050.
    EXPECT_EQ(within, value + maximum / 100000 / 2);
    // Ranges whose steps within a file would not fit count whole files.
    relay.SetRange(INT32_MAX);
    // Several steps for each of 2147483647 files would overflow an int, so here one file is one
    // step. The half file set before must not be carried over into the new range either.
    relay.SetPosition(INT32_MAX);
    EXPECT_EQ(relay.Bar(), std::make_pair(INT32_MAX, INT32_MAX));
}

}  // namespace
}  // namespace tessaly::test
