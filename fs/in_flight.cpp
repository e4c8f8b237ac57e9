/*
 * Hands out the numbers below count to this thread and its helpers through one shared counter. The
 * same lane runs on each thread, so work and stop must bear being called from several threads at
 * once.
 */
#include "in_flight.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "long_path.h"
#include "round_trips.h"
#include "unique_fd.h"

namespace tessaly {

std::size_t RequestsInFlight(int fd) {
    return RequestsAreRoundTrips(fd) ? kRequestsInFlight : 1;
}

std::size_t RequestsInFlightAt(const std::string& folder) {
    const UniqueFd fd(OpenFolderPath(folder, O_PATH));
    return fd.Valid() ? RequestsInFlight(fd.Get()) : 1;
}

std::size_t ForEachInFlight(std::size_t count, std::size_t lanes,
                            const std::function<void(std::size_t)>& work,
                            const std::function<bool()>& stop) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    const auto lane = [&] {
        while (!stopped.load(std::memory_order_relaxed)) {
            if (stop && stop()) {
                stopped.store(true, std::memory_order_relaxed);
                break;
            }
            const std::size_t k = next.fetch_add(1, std::memory_order_relaxed);
            if (k >= count) {
                break;
            }
            work(k);
        }
    };
    {
        std::vector<std::jthread> helpers;
        // This thread is a lane itself, hence one helper fewer: 16 lanes for 3 items start 2
        // helpers, and a count of 0 gives 0 - 0 instead of wrapping below zero.
        const std::size_t wanted =
            std::min(std::max<std::size_t>(lanes, 1), count) - std::min<std::size_t>(1, count);
        helpers.reserve(wanted);
        for (std::size_t n = 0; n < wanted; ++n) {
            try {
                helpers.emplace_back(lane);
            } catch (const std::system_error&) {
                break;  // no more threads to be had: those there do the rest
            }
        }
        lane();
        // Leaving the block joins the helpers.
    }
    // A lane that finds nothing left has still raised next: 3 items on 3 lanes can leave it at 6,
    // so it is capped at count.
    return std::min(next.load(), count);
}

}  // namespace tessaly
