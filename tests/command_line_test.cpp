// The command line as a user runs it: the real program in a child process
// without a display, on temporary folders.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "deep_tree.h"
#include "exif_fixture.h"
#include "movie_fixture.h"
#include "permission_guard.h"
#include "run_journal.h"
#include "run_plan.h"
#include "temp_folder.h"
#include "tessaly_process.h"

namespace tessaly::test {
namespace {

// 1600000000 is 2020-09-13 12:26:40 UTC. Giving files a fixed time keeps the order by date and the
// folders by date the same on whatever day the tests run; cases add seconds to it to make one file
// newer than another.
constexpr time_t kTime = 1600000000;

// A source and a destination folder, and the state folder that keeps the
// journals, all temporary.
class Workspace {
public:
    // Both folders sit below one temporary root, so one walk of that root takes in source,
    // destination and whatever else a test puts beside them, such as a second destination. The
    // state folder is a separate one, so that journals never show up in the trees compared for src
    // and dst.
    Workspace() {
        m_root.MakeFolder("src");
        m_root.MakeFolder("dst");
    }

    [[nodiscard]] std::string Src() const { return m_root.At("src"); }
    [[nodiscard]] std::string Dst() const { return m_root.At("dst"); }
    [[nodiscard]] const TempFolder& Root() const { return m_root; }
    // Where the journals of the runs go: State()/tessaly/runs.
    [[nodiscard]] std::string State() const { return m_state.Path(); }

    // Writes each file below the named folder with its bytes and its file time. A name may hold a
    // slash, as "sub/a.jpg" does. Calling it again adds to what is already there, which is how a
    // test plays a second day of pictures or fills the destination as well.
    void Files(const std::vector<FileSpec>& files, std::string_view folder = "src") const {
        for (const FileSpec& file : files) {
            m_root.MakeFile(std::string(folder) + "/" + file.name, file.bytes, file.mtime);
        }
    }

    // Runs the program; "SRC" and "DST" in an argument stand for the folders.
    ProcessResult Run(std::vector<std::string> arguments,
                      const std::vector<std::string>& locale = {"LC_ALL=C.UTF-8"}) const {
        // The arguments come by value, so replacing the marks leaves the caller's list as it was
        // and the same list can be run again in another workspace.
        for (std::string& argument : arguments) {
            for (const auto& [mark, path] : {std::pair{"SRC", Src()}, std::pair{"DST", Dst()}}) {
                // A mark counts only at the start of an argument: "SRC/none" becomes the source
                // path followed by "/none", while "SRC" in the middle of an argument stays. An
                // option value that begins with SRC or DST would be changed too, so test values
                // must not begin that way.
                if (argument.starts_with(mark)) {
                    argument.replace(0, 3, path);
                }
            }
        }
        // The same state folder goes to each run of one Workspace. That is why an undo started
        // later finds the journal of an earlier run, and why a test that needs a clean history
        // makes a new Workspace.
        return RunTessaly(arguments, m_state.Path(), m_root.Path(), locale);
    }

    // The tree of a folder; the list file shows by its name only, as its
    // lines carry times.
    static std::vector<std::string> Tree(const std::string& path) {
        // FolderTree gives one entry for each item: a file as "path=contents", a folder as
        // "path/". A comparison of trees therefore checks names and contents together.
        std::vector<std::string> tree = FolderTree(path);
        for (std::string& item : tree) {
            // The name must stand at the start of the entry or right after a slash, so a file such
            // as "myfile.txt" keeps its contents in the tree.
            if (item.starts_with("file.txt=") || item.find("/file.txt=") != std::string::npos) {
                // "file.txt" has 8 characters, so the cut falls just before the equals sign:
                // "out/file.txt=..." becomes "out/file.txt". Expected trees name the list file
                // without contents for this reason.
                item.erase(item.find("file.txt=") + 8);
            }
        }
        return tree;
    }
    // Both folders and every journal; the empty folders that keep journals
    // do not count, as a run that was refused at its start may have made them.
    [[nodiscard]] std::vector<std::string> Everything() const {
        // A snapshot to take before and after a run that must write nothing. Entries hold contents
        // as well as names, so a file changed in place is noticed as much as a new or a missing
        // one.
        std::vector<std::string> all = FolderTree(m_root.Path());
        for (const std::string& item : FolderTree(m_state.Path())) {
            // Only these two folder entries are passed over. A journal or any other file inside
            // them still counts, so a refused run that left a journal behind would fail the
            // comparison.
            if (item != "tessaly/" && item != "tessaly/runs/") {
                all.push_back(item);
            }
        }
        return all;
    }

private:
    TempFolder m_root;
    TempFolder m_state;
};

// The first list is taken by value and grown, the second is only read. Calls can be nested to
// build a command line from left to right, and lists kept by the test for later runs stay
// unchanged.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A plain substring search. An empty part is found in any text, which the cases for --help and
// --version rely on when they ask for no particular message.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs each case with --apply in its own workspace and compares both folders with the expected
// trees, so a case fails for a wrong name, wrong contents, a file too many or a source touched by
// mistake. The closing message and the lines on standard output are checked for all cases alike.
TEST(CommandLine, AppliedRunsLeaveTheFilesTheDialogWould) {
    struct Case {
        const char* what;
        std::vector<FileSpec> files;
        std::vector<std::string> options;
        std::vector<std::string> dst;
        std::vector<std::string> src;  // empty: as the files were made
    };
    // The files are made with b before a, so the numbers in the expected trees follow the sorted
    // names and not the order of creation. c.png belongs to no run that asks for no other
    // extension, and b.JPG shows that the extension is matched without regard to case.
    const std::vector<FileSpec> abc = {{"b.JPG", "b"}, {"a.jpg", "a"}, {"c.png", "c"}};
    // Taken in the order of neither their names nor their file times.
    const std::string early = JpegWithExif({"2024:05:01 09:00:00", "", "", ""});
    // a.jpg holds the late picture with the older file time, b.jpg the early one with a file time
    // 100 seconds newer. Order by name and order by date would both put a.jpg first; only the EXIF
    // time makes b.jpg P1.
    const std::string late = JpegWithExif({"2024:05:01 10:00:00", "", "", ""});
    // Listed in the order of FolderTree, as the source trees are compared without sorting them
    // first. The same holds for the other source lists: "IMG_1.CR2.xmp=x" stands before
    // "IMG_1.CR2=r" because a dot sorts before an equals sign.
    const std::vector<std::string> abcTree = {"a.jpg=a", "b.JPG=b", "c.png=c"};
    // The number is the start plus the position, padded with zeros to the digits asked for: start
    // 7 with 2 digits gives S07. Without --digits it has five places, as in P00001. With --group,
    // the files of one shot share a number: IMG_1.CR2, its .xmp and IMG_1.JPG become P1, and
    // IMG_2.JPG is P2 and not P4.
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
        {"several extensions, given again and as a list",
         {{"a.jpg", "a"}, {"b.JPEG", "b"}, {"c.mp4", "c"}, {"d.png", "d"}},
         {"--copy", "--ext", "jpg", "--ext", "jpeg,mp4", "--prefix", "P", "--digits", "1"},
         {"P1.jpg=a", "P2.jpeg=b", "P3.mp4=c"},
         {"a.jpg=a", "b.JPEG=b", "c.mp4=c", "d.png=d"}},
        {"shots numbered as one",
         {{"IMG_1.CR2", "r"}, {"IMG_1.JPG", "j"}, {"IMG_1.CR2.xmp", "x"}, {"IMG_2.JPG", "k"}},
         {"--copy", "--group", "--ext", "cr2;jpg;xmp", "--prefix", "P", "--digits", "1"},
         {"P1.cr2=r", "P1.cr2.xmp=x", "P1.jpg=j", "P2.jpg=k"},
         {"IMG_1.CR2.xmp=x", "IMG_1.CR2=r", "IMG_1.JPG=j", "IMG_2.JPG=k"}},
        {"hidden files and folders stay where they are",
         {{"a.jpg", "a"}, {"._a.jpg", "mac"}, {".thumbnails/b.jpg", "t"}},
         {"--move", "--all", "--recursive", "--prefix", "P", "--digits", "1"},
         {"P1.jpg=a"},
         {"._a.jpg=mac", ".thumbnails/", ".thumbnails/b.jpg=t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new workspace for each case keeps files, numbers and journals of one case from
        // reaching the next.
        const Workspace space;
        space.Files(c.files);
        const ProcessResult result =
            space.Run(Concat(Concat({"run"}, c.options), {"--apply", "SRC", "DST"}));
        EXPECT_EQ(result.status, 0) << result.err;
        std::vector<std::string> dst = c.dst;
        // The expected destination lists are written in the order that reads best, some with the
        // list file last, so they are sorted before the comparison.
        std::sort(dst.begin(), dst.end());
        EXPECT_EQ(Workspace::Tree(space.Dst()), dst);
        // The source tree is compared with the list exactly as it stands in the case. An empty
        // list means that the source must end up empty, as in the case that moves its single file
        // away.
        EXPECT_EQ(Workspace::Tree(space.Src()), c.src);
        EXPECT_TRUE(Contains(result.err, "処理が完了しました")) << result.err;
        // No progress line when standard error is not a terminal.
        EXPECT_FALSE(Contains(result.err, "\r")) << result.err;
        const std::vector<std::string> lines = LinesOf(result.out);
        // Counts the files the run itself put there: entries that end in a slash are folders, and
        // the list file gets no line on standard output. This works because the destination is
        // empty before each of these runs.
        const std::size_t files = std::count_if(dst.begin(), dst.end(), [](const std::string& s) {
            return s.back() != '/' && !s.ends_with("file.txt");
        });
        EXPECT_EQ(lines.size(), files) << result.out;
        for (const std::string& line : lines) {
            // The status is the first field, ended by a TAB, so that a script can split the line.
            EXPECT_TRUE(line.starts_with("copied\t") || line.starts_with("moved\t")) << line;
        }
    }
}

// Without --apply the program only prints its plan. Each case compares the whole standard output
// with the expected lines and takes a snapshot around the run to prove that neither a file, nor
// the new folder, nor a journal was written.
TEST(CommandLine, DryRunPrintsThePlanAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::vector<std::string> lines;
    };
    // The plan shows the new name alone, without the new folder, and has no line for the list
    // file. The last case names one folder twice: with --keep-names the move still changes b.JPG
    // to b.jpg, as extensions become small by default.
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
            // Only the first mark is filled in, and each expected line must contain one:
            // std::string::replace throws when find returns npos. Run() replaces marks in
            // arguments only, so the expected text needs its own step.
            line.replace(line.find("SRC"), 3, space.Src());
            expected.push_back(line);
        }
        EXPECT_EQ(LinesOf(result.out), expected);
        EXPECT_TRUE(Contains(result.err, "2個のファイルが対象です。")) << result.err;
        // The closing text of a dry run has to name the option that carries the plan out.
        EXPECT_TRUE(Contains(result.err, "--apply")) << result.err;
    }
}

// --media takes a card's pictures and clips, a sidecar only with its shot,
// and --video-time decides how a clip's header time is read.
TEST(CommandLine, MediaAndVideoTimeChooseAndOrderACardsFiles) {
    // A Canon clip, its header at 19:03 on the camera's clock, between two
    // pictures of 19:02 and 19:04 in Tokyo.
    const std::string canon("\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48", 16);
    // 1714590180 read as UTC is 19:03:00 on 1 May 2024. Taken as the camera's clock it falls
    // between the two pictures. The test thus sees from the order alone which reading the program
    // chose.
    const std::string clip = MovieFile({"isom", 1714590180, UuidBox(canon), ""});
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{}, {"IMG_0001.JPG", "MVI_0002.MP4", "IMG_0003.JPG"}},
        {{"--video-time", "local"}, {"IMG_0001.JPG", "MVI_0002.MP4", "IMG_0003.JPG"}},
        // 19:03 UTC is 04:03 the next morning in Tokyo.
        {{"--video-time", "utc"}, {"IMG_0001.JPG", "IMG_0003.JPG", "MVI_0002.MP4"}},
    };
    for (const Case& c : cases) {
        const Workspace space;
        // The six files have the same file time, so nothing but the capture times can order them.
        // The last three must be left out: the .THM has no shot of its name beside it, and the
        // other two are neither pictures nor clips.
        space.Files({{"IMG_0001.JPG", JpegWithExif({"2024:05:01 19:02:00", "", "", ""}), kTime},
                     {"MVI_0002.MP4", clip, kTime},
                     {"IMG_0003.JPG", JpegWithExif({"2024:05:01 19:04:00", "", "", ""}), kTime},
                     {"IMG_0009.THM", "alone", kTime},
                     {"NC_FLLST.DAT", "clutter", kTime},
                     {"M0100.CTG", "clutter", kTime}});
        // TZ=JST-9 is nine hours ahead of UTC, as POSIX counts offsets westward. Without a fixed
        // zone, the UTC reading would land on another local time on each machine and the expected
        // order could change.
        const ProcessResult result =
            space.Run(Concat({"run", "--copy", "--media", "--group", "--sort", "taken"},
                             Concat(c.options, {"SRC", "DST"})),
                      {"LC_ALL=C.UTF-8", "TZ=JST-9"});
        EXPECT_EQ(result.status, 0) << result.err;
        std::vector<std::string> order;
        for (const std::string& line : LinesOf(result.out)) {
            // Cuts the file name out of a line such as "copied, TAB, source path -> new name": it
            // starts after the source folder and its slash and ends before the arrow.
            const std::size_t from = line.find(space.Src() + "/") + space.Src().size() + 1;
            order.push_back(line.substr(from, line.find(" -> ") - from));
        }
        // Comparing the full list also proves that the files outside the three expected ones were
        // not taken, as each would have added a line.
        EXPECT_EQ(order, c.order);
    }
}

// Japanese in Japanese, C and POSIX locales, a translation's language in its
// own, English in any other; the names decide, whether or not the locale is
// generated on the machine.
TEST(CommandLine, SpeaksTheLanguageOfTheLocale) {
    // One text from each kind of output: the count, a question, the closing message, a refusal by
    // the run and a usage error. A language that is only partly translated therefore fails in the
    // place where it falls back.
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
        "2 files selected.", "No prefix has been entered. Run anyway? Yes (--apply)", "Done",
        "tessaly: The source folder does not exist", "tessaly: give --copy or --move"};
    const Texts german = {"2 Dateien ausgewählt.",
                          "Es wurde kein Präfix eingegeben. Trotzdem ausführen? Ja (--apply)",
                          "Fertig", "tessaly: Der Quellordner existiert nicht",
                          "tessaly: --copy oder --move angeben"};
    struct Case {
        std::vector<std::string> locale;
        // A reference to one of the three Texts above, which outlive the table, so several locales
        // share the same set of expected texts.
        const Texts& texts;
    };
    // A case lists just the variables that matter for it. "LC_ALL=" with an empty value counts as
    // not set, so LANG decides there; with LANGUAGE=ru:de:en the first entry has no translation
    // and the second one wins.
    const std::vector<Case> cases = {
        {{"LC_ALL=C"}, japanese},
        {{"LC_ALL=C.UTF-8"}, japanese},
        {{"LC_ALL=POSIX"}, japanese},
        {{"LC_ALL=ja_JP.UTF-8"}, japanese},
        {{"LC_ALL=en_US.UTF-8"}, english},
        {{"LANG=de_DE.UTF-8"}, german},
        {{"LANG=ru_RU.UTF-8"}, english},
        // The list LANGUAGE first, its first language the program speaks; in
        // the C locale too.
        {{"LANG=ja_JP.UTF-8", "LANGUAGE=en"}, english},
        {{"LC_ALL=C", "LANGUAGE=ru:de:en"}, german},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=ru"}, german},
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
        // The whole of standard error is compared, so a text in a second language or an extra
        // warning fails the case. The run has no --prefix on purpose: that is what brings up the
        // question.
        EXPECT_EQ(LinesOf(run.err),
                  (std::vector<std::string>{c.texts.count, c.texts.question, c.texts.done}));
        const ProcessResult refused = space.Run({"run", "--copy", "SRC/none", "DST"}, c.locale);
        EXPECT_EQ(LinesOf(refused.err), std::vector<std::string>{c.texts.refusal});
        // Only a part is looked for here, as a usage error may print more than its first line.
        // Neither --copy nor --move is given, which is the error the text speaks of.
        const ProcessResult usage = space.Run({"run", "SRC", "DST"}, c.locale);
        EXPECT_TRUE(Contains(usage.err, c.texts.usage)) << usage.err;
    }
}

// One command that raises three questions at once: source and destination are the same folder, a
// copy leaves the originals in place, and no prefix is given. --apply stands for yes to each of
// them, and each still has to be printed so that the user can read what was agreed to.
TEST(CommandLine, ApplyAnswersTheDialogsQuestions) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    const ProcessResult result =
        space.Run({"run", "--copy", "--digits", "1", "--apply", "SRC", "SRC"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Without a prefix the new name is the number alone, and the original stays beside its copy.
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"1.jpg=a", "a.jpg=a"}));
    for (const char* question : {"元フォルダと先フォルダが同一フォルダですが、実行しますか？",
                                 "元ファイルをファイルを削除しませんが、実行しますか？",
                                 "接頭文字が未入力ですが、実行しますか？"}) {
        EXPECT_TRUE(Contains(result.err, question)) << question;
    }
}

// Fixes the exit status for scripts: 0 for success, 2 for a command line that cannot be
// understood, 1 for a request that is understood but refused, 4 for a journal that cannot be read.
// Status 3, a run that finished with something left undone, has its own tests further down.
TEST(CommandLine, ExitStatusTellsWhatHappened) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* message;  // a part of standard error
    };
    // 300 characters are more than the 255 bytes a file name may have on common file systems, so
    // creating the folder has to fail.
    const std::string longName(300, 'n');
    // The cases with status 2 fail on the arguments alone, those with status 1 after a look at the
    // folders or values. Example: two files with --digits 1 --start 9 need the numbers 9 and 10,
    // and 10 does not fit in one digit, so the run is refused with status 1.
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
        {{"run", "--copy", "--media", "--all", "SRC", "DST"}, 2, "--media"},
        {{"run", "--copy", "--video-time", "gmt", "SRC", "DST"},
         2,
         "--video-time には auto、utc、local のどれか"},
        {{"run", "--copy", "--video-time", "utc", "--video-time", "local", "SRC", "DST"},
         2,
         "--video-time は一度だけ"},
        {{"run", "--copy", "--prefix"}, 2, "--prefix"},
        {{"run", "--copy", "--prefix", "A", "--prefix", "B", "SRC", "DST"},
         2,
         "--prefix は一度だけ指定してください"},
        {{"run", "--copy", "--sort", "name", "--sort", "date", "SRC", "DST"},
         2,
         "--sort は一度だけ"},
        {{"run", "--copy", "--digits", "2", "--digits", "2", "SRC", "DST"},
         2,
         "--digits は一度だけ"},
        {{"run", "--copy", "--start", "1", "--start", "next", "SRC", "DST"},
         2,
         "--start は一度だけ"},
        {{"run", "--copy", "--ext-case", "keep", "--ext-case", "upper", "SRC", "DST"},
         2,
         "--ext-case は一度だけ"},
        {{"run", "--copy", "--new-folder", "a", "--new-folder", "b", "SRC", "DST"},
         2,
         "--new-folder は一度だけ"},
        {{"run", "--copy", "--pattern", "a*", "--pattern", "b*", "SRC", "DST"},
         2,
         "--pattern は一度だけ"},
        {{"run", "--copy", "--ext", ",;", "SRC", "DST"}, 2, "--ext に拡張子を指定してください"},
        {{"run", "--copy", "--start", "later", "SRC", "DST"}, 2, "0以上の整数か next"},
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
         1,
         "新規フォルダを作成できません"},
        {{"undo"}, 1, "元に戻せる実行がありません"},
        // Without a display the dialog cannot open: the command line can.
        {{}, 2, "端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください"},
        {{"undo", "--apply", "DST/none.journal"}, 4, "実行の記録を読み込めません"},
        {{"undo", "--apply", "DST/taken/damaged.journal"}, 4, "実行の記録を読み込めません"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) {
            // Cut to 20 characters so that the 300-character name does not fill the trace of a
            // failed case.
            shown += " " + argument.substr(0, 20);
        }
        SCOPED_TRACE(shown);
        const Workspace space;
        space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
        // Serves two kinds of cases: dst/taken is a folder that already exists when --new-folder
        // asks for that name, and the file in it is one that undo is given although it is no
        // journal.
        space.Files({{"damaged.journal", "not a journal\n"}}, "dst/taken");
        const std::vector<std::string> before = space.Everything();
        const ProcessResult result = space.Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        // Holds for each case, including those with --apply: a refused command leaves files,
        // folders and journals as they were.
        EXPECT_EQ(space.Everything(), before);
        // Both commands that succeed here, --help and --version, have to print the program's name
        // to standard output and not to standard error.
        if (c.status == 0) {
            EXPECT_TRUE(Contains(result.out, "tessaly")) << result.out;
        }
    }
}

// Checks that a program reading --json can get back the exact bytes of a source path, whatever
// they are, first in a dry run and then in an applied run of the same files. The applied run
// follows a dry run in the same workspace, which works because the dry run changes nothing.
TEST(CommandLine, JsonGivesBackEveryNameExactly) {
    const Workspace space;
    const std::string odd = "bad\xff\\x.jpg";  // not UTF-8, with a backslash
    space.Files({{"a.jpg", "a"}, {odd, "b"}, {"nl\nname.jpg", "c"}, {"q\"uote.jpg", "d"}});
    // In order of name the third source is the one with the line feed, and its new name is P3.jpg.
    // This older file makes that row a replacement, so both runs need --force.
    space.Files({{"P3.jpg", "old"}}, "dst");

    const ProcessResult dry = space.Run(
        {"run", "--copy", "--prefix", "P", "--digits", "1", "--force", "--json", "SRC", "DST"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    const std::vector<std::string> lines = LinesOf(dry.out);
    // Four rows and the summary. A line feed written raw inside a name would split its row and
    // raise this count.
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
        // A map that is not const, as operator[] may add a key. A field missing from the row then
        // reads as an empty string and fails its comparison below, without ending the test.
        std::map<std::string, std::string> object = ParseJsonObject(lines[i]);
        const Row& row = rows[i];
        const bool escaped = object["escaped"] == "true";
        EXPECT_EQ(object["escaped"], row.escaped) << lines[i];
        // JSON text has to be valid UTF-8, so a name with the byte 0xFF is written in escaped form
        // and marked with "escaped". The escapes may be undone only for a marked row; undoing them
        // in another would change a name that really contains a backslash.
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
    // The statuses share out the count: 3 rows that are ok and 1 that replaces make the 4 files of
    // the plan.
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
    // The summary names the journal of the run, and it has to be one that can be opened and whose
    // header reads correctly, as undo depends on it.
    EXPECT_TRUE(ReadJournal(summary["journal"]).headerOk) << summary["journal"];
    // The older contents are gone from this name, so the run did what its plan announced as a
    // replacement.
    EXPECT_EQ(ReadFile(space.Dst() + "/P3.jpg"), "c");
}

// --verify reads every copy back; the summary and the closing message say
// how many were proven.
TEST(CommandLine, VerifyTellsHowManyCopiesWereProven) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* proven;
    };
    // A move between two folders of one file system only renames: no bytes are copied, so there is
    // nothing to read back and the number stays 0 although --verify was given.
    const Case cases[] = {
        {"a verified copy", {"--copy", "--verify"}, "2"},
        {"a copy", {"--copy"}, "0"},
        {"a move within one file system, with nothing to prove", {"--move", "--verify"}, "0"},
    };
    const std::string told = "2個のコピーを読み返して元ファイルと同じことを確かめました。";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Workspace space;
        space.Files({{"a.jpg", "one"}, {"b.jpg", "two"}});
        const ProcessResult run =
            space.Run(Concat(Concat({"run"}, c.options), {"--prefix", "P", "--digits", "1",
                                                          "--json", "--apply", "SRC", "DST"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = LinesOf(run.out);
        ASSERT_EQ(lines.size(), 3u) << run.out;
        std::map<std::string, std::string> summary = ParseJsonObject(lines[2]);
        EXPECT_EQ(summary["done"], "2");
        EXPECT_EQ(summary["proven"], c.proven);
        // Both directions are checked: the message must appear where copies were proven and must
        // not appear where the number is 0.
        EXPECT_EQ(Contains(run.err, told), std::string(c.proven) != "0") << run.err;
        EXPECT_EQ(ReadFile(space.Dst() + "/P1.jpg"), "one");
    }
}

// --backup: the dry run shows a clash in the second destination and refuses
// without --force; the applied run copies to both places and says so.
TEST(CommandLine, BackupCopiesEveryFileToASecondDestination) {
    const Workspace space;
    space.Files({{"a.jpg", "one"}, {"b.jpg", "two"}});
    // Only the first new name, P1.jpg, is taken in the second destination. The destination itself
    // is empty, so any refusal comes from the second place alone.
    space.Root().MakeFile("second/P1.jpg", "old");
    const std::string second = space.Root().At("second");
    const std::vector<std::string> args = {"run", "--move",   "--prefix", "P",   "--digits",
                                           "1",   "--backup", second,     "SRC", "DST"};
    // One clash, in either destination, is enough to refuse without --force. The row carries the
    // status of the clash and says in its last field which of the two places it concerns.
    const ProcessResult dry = space.Run(args);
    EXPECT_EQ(dry.status, 1) << dry.err;
    EXPECT_EQ(LinesOf(dry.out)[0], "replaces\t" + space.Src() +
                                       "/a.jpg -> P1.jpg\t2つ目の保存先: "
                                       "先フォルダの同名ファイルを置き換えます");
    EXPECT_TRUE(Contains(dry.err, "2つ目の保存先にある1個のファイルが置き換えられます。"))
        << dry.err;
    EXPECT_EQ(ReadFile(second + "/P1.jpg"), "old");
    const ProcessResult dryJson = space.Run(Concat(args, {"--force", "--json"}));
    std::map<std::string, std::string> planned = ParseJsonObject(LinesOf(dryJson.out).back());
    // The row for a.jpg counts as a replacement in the second destination, so just b.jpg is left
    // to count as ok.
    EXPECT_EQ(planned["ok"], "1");
    EXPECT_EQ(planned["backup_replaces"], "1");

    const ProcessResult run = space.Run(Concat(args, {"--force", "--apply", "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> summary = ParseJsonObject(LinesOf(run.out).back());
    EXPECT_EQ(summary["done"], "2");
    EXPECT_EQ(summary["backup_done"], "2");
    // The two second copies are read back and compared although the command does not give
    // --verify.
    EXPECT_EQ(summary["backup_proven"], "2");
    EXPECT_TRUE(Contains(run.err, "に2個のファイルをコピーしました。")) << run.err;
    EXPECT_EQ(Workspace::Tree(second), (std::vector<std::string>{"P1.jpg=one", "P2.jpg=two"}));
    EXPECT_EQ(Workspace::Tree(space.Dst()), (std::vector<std::string>{"P1.jpg=one", "P2.jpg=two"}));
    // The sources are gone after the move, while both destinations hold the full set. An undo
    // therefore has to bring the files back to the source and clear both places.
    EXPECT_EQ(Workspace::Tree(space.Src()), std::vector<std::string>{});

    // Both copies go again, and the replaced file comes back.
    const ProcessResult undo = space.Run({"undo", "--apply"});
    ASSERT_EQ(undo.status, 0) << undo.err;
    EXPECT_TRUE(Contains(undo.err, "2つ目の保存先: " + second)) << undo.err;
    EXPECT_EQ(Workspace::Tree(second), std::vector<std::string>{"P1.jpg=old"});
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=one", "b.jpg=two"}));

    // A second --backup is a usage error and not a choice of the last one. It is added after the
    // folders here, so options are read there too.
    const ProcessResult twice = space.Run(Concat(args, {"--backup", second}));
    EXPECT_EQ(twice.status, 2);
}

// A second destination started after the library: the dry run shows the
// picture only it gets as "backup", and the run copies it there.
TEST(CommandLine, ALateSecondDestinationGetsWhatTheDestinationHolds) {
    const Workspace space;
    space.Files({{"a.jpg", "one"}, {"b.jpg", "two"}});
    // Has the contents of a.jpg under the name an earlier import would have given it. With
    // --skip-imported the picture counts as already in the library, but the second destination
    // does not have it yet.
    space.Root().MakeFile("dst/P1.jpg", "one");
    space.Root().MakeFolder("second");
    const std::string second = space.Root().At("second");
    // With --start next, numbering goes on after the P1 already in the destination: b.jpg becomes
    // P2, while a.jpg keeps the name P1 it has there. Both places end up with the same names.
    const std::vector<std::string> args = {
        "run",  "--copy",          "--prefix", "P",    "--digits", "1",  "--start",
        "next", "--skip-imported", "--backup", second, "SRC",      "DST"};
    const ProcessResult dry = space.Run(args);
    ASSERT_EQ(dry.status, 0) << dry.err;
    const std::vector<std::string> lines = LinesOf(dry.out);
    ASSERT_EQ(lines.size(), 2u) << dry.out;
    EXPECT_EQ(lines[0],
              "backup\t" + space.Src() +
                  "/a.jpg -> P1.jpg\t先フォルダにあるため2つ目の保存先にだけコピーします");
    EXPECT_EQ(lines[1], "ok\t" + space.Src() + "/b.jpg -> P2.jpg");
    const ProcessResult json = space.Run(Concat(args, {"--json"}));
    EXPECT_EQ(ParseJsonObject(LinesOf(json.out).back())["backup_only"], "1");

    const ProcessResult run = space.Run(Concat(args, {"--apply", "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The row says "backup" and not "copied", as the destination itself received nothing for this
    // picture. It still counts in backup_done, which is 2 with the new picture.
    EXPECT_EQ(ParseJsonObject(LinesOf(run.out)[0])["status"], "backup");
    EXPECT_EQ(ParseJsonObject(LinesOf(run.out).back())["backup_done"], "2");
    EXPECT_EQ(Workspace::Tree(second), (std::vector<std::string>{"P1.jpg=one", "P2.jpg=two"}));
    EXPECT_EQ(Workspace::Tree(space.Dst()), (std::vector<std::string>{"P1.jpg=one", "P2.jpg=two"}));
}

// Takes each kind of clash through four runs: a dry run and an applied run without --force, both
// refused with nothing written, then the forced plan and the forced run. --force does not mean
// that anything may be overwritten: only a copy over a file replaces it, the other clashes are
// reported as failures and leave what was there.
TEST(CommandLine, ClashesRefuseTheRunUnlessForced) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::vector<FileSpec> src;
        std::vector<FileSpec> dst;
        const char* status;  // of the clashing row in the plan
        // 0 where the forced run can do everything it planned, 3 where a file was left behind.
        int forcedExit;
        std::vector<std::string> dstAfter;
        std::vector<std::string> srcAfter;
    };
    // In the group case no file has the name P1.cr2 or P1.jpg yet; it is the number 1 that P1.xmp
    // already uses, and sharing it would join two different shots. In the duplicate case the first
    // a.jpg is copied and the second, from sub, fails.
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
        {"a shot's number is taken by another shot's file",
         {"--copy", "--group", "--all", "--prefix", "P", "--digits", "1"},
         {{"a.CR2", "r"}, {"a.JPG", "j"}},
         {{"P1.xmp", "another shot"}},
         "number-taken",
         3,
         {"P1.xmp=another shot"},
         {"a.CR2=r", "a.JPG=j"}},
        {"a copy meets a folder at its name",
         {"--copy", "--prefix", "P", "--digits", "1"},
         {{"a.jpg", "new"}},
         {{"P1.jpg/mine.jpg", "mine"}},
         "folder",
         3,
         {"P1.jpg/", "P1.jpg/mine.jpg=mine"},
         {"a.jpg=new"}},
        {"a move meets a folder at its name",
         {"--move", "--prefix", "P", "--digits", "1"},
         {{"a.jpg", "new"}},
         {{"P1.jpg/mine.jpg", "mine"}},
         "folder",
         3,
         {"P1.jpg/", "P1.jpg/mine.jpg=mine"},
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

        // Runs twice without --force: --json alone is still a dry run, --apply would write. Both
        // have to be refused in the same way and leave the snapshot unchanged.
        for (const char* apply : {"--json", "--apply"}) {
            const ProcessResult refused =
                space.Run(Concat(Concat(Concat({"run"}, c.options), {apply}), folders));
            EXPECT_EQ(refused.status, 1) << apply << refused.err;
            EXPECT_TRUE(Contains(refused.err, "--force")) << refused.err;
            EXPECT_EQ(space.Everything(), before) << apply;
        }
        // With --force the plan is shown with status 0, but each clash keeps its own word in the
        // first field, so the user can still see it before applying.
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
        // A forced run that ends with 3 must also name the file it could not take, with a "failed"
        // row.
        if (c.forcedExit == 3) {
            EXPECT_TRUE(Contains(forced.out, "failed\t")) << forced.out;
        }
    }
}

// Plays an import repeated day after day into the same folder with the same options: the first
// fills the destination, the second brings one new shot, and the third finds nothing new. The
// steps build on each other, so their order matters.
TEST(CommandLine, TheNextDayContinuesAndCopiesOnlyWhatIsNew) {
    const Workspace space;
    space.Files({{"IMG_0001.CR2", "r1"}, {"IMG_0001.JPG", "j1"}, {"IMG_0002.JPG", "j2"}});
    const std::vector<std::string> import = {"run",      "--copy",  "--group", "--ext",
                                             "cr2,jpg",  "--start", "next",    "--skip-imported",
                                             "--prefix", "IMG_"};
    // In an empty destination "next" begins at 1. The RAW file and the picture of IMG_0001 share
    // the number 00001.
    const ProcessResult first = space.Run(Concat(import, {"--apply", "SRC", "DST"}));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(
        Workspace::Tree(space.Dst()),
        (std::vector<std::string>{"IMG_00001.cr2=r1", "IMG_00001.jpg=j1", "IMG_00002.jpg=j2"}));

    // The card still holds the old files besides the new shot, as no run deleted them from the
    // source.
    space.Files({{"IMG_0003.CR2", "r3"}, {"IMG_0003.JPG", "j3"}});
    const ProcessResult dry = space.Run(Concat(import, {"SRC", "DST"}));
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_TRUE(Contains(dry.err, "2個が対象です（取り込み済み3個を除く）")) << dry.err;
    const std::string src = space.Src() + "/";
    const std::string reason = ClashReason(Clash::Imported);
    // A skipped row shows the name the file already has in the destination and why it is skipped.
    // The highest number there is 00002, so the two new files of one shot both get 00003.
    EXPECT_EQ(LinesOf(dry.out), (std::vector<std::string>{
                                    "skipped\t" + src + "IMG_0001.CR2 -> IMG_00001.cr2\t" + reason,
                                    "skipped\t" + src + "IMG_0001.JPG -> IMG_00001.jpg\t" + reason,
                                    "skipped\t" + src + "IMG_0002.JPG -> IMG_00002.jpg\t" + reason,
                                    "ok\t" + src + "IMG_0003.CR2 -> IMG_00003.cr2",
                                    "ok\t" + src + "IMG_0003.JPG -> IMG_00003.jpg"}));

    const ProcessResult json = space.Run(Concat(import, {"--json", "--apply", "SRC", "DST"}));
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> lines = LinesOf(json.out);
    // Three skipped rows, two copied ones and the summary.
    ASSERT_EQ(lines.size(), 6u) << json.out;
    EXPECT_EQ(ParseJsonObject(lines[0])["status"], "skipped");
    EXPECT_EQ(ParseJsonObject(lines[3])["status"], "copied");
    std::map<std::string, std::string> summary = ParseJsonObject(lines[5]);
    EXPECT_EQ(summary["done"], "2");
    // Skipped files have a count of their own. They are not part of not_done, which would suggest
    // that something went wrong.
    EXPECT_EQ(summary["skipped"], "3");
    EXPECT_EQ(summary["not_done"], "0");
    EXPECT_EQ(Workspace::Tree(space.Dst()),
              (std::vector<std::string>{"IMG_00001.cr2=r1", "IMG_00001.jpg=j1", "IMG_00002.jpg=j2",
                                        "IMG_00003.cr2=r3", "IMG_00003.jpg=j3"}));

    // Once everything is in, there is nothing to do, and for an import run
    // by the clock that is no error: in a dry run or applied, it ends with 0.
    for (const char* apply : {"--apply", "--json"}) {
        SCOPED_TRACE(apply);
        const std::vector<std::string> before = space.Everything();
        const ProcessResult nothing = space.Run(Concat(import, {apply, "SRC", "DST"}));
        EXPECT_EQ(nothing.status, 0) << nothing.err;
        // The whole text is compared, so nothing that looks like an error may stand beside these
        // two lines.
        EXPECT_EQ(nothing.err,
                  "0個が対象です（取り込み済み5個を除く）\n対象ファイルはすべて取り込み済みです\n");
        EXPECT_EQ(space.Everything(), before);
    }
}

// A folder that cannot be read does not stop a recursive run: the rest is taken and the folder is
// reported by its path. The dry run still ends with 0, but an applied move ends with 3, as files
// may have stayed behind that the user expects to be gone from the source.
TEST(CommandLine, WhatTheScanCouldNotReadIsToldAndAMoveThatLeftItEndsWithThree) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}, {"closed/b.jpg", "b"}});
    // The program runs where permission bits bind it, also under root.
    const bool ran = RunWherePermissionsBind(
        [&] {
            // An ASSERT inside the lambda leaves only the lambda. The checks after it are skipped,
            // but the test function itself goes on.
            ASSERT_EQ(chmod((space.Src() + "/closed").c_str(), 0), 0);
            const std::vector<std::string> move = {"run", "--move", "--recursive", "--prefix", "P"};
            const ProcessResult dry = space.Run(Concat(move, {"SRC", "DST"}));
            EXPECT_EQ(dry.status, 0) << dry.err;
            EXPECT_TRUE(Contains(dry.err, "読み取れないフォルダまたはファイルが1個あります。"))
                << dry.err;
            EXPECT_TRUE(Contains(dry.err, space.Src() + "/closed")) << dry.err;
            const ProcessResult applied = space.Run(Concat(move, {"--apply", "SRC", "DST"}));
            EXPECT_EQ(applied.status, 3) << applied.err;
            EXPECT_TRUE(Contains(applied.err, "読み取れないフォルダまたはファイルが1個あります。"))
                << applied.err;
            EXPECT_EQ(Workspace::Tree(space.Dst()), (std::vector<std::string>{"P00001.jpg=a"}));
            // Opened again at the end, so that the folder can be read and removed when the
            // workspace goes away.
            EXPECT_EQ(chmod((space.Src() + "/closed").c_str(), 0700), 0);
        },
        Children::Bound);
    // Where permissions cannot be made to bind, the folder would simply be read and the expected
    // report would not come, so the test is skipped and not failed.
    if (!ran) {
        GTEST_SKIP() << "the kernel does not let a thread give up reading every folder";
    }
}

// Files at twenty depths of a chain of folders 2,000 deep, most of them
// within what one path holds, the deepest far beyond it.
TEST(CommandLine, ATreeDeeperThanOnePathHoldsIsTakenWholeAndUndone) {
    for (const char* mode : {"--move", "--copy"}) {
        SCOPED_TRACE(mode);
        const Workspace space;
        std::vector<int> levels;
        // Steps of 105 from 0 give 0, 105 and so on up to 1995, which makes twenty files and fits
        // the two digits asked for in the run below.
        for (int level = 0; level < 2000; level += 105) {
            levels.push_back(level);
        }
        const DeepChain chain(space.Src(), 2000, "dd", levels);
        // Makes sure that the test tests something: three characters for each level, two letters
        // and a slash, bring level 1995 to some 5,985 characters, well above the 4096 of PATH_MAX
        // on Linux.
        ASSERT_GT(chain.PathAt(levels.back()).size(), static_cast<std::size_t>(PATH_MAX));
        const std::vector<std::string> before = chain.Files();

        const ProcessResult run = space.Run({"run", mode, "--recursive", "--prefix", "P",
                                             "--digits", "2", "--apply", "SRC", "DST"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(Contains(run.err, "読み取れない")) << run.err;
        std::vector<std::string> contents;
        for (const std::string& item : Workspace::Tree(space.Dst())) {
            // Each file holds the number of its level as its contents. The comparison goes by
            // contents and not by the new names, so it does not depend on the order in which the
            // depths were numbered.
            contents.push_back(item.substr(item.find('=') + 1));
        }
        std::vector<std::string> expected;
        for (const int level : levels) {
            expected.push_back(std::to_string(level));
        }
        // Both lists are sorted as text, where "1050" comes before "210". That is enough, as they
        // only have to hold the same items.
        std::sort(contents.begin(), contents.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(contents, expected);
        // A move has to empty the chain at all depths, a copy has to leave it complete. The undo
        // below must lead both back to the same state.
        EXPECT_EQ(chain.Files(),
                  std::string(mode) == "--move" ? std::vector<std::string>{} : before);

        const ProcessResult undone = space.Run({"undo", "--apply"});
        EXPECT_EQ(undone.status, 0) << undone.err;
        EXPECT_EQ(chain.Files(), before);
        EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
    }
}

// The journal of the run whose --json output this is.
std::string JournalOf(const ProcessResult& run) {
    // The summary with the journal's path is the last line. For empty output an empty string comes
    // back, which the caller should check, as running "undo" with an empty name would test
    // something else.
    const std::vector<std::string> lines = LinesOf(run.out);
    return lines.empty() ? std::string() : ParseJsonObject(lines.back())["journal"];
}

// An undo that reports success but marks nothing in the journal as undone
// is the placeholder of a build without undo.
TEST(CommandLine, UndoPutsMovedFilesBack) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
    const ProcessResult run = space.Run(
        {"run", "--move", "--prefix", "P", "--digits", "1", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string journal = JournalOf(run);
    ASSERT_FALSE(journal.empty()) << run.out;
    // Taken after the run, as the listing is compared with the state the run left and not with the
    // state before it.
    const std::vector<std::string> afterRun = space.Everything();

    const ProcessResult shown = space.Run({"undo"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    std::vector<std::string> lines = LinesOf(shown.out);
    // Only the set of lines matters here, so they are sorted; the order in which undo lists and
    // takes its steps is checked in UndoListsWhatItDoes.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "move-back\t" + space.Dst() + "/P1.jpg -> " + space.Src() + "/a.jpg",
                         "move-back\t" + space.Dst() + "/P2.jpg -> " + space.Src() + "/b.jpg"}));
    // The listing changes nothing; only the index beside the journals, which
    // tells the next look where to find the run, may be made.
    std::vector<std::string> listed = space.Everything();
    std::erase_if(listed, [](const std::string& entry) {
        return entry.starts_with("tessaly/runs/undo-index");
    });
    EXPECT_EQ(listed, afterRun);

    const ProcessResult undone = space.Run({"undo", "--apply"});
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=a", "b.jpg=b"}));
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
    // The undo is recorded in the journal of the run itself. That is why the same command
    // afterwards finds no run to undo and ends with 1.
    EXPECT_EQ(ReadJournal(journal).LeftToUndo(), 0);

    const ProcessResult again = space.Run({"undo", "--apply"});
    EXPECT_EQ(again.status, 1) << again.err;
}

// A moved file renamed since cannot go back: the plan and the result name
// it with why, the undo does not say everything is back, and it ends with 3.
TEST(CommandLine, UndoNamesAMovedFileItCannotBringBack) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
    const ProcessResult run = space.Run(
        {"run", "--move", "--prefix", "P", "--digits", "1", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Renaming the file from outside stands for a user who gave a picture a better name after the
    // import. Its contents are still there, but no longer under the path the journal knows.
    std::filesystem::rename(space.Dst() + "/P1.jpg", space.Dst() + "/best.jpg");
    const std::string left =
        "left\t" + space.Dst() + "/P1.jpg\t実行後に名前が変わったか削除されています";

    const ProcessResult shown = space.Run({"undo"});
    // Listing is not a failure even when a file cannot go back; only the applied undo ends with 3.
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(LinesOf(shown.out),
              (std::vector<std::string>{
                  "move-back\t" + space.Dst() + "/P2.jpg -> " + space.Src() + "/b.jpg", left}));
    EXPECT_TRUE(Contains(shown.err, "1個のファイルは元に戻せません:")) << shown.err;

    const ProcessResult undone = space.Run({"undo", "--apply", "--json"});
    EXPECT_EQ(undone.status, 3) << undone.err;
    const std::vector<std::string> lines = LinesOf(undone.out);
    // One row for the file that went back, one for the file left, and the summary. A file left
    // behind has a row of its own, so the rows still account for both files of the run.
    ASSERT_EQ(lines.size(), 3u) << undone.out;
    EXPECT_EQ(ParseJsonObject(lines[1])["status"], "left");
    EXPECT_EQ(ParseJsonObject(lines[2])["left"], "1");
    EXPECT_FALSE(Contains(undone.err, "元に戻しました")) << undone.err;
    EXPECT_TRUE(Contains(undone.err, space.Dst() + "/P1.jpg: ")) << undone.err;
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"b.jpg=b"}));
    // The renamed file is not searched for, moved or deleted. The user keeps it where it is.
    EXPECT_EQ(Workspace::Tree(space.Dst()), (std::vector<std::string>{"best.jpg=a"}));
}

// Undoing a copy means deleting it, which is harmless only while the copy is still what the run
// wrote. The test edits one copy first: that one has to stay, and the undo has to name it and end
// with 3.
TEST(CommandLine, UndoOfACopyKeepsWhatWasChangedSince) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}, {"b.jpg", "b"}});
    const ProcessResult run =
        space.Run({"run", "--copy", "--new-folder", "out", "--list-file", "--prefix", "P",
                   "--digits", "1", "--json", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string journal = JournalOf(run);
    // Same path, other contents: the copy held "b" after the run.
    space.Root().MakeFile("dst/out/P2.jpg", "edited by the user");

    // The journal is named here, so the undo acts on this run and does not have to look for the
    // newest one.
    const ProcessResult undone = space.Run({"undo", "--apply", journal});
    EXPECT_EQ(undone.status, 3) << undone.err;
    // The unchanged copy and the list file go; the edited copy, and so its
    // folder, stay.
    EXPECT_EQ(Workspace::Tree(space.Dst()),
              (std::vector<std::string>{"out/", "out/P2.jpg=edited by the user"}));
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=a", "b.jpg=b"}));
    EXPECT_TRUE(Contains(undone.err, "P2.jpg")) << undone.err;
}

// The folder a run made and the user has used since stays: the undo says so
// and why, lists it as kept, and ends with success; afterwards there is
// nothing left to undo.
TEST(CommandLine, UndoKeepsTheNewFolderTheUserHasUsedSince) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    const ProcessResult run = space.Run({"run", "--copy", "--new-folder", "out", "--prefix", "P",
                                         "--digits", "1", "--apply", "SRC", "DST"});
    ASSERT_EQ(run.status, 0) << run.err;
    space.Root().MakeFile("dst/out/mine.jpg", "the user's own");

    const ProcessResult undone = space.Run({"undo", "--apply"});
    // The status is 0 and not 3, unlike for an edited copy: what the run wrote has been undone in
    // full, and the remaining file was never part of it.
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(LinesOf(undone.out),
              (std::vector<std::string>{"removed\t" + space.Dst() + "/out/P1.jpg"}));
    EXPECT_TRUE(Contains(undone.err, "作成したフォルダ " + space.Dst() +
                                         "/out は残します（実行後に使われているため）"))
        << undone.err;
    EXPECT_EQ(Workspace::Tree(space.Dst()),
              (std::vector<std::string>{"out/", "out/mine.jpg=the user's own"}));

    // The run counts as undone although its folder still stands. Otherwise each later undo would
    // offer the same run again.
    const ProcessResult again = space.Run({"undo"});
    EXPECT_EQ(again.status, 1) << again.err;
    EXPECT_TRUE(Contains(again.err, "元に戻せる実行がありません")) << again.err;
}

// Covers the folders by date from the refusal of a bad format to their removal. The dry run shows
// the folder as part of the new name, the run creates year and day folders as needed, and
// numbering goes on across the folders, so the second day begins with P2.
TEST(CommandLine, DateFoldersTakeEachFileAndUndoRemovesThemAgain) {
    const Workspace space;
    // Noon UTC: the same day in every time zone the tests may run in.
    constexpr time_t kNoon = kTime - 26 * 60;
    // 86400 seconds make one day, so the two files belong to 13 and 14 September 2020 and need two
    // day folders within one year folder.
    space.Files({{"a.jpg", "a", kNoon}, {"b.jpg", "b", kNoon + 86400}});
    // A format that leads out of the destination with ".." is refused before any file is copied.
    const ProcessResult refused =
        space.Run({"run", "--copy", "--date-folders", "../%Y", "--apply", "SRC", "DST"});
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_TRUE(Contains(refused.err, "日付ごとのフォルダの形式が正しくありません")) << refused.err;

    const std::vector<std::string> run = {"run", "--copy",         "--prefix", "P",   "--digits",
                                          "1",   "--date-folders", "%Y/%m-%d", "SRC", "DST"};
    const ProcessResult dry = space.Run(run);
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(LinesOf(dry.out),
              (std::vector<std::string>{"ok\t" + space.Src() + "/a.jpg -> 2020/09-13/P1.jpg",
                                        "ok\t" + space.Src() + "/b.jpg -> 2020/09-14/P2.jpg"}));
    const ProcessResult applied = space.Run(Concat(run, {"--apply"}));
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(Workspace::Tree(space.Dst()),
              (std::vector<std::string>{"2020/", "2020/09-13/", "2020/09-13/P1.jpg=a",
                                        "2020/09-14/", "2020/09-14/P2.jpg=b"}));

    const ProcessResult undone = space.Run({"undo", "--apply"});
    EXPECT_EQ(undone.status, 0) << undone.err;
    // The files go first, then the folders from the last made to the first. 2020 comes at the end,
    // as it can be removed only when both of its day folders are gone.
    EXPECT_EQ(LinesOf(undone.out),
              (std::vector<std::string>{"removed\t" + space.Dst() + "/2020/09-13/P1.jpg",
                                        "removed\t" + space.Dst() + "/2020/09-14/P2.jpg",
                                        "removed\t" + space.Dst() + "/2020/09-14",
                                        "removed\t" + space.Dst() + "/2020/09-13",
                                        "removed\t" + space.Dst() + "/2020"}));
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
}

// The dry run tells the time each file goes by, in the clock it was shown
// in: in JSON whenever the folders or the order depend on it, in plain lines
// only when asked, the default lines staying as they are.
TEST(CommandLine, TheDryRunTellsTheCaptureTimeEachFileGoesBy) {
    const Workspace space;
    // Nine hours ahead of UTC. A picture without an offset of its own is read in this zone.
    const std::vector<std::string> tokyo = {"LC_ALL=C.UTF-8", "TZ=JST-9"};
    // As points in time, r5.jpg is at 00:00 UTC, scan.png at 16:30 and phone.jpg, 11:03 at -06:00,
    // at 17:03, which gives the order P1, P2, P3. By the clock readings alone, phone.jpg would
    // come before scan.png, whose time in Tokyo is 01:30 on the next day.
    space.Files({{"phone.jpg", JpegWithCamera({"2021:02:13 11:03:00", "", "-06:00", ""},
                                              {"Apple", "iPhone XR", ""})},
                 {"r5.jpg", JpegWithCamera({"2021:02:13 09:00:00", "", "", ""},
                                           {"Canon", "Canon EOS R5", "0815"})},
                 {"scan.png", "png", 1613233800}});  // 2021-02-13 16:30 UTC
    const std::vector<std::string> run = {
        "run",    "--copy", "--all",          "--prefix", "P",   "--digits", "1",
        "--sort", "taken",  "--date-folders", "%Y-%m-%d", "SRC", "DST"};
    const ProcessResult json = space.Run(Concat(run, {"--json"}), tokyo);
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> lines = LinesOf(json.out);
    ASSERT_EQ(lines.size(), 4u) << json.out;
    // The folder follows the clock the picture was taken by: phone.jpg goes to 2021-02-13, though
    // in Tokyo it was already the 14th. "from" tells where the time comes from: EXIF without an
    // offset, the file time, or EXIF with an offset.
    const struct {
        const char* dest;
        const char* taken;
        const char* from;
        const char* camera;
        const char* serial;
    } rows[] = {
        {"2021-02-13/P1.jpg", "2021-02-13T09:00:00+09:00", "exif", "Canon EOS R5", "0815"},
        {"2021-02-14/P2.png", "2021-02-14T01:30:00+09:00", "file", "", ""},
        {"2021-02-13/P3.jpg", "2021-02-13T11:03:00-06:00", "exif-offset", "Apple iPhone XR", ""},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        std::map<std::string, std::string> row = ParseJsonObject(lines[i]);
        EXPECT_EQ(row["dest"], rows[i].dest) << lines[i];
        EXPECT_EQ(row["taken"], rows[i].taken) << lines[i];
        EXPECT_EQ(row["taken_from"], rows[i].from) << lines[i];
        EXPECT_EQ(row["camera"], rows[i].camera) << lines[i];
        EXPECT_EQ(row["camera_serial"], rows[i].serial) << lines[i];
    }

    const ProcessResult plain = space.Run(run, tokyo);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(LinesOf(plain.out),
              (std::vector<std::string>{"ok\t" + space.Src() + "/r5.jpg -> 2021-02-13/P1.jpg",
                                        "ok\t" + space.Src() + "/scan.png -> 2021-02-14/P2.png",
                                        "ok\t" + space.Src() + "/phone.jpg -> 2021-02-13/P3.jpg"}));
    // Adds three fields to each line: the time, its origin and the camera, with a dash where no
    // camera is known. The order and the names are the same as without the option.
    const ProcessResult shown = space.Run(Concat(run, {"--show-times"}), tokyo);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(LinesOf(shown.out),
              (std::vector<std::string>{
                  "ok\t" + space.Src() +
                      "/r5.jpg -> 2021-02-13/P1.jpg\t2021/02/13 09:00:00 +09:00\t"
                      "EXIF（オフセットなし）\tCanon EOS R5 #0815",
                  "ok\t" + space.Src() +
                      "/scan.png -> 2021-02-14/P2.png\t2021/02/14 01:30:00 +09:00\t更新日時\t-",
                  "ok\t" + space.Src() +
                      "/phone.jpg -> 2021-02-13/P3.jpg\t2021/02/13 11:03:00 -06:00\t"
                      "EXIF（オフセット付き）\tApple iPhone XR"}));

    // Without a time to go by, the JSON rows stay as they were.
    const ProcessResult byName =
        space.Run({"run", "--copy", "--all", "--prefix", "P", "--json", "SRC", "DST"}, tokyo);
    ASSERT_EQ(byName.status, 0) << byName.err;
    // count() looks for the key without adding it, so a field that is present but empty would be
    // noticed as well.
    EXPECT_EQ(ParseJsonObject(LinesOf(byName.out).at(0)).count("taken"), 0u) << byName.out;

    // The small y is what is refused here; %M is among the letters the message allows.
    const ProcessResult refused =
        space.Run({"run", "--copy", "--date-folders", "%y-%M", "SRC", "DST"}, tokyo);
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_TRUE(Contains(refused.err, "「%」の後に使えるのは Y、m、d、H、M、% だけです"))
        << refused.err;
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
}

// The cameras of a batch, each body once, in the order of their first
// picture, with the serial only where two bodies of one model share it.
TEST(CommandLine, CamerasListsEachBodyWithItsFilesAndTimes) {
    const Workspace space;
    const std::vector<std::string> tokyo = {"LC_ALL=C.UTF-8", "TZ=JST-9"};
    const CameraTags first = {"Canon", "Canon EOS R5", "111"};
    const CameraTags second = {"Canon", "Canon EOS R5", "222"};
    // a1.jpg is later than a2.jpg, so first and last time of that camera cannot simply follow the
    // order of names. blank.jpg has neither time nor camera, and sub/z6.jpg is for the second
    // listing with --recursive.
    space.Files({{"a1.jpg", JpegWithCamera({"2021:02:13 12:00:00", "", "", ""}, first)},
                 {"a2.jpg", JpegWithCamera({"2021:02:13 10:00:00", "", "", ""}, first)},
                 {"b.jpg", JpegWithCamera({"2021:02:13 11:00:00", "", "", ""}, second)},
                 {"phone.jpg", JpegWithCamera({"2021:02:13 11:03:00", "", "-06:00", ""},
                                              {"Apple", "iPhone XR", "P1"})},
                 {"blank.jpg", JpegWithCamera({"", "", "", ""}, {"", "", ""})},
                 {"sub/z6.jpg", JpegWithCamera({"2021:02:12 08:00:00", "", "", ""},
                                               {"NIKON CORPORATION", "NIKON Z 6", "9"})}});
    const ProcessResult listed = space.Run({"cameras", "SRC"}, tokyo);
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Each line has the camera, its number of files, its first and its last time. Two bodies of
    // the model R5 need their serials to be told apart; the phone has one too, but it is the only
    // one of its model. Files without a known camera come last, with dashes for the times.
    const std::vector<std::string> lines = {
        "Canon EOS R5 #111\t2\t2021/02/13 10:00:00 +09:00\t2021/02/13 12:00:00 +09:00",
        "Canon EOS R5 #222\t1\t2021/02/13 11:00:00 +09:00\t2021/02/13 11:00:00 +09:00",
        "Apple iPhone XR\t1\t2021/02/13 11:03:00 -06:00\t2021/02/13 11:03:00 -06:00",
        "（カメラ不明）\t1\t-\t-"};
    EXPECT_EQ(LinesOf(listed.out), lines);
    // The line for the unknown camera adds its file to the 5 but is not counted as a camera.
    EXPECT_TRUE(Contains(listed.err, "5個のファイル、3台のカメラです。")) << listed.err;

    const ProcessResult deep = space.Run({"cameras", "--recursive", "SRC"}, tokyo);
    ASSERT_EQ(deep.status, 0) << deep.err;
    // The picture in sub is the oldest, from 12 February, so its camera goes to the top and the
    // other lines stay as they were.
    EXPECT_EQ(
        LinesOf(deep.out),
        Concat({"NIKON Z 6\t1\t2021/02/12 08:00:00 +09:00\t2021/02/12 08:00:00 +09:00"}, lines));
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());

    EXPECT_EQ(space.Run({"cameras", "SRC/none"}, tokyo).status, 1);
    EXPECT_EQ(space.Run({"cameras"}, tokyo).status, 2);
}

// Whatever the run would meet before it writes, its dry run meets too: the
// same refusal and the same exit status, and nothing written by either.
TEST(CommandLine, TheDryRunRefusesWhatTheRunWouldMeet) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;  // before SRC DST
        std::function<void(const Workspace&)> setUp;
        const char* message;  // a part of standard error
        bool readOnly = false;
    };
    const std::string longName(300, 'n');
    // The last column of text is the refusal that both the dry run and the applied run have to
    // give. None of these obstacles is a clash of file names, so none would show up in a
    // comparison of names alone.
    const Case cases[] = {
        {"a file where a folder by date goes",
         {"--date-folders", "%Y"},
         [](const Workspace& space) {
             // b.jpg is from 2021 and needs a folder where this file stands, while a.jpg from 2020
             // would have gone through. The unchanged snapshot below shows that the run did not
             // begin with the file that could be copied.
             space.Files({{"2021", "a file"}}, "dst");
         },
         "/2021 を作成できません: 同じ名前のファイルまたはフォルダが既にあります"},
        {"a pattern too long",
         {"--date-folders", longName + "%Y"},
         [](const Workspace&) {},
         "を作成できません: ファイル名が長すぎます"},
        {"a new folder too long",
         {"--new-folder", longName},
         [](const Workspace&) {},
         "新規フォルダを作成できません"},
        {"a second destination that may not be written",
         {"--backup", "SECOND"},
         [](const Workspace& space) {
             // Mode 0555 allows reading and entering the folder but not writing in it.
             space.Root().MakeFolder("second");
             chmod(space.Root().At("second").c_str(), 0555);
         },
         "/second に書き込めません: アクセスが拒否されました",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Workspace space;
        // 2020-12-31 and 2021-01-02 in every time zone.
        space.Files({{"a.jpg", "a", 1609416000}, {"b.jpg", "b", 1609588800}});
        c.setUp(space);
        const std::vector<std::string> before = space.Everything();
        for (const bool apply : {false, true}) {
            SCOPED_TRACE(apply ? "applied" : "dry run");
            std::vector<std::string> arguments = Concat({"run", "--copy"}, c.arguments);
            for (std::string& argument : arguments) {
                // This mark belongs to the table alone: Run() knows only SRC and DST. The case is
                // written before its workspace exists, so the path can be filled in only here.
                if (argument == "SECOND") {
                    argument = space.Root().At("second");
                }
            }
            arguments = Concat(arguments, {"SRC", "DST"});
            if (apply) {
                arguments.emplace_back("--apply");
            }
            ProcessResult result;
            // Only this case depends on permission bits, which do not hold back root. The others
            // run directly, so they are tested even where the bits cannot be made to bind.
            if (c.readOnly) {
                if (!RunWherePermissionsBind([&] { result = space.Run(arguments); },
                                             Children::Bound)) {
                    GTEST_SKIP() << "permission bits cannot be made to bind here";
                }
            } else {
                result = space.Run(arguments);
            }
            EXPECT_EQ(result.status, 1) << result.err;
            EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
            // No part of the plan may be printed before the refusal, or a script would read rows
            // for a run that cannot happen.
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(space.Everything(), before);
        }
        // Gives the second destination its write permission back. In the cases without that folder
        // the call fails, and its result is not used.
        chmod(space.Root().At("second").c_str(), 0755);
    }
}

// Names the journal in both calls. The listing shows the copy, the list file and then the folder,
// as the folder can be removed only after the two files in it; the applied undo has to leave the
// destination empty and the sources untouched.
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
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_TRUE(Workspace::Tree(space.Dst()).empty());
    EXPECT_EQ(Workspace::Tree(space.Src()), (std::vector<std::string>{"a.jpg=a"}));
}

// Undo lists exactly the steps it then takes, in the same order, and the
// question counts them: a renumbering by copy in one folder leaves copies
// that replaced sources of the same run (they go back) and one new copy (it
// goes); a swap by move sends both files back through a held name.
TEST(CommandLine, UndoListsWhatItDoes) {
    struct Case {
        const char* name;
        std::vector<FileSpec> files;
        std::vector<std::string> run;
        std::vector<std::string> listed;  // status and the name of the file acted on
        const char* question;
    };
    // The copies go p1 to p2, p2 to p3, p3 to p4 and p4 to p5. Afterwards p3, p4 and p5 hold the
    // only copies of the old p2, p3 and p4 and must go back, while p2 repeats p1, which is still
    // there. Removing p2 first frees the name p3 goes back to, and so on. In the swap the older p2
    // becomes p1, and p1 becomes p2.
    const Case cases[] = {
        {"a copy chain",
         {{"p1.jpg", "1"}, {"p2.jpg", "2"}, {"p3.jpg", "3"}, {"p4.jpg", "4"}},
         {"run", "--copy", "--prefix", "p", "--digits", "1", "--start", "2", "--force"},
         {"remove p2.jpg", "move-back p3.jpg", "move-back p4.jpg", "move-back p5.jpg"},
         "3個のファイルを元の場所に戻します\n1個のコピーを削除します"},
        {"a swap",
         {{"p1.jpg", "new", kTime + 60}, {"p2.jpg", "old", kTime}},
         {"run", "--move", "--sort", "date", "--prefix", "p", "--digits", "1"},
         {"move-back p1.jpg", "move-back p2.jpg"},
         "2個のファイルを元の場所に戻します"},
    };
    // Shortens a line of the listing to its status and the name of the file acted on. "move-back,
    // TAB, .../p3.jpg -> .../p2.jpg" becomes "move-back p3.jpg". A remove line has no arrow, so
    // its path runs to the end of the line.
    const auto statusAndName = [](const std::string& line) {
        const std::size_t tab = line.find('\t');
        const std::size_t arrow = line.find(" -> ");
        const std::string path =
            line.substr(tab + 1, arrow == std::string::npos ? std::string::npos : arrow - tab - 1);
        return line.substr(0, tab) + " " + path.substr(path.rfind('/') + 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Workspace space;
        space.Files(c.files);
        const std::vector<std::string> before = Workspace::Tree(space.Src());
        std::vector<std::string> arguments = c.run;
        // The same folder is source and destination, which is what lets new names fall on files of
        // the same run.
        arguments.insert(arguments.end(), {"--apply", "SRC", "SRC"});
        const ProcessResult run = space.Run(arguments);
        ASSERT_EQ(run.status, 0) << run.err;

        const ProcessResult shown = space.Run({"undo"});
        ASSERT_EQ(shown.status, 0) << shown.err;
        std::vector<std::string> listed;
        for (const std::string& line : LinesOf(shown.out)) {
            listed.push_back(statusAndName(line));
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(Contains(shown.err, c.question)) << shown.err;

        const ProcessResult undone = space.Run({"undo", "--apply", "--json"});
        EXPECT_EQ(undone.status, 0) << undone.err;
        EXPECT_TRUE(Contains(undone.err, c.question)) << undone.err;
        const std::vector<std::string> objects = LinesOf(undone.out);
        // One object for each listed step and the summary. An undo that needs a name in between
        // must not show that as a step of its own.
        ASSERT_EQ(objects.size(), c.listed.size() + 1) << undone.out;
        for (std::size_t k = 0; k < c.listed.size(); ++k) {
            // Position k of the result is compared with position k of the listing, so the order is
            // checked and not only the number of steps.
            const bool back = c.listed[k].starts_with("move-back");
            EXPECT_TRUE(
                Contains(objects[k], back ? "\"status\":\"moved-back\"" : "\"status\":\"removed\""))
                << objects[k];
        }
        EXPECT_TRUE(Contains(objects.back(), "\"summary\":true")) << objects.back();
        EXPECT_TRUE(Contains(objects.back(), "\"failed\":0")) << objects.back();
        EXPECT_EQ(Workspace::Tree(space.Src()), before);
    }
}

// Without a journal a run could be neither undone nor recovered: it does not
// start, says why, and nothing is written.
TEST(CommandLine, ARunWithoutASafePlaceForItsJournalIsRefused) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    const std::string runs = space.State() + "/tessaly/runs";
    std::filesystem::create_directories(runs);
    // The permission bits let other users write to the folder of the journals. chmod sets them
    // exactly, while the mode given when a folder is created is narrowed by the umask.
    ASSERT_EQ(chmod(runs.c_str(), 0777), 0);
    const std::vector<std::string> before = space.Everything();

    const ProcessResult result = space.Run(
        {"run", "--move", "--prefix", "P", "--list-file", "--json", "--apply", "SRC", "DST"});
    // Status 4 stands for trouble with the journal. The message has to name the folder, so that
    // the user knows which permissions to change.
    EXPECT_EQ(result.status, 4) << result.err;
    EXPECT_TRUE(Contains(result.err, "実行の記録を作成できないため")) << result.err;
    EXPECT_TRUE(Contains(result.err, runs)) << result.err;
    EXPECT_FALSE(Contains(result.err, "処理が完了しました")) << result.err;
    // Even with --json there is neither a row nor a summary, as the run did not begin.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(space.Everything(), before);

    // Undo refuses the same folder: a journal from a place where others may write cannot be relied
    // on to say which files to move or delete.
    const ProcessResult undo = space.Run({"undo"});
    EXPECT_EQ(undo.status, 4) << undo.err;
    EXPECT_TRUE(Contains(undo.err, "別のユーザーも書き込めます")) << undo.err;
}

// A FIFO or a device where a journal is expected is refused at once: no
// start of the program waits for it, nor reads it without end.
TEST(CommandLine, WhatIsNoJournalIsRefusedWithoutWaiting) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    const std::string runs = space.State() + "/tessaly/runs";
    std::filesystem::create_directories(runs);
    // Only the owner may write, so the folder itself is accepted and the refusals below come from
    // the file in it.
    ASSERT_EQ(chmod(runs.c_str(), 0700), 0);
    // The name has the form of a journal's, with a number so large that an undo without a name
    // takes it for the newest run.
    const std::string fifo = runs + "/run-99999999999999999999-1.journal";
    // Opening a FIFO for reading normally waits until a writer opens it. Nobody does here, so a
    // program that opens it in the usual way would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    // Commands that do not need this journal still work with it in the folder: the help and a dry
    // run both end with 0.
    EXPECT_EQ(space.Run({"run", "--help"}).status, 0);
    EXPECT_EQ(space.Run({"run", "--copy", "SRC", "DST"}).status, 0);
    const ProcessResult newest = space.Run({"undo"});
    EXPECT_EQ(newest.status, 4) << newest.err;
    EXPECT_TRUE(Contains(newest.err, "通常のファイルではありません")) << newest.err;
    const ProcessResult named = space.Run({"undo", "--apply", fifo});
    EXPECT_EQ(named.status, 4) << named.err;
    // Reads from both devices return zero bytes without an end, so a program that reads to the end
    // of the file would never finish. A device that is missing or not readable on the machine is
    // passed over.
    for (const char* device : {"/dev/zero", "/dev/full"}) {
        if (access(device, R_OK) != 0) {
            continue;
        }
        const ProcessResult endless = space.Run({"undo", "--apply", device});
        EXPECT_EQ(endless.status, 4) << endless.err;
        EXPECT_TRUE(Contains(endless.err, "通常のファイルではありません")) << endless.err;
    }
}

// Whether a text can be written to a terminal without steering it: no
// control character but line feeds and TABs, no DEL, nothing but valid
// UTF-8, no C1 control and no bidirectional override, isolate or mark.
::testing::AssertionResult SafeForATerminal(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // char may be signed, in which case bytes from 0x80 up would be negative and count as less
        // than 0x20. The cast keeps the text of the Japanese messages from being taken for control
        // characters.
        const auto c = static_cast<unsigned char>(text[pos]);
        // Line feed and TAB are let through as the program's own separators. 0xFE and 0xFF cannot
        // occur in UTF-8, so either of them means that a name was written as raw bytes.
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F || c == 0xFF || c == 0xFE) {
            return ::testing::AssertionFailure()
                   << "byte " << int(c) << " at " << pos << ": " << text;
        }
        // These characters take two or three bytes, none of them below 0x20, so the check above
        // does not see them. They are compared as byte sequences at each position of the text.
        for (const std::string_view danger :
             {"\xc2\x85", "\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa6", "\xe2\x80\x8f", "\xd8\x9c"}) {
            if (std::string_view(text).substr(pos).starts_with(danger)) {
                return ::testing::AssertionFailure()
                       << "a control character at " << pos << ": " << text;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A file name can hold anything; whatever the command line writes to a
// terminal shows it escaped, so that no name can set the title, clear the
// screen, or turn the text around.
TEST(CommandLine, EveryNameIsEscapedOnTheTerminal) {
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a title sequence", "a\x1b]0;owned\x07.jpg", "a\\x1b]0;owned\\x07.jpg"},
        {"clearing the screen", "b\x1b[2J.jpg", "b\\x1b[2J.jpg"},
        {"a C1 control",
         "c\xc2\x9b"
         "31m.jpg",
         "c\\u{009b}31m.jpg"},
        {"a right-to-left override",
         "d\xe2\x80\xae"
         "x.jpg",
         "d\\u{202e}x.jpg"},
        {"an isolate", "e\xe2\x81\xa6x.jpg", "e\\u{2066}x.jpg"},
        {"a mark", "f\xe2\x80\x8fx.jpg", "f\\u{200f}x.jpg"},
        {"an Arabic letter mark", "g\xd8\x9cx.jpg", "g\\u{061c}x.jpg"},
        {"bytes that are not UTF-8", "h\xff\xfe.jpg", "h\\xff\\xfe.jpg"},
        {"a backslash", "i\\x1b.jpg", "i\\\\x1b.jpg"},
        {"DEL and CR", "j\x7f\r.jpg", "j\\x7f\\x0d.jpg"},
    };
    // One workspace for all the names, so that each output below holds the ten of them and is
    // checked in one go.
    const Workspace space;
    for (const Case& c : cases) {
        space.Files({{c.name, c.what}});
    }
    // Half of them find their names taken: their moves fail and are listed.
    for (std::size_t k = 0; k < cases.size(); k += 2) {
        space.Files({{cases[k].name, "taken"}}, "dst");
    }
    // The names must arrive unchanged, as otherwise a new name would hide the characters this test
    // is about.
    const std::vector<std::string> keep = {"--keep-names", "--ext-case", "keep"};

    const ProcessResult dry = space.Run(Concat(Concat({"run", "--move"}, keep), {"SRC", "DST"}));
    EXPECT_EQ(dry.status, 1) << dry.err;  // clashes without --force
    const ProcessResult plan =
        space.Run(Concat(Concat({"run", "--move", "--force"}, keep), {"SRC", "DST"}));
    const ProcessResult moved =
        space.Run(Concat(Concat({"run", "--move", "--force", "--apply"}, keep), {"SRC", "DST"}));
    // The five files whose names are taken fail, so the run ends with 3; the other five are moved
    // and give the undo something to list.
    EXPECT_EQ(moved.status, 3) << moved.err;
    const ProcessResult undo = space.Run({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err;
    // Both streams of the refused plan, the forced plan, the run and the undo are checked as a
    // whole, so an unescaped name in a summary or a warning is found too.
    for (const ProcessResult* result : {&dry, &plan, &moved, &undo}) {
        EXPECT_TRUE(SafeForATerminal(result->out));
        EXPECT_TRUE(SafeForATerminal(result->err));
    }
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].what);
        const std::string source = space.Src() + "/" + cases[k].shown;
        const std::string dest = space.Dst() + "/" + cases[k].shown;
        const bool taken = k % 2 == 0;
        // The new name is the same as the old one, so the escaped form has to appear on both sides
        // of the arrow.
        EXPECT_TRUE(Contains(plan.out,
                             (taken ? "name-taken\t" : "ok\t") + source + " -> " + cases[k].shown))
            << plan.out;
        EXPECT_TRUE(Contains(moved.out,
                             (taken ? "failed\t" : "moved\t") + source + " -> " + cases[k].shown))
            << moved.out;
        // A failed file is named twice, in its row on standard output and in the report on
        // standard error. The line feed before the path makes sure that it begins a line there.
        // Only files that were moved can appear in the undo.
        if (taken) {
            // The failure list of the report.
            EXPECT_TRUE(Contains(moved.err, "\n" + source + ": ")) << moved.err;
        } else {
            EXPECT_TRUE(Contains(undo.out, "move-back\t" + dest + " -> " + source)) << undo.out;
        }
    }
}

// Arguments come from the user or a script and can hold the same characters as file names. Each
// case puts them in another place, such as an option, a surplus argument or a command, and expects
// them escaped in the message.
TEST(CommandLine, UsageErrorsEscapeTheArgumentTheyEcho) {
    struct Case {
        std::vector<std::string> arguments;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {{"run", "--copy", "--bo\x1b]0;x\x07gus", "SRC", "DST"}, "--bo\\x1b]0;x\\x07gus"},
        {{"run", "--copy", "SRC", "DST", "more\x1b[2J\xff"}, "more\\x1b[2J\\xff"},
        {{"undo", "a", "b\xe2\x80\xae"}, "b\\u{202e}"},
        {{"frob\x9b"
          "nicate"},
         "frob\\x9bnicate"},
        {{"run", "--copy", "--sort",
          "n\x1b"
          "ame",
          "SRC", "DST"},
         "--sort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const Workspace space;
        const ProcessResult result = space.Run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(SafeForATerminal(result.err));
        EXPECT_TRUE(Contains(result.err, c.shown)) << result.err;
    }
}

// The report of the recovery at a start names paths as every other line does.
TEST(CommandLine, TheRecoveryReportIsEscaped) {
    const Workspace space;
    const std::string odd = "card\x1b]0;owned\x07";
    // The folder's name itself holds the control characters, so they reach the report through the
    // path and not through the name of a file in it.
    space.Root().MakeFolder(odd);
    const std::string folder = space.Root().At(odd);
    {
        // A run of this process cut off with a temporary file of its own left.
        setenv("XDG_STATE_HOME", space.State().c_str(), 1);
        JournalHeader header;
        // The same folder as source and destination: these paths are what the recovery has to go
        // by when it looks for leftovers.
        header.sourceFolder = folder;
        header.destFolder = folder;
        std::string problem;
        std::unique_ptr<JournalWriter> writer = JournalWriter::Create(header, problem);
        // Comes before the ASSERT, which leaves the test when it fails. Otherwise the variable
        // would stay set and lead later tests of this process to a folder that is gone.
        unsetenv("XDG_STATE_HOME");
        ASSERT_NE(writer, nullptr) << problem;
    }
    // The name carries the id of this process, the one that also made the journal. The file is
    // written after the block above has closed the journal, so it looks like the rest of a run
    // that was cut off.
    space.Root().MakeFile(odd + "/.tessaly-" + std::to_string(getpid()) + "-1.tmp", "half");
    // A plain undo is enough, since the recovery takes place at the start. Its exit status is not
    // checked, as this test is about the text alone.
    const ProcessResult result = space.Run({"undo"});
    EXPECT_TRUE(SafeForATerminal(result.err));
    EXPECT_TRUE(Contains(result.err, space.Root().Path() + "/card\\x1b]0;owned\\x07/.tessaly-"))
        << result.err;
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

// An older file.txt is not lost to the list: the dry run says it goes to the
// trash, the run puts it there, and undo brings it back.
TEST(CommandLine, AnOlderListGoesToTheTrash) {
    const Workspace space;
    space.Files({{"a.jpg", "a"}});
    space.Files({{"file.txt", "the user's notes"}}, "dst");
    // Taken with FolderTree and not with Workspace::Tree, which would drop the contents of
    // file.txt. Those contents are what the undo has to bring back.
    const std::vector<std::string> before = FolderTree(space.Dst());

    const ProcessResult shown = space.Run({"run", "--copy", "--list-file", "SRC", "DST"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    // The dry run has to announce the move to the trash, so that the user learns of it before
    // anything happens.
    EXPECT_TRUE(Contains(shown.err, "file.txt はごみ箱に移し")) << shown.err;

    const ProcessResult run = space.Run({"run", "--copy", "--list-file", "--apply", "SRC", "DST"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The trash is looked for below the test's own state folder, so the test never touches the
    // trash of the user who runs it.
    const std::string trash = space.State() + "/.local/share/Trash";
    // The trash holds the older file under its own name and with its old contents, while the new
    // list has taken its place in the destination.
    EXPECT_EQ(FolderTree(trash + "/files"), std::vector<std::string>{"file.txt=the user's notes"});

    const ProcessResult undone = space.Run({"undo", "--apply"});
    EXPECT_EQ(undone.status, 0) << undone.err;
    EXPECT_TRUE(Contains(undone.err, "1個の置き換えたファイルを元に戻します")) << undone.err;
    // The copy and the new list are gone and the older file.txt is back with its contents. A
    // comparison by names alone could not tell it from the list the run wrote.
    EXPECT_EQ(FolderTree(space.Dst()), before);
}

}  // namespace
}  // namespace tessaly::test
