#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// The order in which renames whose names wait for each other are carried
// out. next[k] is the step whose file stands where step k's file goes (it
// must move away first), or -1 when that place is free. Each step is the
// next of at most one other, so the steps form chains and cycles.
struct ChainOrder {
    // Every step once: each chain from its free end, the step that frees a
    // name before the step that takes it; a step outside any chain keeps its
    // place among the others, in the order given.
    std::vector<std::int32_t> order;
    // The steps of a cycle, which no order can serve: each waits under a
    // held name until its turn.
    std::vector<unsigned char> inCycle;
    // Per step, the step that must be done before it begins, or -1: its
    // next, unless either of them is held.
    std::vector<std::int32_t> waitsFor;
};

[[nodiscard]] ChainOrder OrderChains(const std::vector<std::int32_t>& next);

}  // namespace tessaly
