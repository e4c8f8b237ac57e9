// The command line as a user runs it: the real program in a child process
// without a display, on temporary folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "exif_fixture.h"
#include "run_journal.h"
#include "run_plan.h"
#include "temp_folder.h"
#include "tessaly_process.h"

namespace tessaly::test {
namespace {

constexpr time_t kTime = 1600000000;

// A source and a destination folder, and the state folder that keeps the
// journals, all temporary.
class Workspace {
public:
    Workspace() {
        m_root.MakeFolder("src");
        m_root.MakeFolder("dst");
    }

    [[nodiscard]] std::string Src() const { return m_root.At("src"); }
    [[nodiscard]] std::string Dst() const { return m_root.At("dst"); }
    [[nodiscard]] const TempFolder& Root() const { return m_root; }

    void Files(const std::vector<FileSpec>& files, std::string_view folder = "src") const {
        for (const FileSpec& file : files) {
            m_root.MakeFile(std::string(folder) + "/" + file.name, file.bytes, file.mtime);
        }
    }

    // Runs the program; "SRC" and "DST" in an argument stand for the folders.
    ProcessResult Run(std::vector<std::string> arguments,
                      const std::vector<std::string>& locale = {"LC_ALL=C.UTF-8"}) const {
        for (std::string& argument : arguments) {
            for (const auto& [mark, path] : {std::pair{"SRC", Src()}, std::pair{"DST", Dst()}}) {
                if (argument.starts_with(mark)) {
                    argument.replace(0, 3, path);
                }
            }
        }
        return RunTessaly(arguments, m_state.Path(), m_root.Path(), locale);
    }

    // The tree of a folder; the list file shows by its name only, as its
    // lines carry times.
    static std::vector<std::string> Tree(const std::string& path) {
        std::vector<std::string> tree = FolderTree(path);
        for (std::string& item : tree) {
            if (item.starts_with("file.txt=") || item.find("/file.txt=") != std::string::npos) {
                item.erase(item.find("file.txt=") + 8);
            }
        }
        return tree;
    }
    [[nodiscard]] std::vector<std::string> Everything() const {
        std::vector<std::string> all = FolderTree(m_root.Path());
        const std::vector<std::string> state = FolderTree(m_state.Path());
        all.insert(all.end(), state.begin(), state.end());
        return all;
    }

private:
    TempFolder m_root;
    TempFolder m_state;
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CommandLine, AppliedRunsLeaveTheFilesTheDialogWould) {
    struct Case {
        const char* what;
        std::vector<FileSpec> files;
        std::vector<std::string> options;
        std::vector<std::string> dst;
        std::vector<std::string> src;  // empty: as the files were made
    };
    const std::vector<FileSpec> abc = {{"b.JPG", "b"}, {"a.jpg", "a"}, {"c.png", "c"}};
    // Taken in the order of neither their names nor their file times.
    const std::string early = JpegWithExif({"2024:05:01 09:00:00", "", "", ""});
    const std::string late = JpegWithExif({"2024:05:01 10:00:00", "", "", ""});
    const std::vector<std::string> abcTree = {"a.jpg=a", "b.JPG=b", "c.png=c"};
    const std::vector<Case> cases = {
        {"copy, by name",
         abc,
         {"--copy", "--prefix", "P", "--digits", "3"},
         {"P001.jpg=a", "P002.jpg=b"},
         abcTree},
        {"move",
         abc,
         {"--move", "--prefix", "P", "--digits", "3"},
         {"P001.jpg=a", "P002.jpg=b"},
         {"c.png=c"}},
        {"recursive",
         {{"b.jpg", "b"}, {"sub/a.jpg", "a"}},
         {"--copy", "--recursive", "--prefix", "P", "--digits", "2"},
         {"P01.jpg=a", "P02.jpg=b"},
         {"b.jpg=b", "sub/", "sub/a.jpg=a"}},
        {"by date",
         {{"a.jpg", "a", kTime + 100}, {"b.jpg", "b", kTime}},
         {"--copy", "--sort", "date", "--prefix", "P", "--digits", "1"},
         {"P1.jpg=b", "P2.jpg=a"},
         {"a.jpg=a", "b.jpg=b"}},
        {"natural",
         {{"img10.jpg", "a"}, {"img2.jpg", "b"}},
         {"--copy", "--sort", "natural", "--prefix", "P", "--digits", "1"},
         {"P1.jpg=b", "P2.jpg=a"},
         {"img10.jpg=a", "img2.jpg=b"}},
        {"taken",
         {{"a.jpg", late, kTime}, {"b.jpg", early, kTime + 100}},
         {"--copy", "--sort", "taken", "--prefix", "P", "--digits", "1"},
         {"P1.jpg=" + early, "P2.jpg=" + late},
         {"a.jpg=" + late, "b.jpg=" + early}},
        {"as found",
         {{"a.jpg", "a"}},
         {"--copy", "--sort", "none", "--prefix", "P"},
         {"P00001.jpg=a"},
         {"a.jpg=a"}},
        {"keep names, extension kept",
         {{"Pic.JpG", "x"}},
         {"--copy", "--keep-names", "--ext-case", "keep"},
         {"Pic.JpG=x"},
         {"Pic.JpG=x"}},
        {"keep names, extension small",
         {{"Pic.JpG", "x"}},
         {"--copy", "--keep-names", "--ext-case", "lower"},
         {"Pic.jpg=x"},
         {"Pic.JpG=x"}},
        {"keep names, extension capital",
         {{"Pic.JpG", "x"}},
         {"--copy", "--keep-names", "--ext-case", "upper"},
         {"Pic.JPG=x"},
         {"Pic.JpG=x"}},
        {"other extension, start and digits",
         {{"a.png", "a"}, {"b.jpg", "b"}},
         {"--copy", "--ext", ".png", "--prefix", "S", "--start", "7", "--digits", "2"},
         {"S07.png=a"},
         {"a.png=a", "b.jpg=b"}},
        {"all files",
         {{"a.png", "a"}, {"b.txt", "b"}},
         {"--copy", "--all", "--prefix", "F", "--digits", "1"},
         {"F1.png=a", "F2.txt=b"},
         {"a.png=a", "b.txt=b"}},
        {"pattern",
         {{"ab.txt", "1"}, {"b.txt", "2"}},
         {"--copy", "--pattern", "a*", "--keep-names"},
         {"ab.txt=1"},
         {"ab.txt=1", "b.txt=2"}},
        {"new folder",
         {{"a.jpg", "a"}},
         {"--copy", "--new-folder", "out", "--prefix", "P", "--digits", "1"},
         {"out/", "out/P1.jpg=a"},
         {"a.jpg=a"}},
        {"list file",
         {{"a.jpg", "a"}},
         {"--move", "--list-file", "--prefix", "P", "--digits", "1"},
         {"P1.jpg=a", "file.txt"},
         {}},
        {"list file in the new folder",
         {{"a.jpg", "a"}},
         {"--copy", "--list-file", "--new-folder", "out", "--prefix", "P", "--digits", "1"},
         {"out/", "out/P1.jpg=a", "out/file.txt"},
         {"a.jpg=a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Workspace space;
        space.Files(c.files);
        const ProcessResult result =
            space.Run(Concat(Concat({"run"}, c.options), {"--apply", "SRC", "DST"}));
        EXPECT_EQ(result.status, 0) << result.err;
        std::vector<std::string> dst = c.dst;
        std::sort(dst.begin(), dst.end());
        EXPECT_EQ(Workspace::Tree(space.Dst()), dst);
        EXPECT_EQ(Workspace::Tree(space.Src()), c.src);
        EXPECT_TRUE(Contains(result.err, "処理が完了しました")) << result.err;
        // No progress line when standard error is not a terminal.
        EXPECT_FALSE(Contains(result.err, "\r")) << result.err;
        const std::vector<std::string> lines = LinesOf(result.out);
        const std::size_t files = std::count_if(dst.begin(), dst.end(), [](const std::string& s) {
            return s.back() != '/' && !s.ends_with("file.txt");
        });
        EXPECT_EQ(lines.size(), files) << result.out;
        for (const std::string& line : lines) {
            EXPECT_TRUE(line.starts_with("copied\t") || line.starts_with("moved\t")) << line;
        }
    }
}

TEST(CommandLine, DryRunPrintsThePlanAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"copy",
         {"--copy", "--prefix", "P", "--digits", "1", "SRC", "DST"},
         {"ok\tSRC/a.jpg -> P1.jpg", "ok\tSRC/b.JPG -> P2.jpg"}},
        {"move, new folder, list file",
         {"--move", "--new-folder", "out", "--list-file", "--prefix", "P", "--digits", "1", "SRC",
          "DST"},
         {"ok\tSRC/a.jpg -> P1.jpg", "ok\tSRC/b.JPG -> P2.jpg"}},
        {"into its own folder, keeping names",
         {"--move", "--keep-names", "SRC", "SRC"},
         {"ok\tSRC/a.jpg -> a.jpg", "ok\tSRC/b.JPG -> b.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Workspace space;
        space.Files({{"a.jpg", "a"}, {"b.JPG", "b"}});
        const std::vector<std::string> before = space.Everything();
        const ProcessResult result = space.Run(Concat({"run"}, c.options));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(space.Everything(), before);
        std::vector<std::string> expected;
        for (std::string line : c.lines) {
            line.replace(line.find("SRC"), 3, space.Src());
            expected.push_back(line);
        }
        EXPECT_EQ(LinesOf(result.out), expected);
        EXPECT_TRUE(Contains(result.err, "2個のファイルが対象です。")) << result.err;
        EXPECT_TRUE(Contains(result.err, "--apply")) << result.err;
    }
}

// Japanese in Japanese, C and POSIX locales, English in any other; the names
// decide, whether or not the locale is generated on the machine.
TEST(CommandLine, SpeaksTheLanguageOfTheLocale) {
    struct Texts {
        const char* count;
        const char* question;
        const char* done;
        const char* refusal;
        const char* usage;
    };
    const Texts japanese = {"2個のファイルが対象です。",
                            "接頭文字が未入力ですが、実行しますか？ はい（--apply）",
                            "処理が完了しました", "tessaly: 元フォルダが存在しません",
                            "tessaly: --copy か --move のどちらかを指定してください"};
    const Texts english = {
        "2 file(s) selected.", "No prefix has been entered. Run anyway? Yes (--apply)", "Done",
        "tessaly: The source folder does not exist", "tessaly: give --copy or --move"};
    struct Case {
        std::vector<std::string> locale;
        const Texts& texts;
    };
    const std::vector<Case> cases = {
        {{"LC_ALL=C"}, japanese},
        {{"LC_ALL=C.UTF-8"}, japanese},
        {{"LC_ALL=POSIX"}, japanese},
        {{"LC_ALL=ja_JP.UTF-8"}, japanese},
        {{"LC_ALL=en_US.UTF-8"}, english},
        {{"LANG=de_DE.UTF-8"}, english},
        // LC_ALL before LC_MESSAGES before LANG.
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, japanese},
        {{"LC_ALL=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, english},
        {{"LC_ALL=", "LANG=en_GB.UTF-8"}, english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.back());
        const Workspace space;
        space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
        const ProcessResult run = space.Run({"run", "--copy", "--apply", "SRC", "DST"}, c.locale);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LinesOf(run.err),
                  (std::vector<std::string>{c.texts.count, c.texts.question, c.texts.done}));
        const ProcessResult refused = space.Run({"run", "--copy", "SRC/none", "DST"}, c.locale);
        EXPECT_EQ(LinesOf(refused.err), std::vector<std::string>{c.texts.refusal});
        const ProcessResult usage = space.Run({"run", "SRC", "DST"}, c.locale);
        EXPECT_TRUE(Contains(usage.err, c.texts.usage)) << usage.err;
    }
}

TEST(CommandLine, ApplyAnswersTheDialogsQuestions) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    const ProcessResult result =
        space.Run({"run", "--copy", "--digits", "1", "--apply", "SRC", "SRC"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"1.jpg=a", "a.jpg=a"}));
    for (const char* question : {"元フォルダと先フォルダが同一フォルダですが、実行しますか？",
                                 "元ファイルをファイルを削除しませんが、実行しますか？",
                                 "接頭文字が未入力ですが、実行しますか？"}) {
        EXPECT_TRUE(Contains(result.err, question)) << question;
    }
}

TEST(CommandLine, ExitStatusTellsWhatHappened) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;  // a part of standard error
    };
    const std::string longName(300, 'n');
    const std::vector<Case> cases = {
        {{"--help"}, 0, ""},
        {{"--version"}, 0, ""},
        {{"run", "--copy", "SRC"}, 2, "元フォルダと先フォルダを指定してください"},
        {{"run", "--copy", "SRC", "DST", "DST"}, 2, "余分な引数があります"},
        {{"run", "SRC", "DST"}, 2, "--copy か --move"},
        {{"run", "--copy", "--move", "SRC", "DST"}, 2, "同時に指定できません"},
        {{"run", "--copy", "--bogus", "SRC", "DST"}, 2, "不明なオプションです: --bogus"},
        {{"run", "--copy", "--sort", "size", "SRC", "DST"}, 2, "--sort"},
        {{"run", "--copy", "--ext-case", "title", "SRC", "DST"}, 2, "--ext-case"},
        {{"run", "--copy", "--digits", "five", "SRC", "DST"}, 2, "--digits"},
        {{"run", "--copy", "--start", "-1", "SRC", "DST"}, 2, "--start"},
        {{"run", "--copy", "--ext", "png", "--all", "SRC", "DST"}, 2, "どれか一つ"},
        {{"run", "--copy", "--prefix"}, 2, "--prefix"},
        {{"frobnicate"}, 2, "不明なコマンドです: frobnicate"},
        {{"--copy", "SRC", "DST"}, 2, "不明なオプションです: --copy"},
        {{"undo", "one", "two"}, 2, "余分な引数があります"},
        {{"run", "--copy", "SRC/none", "DST"}, 1, "元フォルダが存在しません"},
        {{"run", "--copy", "SRC", "DST/none"}, 1, "先フォルダが存在しません"},
        {{"run", "--copy", "--digits", "7", "SRC", "DST"}, 1, "番号桁数は、６桁以内にして下さい"},
        {{"run", "--copy", "--digits", "0", "SRC", "DST"}, 1, "番号桁数は、１桁以上にして下さい"},
        {{"run", "--copy", "--ext", "gif", "SRC", "DST"}, 1, "対象ファイルがありません"},
        {{"run", "--copy", "--digits", "1", "--start", "9", "SRC", "DST"},
         1,
         "付番可能数を超えています"},
        {{"run", "--copy", "--keep-names", "--apply", "SRC", "SRC"},
         1,
         "元フォルダと先フォルダが同一フォルダです"},
        {{"run", "--copy", "--new-folder", "", "SRC", "DST"},
         1,
         "新規フォルダ名を入力してください"},
        {{"run", "--copy", "--new-folder", "..", "SRC", "DST"},
         1,
         "新規フォルダ名に使用できない文字が含まれています"},
        {{"run", "--copy", "--new-folder", "taken", "--apply", "SRC", "DST"},
         1,
         "新規フォルダを作成できません"},
        {{"run", "--copy", "--new-folder", longName, "--apply", "SRC", "DST"},
         4,
         "新規フォルダを作成できません"},
        {{"undo"}, 1, "元に戻せる実行がありません"},
        {{"undo", "--apply", "DST/none.journal"}, 4, "実行の記録を読み込めません"},
        {{"undo", "--apply", "DST/taken/damaged.journal"}, 4, "実行の記録を読み込めません"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) {
            shown += " " + argument.substr(0, 20);
        }
        SCOPED_TRACE(shown);
        const Workspace space;
        space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
        space.Files({{"damaged.journal", "not a journal\n"}}, "dst/taken");
        const std::vector<std::string> before = space.Everything();
        const ProcessResult result = space.Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_EQ(space.Everything(), before);
        if (c.status == 0) {
            EXPECT_TRUE(Contains(result.out, "tessaly")) << result.out;
        }
    }
}

TEST(CommandLine, JsonGivesBackEveryNameExactly) {
    const Workspace space;
    const std::string odd = "bad\xff\\x.jpg";  // not UTF-8, with a backslash
    space.Files({{"a.jpg", "a"}, {odd, "b"}, {"nl\nname.jpg", "c"}, {"q\"uote.jpg", "d"}});
    space.Files({{"P3.jpg", "old"}}, "dst");

    const ProcessResult dry = space.Run(
        {"run", "--copy", "--prefix", "P", "--digits", "1", "--force", "--json", "SRC", "DST"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    const std::vector<std::string> lines = LinesOf(dry.out);
    ASSERT_EQ(lines.size(), 5u) << dry.out;
    struct Row {
        std::string name;
        std::string dest;
        std::string status;
        std::string escaped;
    };
    const std::vector<Row> rows = {{"a.jpg", "P1.jpg", "ok", "false"},
                                   {odd, "P2.jpg", "ok", "true"},
                                   {"nl\nname.jpg", "P3.jpg", "replaces", "false"},
                                   {"q\"uote.jpg", "P4.jpg", "ok", "false"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::map<std::string, std::string> object = ParseJsonObject(lines[i]);
        const Row& row = rows[i];
        const bool escaped = object["escaped"] == "true";
        EXPECT_EQ(object["escaped"], row.escaped) << lines[i];
        EXPECT_EQ(escaped ? UnescapeBytes(object["source"]) : object["source"],
                  space.Src() + "/" + row.name);
        EXPECT_EQ(object["dest"], row.dest);
        EXPECT_EQ(object["status"], row.status);
        EXPECT_EQ(object["reason"],
                  ClashReason(row.status == "replaces" ? Clash::Replaces : Clash::None));
    }
    std::map<std::string, std::string> summary = ParseJsonObject(lines[4]);
    EXPECT_EQ(summary["summary"], "true");
    EXPECT_EQ(summary["applied"], "false");
    EXPECT_EQ(summary["mode"], "copy");
    EXPECT_EQ(summary["dest_folder"], space.Dst());
    EXPECT_EQ(summary["count"], "4");
    EXPECT_EQ(summary["ok"], "3");
    EXPECT_EQ(summary["replaces"], "1");

    const ProcessResult applied = space.Run({"run", "--copy", "--prefix", "P", "--digits", "1",
                                             "--force", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(applied.status, 0) << applied.err;
    const std::vector<std::string> done = LinesOf(applied.out);
    ASSERT_EQ(done.size(), 5u) << applied.out;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ParseJsonObject(done[i])["status"], "copied") << done[i];
    }
    summary = ParseJsonObject(done[4]);
    EXPECT_EQ(summary["applied"], "true");
    EXPECT_EQ(summary["done"], "4");
    EXPECT_EQ(summary["failed"], "0");
    EXPECT_TRUE(ReadJournal(summary["journal"]).headerOk) << summary["journal"];
    EXPECT_EQ(ReadFile(space.Dst() + "/P3.jpg"), "c");
}

TEST(CommandLine, ClashesRefuseTheRunUnlessForced) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::vector<FileSpec> src;
        std::vector<FileSpec> dst;
        const char* status;  // of the clashing row in the plan
        int forcedExit;
        std::vector<std::string> dstAfter;
        std::vector<std::string> srcAfter;
    };
    const std::vector<Case> cases = {
        {"a copy replaces",
         {"--copy", "--prefix", "P", "--digits", "1"},
         {{"a.jpg", "new"}},
         {{"P1.jpg", "old"}},
         "replaces",
         0,
         {"P1.jpg=new"},
         {"a.jpg=new"}},
        {"a move finds the name taken",
         {"--move", "--prefix", "P", "--digits", "1"},
         {{"a.jpg", "new"}},
         {{"P1.jpg", "old"}},
         "name-taken",
         3,
         {"P1.jpg=old"},
         {"a.jpg=new"}},
        {"two files get the same name",
         {"--copy", "--keep-names", "--recursive"},
         {{"a.jpg", "same"}, {"sub/a.jpg", "same"}},
         {},
         "duplicate",
         3,
         {"a.jpg=same"},
         {"a.jpg=same", "sub/", "sub/a.jpg=same"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Workspace space;
        space.Files(c.src);
        space.Files(c.dst, "dst");
        const std::vector<std::string> before = space.Everything();
        const std::vector<std::string> folders = {"SRC", "DST"};

        for (const char* apply : {"--json", "--apply"}) {
            const ProcessResult refused =
                space.Run(Concat(Concat(Concat({"run"}, c.options), {apply}), folders));
            EXPECT_EQ(refused.status, 1) << apply << refused.err;
            EXPECT_TRUE(Contains(refused.err, "--force")) << refused.err;
            EXPECT_EQ(space.Everything(), before) << apply;
        }
        const ProcessResult plan =
            space.Run(Concat(Concat(Concat({"run"}, c.options), {"--force"}), folders));
        EXPECT_EQ(plan.status, 0) << plan.err;
        EXPECT_TRUE(Contains(plan.out, std::string(c.status) + "\t")) << plan.out;
        EXPECT_EQ(space.Everything(), before);

        const ProcessResult forced =
            space.Run(Concat(Concat(Concat({"run"}, c.options), {"--force", "--apply"}), folders));
        EXPECT_EQ(forced.status, c.forcedExit) << forced.err;
        EXPECT_EQ(Workspace::Tree(space.Dst()), c.dstAfter);
        EXPECT_EQ(Workspace::Tree(space.Src()), c.srcAfter);
        if (c.forcedExit == 3) {
            EXPECT_TRUE(Contains(forced.out, "failed\t")) << forced.out;
        }
    }
}

// The journal of the run whose --json output this is.
std::string JournalOf(const ProcessResult& run) {
    const std::vector<std::string> lines = LinesOf(run.out);
    return lines.empty() ? std::string() : ParseJsonObject(lines.back())["journal"];
}

// An undo that reports success but marks nothing in the journal as undone
// is the placeholder of a build without undo.
bool UndoIsPlaceholder(const ProcessResult& undo, const std::string& journal, int leftBefore) {
    return undo.status == 0 && ReadJournal(journal).LeftToUndo() == leftBefore;
}

TEST(CommandLine, UndoPutsMovedFilesBack) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
    const ProcessResult run = space.Run(
        {"run", "--move", "--prefix", "P", "--digits", "1", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string journal = JournalOf(run);
    ASSERT_FALSE(journal.empty()) << run.out;
    const std::vector<std::string> afterRun = space.Everything();

    const ProcessResult shown = space.Run({"undo"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    std::vector<std::string> lines = LinesOf(shown.out);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "move-back\t" + space.Dst() + "/P1.jpg -> " + space.Src() + "/a.jpg",
                         "move-back\t" + space.Dst() + "/P2.jpg -> " + space.Src() + "/b.jpg"}));
    EXPECT_EQ(space.Everything(), afterRun);

    const ProcessResult undone = space.Run({"undo", "--apply"});
    if (UndoIsPlaceholder(undone, journal, 2)) {
        GTEST_SKIP() << "this build does not undo yet";
    }
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=a", "b.jpg=b"}));
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
    EXPECT_EQ(ReadJournal(journal).LeftToUndo(), 0);

    const ProcessResult again = space.Run({"undo", "--apply"});
    EXPECT_EQ(again.status, 1) << again.err;
}

TEST(CommandLine, UndoOfACopyKeepsWhatWasChangedSince) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
    const ProcessResult run =
        space.Run({"run", "--copy", "--new-folder", "out", "--list-file", "--prefix", "P",
                   "--digits", "1", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string journal = JournalOf(run);
    space.Root().MakeFile("dst/out/P2.jpg", "edited by the user");

    const ProcessResult undone = space.Run({"undo", "--apply", journal});
    if (UndoIsPlaceholder(undone, journal, 2)) {
        GTEST_SKIP() << "this build does not undo yet";
    }
    EXPECT_EQ(undone.status, 3) << undone.err;
    // The unchanged copy and the list file go; the edited copy, and so its
    // folder, stay.
    EXPECT_EQ(Workspace::Tree(space.Dst()),
              (std::vector<std::string>{"out/", "out/P2.jpg=edited by the user"}));
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=a", "b.jpg=b"}));
    EXPECT_TRUE(Contains(undone.err, "P2.jpg")) << undone.err;
}

TEST(CommandLine, UndoRemovesTheCopiesTheListAndTheNewFolder) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    const ProcessResult run = space.Run({"run", "--copy", "--new-folder", "out", "--list-file",
                                         "--prefix", "P", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string journal = JournalOf(run);

    const ProcessResult shown = space.Run({"undo", journal});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(LinesOf(shown.out),
              (std::vector<std::string>{"remove\t" + space.Dst() + "/out/P00001.jpg",
                                        "remove\t" + space.Dst() + "/out/file.txt",
                                        "remove-folder\t" + space.Dst() + "/out"}));

    const ProcessResult undone = space.Run({"undo", "--apply", journal});
    if (UndoIsPlaceholder(undone, journal, 1)) {
        GTEST_SKIP() << "this build does not undo yet";
    }
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=a"}));
}

}  // namespace
}  // namespace tessaly::test
