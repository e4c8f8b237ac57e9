// Times what 取り込み済みを除く and 続き cost against a large library in folders
// by date: the preparation of a run (scan of the card, its dates, the next
// number and the files already imported over every folder of the library,
// the plan), as a dry run of `tessaly run` does it, repeated in one process so
// that the later ones find the contents' digests remembered.
//
//   tessaly_bench_library make LIBRARY CARD FILES FOLDERS CARD_FILES
//       fills a new LIBRARY with FILES pictures IMG_000001.jpg and on, spread
//       over FOLDERS folders by date from 2023-01-01 (%Y-%m-%d, UTC), and a new
//       CARD with CARD_FILES pictures dated on those days: half of them the
//       same as a picture of the library, half new
//   tessaly_bench_library prepare CARD LIBRARY RUNS
//       prepares RUNS dry runs (--skip-imported --start next --date-folders)
//
// Prints "name value" lines: one "run_ms" per run, then "skipped", "start",
// "median_ms" (of the runs after the first) and "peak_rss_mb".

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "batch_run.h"
#include "bench_support.h"

namespace {

constexpr std::int64_t kFirstDay = 1672531200;  // 2023-01-01 00:00 UTC
constexpr std::int64_t kDay = 24 * 60 * 60;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Picture `seed`: 2 to 16 KB of its own pseudo-random bytes, dated `when`.
bool WritePicture(const std::string& path, std::uint64_t seed, std::int64_t when) {
    std::vector<std::uint64_t> content(2048);
    const std::size_t bytes = 2048 + static_cast<std::size_t>(Mix(seed) % 14336);
    for (std::size_t k = 0; k < content.size(); ++k) {
        content[k] = Mix(seed * 4096 + k);
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    timespec times[2] = {};
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(when);
    const bool written =
        write(fd, content.data(), bytes) == static_cast<ssize_t>(bytes) && futimens(fd, times) == 0;
    if (close(fd) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

std::string DayName(long day) {
    const time_t at = static_cast<time_t>(kFirstDay + day * kDay);
    struct tm utc {};
    gmtime_r(&at, &utc);
    char name[32];
    std::strftime(name, sizeof name, "%Y-%m-%d", &utc);
    return name;
}

int Make(const std::string& library, const std::string& card, long files, long folders,
         long cardFiles) {
    if (mkdir(library.c_str(), 0755) != 0 || mkdir(card.c_str(), 0755) != 0) {
        std::fprintf(stderr, "cannot create %s or %s: %s\n", library.c_str(), card.c_str(),
                     std::strerror(errno));
        return 1;
    }
    for (long f = 0; f < folders; ++f) {
        if (mkdir((library + "/" + DayName(f)).c_str(), 0755) != 0) {
            std::fprintf(stderr, "cannot create a folder: %s\n", std::strerror(errno));
            return 1;
        }
    }
    char name[64];
    for (long i = 0; i < files; ++i) {
        const long day = i % folders;
        std::snprintf(name, sizeof name, "/IMG_%06ld.jpg", i + 1);
        if (!WritePicture(library + "/" + DayName(day) + name, static_cast<std::uint64_t>(i),
                          kFirstDay + day * kDay + 3600 + i % 3600)) {
            return 1;
        }
    }
    for (long c = 0; c < cardFiles; ++c) {
        // Even files were imported before (the same bytes as library file
        // 7c), odd ones are new.
        const long twin = (c * 7) % files;
        const std::uint64_t seed =
            c % 2 == 0 ? static_cast<std::uint64_t>(twin) : static_cast<std::uint64_t>(files + c);
        const long day = c % 2 == 0 ? twin % folders : c % folders;
        std::snprintf(name, sizeof name, "/DSC%05ld.jpg", c + 1);
        if (!WritePicture(card + name, seed, kFirstDay + day * kDay + 7200)) {
            return 1;
        }
    }
    return 0;
}

int Prepare(const char* card, const char* library, long runs) {
    tessaly::RunOptions options;
    options.sourceFolder = card;
    options.destFolder = library;
    options.pattern = "*.jpg";
    options.prefix = "IMG_";
    options.digits = 6;
    options.skipImported = true;
    options.startNext = true;
    options.dateFolders = true;
    std::vector<double> later;
    for (long run = 0; run < runs; ++run) {
        tessaly::FileCatalog catalog;
        const auto start = std::chrono::steady_clock::now();
        const tessaly::PreparedRun prepared =
            tessaly::PrepareRun(catalog, options, tessaly::Purpose::Run);
        const auto stop = std::chrono::steady_clock::now();
        if (!prepared.refusal.empty() || !prepared.listed) {
            std::fprintf(stderr, "the run was refused: %s\n", prepared.refusal.c_str());
            return 1;
        }
        const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        if (run > 0) {
            later.push_back(ms);
        }
        std::printf("run_ms %.3f\n", ms);
        if (run + 1 == runs) {
            std::printf("skipped %d\n", static_cast<int>(prepared.plan.imported));
            std::printf("start %d\n", static_cast<int>(prepared.options.start));
        }
    }
    std::printf("median_ms %.3f\n", later.empty() ? 0.0 : tessaly::bench::Median(later));
    std::printf("peak_rss_mb %.1f\n", tessaly::bench::PeakRssMegabytes());
    return 0;
}

long Positive(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make" && argc == 7 && Positive(argv[4]) > 0 && Positive(argv[5]) > 0 &&
        Positive(argv[6]) > 0) {
        return Make(argv[2], argv[3], Positive(argv[4]), Positive(argv[5]), Positive(argv[6]));
    }
    if (mode == "prepare" && argc == 5 && Positive(argv[4]) > 0) {
        return Prepare(argv[2], argv[3], Positive(argv[4]));
    }
    std::fprintf(stderr,
                 "usage: tessaly_bench_library make LIBRARY CARD FILES FOLDERS CARD_FILES\n"
                 "       tessaly_bench_library prepare CARD LIBRARY RUNS\n");
    return 2;
}
