/*
 * Gives the benchmarks a message sink that writes to stderr, and two figures: a median and the
 * peak memory.
 */
#include "bench_support.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace tessaly::bench {

void StderrSink::Show(MessageIcon icon, std::string_view text) {
    const char* kind = icon == MessageIcon::Error     ? "error"
                       : icon == MessageIcon::Warning ? "warning"
                                                      : "information";
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "message (%s): %.*s\n", kind, static_cast<int>(text.size()), text.data());
    shown = true;
}

bool StderrSink::Ask(std::string_view text) {
    std::fprintf(stderr, "question (answered No): %.*s\n", static_cast<int>(text.size()),
                 text.data());
    shown = true;
    return false;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // `values` must not be empty, or mid - 1 wraps around. Sorted 1, 2, 3, 10 has mid 2 and gives
    // (2 + 3) / 2 = 2.5.
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

}  // namespace tessaly::bench
