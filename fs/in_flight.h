#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace tessaly {

// How many requests to the file system of the open file or folder fd a batch
// keeps in flight at once: several where each is a round trip (see
// RequestsAreRoundTrips), where they overlap and finish in about the time of
// one; one on a local disk, where the kernel answers at once and more
// threads only add their own cost.
[[nodiscard]] std::size_t RequestsInFlight(int fd);
// The same for the folder at path; one when it cannot be opened.
[[nodiscard]] std::size_t RequestsInFlightAt(const std::string& folder);

// The most a batch keeps in flight on a file system of round trips.
inline constexpr std::size_t kRequestsInFlight = 16;

// Calls work(k) for every k from 0 to count - 1 on up to `lanes` threads (this
// one among them), handing the k out in order, and returns once every call
// has returned. Before each k is handed out, stop() is asked (when given);
// once it says yes, no further k is handed out. Returns how many were handed
// out: each k below that was worked on, none from it on. With one lane (or
// when no thread can be started) everything runs on this thread, in order.
std::size_t ForEachInFlight(std::size_t count, std::size_t lanes,
                            const std::function<void(std::size_t)>& work,
                            const std::function<bool()>& stop = {});

}  // namespace tessaly
