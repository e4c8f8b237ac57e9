// Times the start of the window with many runs kept: from the making of the
// window, shown without a screen, to the answer of whether a run can be
// undone (元に戻す enabled or not).
//
//   tessaly_bench_start make STATE WORK JOURNALS RECORDS
//       keeps JOURNALS journals of RECORDS copied files each in the state home
//       STATE: the newer half are of runs whose files have moved on since (their
//       folders in WORK are empty), the older half (or the one journal) of runs
//       whose files are still there. Those runs share one folder of RECORDS
//       files in WORK: only the newest of them is ever looked at.
//   tessaly_bench_start window STATE RUNS
//       times RUNS windows in turn, each a new one, after one untimed window
//       that sets up the toolkit; prints "run_ms" for each, "offered" (1 when
//       元に戻す was enabled) and "median_ms"
//
// XDG_STATE_HOME is set to STATE by the program itself.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "journal_folder.h"
#include "main_app.h"
#include "main_dlg.h"
#include "resource_ids.h"
#include "run_journal.h"

namespace {

std::string Numbered(const std::string& folder, const char* prefix, long k) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%05ld.jpg", prefix, k);
    return folder + "/" + name;
}

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// One journal, written where no older journal is kept (so that none is
// removed) and then put among the others.
bool WriteJournal(const std::string& staging, const std::string& kept,
                  const tessaly::JournalHeader& header,
                  const std::vector<tessaly::DoneRecord>& records) {
    setenv("XDG_STATE_HOME", staging.c_str(), 1);
    std::string problem;
    std::unique_ptr<tessaly::JournalWriter> writer =
        tessaly::JournalWriter::Create(header, problem);
    if (!writer) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }
    for (const tessaly::DoneRecord& record : records) {
        static_cast<void>(writer->Done(record));
    }
    writer->End(false);
    const std::string path = writer->Path();
    const std::string name = path.substr(path.rfind('/') + 1);
    writer.reset();
    if (rename(path.c_str(), (kept + "/" + name).c_str()) != 0) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

int MakeHistory(const std::string& state, const std::string& work, long journals, long records) {
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    const tessaly::JournalFolderHandle folder = tessaly::OpenJournalFolder(true);
    if (!folder.fd.Valid()) {
        std::fprintf(stderr, "%s\n", folder.problem.c_str());
        return 1;
    }
    const std::string there = work + "/there";
    if (!MakeFolder(work) || !MakeFolder(there)) {
        return 1;
    }
    std::vector<tessaly::FileIdentity> identities;
    for (long k = 0; k < records; ++k) {
        const std::string path = Numbered(there, "p", k);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
            return 1;
        }
        close(fd);
        identities.push_back(tessaly::FileIdentity::Of(st));
    }
    const std::string staging = work + "/staging";
    for (long j = 0; j < journals; ++j) {
        const bool movedOn = journals > 1 && j >= journals / 2;
        tessaly::JournalHeader header;
        header.time = static_cast<std::int64_t>(std::time(nullptr));
        header.sourceFolder = work + "/card";
        header.destFolder = movedOn ? work + "/moved-" + std::to_string(j) : there;
        if (movedOn && !MakeFolder(header.destFolder)) {
            return 1;
        }
        std::vector<tessaly::DoneRecord> done;
        for (long k = 0; k < records; ++k) {
            tessaly::DoneRecord& record = done.emplace_back();
            record.number = static_cast<std::uint64_t>(k);
            record.source = Numbered(header.sourceFolder, "DSC", k);
            record.dest = Numbered(header.destFolder, "p", k);
            record.identity = identities[static_cast<std::size_t>(k)];
        }
        if (!WriteJournal(staging, folder.path, header, done)) {
            return 1;
        }
    }
    return 0;
}

// Makes a window and waits for its answer; returns the time (ms) and whether
// 元に戻す was enabled.
double ShowAndWait(tessaly::bench::StderrSink& sink, bool& offered) {
    const auto start = std::chrono::steady_clock::now();
    tessaly::CMainDlg dialog(&sink);
    dialog.show();
    while (!dialog.UndoAnswerKnown()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    const auto stop = std::chrono::steady_clock::now();
    offered = dialog.Item(IDC_UNDO)->isEnabled();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

int TimeWindows(int argc, char** argv, const std::string& state, int runs) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    tessaly::CMainApp app(argc, argv);
    tessaly::bench::StderrSink sink;
    bool offered = false;
    // The first window of a process also sets up the toolkit (fonts, styles),
    // alike whatever is kept: it is made untimed, over a state home that
    // holds no journal.
    const std::string nothing = state + "/no-such-folder";
    setenv("XDG_STATE_HOME", nothing.c_str(), 1);
    static_cast<void>(ShowAndWait(sink, offered));
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double ms = ShowAndWait(sink, offered);
        times.push_back(ms);
        std::printf("run_ms %.3f\n", ms);
        std::fflush(stdout);
    }
    std::printf("offered %d\n", offered ? 1 : 0);
    std::printf("median_ms %.3f\n", tessaly::bench::Median(times));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "make") == 0) {
        return MakeHistory(argv[2], argv[3], std::atol(argv[4]), std::atol(argv[5]));
    }
    if (argc == 4 && std::strcmp(argv[1], "window") == 0 && std::atoi(argv[3]) > 0) {
        return TimeWindows(argc, argv, argv[2], std::atoi(argv[3]));
    }
    std::fprintf(stderr,
                 "usage: tessaly_bench_start make STATE WORK JOURNALS RECORDS\n"
                 "       tessaly_bench_start window STATE RUNS\n");
    return 2;
}
