// Importing from a memory card again and again: shots numbered as one, the
// numbering continued, files already imported left out, several extensions
// and no card clutter.
#include "import_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "content_digest.h"
#include "folder_scan.h"
#include "fuse_mount.h"
#include "imported_check.h"
#include "next_number.h"
#include "permission_guard.h"
#include "run_helpers.h"
#include "scan_report.h"
#include "state_home.h"
#include "temp_folder.h"
#include "text_routines.h"

namespace tessaly {
namespace {

using test::FileSpec;
using test::FolderTree;
using test::TempFolder;

// Runs imports on real files in temporary folders and compares the library, the plan and the
// reported failures with what is expected. A table of card and library contents goes through whole
// runs; further tests stop at PrepareRun to look at clashes, refusals and status texts. The
// comparison by content is tested on its own through FindImported, partly on a share that counts
// openings for reading, so that needless reads show. The number search, the scan report and the
// digest come last. File times are set from this one base, which keeps date order the same on
// every machine.
constexpr time_t kShot = 1700000000;

// A camera card as it comes: a RAW with its JPEG and XMP, a JPEG alone, a RAW
// with a darktable sidecar, and what macOS and the camera leave beside them.
const std::vector<FileSpec> kCard = {
    {"card/DCIM/100CANON/IMG_0001.CR2", "r1", kShot},
    {"card/DCIM/100CANON/IMG_0001.JPG", "j1", kShot},
    {"card/DCIM/100CANON/IMG_0001.XMP", "x1", kShot},
    {"card/DCIM/100CANON/IMG_0002.JPG", "j2", kShot + 60},
    {"card/DCIM/100CANON/IMG_0003.CR2", "r3", kShot + 120},
    {"card/DCIM/100CANON/IMG_0003.CR2.xmp", "s3", kShot + 120},
    {"card/DCIM/100CANON/._IMG_0002.JPG", "apple double", kShot},
    {"card/DCIM/.thumbnails/IMG_0002.JPG", "thumb", kShot},
    {"card/DCIM/CANONMSC/M0100.CTG", "catalog", kShot},
    {"card/MISC/NC_FLLST.DAT", "list", kShot},
};

// What the first import of kCard, shots numbered as one, puts in the library.
const std::vector<std::string> kFirstImport = {
    "IMG_00001.cr2=r1", "IMG_00001.jpg=j1", "IMG_00001.xmp=x1",
    "IMG_00002.jpg=j2", "IMG_00003.cr2=r3", "IMG_00003.cr2.xmp=s3",
};

// The common starting point: a test changes only the options it is about. Mode, digits and start
// number keep their defaults, which give copies numbered from IMG_00001. The pattern is what keeps
// the CTG and DAT files out.
RunOptions CardOptions(const TempFolder& dir) {
    RunOptions options;
    options.sourceFolder = dir.At("card");
    options.destFolder = dir.At("lib");
    options.pattern = ExtensionPatterns("cr2;jpg;xmp");
    options.subfolders = true;
    options.prefix = "IMG_";
    options.groupShots = true;
    return options;
}

// The library's files as "name=bytes".
std::vector<std::string> Library(const TempFolder& dir) {
    return FolderTree(dir.At("lib"));
}

// The first list is taken by value, so kCard can be extended for one case without changing it for
// the others.
std::vector<FileSpec> With(std::vector<FileSpec> files, const std::vector<FileSpec>& more) {
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

// Files in the library as a list of specs.
std::vector<FileSpec> InLibrary(const std::vector<std::string>& files) {
    std::vector<FileSpec> specs;
    for (const std::string& file : files) {
        // Splits at the first equals sign, so "IMG_00001.cr2=r1" becomes lib/IMG_00001.cr2 holding
        // r1. The content may contain further equals signs, the name may not.
        const std::size_t eq = file.find('=');
        specs.push_back({"lib/" + file.substr(0, eq), file.substr(eq + 1)});
    }
    return specs;
}

// One import: the files before it, the changes to CardOptions and what the library holds after it.
// An empty options function means no changes, library may be listed in any order because it is
// sorted before comparing, and failures counts single files, not shots.
struct ImportCase {
    const char* what;
    std::vector<FileSpec> files;
    std::function<void(const TempFolder&, RunOptions&)> options;
    std::vector<std::string> library;  // afterwards
    std::size_t failures;
};

// An entry "lib/" makes an empty destination. In the case of the taken number, IMG_0005 is planned
// as number 1, which IMG_00001.jpg holds. Its CR2 would find its own name free, but a shot stays
// together, so both files fail, which makes 2 failures, and IMG_0006 goes on with number 2.
const ImportCase kImports[] = {
    {"first import: one number per shot, sidecars beside their RAW, no clutter",
     With(kCard, {{"lib/", ""}}),
     {},
     kFirstImport,
     0},
    {"one number per file, as before",
     With(kCard, {{"lib/", ""}}),
     [](const TempFolder&, RunOptions& options) { options.groupShots = false; },
     {"IMG_00001.cr2=r1", "IMG_00002.jpg=j1", "IMG_00003.xmp=x1", "IMG_00004.jpg=j2",
      "IMG_00005.cr2=r3", "IMG_00006.xmp=s3"},
     0},
    {"shots, names kept, small letters",
     With(kCard, {{"lib/", ""}}),
     [](const TempFolder&, RunOptions& options) { options.renameEnabled = false; },
     {"IMG_0001.cr2=r1", "IMG_0001.jpg=j1", "IMG_0001.xmp=x1", "IMG_0002.jpg=j2", "IMG_0003.cr2=r3",
      "IMG_0003.cr2.xmp=s3"},
     0},
    {"shots, names kept, capitals",
     With(kCard, {{"lib/", ""}}),
     [](const TempFolder&, RunOptions& options) {
         // The change of case reaches the whole compound extension: IMG_0003.CR2.xmp ends up as
         // IMG_0003.CR2.XMP, still beside its RAW.
         options.renameEnabled = false;
         options.extCase = ExtensionCase::ExtUpper;
     },
     {"IMG_0001.CR2=r1", "IMG_0001.JPG=j1", "IMG_0001.XMP=x1", "IMG_0002.JPG=j2", "IMG_0003.CR2=r3",
      "IMG_0003.CR2.XMP=s3"},
     0},
    {"shots, extensions kept",
     With(kCard, {{"lib/", ""}}),
     [](const TempFolder&, RunOptions& options) { options.extCase = ExtensionCase::ExtKeep; },
     {"IMG_00001.CR2=r1", "IMG_00001.JPG=j1", "IMG_00001.XMP=x1", "IMG_00002.JPG=j2",
      "IMG_00003.CR2=r3", "IMG_00003.CR2.xmp=s3"},
     0},
    {"the next day: the numbering goes on and only the new shot is copied",
     With(With(kCard, InLibrary(kFirstImport)),
          {{"card/DCIM/100CANON/IMG_0004.CR2", "r4", kShot + 86400},
           {"card/DCIM/100CANON/IMG_0004.JPG", "j4", kShot + 86400}}),
     [](const TempFolder& dir, RunOptions& options) {
         options.skipImported = true;
         // The first import used numbers 1 to 3, so this gives 4, which IMG_0004.CR2 and its JPEG
         // share. The six older files are left out and push nothing further along. value_or covers
         // a library without numbered files.
         options.start = NextNumber(dir.At("lib"), options.prefix, options.digits).value_or(1);
     },
     {"IMG_00001.cr2=r1", "IMG_00001.jpg=j1", "IMG_00001.xmp=x1", "IMG_00002.jpg=j2",
      "IMG_00003.cr2=r3", "IMG_00003.cr2.xmp=s3", "IMG_00004.cr2=r4", "IMG_00004.jpg=j4"},
     0},
    {"the next day without shots: one number per new file",
     With(With(kCard, InLibrary({"IMG_00001.cr2=r1", "IMG_00002.jpg=j1", "IMG_00003.xmp=x1",
                                 "IMG_00004.jpg=j2", "IMG_00005.cr2=r3", "IMG_00006.xmp=s3"})),
          {{"card/DCIM/100CANON/IMG_0004.JPG", "j4", kShot + 86400}}),
     [](const TempFolder& dir, RunOptions& options) {
         options.groupShots = false;
         options.skipImported = true;
         // Six files took six numbers in the first import, so the new JPEG becomes IMG_00007. With
         // one number per file a sidecar counts like any other file, which is why the sidecar of
         // r3 stands as IMG_00006.xmp.
         options.start = NextNumber(dir.At("lib"), options.prefix, options.digits).value_or(1);
     },
     {"IMG_00001.cr2=r1", "IMG_00002.jpg=j1", "IMG_00003.xmp=x1", "IMG_00004.jpg=j2",
      "IMG_00005.cr2=r3", "IMG_00006.xmp=s3", "IMG_00007.jpg=j4"},
     0},
    {"a shot whose number another shot's file of another extension has",
     {{"card/IMG_0005.CR2", "r5"},
      {"card/IMG_0005.JPG", "j5"},
      {"card/IMG_0006.JPG", "j6"},
      {"lib/IMG_00001.jpg", "another picture"}},
     [](const TempFolder&, RunOptions& options) { options.subfolders = false; },
     {"IMG_00001.jpg=another picture", "IMG_00002.jpg=j6"},
     2},
    {"two folders with the same names are two shots",
     {{"card/A/IMG_0001.JPG", "a", kShot},
      {"card/A/IMG_0001.CR2", "ar", kShot},
      {"card/B/IMG_0001.JPG", "b", kShot + 3600},
      {"lib/", ""}},
     [](const TempFolder&, RunOptions& options) { options.sortMode = SortMode::SortByDate; },
     {"IMG_00001.cr2=ar", "IMG_00001.jpg=a", "IMG_00002.jpg=b"},
     0},
    {"a name in the library with other content is no import; the same content under "
     "another name is",
     {{"card/IMG_0001.JPG", "new picture"},
      {"card/IMG_0002.JPG", "j2"},
      {"lib/IMG_0001.jpg", "older picture"},
      {"lib/IMG_00009.jpg", "j2"}},
     [](const TempFolder&, RunOptions& options) {
         options.renameEnabled = false;  // IMG_0001.JPG planned as IMG_0001.jpg: replaced
         options.skipImported = true;
     },
     {"IMG_0001.jpg=new picture", "IMG_00009.jpg=j2"},
     0},
    {"a move leaves what was imported on the card",
     {{"card/IMG_0001.JPG", "j1"}, {"card/IMG_0002.JPG", "j2"}, {"lib/IMG_00001.jpg", "j1"}},
     [](const TempFolder&, RunOptions& options) {
         options.mode = RunMode::Move;
         options.skipImported = true;
         // Number 1 belongs to the picture already in the library. IMG_0001.JPG is left out
         // without using a number, so IMG_0002.JPG takes 2.
         options.start = 2;
     },
     {"IMG_00001.jpg=j1", "IMG_00002.jpg=j2"},
     0},
    {"several extensions, in any case, and nothing else",
     {{"card/a.jpg", "a"},
      {"card/b.JPEG", "b"},
      {"card/c.mp4", "c"},
      {"card/d.MOV", "d"},
      {"card/e.thm", "e"},
      {"card/.f.jpg", "f"},
      {"lib/", ""}},
     [](const TempFolder&, RunOptions& options) {
         // Extensions may be separated by commas, semicolons and spaces and may start with a dot.
         // The hidden .f.jpg stays out although its extension is listed, and e.thm stays out
         // because its extension is not.
         options.pattern = ExtensionPatterns("jpg, jpeg;mp4,.mov");
         options.groupShots = false;
     },
     {"IMG_00001.jpg=a", "IMG_00002.jpeg=b", "IMG_00003.mp4=c", "IMG_00004.mov=d"},
     0},
};

TEST(ImportRun, APhotographersImports) {
    for (const ImportCase& c : kImports) {
        SCOPED_TRACE(c.what);
        const test::StateHome state;
        TempFolder dir;
        test::MakeFiles(dir, c.files);
        RunOptions options = CardOptions(dir);
        if (c.options) {
            // Runs after the files are made, because some cases look up the next number in the
            // library, and after CardOptions, so that a case has the last word.
            c.options(dir, options);
        }
        const BatchReport report = test::RunConfirmed(options);
        EXPECT_TRUE(report.refusal.empty());
        std::vector<std::string> expected = c.library;
        // FolderTree lists in sorted order, so the table may group its names by shot and still
        // compare equal.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Library(dir), expected);
        EXPECT_EQ(report.transfer.failures.size(), c.failures);
    }
}

TEST(ImportRun, TheNextDayWithNothingNewHasNothingToDo) {
    TempFolder dir;
    test::MakeFiles(dir, With(kCard, InLibrary(kFirstImport)));
    RunOptions options = CardOptions(dir);
    options.skipImported = true;
    // Each PrepareRun here gets a catalog of its own, so that the rows counted below come from the
    // second scan alone.
    FileCatalog refused;
    EXPECT_EQ(PrepareRun(refused, options, Purpose::Run).refusal,
              "対象ファイルはすべて取り込み済みです");
    // The list shows every row, each left out naming the library file it matches.
    FileCatalog catalog;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
    const std::int32_t count = prepared.count;
    EXPECT_EQ(count, 6);
    // count is the number of rows in the list, RunCount the number of those that would be carried
    // out. Here all six rows are left out, so one is 6 and the other 0.
    EXPECT_EQ(RunCount(catalog, count), 0);
    EXPECT_EQ(prepared.status, "0個が対象です（取り込み済み6個を除く）");
    const RunPlan& plan = prepared.plan;
    EXPECT_EQ(plan.imported, 6);
    // A row left out as imported carries the mark Clash::Imported but is not counted as a clash,
    // so it causes no warning about files that cannot be processed.
    EXPECT_EQ(plan.ClashCount(), 0);
    for (std::int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(plan.ClashOf(i), Clash::Imported);
        // For a row left out, destName names an existing library file instead of a planned one.
        // Comparing the bytes shows that it is the file that matches.
        EXPECT_EQ(test::ReadFile(JoinPath(options.destFolder, catalog.At(i).destName)),
                  test::ReadFile(JoinPath(catalog.At(i).folder, catalog.At(i).name)));
    }
}

// Sidecars of one content (a camera's default XMP) are told apart by their
// shots: a sidecar whose shot was imported names the sidecar of its shot's
// twin, and a sidecar whose shot is new comes along with it.
TEST(ImportRun, ASidecarGoesWithItsShotAndNamesItsShotsTwin) {
    const test::StateHome state;
    TempFolder dir;
    // All four sidecars hold the same bytes, so content alone would let either library sidecar
    // match either card sidecar. Only the RAW files tell the shots apart: r1 is in the library, r3
    // is not.
    test::MakeFiles(dir, {{"lib/IMG_00001.cr2", "r1"},
                          {"lib/IMG_00001.cr2.xmp", "same"},
                          {"lib/IMG_00002.cr2", "r2"},
                          {"lib/IMG_00002.cr2.xmp", "same"},
                          {"card/IMG_0001.CR2", "r1", kShot},
                          {"card/IMG_0001.CR2.xmp", "same", kShot},
                          {"card/IMG_0003.CR2", "r3", kShot + 60},
                          {"card/IMG_0003.CR2.xmp", "same", kShot + 60}});
    RunOptions options = CardOptions(dir);
    options.pattern = ExtensionPatterns("cr2;xmp");
    options.skipImported = true;
    // PrepareRun looks up the next number itself here. The library ends at 2, so the only new shot
    // becomes number 3, and the start number in the options does not matter.
    options.startNext = true;
    FileCatalog catalog;
    const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
    ASSERT_EQ(prepared.refusal, "");
    std::vector<std::string> rows;
    for (std::int32_t i = 0; i < prepared.count; ++i) {
        rows.push_back(std::string(catalog.At(i).name) + " " +
                       (prepared.plan.ClashOf(i) == Clash::Imported ? "skipped " : "runs ") +
                       std::string(catalog.At(i).destName));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"IMG_0001.CR2 skipped IMG_00001.cr2",
                                              "IMG_0001.CR2.xmp skipped IMG_00001.cr2.xmp",
                                              "IMG_0003.CR2 runs IMG_00003.cr2",
                                              "IMG_0003.CR2.xmp runs IMG_00003.cr2.xmp"}));
}

// One digit allows numbers up to 9. Five single files fit from 5 (5 to 9) but not from 6, which
// would need 10. As shots, A, B and C need three numbers. With C left out because old.jpg has its
// content, four files fit from 6, or the two shots A and B from 8; from 9 the second shot would
// need 10.
TEST(ImportRun, CountsAndRefusalsGoByTheFilesThatRunAndTheNumbersTheyNeed) {
    TempFolder dir;
    test::MakeFiles(dir, {{"card/A.CR2", "a"},
                          {"card/A.JPG", "aj"},
                          {"card/B.CR2", "b"},
                          {"card/B.JPG", "bj"},
                          {"card/C.JPG", "c"},
                          {"lib/old.jpg", "c"}});
    struct Case {
        bool group;
        bool skip;
        std::int32_t start;  // one digit: up to 9
        std::string text;
        std::string refusal;
    };
    const Case cases[] = {
        {false, false, 5, "5個のファイルが対象です。", ""},
        {false, false, 6, "5個のファイルが対象です。", "付番可能数を超えています"},
        {true, false, 7, "5個のファイルが対象です。", ""},  // three shots: 7, 8, 9
        {true, false, 8, "5個のファイルが対象です。", "付番可能数を超えています"},
        {false, true, 6, "4個が対象です（取り込み済み1個を除く）", ""},
        {true, true, 8, "4個が対象です（取り込み済み1個を除く）", ""},
        {true, true, 9, "4個が対象です（取り込み済み1個を除く）", "付番可能数を超えています"},
    };
    for (const Case& c : cases) {
        RunOptions options = CardOptions(dir);
        options.pattern = "*";
        options.groupShots = c.group;
        options.skipImported = c.skip;
        options.digits = 1;
        options.start = c.start;
        FileCatalog catalog;
        // Prepared for the list, a run with too few numbers still gives its rows and its status
        // text. The refusal is therefore asked for separately below.
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::List);
        const std::int32_t count = prepared.count;
        ASSERT_EQ(count, 5);
        EXPECT_EQ(prepared.status, c.text) << c.group << c.skip << c.start;
        EXPECT_EQ(ImportCountRefusal(options, catalog, count), c.refusal)
            << c.group << c.skip << c.start;
    }
}

// The program's own temporary and held names in the destination (left by a
// run at work, or by one that was cut off) take no number, whatever prefix
// would make them look like a numbered name.
TEST(ImportRun, TheProgramsOwnTemporaryNamesTakeNoNumber) {
    const test::StateHome state;
    for (const char* own : {".tessaly-7-1.tmp", ".tessaly-7-1.held"}) {
        SCOPED_TRACE(own);
        TempFolder dir;
        dir.MakeFile("s/a.jpg", "a");
        dir.MakeFile(std::string("d/") + own, "a copy at work");
        RunOptions options;
        options.sourceFolder = dir.At("s");
        options.destFolder = dir.At("d");
        options.pattern = "*";
        options.groupShots = true;
        // With one digit and start number 1 the file is planned as .tessaly-7-1.jpg. Read as a
        // numbered name, .tessaly-7-1.tmp or .tessaly-7-1.held would hold that very number 1 and
        // turn the row into a clash.
        options.prefix = ".tessaly-7-";
        options.digits = 1;
        FileCatalog catalog;
        const PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        ASSERT_EQ(prepared.refusal, "");
        EXPECT_EQ(prepared.plan.ClashOf(0), Clash::None);
    }
}

// The shot IMG_0005 gets number 1 and IMG_0006 gets 2. Number 1 is free because IMG_00001x.jpg has
// a letter after its digits, and IMG_000021.jpg counts as a six-digit 21, not as 2. The sidecar
// IMG_00002.cr2.xmp does hold 2, so only the third row clashes.
TEST(ImportRun, ATakenNumberIsAClashOfItsOwnThatIsNeverCarriedOut) {
    const test::StateHome state;
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        TempFolder dir;
        test::MakeFiles(dir, {{"card/IMG_0005.CR2", "r5"},
                              {"card/IMG_0005.JPG", "j5"},
                              {"card/IMG_0006.JPG", "j6"},
                              {"lib/IMG_00002.cr2.xmp", "another shot's sidecar"},
                              {"lib/IMG_000021.jpg", "six digits: another number"},
                              {"lib/IMG_00001x.jpg", "not followed by a dot: no number"}});
        RunOptions options = CardOptions(dir);
        options.subfolders = false;
        options.start = 1;
        options.mode = move ? RunMode::Move : RunMode::Copy;
        FileCatalog catalog;
        PreparedRun prepared = PrepareRun(catalog, options, Purpose::Run);
        const RunPlan& plan = prepared.plan;
        EXPECT_EQ((std::vector<Clash>{plan.ClashOf(0), plan.ClashOf(1), plan.ClashOf(2)}),
                  (std::vector<Clash>{Clash::None, Clash::None, Clash::NumberTaken}));
        EXPECT_EQ(plan.numberTaken, 1);
        EXPECT_EQ(plan.ClashCount(), 1);
        const std::vector<RunQuestion>& questions = prepared.questions;
        // The question names the files that will be passed over before anything is done. Going on
        // from it carries out the other rows and does not overrule the clash.
        EXPECT_NE(questions.at(0).text.find(
                      "1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。"),
                  std::string::npos);
        test::NoProgress progress;
        // Takes the catalog and the plan from the same PrepareRun, since the plan refers to rows
        // by their index. The clashing row comes back as a failure with its reason, while the shot
        // before it goes through.
        const BatchReport report = RunBatch(catalog, prepared, progress);
        ASSERT_EQ(report.transfer.failures.size(), 1u);
        EXPECT_EQ(report.transfer.failures[0].reason, "先フォルダに同じ番号のファイルがあります");
        EXPECT_EQ(Library(dir),
                  (std::vector<std::string>{"IMG_00001.cr2=r5", "IMG_00001.jpg=j5",
                                            "IMG_00001x.jpg=not followed by a dot: no number",
                                            "IMG_00002.cr2.xmp=another shot's sidecar",
                                            "IMG_000021.jpg=six digits: another number"}));
        // This matters most for a move: a file that was not carried out must still be on the card
        // with its content.
        EXPECT_EQ(test::ReadFile(dir.At("card/IMG_0006.JPG")), "j6");
    }
}

// Every file moves up by one number: shot 1 becomes 2 and shot 2 becomes 3. IMG_00001.jpg thus
// wants a name that IMG_00002.jpg still has at the start. The files being renumbered must not
// count as holders of their old numbers, and none may be overwritten on the way.
TEST(ImportRun, RenumberingAFolderInPlaceInShotsTakesNoNumberFromItself) {
    const test::StateHome state;
    TempFolder dir;
    test::MakeFiles(
        dir, {{"x/IMG_00001.cr2", "r1"}, {"x/IMG_00001.jpg", "j1"}, {"x/IMG_00002.jpg", "j2"}});
    RunOptions options = CardOptions(dir);
    options.sourceFolder = options.destFolder = dir.At("x");
    options.pattern = "*";
    options.mode = RunMode::Move;
    options.start = 2;
    RunPlan plan;
    // The plan is handed out as well, so that it can be checked that no clash was seen, not merely
    // that the files ended up right.
    const BatchReport report = test::RunConfirmed(options, &plan);
    EXPECT_EQ(plan.ClashCount(), 0);
    EXPECT_TRUE(report.transfer.failures.empty());
    EXPECT_EQ(
        FolderTree(dir.At("x")),
        (std::vector<std::string>{"IMG_00002.cr2=r1", "IMG_00002.jpg=j1", "IMG_00003.jpg=j2"}));
}

// Files made and read through a share that counts the files read.
class CountedReads : public testing::Test {
protected:
    // Both folders have to exist before the share is mounted on one over the other. A machine that
    // allows no FUSE mount skips the test, while any other reason for not being mounted fails it,
    // so a broken share program does not pass as a skip.
    void SetUp() override {
        m_dir.MakeFolder("backing");
        m_dir.MakeFolder("share");
        m_share = std::make_unique<test::ReadCountingShare>(
            TESSALY_SHARE_FS, m_dir.At("backing"), m_dir.At("share"), m_dir.At("share.log"));
        if (m_share->Unavailable()) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << m_share->Problem();
        }
        ASSERT_TRUE(m_share->Mounted()) << m_share->Problem();
    }

    // Ends the mount while its folders still exist. m_share is declared after m_dir and would go
    // first in any case, an order to keep if members are added.
    void TearDown() override { m_share.reset(); }

    // The path of a file or folder on the share.
    [[nodiscard]] std::string At(const std::string& relative) const {
        return m_dir.At("share/" + relative);
    }

    // The list is taken by value because the names are changed to lie on the share. Files made
    // this way go through the mount, but only openings for reading are counted, so a test can
    // compare Reads() from zero afterwards.
    void Make(std::vector<FileSpec> files) const {
        for (FileSpec& file : files) {
            file.name = "share/" + file.name;
        }
        test::MakeFiles(m_dir, files);
    }

    // How many files were read through the share, or how often one file was.
    [[nodiscard]] std::size_t Reads(const std::string& path = {}) const {
        return m_share->Reads(path);
    }

    // How many files a comparison read.
    std::size_t ReadsOf(const std::function<void()>& compare) const {
        // The log only grows, so the reads of one comparison are the difference between the counts
        // before and after it.
        const std::size_t before = Reads();
        compare();
        return Reads() - before;
    }

private:
    TempFolder m_dir;
    std::unique_ptr<test::ReadCountingShare> m_share;
};

TEST_F(CountedReads, ComparesSizeThenContentAndReadsEachFileOnce) {
    Make({{"card/same.jpg", "AAAA"},
          {"card/other.jpg", "BBBB"},
          {"card/alone.jpg", "CCCCC"},
          {"card/empty.jpg", ""},
          {"lib/x.jpg", "ZZZZ"},
          {"lib/y.jpg", "AAAA"},
          {"lib/z.jpg", "YYYY"},
          {"lib/empty.jpg", ""},
          {"lib/.tessaly-1-2.held", "BBBB"}});
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, At("card"), "*", 0), 4);
    std::vector<std::string> expected;
    for (std::int32_t i = 0; i < 4; ++i) {
        // The order of the scan is not relied on, so the expected list is built by name. Only
        // same.jpg has a twin. other.jpg has the bytes of the held file, which does not count as a
        // library file, and empty.jpg gets none although the library has an empty file too.
        expected.push_back(catalog.At(i).name == "same.jpg" ? "y.jpg" : "");
    }
    EXPECT_EQ(FindImported(catalog, 4, At("lib")), expected);
    // Two sources of four bytes and three library files of four bytes: five
    // reads at most; the file of five bytes, the empty ones and the held
    // file are not read.
    EXPECT_LE(Reads(), 5u);
    // A share that logged nothing would satisfy the upper bound as well; the lower one shows that
    // reads are really counted.
    EXPECT_GE(Reads(), 3u);
    for (const char* unread :
         {"card/alone.jpg", "card/empty.jpg", "lib/empty.jpg", "lib/.tessaly-1-2.held"}) {
        EXPECT_EQ(Reads(unread), 0u) << unread;
    }

    // Nothing changed: nothing is read again.
    EXPECT_EQ(ReadsOf([&] { EXPECT_EQ(FindImported(catalog, 4, At("lib")), expected); }), 0u);

    // A library file changed in place is read again, and compared anew.
    { std::ofstream(At("lib/x.jpg"), std::ios::trunc) << "BBBB"; }
    for (std::int32_t i = 0; i < 4; ++i) {
        if (catalog.At(i).name == "other.jpg") {
            expected[static_cast<std::size_t>(i)] = "x.jpg";
        }
    }
    // Only x.jpg is read again. The digests of the two sources, y.jpg and z.jpg still hold, and
    // the new one is enough to find that x.jpg now equals other.jpg.
    EXPECT_EQ(ReadsOf([&] { EXPECT_EQ(FindImported(catalog, 4, At("lib")), expected); }), 1u);
}

TEST(FindImported, AFileIsNeverItsOwnTwin) {
    TempFolder dir;
    test::MakeFiles(dir, {{"lib/a.jpg", "AAAA"}, {"lib/b.jpg", "AAAA"}, {"card/", ""}});
    // A hard link is the same file under a second path, and a symbolic link leads to one.
    // Comparing paths would reveal neither, only the identity of the file does.
    ASSERT_EQ(link(dir.At("lib/a.jpg").c_str(), dir.At("card/hard.jpg").c_str()), 0);
    ASSERT_EQ(symlink(dir.At("lib/b.jpg").c_str(), dir.At("card/soft.jpg").c_str()), 0);
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.At("card"), "*", 0), 2);
    // Each is the same file as one library file and has the content of the other.
    for (const std::string& found : FindImported(catalog, 2, dir.At("lib"))) {
        EXPECT_TRUE(found == "a.jpg" || found == "b.jpg") << found;
    }
    // Files that stand in the destination itself are never imported already.
    FileCatalog inPlace;
    ASSERT_EQ(ScanFolder(inPlace, dir.At("lib"), "*", 0), 2);
    // a.jpg and b.jpg hold the same bytes, yet neither counts as an import of the other. Otherwise
    // renaming a folder in place would leave out every picture it has twice.
    EXPECT_EQ(FindImported(inPlace, 2, dir.At("lib")), (std::vector<std::string>{"", ""}));
}

// What FindImported gives for each source, by the source's name.
std::map<std::string, std::string> TwinsByName(const FileCatalog& catalog,
                                               const std::string& destFolder) {
    // The result has one entry per row of the catalog, in the same order, empty where there is no
    // twin. Going by name frees the tests from the order of the scan; it needs names that occur
    // once in the catalog, as a later one would replace an earlier one.
    const std::vector<std::string> twins = FindImported(catalog, catalog.count, destFolder);
    std::map<std::string, std::string> byName;
    for (std::size_t i = 0; i < twins.size(); ++i) {
        byName[catalog.entries[i].name] = twins[i];
    }
    return byName;
}

TEST_F(CountedReads, ForgetsWhatTheLastComparisonDidNotUse) {
    Make({{"card/a.jpg", "AAAA"},
          {"card/b.jpg", "BBBB"},
          {"card/c.jpg", "CCCCC"},
          {"card/d.jpg", "DDDDDD"},
          {"lib/x.jpg", "AAAA"},
          {"lib/y.jpg", "CCCCX"},
          {"other/z.jpg", "DDDDDD"}});
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, At("card"), "*", 0), 4);
    // c.jpg and y.jpg are both five bytes long and differ only in the last one, so both have to be
    // read to find that they do not match.
    const std::map<std::string, std::string> intoLib = {
        {"a.jpg", "x.jpg"}, {"b.jpg", ""}, {"c.jpg", ""}, {"d.jpg", ""}};
    const std::map<std::string, std::string> intoOther = {
        {"a.jpg", ""}, {"b.jpg", ""}, {"c.jpg", ""}, {"d.jpg", "z.jpg"}};
    // Checks the twins and returns the number of reads of the same call, so a saving in reads
    // cannot hide a wrong answer.
    const auto compareWith = [&](const char* folder, const auto& expected) {
        return ReadsOf([&] { EXPECT_EQ(TwinsByName(catalog, At(folder)), expected); });
    };
    // a, b and x of four bytes, c and y of five; d has no size in the library.
    EXPECT_EQ(compareWith("lib", intoLib), 5u);
    EXPECT_EQ(compareWith("lib", intoLib), 0u);
    // Only d and z are of one size; the rest is forgotten, and read again.
    EXPECT_EQ(compareWith("other", intoOther), 2u);
    EXPECT_EQ(compareWith("lib", intoLib), 5u);
    // What was forgotten and read again is known again: the comparison before this one has filled
    // in all five files.
    EXPECT_EQ(compareWith("lib", intoLib), 0u);
}

TEST_F(CountedReads, ManyFilesAreReadOnceAndKnownAfterwards) {
    std::vector<FileSpec> files;
    std::map<std::string, std::string> expected;
    // Gives 300 card files, 100 library twins and 100 library files of equal length but other
    // content; the remaining 100 sources have no counterpart. The lengths run from 12 to 18 bytes,
    // and the number inside keeps each picture different even where lengths agree.
    for (int i = 0; i < 300; ++i) {
        // Contents of seven sizes, each its own.
        const std::string content = std::string(static_cast<std::size_t>(i % 7), '#') + "picture " +
                                    std::to_string(1000 + i);
        const std::string name = "p" + std::to_string(1000 + i) + ".jpg";
        files.push_back({"card/" + name, content});
        expected[name] = "";
        if (i % 3 == 0) {
            const std::string twin = "IMG_" + std::to_string(10000 + i) + ".jpg";
            files.push_back({"lib/" + twin, content});
            expected[name] = twin;
        } else if (i % 3 == 1) {
            // Of the same size, another content.
            files.push_back(
                {"lib/other_" + std::to_string(i) + ".jpg", std::string(content.size(), '~')});
        }
    }
    Make(files);
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, At("card"), "*", 0), 300);
    // All 500 files are read exactly once. Each of the seven sizes occurs on the card and in the
    // library, so size alone rules out no file.
    EXPECT_EQ(ReadsOf([&] { EXPECT_EQ(TwinsByName(catalog, At("lib")), expected); }), files.size());
    EXPECT_EQ(ReadsOf([&] { EXPECT_EQ(TwinsByName(catalog, At("lib")), expected); }), 0u);
}

TEST(FindImported, AFileChangedSinceTheLastComparisonIsComparedAnew) {
    struct Case {
        const char* file;
        const char* content;
        const char* twin;  // of a.jpg afterwards
    };
    // Four of the five contents keep the length of four bytes, so the size does not give the
    // change away. In the last case x.jpg and y.jpg both match afterwards, and x.jpg is the one
    // named.
    const Case cases[] = {
        {"card/a.jpg", "ZZZZ", ""},       // the source changed
        {"card/a.jpg", "BBBB", "y.jpg"},  // the source took another library file's content
        {"lib/x.jpg", "ZZZZ", ""},        // its twin changed
        {"lib/x.jpg", "AAAAA", ""},       // its twin grew
        {"lib/y.jpg", "AAAA", "x.jpg"},   // another file of the library took its content
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " = " + c.content);
        TempFolder dir;
        test::MakeFiles(dir,
                        {{"card/a.jpg", "AAAA"}, {"lib/x.jpg", "AAAA"}, {"lib/y.jpg", "BBBB"}});
        FileCatalog catalog;
        ASSERT_EQ(ScanFolder(catalog, dir.At("card"), "*", 0), 1);
        // This first comparison makes the three files known, so the second one below has
        // remembered values it could wrongly fall back on.
        EXPECT_EQ(FindImported(catalog, 1, dir.At("lib")), (std::vector<std::string>{"x.jpg"}));
        { std::ofstream(dir.At(c.file), std::ios::trunc) << c.content; }
        // Another modification time, so that the change shows also where the
        // file system keeps coarse times.
        const timespec times[2] = {{kShot, 0}, {kShot, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, dir.At(c.file).c_str(), times, 0), 0);
        EXPECT_EQ(FindImported(catalog, 1, dir.At("lib")), (std::vector<std::string>{c.twin}));
    }
}

TEST(FindImported, SeesWhatWasAddedToRemovedFromAndRenamedInTheLibrary) {
    TempFolder dir;
    test::MakeFiles(dir, {{"card/a.jpg", "AAAA"}, {"card/b.jpg", "CCCC"}, {"lib/x.jpg", "AAAA"}});
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.At("card"), "*", 0), 2);
    using Twins = std::map<std::string, std::string>;
    EXPECT_EQ(TwinsByName(catalog, dir.At("lib")), (Twins{{"a.jpg", "x.jpg"}, {"b.jpg", ""}}));
    test::MakeFiles(dir, {{"lib/w.jpg", "CCCC"}});
    EXPECT_EQ(TwinsByName(catalog, dir.At("lib")), (Twins{{"a.jpg", "x.jpg"}, {"b.jpg", "w.jpg"}}));
    ASSERT_EQ(unlink(dir.At("lib/x.jpg").c_str()), 0);
    EXPECT_EQ(TwinsByName(catalog, dir.At("lib")), (Twins{{"a.jpg", ""}, {"b.jpg", "w.jpg"}}));
    // A renamed file keeps its content, and its new name has to be the one returned: a remembered
    // w.jpg would point to nothing.
    ASSERT_EQ(rename(dir.At("lib/w.jpg").c_str(), dir.At("lib/v.jpg").c_str()), 0);
    EXPECT_EQ(TwinsByName(catalog, dir.At("lib")), (Twins{{"a.jpg", ""}, {"b.jpg", "v.jpg"}}));
    // Another folder in the library's place.
    ASSERT_EQ(rename(dir.At("lib").c_str(), dir.At("old").c_str()), 0);
    test::MakeFiles(dir, {{"lib/u.jpg", "AAAA"}});
    // The path is the same but the folder behind it is new. b.jpg loses its twin because v.jpg
    // went away with the old folder, and a.jpg finds u.jpg.
    EXPECT_EQ(TwinsByName(catalog, dir.At("lib")), (Twins{{"a.jpg", "u.jpg"}, {"b.jpg", ""}}));
}

// The closed files have the size and even the content of a.jpg, so they are candidates that fail
// only when opened. One failure must not end the search among the files of that size: a.jpg still
// has to reach same.jpg, and b.jpg near.jpg.
TEST(FindImported, FilesThatCannotBeReadLeaveTheOthersOfTheirSizeToCompare) {
    TempFolder dir;
    // Many that cannot be read, so that some come before the others in any listing.
    std::vector<FileSpec> files = {{"card/a.jpg", "AAAA"},
                                   {"card/b.jpg", "AAAB"},
                                   {"lib/near.jpg", "AAAB"},
                                   {"lib/same.jpg", "AAAA"}};
    for (int i = 1; i <= 12; ++i) {
        files.push_back({"lib/closed" + std::to_string(i) + ".jpg", "AAAA"});
    }
    test::MakeFiles(dir, files);
    for (int i = 1; i <= 12; ++i) {
        ASSERT_EQ(chmod(dir.At("lib/closed" + std::to_string(i) + ".jpg").c_str(), 0), 0);
    }
    FileCatalog catalog;
    ASSERT_EQ(ScanFolder(catalog, dir.At("card"), "*", 0), 2);
    // Root may read a file whatever its mode, which would make the closed files match. The
    // comparison therefore runs where the permission bits count, and the result tells whether that
    // was possible.
    const bool ran = test::RunWherePermissionsBind([&] {
        EXPECT_EQ(
            TwinsByName(catalog, dir.At("lib")),
            (std::map<std::string, std::string>{{"a.jpg", "same.jpg"}, {"b.jpg", "near.jpg"}}));
    });
    if (!ran) {
        GTEST_SKIP() << "the kernel does not let a thread give up reading every file";
    }
}

// The digits must be exactly as many as asked for and be followed by a dot or the end of the name.
// With five digits IMG_00043, which has no extension, is the highest and gives 44. IMG_0999 counts
// only for four digits and IMG_000999 only for six, each giving 1000.
TEST(NextNumber, ContinuesTheHighestNumberOfThePrefixAndDigits) {
    TempFolder dir;
    test::MakeFiles(dir, {{"lib/IMG_00001.jpg"},
                          {"lib/IMG_00042.cr2.xmp"},
                          {"lib/IMG_00043"},
                          {"lib/IMG_000999.jpg"},  // six digits
                          {"lib/IMG_0999.jpg"},    // four digits
                          {"lib/IMG_00x99.jpg"},
                          {"lib/img_00500.jpg"},  // another prefix where case counts
                          {"lib/other_00700.jpg"},
                          {"empty/", ""}});
    struct Case {
        const char* folder;
        const char* prefix;
        std::int32_t digits;
        std::optional<std::int32_t> expected;
    };
    // Nothing to continue is an empty optional, not 0 or 1, so the caller decides where to start.
    // A missing folder and a width of zero digits get the same answer as a folder without a
    // matching name.
    const Case cases[] = {
        {"lib", "IMG_", 5, 44},
        {"lib", "IMG_", 4, 1000},
        {"lib", "IMG_", 6, 1000},
        {"lib", "other_", 5, 701},
        {"lib", "IMG_", 3, std::nullopt},
        {"lib", "IMG_", 0, std::nullopt},
        {"lib", "DSC", 5, std::nullopt},
        {"empty", "IMG_", 5, std::nullopt},
        {"missing", "IMG_", 5, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextNumber(dir.At(c.folder), c.prefix, c.digits), c.expected)
            << c.folder << " " << c.prefix << " " << c.digits;
    }
}

TEST(DescribeScanProblems, ListsWhatTheScanCouldNotRead) {
    FileCatalog catalog;
    EXPECT_EQ(DescribeScanProblems(catalog), "");
    for (int i = 0; i < 12; ++i) {
        catalog.problems.push_back({"/card/DCIM/" + std::to_string(i), EACCES});
    }
    // Gives one entry another error, so that the count below covers problems of different kinds
    // together.
    catalog.problems[1].error = ENAMETOOLONG;
    const std::string text = DescribeScanProblems(catalog);
    EXPECT_EQ(ScanProblemCount(catalog), 12);
    // rfind with position 0 tests for the start of the text: the total comes first. After it the
    // first ten entries, 0 to 9, are listed with their paths, and the two left of the twelve
    // appear only as a number.
    EXPECT_EQ(text.rfind("読み取れないフォルダまたはファイルが12個あります。", 0), 0u) << text;
    EXPECT_NE(text.find("\n/card/DCIM/0: "), std::string::npos);
    EXPECT_NE(text.find("\n/card/DCIM/9: "), std::string::npos);
    EXPECT_EQ(text.find("/card/DCIM/10"), std::string::npos);
    EXPECT_NE(text.find("ほか2個"), std::string::npos);
}

TEST(ContentDigest, GivesThePublishedValueAndTheSameForAnySplit) {
    // SipHash-2-4 with a 128-bit result, key 00 01 ... 0f, empty message.
    DigestWriter empty(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL);
    // Finish without any Add gives the digest of the empty message. The key is passed as two words
    // in little-endian order, so the first one, 0x0706050403020100, stands for the key bytes 00 to
    // 07.
    const ContentDigest published = empty.Finish();
    EXPECT_EQ(published.low, 0xe6a825ba047f81a3ULL);
    EXPECT_EQ(published.high, 0x930255c71472f66dULL);

    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        // The products pass 127 from i = 19 on (133) and wrap around after 255, so the text also
        // has bytes with the top bit set, where a signed char would spoil the digest if it were
        // widened carelessly.
        bytes.push_back(static_cast<char>(i * 7));
    }
    DigestWriter whole;
    whole.Add(bytes);
    const ContentDigest expected = whole.Finish();
    // SipHash takes its input in words of eight bytes, so pieces of 7, 8 and 9 bytes end just
    // before, on and just after a word. Pieces of 63 leave a last one of 37, which substr cuts to
    // what is left.
    for (const std::size_t split : {1u, 7u, 8u, 9u, 63u}) {
        DigestWriter pieces;
        for (std::size_t at = 0; at < bytes.size(); at += split) {
            pieces.Add(std::string_view(bytes).substr(at, split));
        }
        EXPECT_EQ(pieces.Finish(), expected) << split;
    }
    // 99 and 100 bytes share their first twelve words (96 bytes) and differ only in the rest, 3
    // bytes against 4, so this shows that the unfinished last word enters the digest.
    DigestWriter shorter;
    shorter.Add(std::string_view(bytes).substr(0, 99));
    EXPECT_FALSE(shorter.Finish() == expected);
}

}  // namespace
}  // namespace tessaly
