// The journal of a run: its escaping, its place and modes, and how a cut or
// damaged journal reads back.

#include "run_journal.h"
#include "escape.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state_home.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

// These tests write a journal through JournalWriter, or build its text by hand with Line, then
// read it back and compare what was read with what was meant. WriteSample gives the round-trip and
// damage tests one journal with known records. The hand-built texts cover what the reader must
// refuse or leave out: bad checks, relative paths and undo records that name nothing. A test that
// writes files makes a StateHome first, because the journals are kept below its path.
TEST(JournalField, EscapesRoundTripAnyBytes) {
    struct Case {
        std::string bytes;
        std::string escaped;
    };
    // Text in valid UTF-8 stays readable, while bytes that are not UTF-8 become two lower-case hex
    // digits each: 82 A0 is written as \x82\xa0. The explicit lengths matter for the NUL case,
    // since a string made from the bare literal would end after "nul".
    const Case cases[] = {
        {"plain.jpg", "plain.jpg"},
        {"tab\there", "tab\\there"},
        {"line\nfeed\r", "line\\nfeed\\r"},
        {"back\\slash", "back\\\\slash"},
        {"写真.jpg", "写真.jpg"},
        {std::string("\x82\xa0sjis\xff", 7), "\\x82\\xa0sjis\\xff"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x7f", "\\x7f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Escaped(c.bytes, kJournalFieldRule), c.escaped);
        std::string back;
        ASSERT_TRUE(Unescape(c.escaped, kJournalFieldRule, back)) << c.escaped;
        EXPECT_EQ(back, c.bytes);
    }
    std::string ignored;
    // In order: an escape with nothing after it, an unknown letter, one hex digit instead of two,
    // two characters that are not hex, and a raw TAB, which separates fields and so must not stand
    // inside one.
    for (const char* bad : {"\\", "\\q", "\\x4", "\\xZZ", "a\tb"}) {
        EXPECT_FALSE(Unescape(bad, kJournalFieldRule, ignored)) << bad;
    }
}

// A journal of one run with every kind of record, names of odd bytes included.
std::string WriteSample(std::vector<DoneRecord>& written) {
    // The folder names hold a TAB and a line feed on purpose: written unescaped, they would split
    // a field or a line.
    JournalHeader header;
    header.time = 1700000000;
    header.move = true;
    header.sourceFolder = "/src/tab\tfolder";
    header.destFolder = "/dst";
    header.createdFolder = "/dst/new\nline";
    std::string problem;
    std::unique_ptr<JournalWriter> writer = JournalWriter::Create(header, problem);
    EXPECT_NE(writer, nullptr) << problem;
    writer->Hold({"/dst/a.jpg", "/dst/.tessaly-1-1.held", "/dst/b.jpg"});
    for (int k = 0; k < 5; ++k) {
        // Number, names and identity all change with k, so one record read in place of another
        // shows up: k = 2 gives /dst/IMG2 with {1, 102, 20, 2000000007}. The literal ends right
        // after \xff, which keeps the digit that follows out of the hex escape.
        DoneRecord record{static_cast<std::uint64_t>(k),
                          true,
                          "/src/\xff" + std::to_string(k),
                          "/dst/IMG" + std::to_string(k),
                          {1, static_cast<std::uint64_t>(100 + k), 10 * k, 1000000000LL * k + 7}};
        writer->Done(record);
        // Records are pushed in the order of their numbers, so written[n] is the record numbered
        // n. The damage test looks records up that way.
        written.push_back(record);
    }
    writer->List("/dst/file.txt", {1, 99, 42, 5});
    writer->End(false);
    return writer->Path();
}

TEST(Journal, ReadsBackWhatWasWrittenInAPrivatePlace) {
    const test::StateHome state;
    std::vector<DoneRecord> written;
    const std::string path = WriteSample(written);
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(path.rfind(state.Path() + "/tessaly/runs/", 0), 0u) << path;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: the owner alone can read and
    // write the journal, and enter its folder.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(JournalFolder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const Journal journal = ReadJournal(path);
    EXPECT_EQ(journal.damaged, 0);
    ASSERT_TRUE(journal.headerOk);
    EXPECT_TRUE(journal.header.move);
    EXPECT_EQ(journal.header.sourceFolder, "/src/tab\tfolder");
    EXPECT_EQ(journal.header.createdFolder, "/dst/new\nline");
    ASSERT_EQ(journal.holds.size(), 1u);
    EXPECT_EQ(journal.holds[0].planned, "/dst/b.jpg");
    ASSERT_EQ(journal.done.size(), written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
        EXPECT_EQ(journal.done[k].source, written[k].source);
        EXPECT_EQ(journal.done[k].dest, written[k].dest);
        EXPECT_EQ(journal.done[k].identity, written[k].identity);
    }
    ASSERT_TRUE(journal.listPath.has_value());
    EXPECT_EQ(journal.listIdentity, (FileIdentity{1, 99, 42, 5}));
    EXPECT_TRUE(journal.ended);
    // The five done records count here; the hold and the list file in the sample add nothing to
    // the number.
    EXPECT_EQ(journal.LeftToUndo(), 5);
}

TEST(Journal, ACutOrDamagedJournalNeverMisleads) {
    const test::StateHome state;
    std::vector<DoneRecord> written;
    const std::string path = WriteSample(written);
    const std::string whole = test::ReadFile(path);
    const std::string copy = state.Path() + "/cut.journal";

    const auto check = [&](const std::string& bytes, const std::string& what) {
        {
            // The inner block closes the stream, so all bytes are in the file before ReadJournal
            // opens it.
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        const Journal journal = ReadJournal(copy);
        // Whatever is read is exactly what was written.
        EXPECT_LE(journal.done.size(), written.size()) << what;
        for (const DoneRecord& record : journal.done) {
            // The number comes from a damaged file and is about to be used as an index, so it is
            // checked first. ASSERT macros cannot serve here, because they return without a value
            // and this lambda returns a Journal.
            if (record.number >= written.size()) {
                ADD_FAILURE() << what;
                continue;
            }
            EXPECT_EQ(record.dest, written[record.number].dest) << what;
            EXPECT_EQ(record.identity, written[record.number].identity) << what;
        }
        if (!journal.headerOk) {
            EXPECT_TRUE(journal.done.empty()) << what;
        }
        // A journal its last line calls ended reads back as ended, or not at all.
        if (JournalEndsWithItsEnd(copy)) {
            // JournalEndsWithItsEnd can say yes while an earlier line is damaged. If that line is
            // the header, the journal counts as unreadable, which is the second alternative.
            EXPECT_TRUE(journal.ended || !journal.headerOk) << what;
        }
        return journal;
    };
    // Cut at every byte.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const Journal journal = check(whole.substr(0, cut), "cut at " + std::to_string(cut));
        // Only a cut in the middle of a line must be reported. An empty file, or a cut just after
        // a line feed, leaves nothing but whole lines, so no damage is demanded there.
        if (cut < whole.size() && cut > 0 && whole[cut - 1] != '\n') {
            EXPECT_GE(journal.damaged, 1) << cut;
        }
    }
    // One byte changed anywhere: that line is reported, never read wrong.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Flipping the lowest bit changes every byte value, so no round leaves the text as it was.
        // A line feed (0x0A) becomes 0x0B, which joins two lines into one or leaves the last line
        // without its end.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        const Journal journal = check(damaged, "byte " + std::to_string(at));
        EXPECT_GE(journal.damaged, 1) << at;
    }
}

TEST(Journal, KeepsTheNewestTwenty) {
    const test::StateHome state;
    std::string last;
    // Three runs more than are kept: /s0, /s1 and /s2 must go, which makes /s3 the oldest one
    // left.
    for (int k = 0; k < JournalWriter::kKeptJournals + 3; ++k) {
        JournalHeader header;
        header.sourceFolder = "/s" + std::to_string(k);
        header.destFolder = "/d";
        std::string problem;
        std::unique_ptr<JournalWriter> writer = JournalWriter::Create(header, problem);
        ASSERT_NE(writer, nullptr) << problem;
        // Without its end, a journal would count as interrupted and be kept beyond the limit, as
        // the next test shows.
        writer->End(false);
        last = writer->Path();
    }
    const std::vector<std::string> kept = ListJournals();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(JournalWriter::kKeptJournals));
    EXPECT_EQ(kept.back(), last);
    EXPECT_EQ(ReadJournal(kept.front()).header.sourceFolder, "/s3");
}

// An old journal stays while its run is still going, or while the recovery of
// its interrupted run still needs it; once it has ended, it goes.
TEST(Journal, KeepsAnOldJournalWhileItIsStillNeeded) {
    const test::StateHome state;
    JournalHeader header;
    header.sourceFolder = "/s";
    header.destFolder = "/d";
    // The header is captured by reference and shared by all the runs of this test. A failure to
    // create is only an EXPECT, since the lambda has to return the writer.
    const auto create = [&] {
        std::string problem;
        std::unique_ptr<JournalWriter> writer = JournalWriter::Create(header, problem);
        EXPECT_NE(writer, nullptr) << problem;
        return writer;
    };
    // This writer stays alive without an end, which stands for a run still going. The next one is
    // a temporary destroyed at the end of its statement, so its journal is closed but never ended.
    std::unique_ptr<JournalWriter> going = create();
    const std::string goingPath = going->Path();
    const std::string interrupted = create()->Path();  // no end, as after a crash
    for (int k = 0; k < JournalWriter::kKeptJournals + 2; ++k) {
        create()->End(false);
    }
    std::vector<std::string> kept = ListJournals();
    // The two journals still needed come on top of the usual number: of kKeptJournals + 4 created,
    // only the two oldest ended ones are gone.
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(JournalWriter::kKeptJournals + 2));
    EXPECT_EQ(kept[0], goingPath);
    EXPECT_EQ(kept[1], interrupted);

    going->End(false);
    // Destroying the writer as well as writing the end makes sure the run no longer counts as
    // going.
    going.reset();
    JournalWriter::Append(interrupted)->Recovered();
    // The list is read again only after one more run has been written, with both old journals now
    // free to go.
    create()->End(false);
    kept = ListJournals();
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(JournalWriter::kKeptJournals));
    EXPECT_NE(kept[0], goingPath);
    EXPECT_NE(kept[0], interrupted);
}

// A line as the writer makes it: fields, a TAB and the FNV-1a check.
std::string Line(const std::string& fields) {
    std::uint32_t hash = 2166136261u;
    for (const char c : fields) {
        // The cast matters where char is signed: a byte such as 0xFF would otherwise be
        // sign-extended and change the upper bits of the hash too. The multiplication wraps at 32
        // bits, as the check needs. The hash covers the TABs between fields but not the one before
        // the check itself.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Eight hex digits, padded with zeros, and the closing NUL.
    char check[9];
    std::snprintf(check, sizeof check, "%08x", hash);
    return fields + "\t" + check + "\n";
}

TEST(Journal, ItsLastLineAloneTellsWhetherItEnded) {
    const test::StateHome state;
    // A run with one file done and no end. The TAB that closes the run line leaves its last field,
    // the created folder, empty.
    const std::string start = Line("tessaly-journal\t1") + Line("run\t1\tmove\t/src\t/dst\t") +
                              Line("done\t0\tmove\t/src/a\t/dst/b\t1\t2\t3\t4");
    const std::string end = Line("end\tfinished");
    const std::string longDone =
        Line("done\t1\tmove\t/src/" + std::string(300, 'x') + "\t/dst/c\t1\t2\t3\t4");
    struct Case {
        const char* what;
        std::string text;
        bool ended;
    };
    // The last line must be whole, pass its check and be an end, a recovery or an undo's end. An
    // undo begun after the run's end opens the journal again until its own undo-end. The long
    // lines make sure the last line is found whatever the length of the one before it, or its own.
    // An end with no run before it does not count, although that line is valid.
    const std::vector<Case> cases = {
        {"the run's end", start + end, true},
        {"a stopped run's end", start + Line("end\tstopped"), true},
        {"a recovered run", start + Line("recovered"), true},
        {"an undo's end", start + end + Line("undo\t0") + Line("undo-end"), true},
        {"after a long line", start + longDone + end, true},
        {"an undo cut short", start + end + Line("undo\t0"), false},
        {"an undo holding a file", start + end + Line("hold\t/dst/b\t/dst/.t.held\t/dst/c"), false},
        {"a run cut short", start, false},
        {"a long last line", start + longDone, false},
        {"the end without its line end", start + end.substr(0, end.size() - 1), false},
        {"the end damaged", start + "end\tfinished\t00000000\n", false},
        {"nothing but the end", end, false},
        {"an empty file", "", false},
    };
    const std::string path = state.Path() + "/case.journal";
    for (const Case& c : cases) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.text;
        }
        EXPECT_EQ(JournalEndsWithItsEnd(path), c.ended) << c.what;
        // The comparison goes one way only: a yes from the last line must agree with a full read,
        // while a no claims nothing about it.
        if (c.ended) {
            EXPECT_TRUE(ReadJournal(path).ended) << c.what;
        }
    }
    // A file that cannot be found gives the same answer as an empty one.
    EXPECT_FALSE(JournalEndsWithItsEnd(state.Path() + "/missing.journal"));
}

// An undo record marks the last done record of its number; a replaced
// record's undo, the last one kept at that place.
TEST(Journal, UndoRecordsMarkTheLastRecordTheyName) {
    const std::string start = Line("tessaly-journal\t1") + Line("run\t1\tcopy\t/src\t/dst\t");
    // Number 0 is done twice, at positions 0 and 2, and /dst/1.old is kept twice, also at 0 and 2.
    // Each undo record must therefore mark position 2 and leave position 0 alone. Number 7 and
    // /dst/x match nothing.
    const Journal journal = ParseJournal(start + Line("done\t0\tcopy\t/src/a\t/dst/1\t1\t2\t3\t4") +
                                         Line("done\t1\tcopy\t/src/b\t/dst/2\t1\t2\t3\t4") +
                                         Line("done\t0\tcopy\t/src/a\t/dst/1\t1\t2\t3\t5") +
                                         Line("replaced\t/dst/1\t/dst/1.old\t\t1\t2\t3\t4") +
                                         Line("replaced\t/dst/2\t/dst/2.old\t\t1\t2\t3\t4") +
                                         Line("replaced\t/dst/1\t/dst/1.old\t\t1\t2\t3\t6") +
                                         Line("undo\t0") + Line("undo-replaced\t/dst/1.old") +
                                         Line("undo\t7") + Line("undo-replaced\t/dst/x"));
    EXPECT_EQ(journal.undone, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(journal.replacedUndone, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(journal.damaged, 2);  // the undo of nothing done, and of nothing replaced
    // Three records were done, yet lastDoneOf holds nothing once parsing is over.
    EXPECT_TRUE(journal.lastDoneOf.empty());
}

TEST(Journal, RecordsWithPathsThatAreNotAbsoluteAreDamaged) {
    struct Case {
        const char* what;
        std::string line;
        int damaged;
    };
    // The header is good in each case, so any damage counted comes from the single line under
    // test.
    const std::string header = Line("run\t1\tmove\t/src\t/dst\t");
    const Case cases[] = {
        {"a whole run", Line("done\t0\tmove\t/src/a\t/dst/b\t1\t2\t3\t4"), 0},
        {"a relative source", Line("done\t0\tmove\tsrc/a\t/dst/b\t1\t2\t3\t4"), 1},
        {"a relative destination", Line("done\t0\tmove\t/src/a\tb\t1\t2\t3\t4"), 1},
        {"an empty destination", Line("done\t0\tmove\t/src/a\t\t1\t2\t3\t4"), 1},
        {"a relative held name", Line("hold\t/src/a\t.tessaly-1-1.held\t/dst/b"), 1},
        {"a relative list file", Line("list\tfile.txt\t1\t2\t3\t4"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Journal journal = ParseJournal(Line("tessaly-journal\t1") + header + c.line);
        EXPECT_TRUE(journal.headerOk);
        EXPECT_EQ(journal.damaged, c.damaged);
        // Adds up the accepted records of all three kinds, has_value() giving 0 or 1. A damaged
        // record must be dropped whole, so the sum is 1 for the good line and 0 for the others.
        EXPECT_EQ(journal.done.size() + journal.holds.size() + journal.listPath.has_value(),
                  c.damaged == 0 ? 1u : 0u);
    }
    // A relative source, destination or created folder spoils the run line itself. The done record
    // after it is valid on its own, but without a header it must not be kept.
    for (const char* relative : {"run\t1\tmove\tsrc\t/dst\t", "run\t1\tcopy\t/src\tdst\t",
                                 "run\t1\tcopy\t/src\t/dst\tnew"}) {
        const Journal journal = ParseJournal(Line("tessaly-journal\t1") + Line(relative) +
                                             Line("done\t0\tmove\t/src/a\t/dst/b\t1\t2\t3\t4"));
        EXPECT_FALSE(journal.headerOk) << relative;
        EXPECT_TRUE(journal.done.empty()) << relative;
    }
}

TEST(Journal, FoldersByDateAreReadWithTheFolderTheyName) {
    const std::string start = Line("tessaly-journal\t1") + Line("run\t1\tcopy\t/src\t/dst\t");
    const Journal journal =
        ParseJournal(start + Line("dir\t/dst/2024-05-18") + Line("mkdir\t/dst/2024") +
                     Line("mkdir-made\t/dst/2024\t7\t8") + Line("mkdir\t/dst/2024/05-19") +
                     Line("mkdir\t/dst/2024/05-20") + Line("undo-mkdir\t/dst/2024/05-20") +
                     // Damaged: a folder no record was about to make, a relative path.
                     Line("mkdir-made\t/dst/other\t1\t2") + Line("mkdir\t2024"));
    EXPECT_EQ(journal.damaged, 2);
    // Both dir and mkdir lines add a folder here, in file order. The one already undone stays in
    // the list.
    EXPECT_EQ(journal.dateFolders,
              (std::vector<std::string>{"/dst/2024-05-18", "/dst/2024", "/dst/2024/05-19",
                                        "/dst/2024/05-20"}));
    // Only mkdir lines count as made, so 2024-05-18 is missing here: position 0 is 2024, 1 is
    // 2024/05-19 and 2 is 2024/05-20.
    ASSERT_EQ(journal.madeFolders.size(), 3u);
    EXPECT_TRUE(journal.madeFolders[0].known);
    EXPECT_EQ(journal.madeFolders[0].identity, (FileIdentity{.device = 7, .inode = 8}));
    // Made, but cut off before its record said which folder it is.
    EXPECT_FALSE(journal.madeFolders[1].known);
    EXPECT_FALSE(journal.madeFolders[1].undone);
    EXPECT_TRUE(journal.madeFolders[2].undone);
}

TEST(Journal, InsideComparesWholePartsOfTheRunsFolders) {
    // Filled in by hand rather than parsed, so the answers depend on the three folders and
    // headerOk alone. The doubled and trailing slashes in the destination must make no difference.
    Journal journal;
    journal.headerOk = true;
    journal.header.sourceFolder = "/photos/card";
    journal.header.destFolder = "/archive//2024/";
    journal.header.createdFolder = "/archive/2024/new";
    struct Case {
        const char* path;
        bool inside;
    };
    // A shared beginning is not enough: cardboard and 20245 start like a run folder but are other
    // names. Paths with "." or ".." parts are refused rather than resolved, even
    // /photos/card/./a.jpg, which would stay inside.
    const Case cases[] = {
        {"/photos/card/a.jpg", true},
        {"/photos/card/sub/a.jpg", true},
        {"/photos/card//a.jpg", true},
        {"/archive/2024/IMG1.jpg", true},
        {"/archive/2024/new/IMG1.jpg", true},
        {"/photos/card", false},  // the folder itself
        {"/photos/cardboard/a.jpg", false},
        {"/photos/card/../../etc/passwd", false},
        {"/photos/card/./a.jpg", false},
        {"/photos/card/..", false},
        {"photos/card/a.jpg", false},
        {"", false},
        {"/etc/passwd", false},
        {"/archive/20245/a.jpg", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(journal.Inside(c.path), c.inside) << c.path;
    }
    // A run folder that itself has a ".." part takes in nothing, not even a path that begins with
    // the very same text.
    journal.header.sourceFolder = "/photos/../etc";
    EXPECT_FALSE(journal.Inside("/photos/../etc/passwd"));
    journal.headerOk = false;
    // The same path was inside in the table above, so headerOk alone turns the answer.
    EXPECT_FALSE(journal.Inside("/archive/2024/IMG1.jpg"));
}

}  // namespace
}  // namespace tessaly
