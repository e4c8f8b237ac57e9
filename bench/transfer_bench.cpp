// Times a whole batch run as the dialog starts it: scan the source folder for
// every file, plan the numbered names, check them against the destination,
// then copy or move every file into it, keeping the run's journal.
//
//   tessaly_bench_transfer copy SRC DST    prints "run_ms X" and "failed N"
//   tessaly_bench_transfer move SRC DST
//   tessaly_bench_transfer copy-verify SRC DST   every copy read back and compared
//   tessaly_bench_transfer move-verify SRC DST
//   tessaly_bench_transfer drop FOLDER     drops the cached pages of its files
//   tessaly_bench_transfer bare-move SRC DST   the same move without a journal
//   tessaly_bench_transfer undo            undoes the newest run
//   tessaly_bench_transfer journal COUNT   writes COUNT records of files done
//   tessaly_bench_transfer make FOLDER COUNT BYTES   fills a new FOLDER
//   tessaly_bench_transfer renames FOLDER FIRST LAST   renames pNNNN.jpg to
//       p(NNNN+1).jpg for NNNN from LAST down to FIRST, one rename each and
//       nothing else: the least time any program can take for that renumbering
//
// The journals go where the program keeps them: set XDG_STATE_HOME.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "run_journal.h"
#include "run_undo.h"
#include "text_routines.h"

namespace {

class NoProgress : public tessaly::ProgressSink {
public:
    void SetRange(std::int32_t) override {}
    void SetPosition(std::int32_t) override {}
};

int Usage() {
    std::fprintf(stderr,
                 "usage: tessaly_bench_transfer copy|move|bare-move|copy-verify|move-verify SRC "
                 "DST\n"
                 "       tessaly_bench_transfer drop FOLDER\n"
                 "       tessaly_bench_transfer undo\n"
                 "       tessaly_bench_transfer journal COUNT\n"
                 "       tessaly_bench_transfer make FOLDER COUNT BYTES\n"
                 "       tessaly_bench_transfer renames FOLDER FIRST LAST\n");
    return 2;
}

// COUNT files of BYTES bytes each, named file_000000.dat and on.
int MakeFolder(const char* folder, long count, long bytes) {
    if (mkdir(folder, 0755) != 0) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder, std::strerror(errno));
        return 1;
    }
    std::vector<char> content(static_cast<std::size_t>(bytes));
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    for (long i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s/file_%06ld.dat", folder, i);
        const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || write(fd, content.data(), content.size()) != bytes || close(fd) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", name, std::strerror(errno));
            return 1;
        }
    }
    return 0;
}

// Drops the cached pages of every file in folder, once they are on disk:
// what a later read of them finds comes from the disk.
int DropPages(const char* folder) {
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* stream = dir < 0 ? nullptr : fdopendir(dir);
    if (stream == nullptr) {
        std::fprintf(stderr, "cannot open %s: %s\n", folder, std::strerror(errno));
        return 1;
    }
    int failed = syncfs(dir) == 0 ? 0 : 1;
    while (const dirent* item = readdir(stream)) {
        const int fd = openat(dir, item->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;  // "." and ".." among them
        }
        failed |= posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0 ? 0 : 1;
        close(fd);
    }
    closedir(stream);
    return failed;
}

// journaled false: the transfer alone, as a run without its journal would be.
int TimeRun(bool move, const char* source, const char* dest, bool journaled = true,
            bool verify = false) {
    tessaly::FileCatalog catalog;
    NoProgress progress;
    tessaly::RunOptions options;
    options.sourceFolder = source;
    options.destFolder = dest;
    options.pattern = "*";
    options.sortMode = tessaly::SortMode::SortNone;
    options.prefix = "IMG";
    options.digits = 6;
    options.mode = move ? tessaly::RunMode::Move : tessaly::RunMode::Copy;
    options.verify = verify;
    const auto start = std::chrono::steady_clock::now();
    tessaly::PreparedRun prepared = tessaly::PrepareRun(catalog, options, tessaly::Purpose::Run);
    if (!prepared.refusal.empty()) {
        std::fprintf(stderr, "refused: %s\n", prepared.refusal.c_str());
        return 1;
    }
    tessaly::BatchReport report;
    if (journaled) {
        report = tessaly::RunBatch(catalog, prepared, progress);
    } else {
        report.transfer = tessaly::RunTransfer(catalog, prepared.plan, dest, progress);
    }
    const auto stop = std::chrono::steady_clock::now();
    if (!report.refusal.empty()) {
        std::fprintf(stderr, "%s\n", report.refusal.c_str());
        return 1;
    }
    std::printf("run_ms %.3f\n", std::chrono::duration<double, std::milli>(stop - start).count());
    std::printf("entries %d\n", static_cast<int>(report.transfer.count));
    std::printf("failed %zu\n", report.transfer.failures.size());
    std::printf("proven %d\n", static_cast<int>(report.transfer.proven));
    return report.transfer.failures.empty() ? 0 : 1;
}

// The journal alone: COUNT records of moved files, as a run writes them.
int TimeJournal(long count) {
    tessaly::JournalHeader header;
    header.move = true;
    header.sourceFolder = "/bench/source/folder";
    header.destFolder = "/bench/destination/folder";
    const auto start = std::chrono::steady_clock::now();
    std::string problem;
    std::unique_ptr<tessaly::JournalWriter> writer =
        tessaly::JournalWriter::Create(header, problem);
    if (!writer) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    char name[64];
    for (long i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "file_%06ld.dat", i);
        writer->Done({0,
                      true,
                      header.sourceFolder + "/" + name,
                      header.destFolder + "/IMG" + std::string(name + 5),
                      {2049, static_cast<std::uint64_t>(1000000 + i), 0, 1700000000123456789}});
    }
    writer->End(false);
    writer.reset();
    const auto stop = std::chrono::steady_clock::now();
    std::printf("run_ms %.3f\n", std::chrono::duration<double, std::milli>(stop - start).count());
    return 0;
}

int TimeRenames(const std::string& folder, long first, long last) {
    // Relative to the folder opened once, as a run renames.
    const int dir = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), std::strerror(errno));
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    char from[32];
    char to[32];
    for (long i = last; i >= first; --i) {
        std::snprintf(from, sizeof from, "p%04ld.jpg", i);
        std::snprintf(to, sizeof to, "p%04ld.jpg", i + 1);
        if (renameat2(dir, from, dir, to, RENAME_NOREPLACE) != 0) {
            std::fprintf(stderr, "%s: %s\n", from, std::strerror(errno));
            close(dir);
            return 1;
        }
    }
    const auto stop = std::chrono::steady_clock::now();
    close(dir);
    std::printf("run_ms %.3f\n", std::chrono::duration<double, std::milli>(stop - start).count());
    return 0;
}

int TimeUndo() {
    const std::optional<std::string> newest = tessaly::NewestUndoableJournal();
    if (!newest) {
        std::fprintf(stderr, "no run to undo\n");
        return 1;
    }
    NoProgress progress;
    const auto start = std::chrono::steady_clock::now();
    tessaly::UndoPlan plan = tessaly::PlanUndo(*newest);
    const tessaly::TransferReport report = tessaly::UndoRun(plan, progress);
    const auto stop = std::chrono::steady_clock::now();
    std::printf("run_ms %.3f\n", std::chrono::duration<double, std::milli>(stop - start).count());
    std::printf("failed %zu\n", report.failures.size());
    return report.failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    tessaly::SetActiveCodePage(tessaly::CodePageFromLocale());
    if (argc == 5 && std::strcmp(argv[1], "make") == 0) {
        return MakeFolder(argv[2], std::atol(argv[3]), std::atol(argv[4]));
    }
    if (argc == 2 && std::strcmp(argv[1], "undo") == 0) {
        return TimeUndo();
    }
    if (argc == 3 && std::strcmp(argv[1], "journal") == 0) {
        return TimeJournal(std::atol(argv[2]));
    }
    if (argc == 5 && std::strcmp(argv[1], "renames") == 0) {
        return TimeRenames(argv[2], std::atol(argv[3]), std::atol(argv[4]));
    }
    if (argc == 3 && std::strcmp(argv[1], "drop") == 0) {
        return DropPages(argv[2]);
    }
    if (argc == 4 &&
        (std::strcmp(argv[1], "copy-verify") == 0 || std::strcmp(argv[1], "move-verify") == 0)) {
        return TimeRun(std::strcmp(argv[1], "move-verify") == 0, argv[2], argv[3], true, true);
    }
    if (argc == 4 && std::strcmp(argv[1], "bare-move") == 0) {
        return TimeRun(true, argv[2], argv[3], false);
    }
    if (argc == 4 && (std::strcmp(argv[1], "copy") == 0 || std::strcmp(argv[1], "move") == 0)) {
        return TimeRun(std::strcmp(argv[1], "move") == 0, argv[2], argv[3]);
    }
    return Usage();
}
