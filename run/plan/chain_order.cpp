#include "chain_order.h"

#include <algorithm>
#include <cstddef>

namespace tessaly {

ChainOrder OrderChains(const std::vector<std::int32_t>& next) {
    const std::size_t count = next.size();
    ChainOrder result;
    result.order.reserve(count);
    result.inCycle.assign(count, 0);
    result.waitsFor.assign(count, -1);
    const auto valid = [&](std::int32_t k) {
        return k >= 0 && static_cast<std::size_t>(k) < count;
    };

    // Each step is walked once: from the first not yet placed, along the
    // steps it waits for, until a free place, a step placed before, or a
    // step of this very walk (a cycle). The walk is then placed backwards.
    enum : unsigned char { kNew, kOnWalk, kPlaced };
    std::vector<unsigned char> state(count, kNew);
    std::vector<std::uint32_t> walkAt(count, 0);
    std::vector<std::int32_t> walk;
    for (std::size_t first = 0; first < count; ++first) {
        if (state[first] != kNew) {
            continue;
        }
        walk.clear();
        auto k = static_cast<std::int32_t>(first);
        while (valid(k) && state[static_cast<std::size_t>(k)] == kNew) {
            state[static_cast<std::size_t>(k)] = kOnWalk;
            walkAt[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(walk.size());
            walk.push_back(k);
            k = next[static_cast<std::size_t>(k)];
        }
        if (valid(k) && state[static_cast<std::size_t>(k)] == kOnWalk) {
            for (std::size_t n = walkAt[static_cast<std::size_t>(k)]; n < walk.size(); ++n) {
                result.inCycle[static_cast<std::size_t>(walk[n])] = 1;
            }
        }
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            state[static_cast<std::size_t>(*it)] = kPlaced;
            result.order.push_back(*it);
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::int32_t before = next[k];
        if (valid(before) && result.inCycle[k] == 0 &&
            result.inCycle[static_cast<std::size_t>(before)] == 0) {
            result.waitsFor[k] = before;
        }
    }
    return result;
}

}  // namespace tessaly
