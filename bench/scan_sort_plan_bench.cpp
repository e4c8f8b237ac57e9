// Times what the dialog does each time the options change: scan a folder for
// "*.jpg", order the catalog by name and plan the numbered names.
//
//   tessaly_bench_scan FOLDER [RUNS]     time RUNS (default 5) scan-sort-plan passes
//   tessaly_bench_scan --make FOLDER N   fill a new FOLDER with N empty test files
//
// The timing mode prints "name value" lines: one "run_ms" per pass, then
// "entries", "median_ms" and "peak_rss_mb" (the whole process's peak).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "catalog_order.h"
#include "file_catalog.h"
#include "folder_scan.h"
#include "message_sink.h"
#include "name_planner.h"
#include "text_routines.h"

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: tessaly_bench_scan FOLDER [RUNS]\n"
                 "       tessaly_bench_scan --make FOLDER COUNT\n");
}

// A positive whole number from the command line, or 0 when the text is not one.
long PositiveArgument(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value <= 0) {
        return 0;
    }
    return value;
}

// --- Test folder --------------------------------------------------------------

// A fixed pseudo-random value per file, so every machine builds the same folder.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The name of test file i. Four in ten end in ".jpg", three in ".JPG" and three
// in ".txt", in the shapes cameras, scanners and people give their files. Every
// shape starts differently and carries i, so no two files get the same name.
std::string TestFileName(std::uint32_t i, std::uint64_t random) {
    char name[128];
    const unsigned n = i;
    const unsigned shape = static_cast<unsigned>(random % 5);
    const unsigned month = static_cast<unsigned>((random >> 8) % 12) + 1;
    const unsigned day = static_cast<unsigned>((random >> 16) % 28) + 1;
    switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3: {
            static constexpr const char* kJpg[] = {"IMG_%06u.jpg", "holiday %u.jpg",
                                                   "2019-%02u-%02u %06u.jpg", "写真 %u.jpg",
                                                   "Screenshot_%u.jpg"};
            if (shape == 2) {
                std::snprintf(name, sizeof name, kJpg[2], month, day, n);
            } else {
                std::snprintf(name, sizeof name, kJpg[shape], n);
            }
            break;
        }
        case 4:
        case 5:
        case 6: {
            static constexpr const char* kUpperJpg[] = {"DSC%05u.JPG", "photo %u.JPG", "P%07u.JPG",
                                                        "DSCF%u (1).JPG", "Party %u.JPG"};
            std::snprintf(name, sizeof name, kUpperJpg[shape], n);
            break;
        }
        default: {
            static constexpr const char* kTxt[] = {"Scan-%04u.txt", "notes_%u.txt", "README %u.txt",
                                                   "IMG_%06u.jpg.txt", "Receipt %u.txt"};
            std::snprintf(name, sizeof name, kTxt[shape], n);
            break;
        }
    }
    return name;
}

int MakeTestFolder(const char* folder, long count) {
    if (mkdir(folder, 0755) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder, std::strerror(errno));
        return 1;
    }
    const int dirFd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        std::fprintf(stderr, "cannot open %s: %s\n", folder, std::strerror(errno));
        return 1;
    }
    // Modification times spread over eight years from the start of 2016.
    constexpr std::int64_t kFirst = 1451606400;
    constexpr std::int64_t kSpan = std::int64_t{8} * 365 * 24 * 60 * 60;
    int status = 0;
    for (long i = 0; i < count && status == 0; ++i) {
        const std::uint64_t random = Mix(static_cast<std::uint64_t>(i));
        const std::string name = TestFileName(static_cast<std::uint32_t>(i), random);
        const int fd = openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::fprintf(stderr, "cannot create %s: %s\n", name.c_str(), std::strerror(errno));
            status = 1;
            break;
        }
        timespec times[2] = {};
        times[0].tv_sec = times[1].tv_sec =
            static_cast<time_t>(kFirst + static_cast<std::int64_t>((random >> 24) % kSpan));
        if (futimens(fd, times) != 0) {
            std::fprintf(stderr, "cannot set the time of %s: %s\n", name.c_str(),
                         std::strerror(errno));
            status = 1;
        }
        close(fd);
    }
    close(dirFd);
    return status;
}

// --- Timing -------------------------------------------------------------------

int TimeScanSortPlan(const char* folder, long runs) {
    tessaly::FileCatalog catalog;
    std::vector<double> times;
    std::int32_t entries = 0;
    for (long run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::int32_t count = tessaly::ScanFolder(catalog, folder, "*.jpg", 0);
        const std::string refusal =
            tessaly::SortCatalog(catalog, tessaly::SortMode::SortByName, count);
        tessaly::PlanNames(catalog, "IMG", 5, 1, tessaly::ExtensionCase::ExtKeep, true);
        const auto stop = std::chrono::steady_clock::now();
        if (!refusal.empty()) {
            std::fprintf(stderr, "the catalog of %s could not be ordered: %s\n", folder,
                         refusal.c_str());
            return 1;
        }
        if (count == 0) {
            std::fprintf(stderr, "%s holds no *.jpg file\n", folder);
            return 1;
        }
        entries = count;
        const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        times.push_back(ms);
        std::printf("run_ms %.3f\n", ms);
        std::fflush(stdout);
    }
    std::printf("entries %d\n", static_cast<int>(entries));
    std::printf("median_ms %.3f\n", tessaly::bench::Median(times));
    std::printf("peak_rss_mb %.1f\n", tessaly::bench::PeakRssMegabytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    tessaly::SetActiveCodePage(tessaly::CodePageFromLocale());

    if (argc >= 2 && std::strcmp(argv[1], "--make") == 0) {
        const long count = argc == 4 ? PositiveArgument(argv[3]) : 0;
        if (count == 0) {
            PrintUsage();
            return 2;
        }
        return MakeTestFolder(argv[2], count);
    }
    if (argc < 2 || argc > 3) {
        PrintUsage();
        return 2;
    }
    const long runs = argc == 3 ? PositiveArgument(argv[2]) : 5;
    if (runs == 0) {
        PrintUsage();
        return 2;
    }
    return TimeScanSortPlan(argv[1], runs);
}
