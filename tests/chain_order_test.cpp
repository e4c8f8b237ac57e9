// The order of renames whose names wait for each other: each chain from its
// free end, cycles told apart (they need held names), and every other step
// where it was.

#include "chain_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {
namespace {

struct Case {
    std::string what;
    std::vector<std::int32_t> next;
    std::vector<std::int32_t> order;
    std::vector<unsigned char> inCycle;
    std::vector<std::int32_t> waitsFor;
};

TEST(ChainOrder, EachChainGoesFromItsFreeEnd) {
    const std::vector<Case> cases = {
        {"nothing waits", {-1, -1, -1}, {0, 1, 2}, {0, 0, 0}, {-1, -1, -1}},
        // A renumbering in place: each file takes the name of the one after it.
        {"a chain", {1, 2, 3, -1}, {3, 2, 1, 0}, {0, 0, 0, 0}, {1, 2, 3, -1}},
        {"a chain against the list", {-1, 0, 1}, {0, 1, 2}, {0, 0, 0}, {-1, 0, 1}},
        {"a swap", {1, 0}, {1, 0}, {1, 1}, {-1, -1}},
        {"a cycle of three beside a chain",
         {-1, -1, 3, 4, 2, 1},
         {0, 1, 4, 3, 2, 5},
         {0, 0, 1, 1, 1, 0},
         {-1, -1, -1, -1, -1, 1}},
        {"chains between single steps",
         {-1, 3, -1, 4, -1},
         {0, 4, 3, 1, 2},
         {0, 0, 0, 0, 0},
         {-1, 3, -1, 4, -1}},
        // A step whose next is outside the steps waits for nothing.
        {"a next out of range", {7, -1}, {0, 1}, {0, 0}, {-1, -1}},
        {"no steps", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChainOrder chains = OrderChains(c.next);
        EXPECT_EQ(chains.order, c.order);
        EXPECT_EQ(chains.inCycle, c.inCycle);
        EXPECT_EQ(chains.waitsFor, c.waitsFor);
    }
}

// A renumbering of many files is one chain, ordered whole from its free end.
TEST(ChainOrder, ALongChainIsOrderedWhole) {
    constexpr std::int32_t kSteps = 100000;
    std::vector<std::int32_t> next(kSteps);
    for (std::int32_t k = 0; k < kSteps; ++k) {
        next[static_cast<std::size_t>(k)] = k + 1 < kSteps ? k + 1 : -1;
    }
    const ChainOrder chains = OrderChains(next);
    ASSERT_EQ(chains.order.size(), static_cast<std::size_t>(kSteps));
    for (std::int32_t n = 0; n < kSteps; ++n) {
        EXPECT_EQ(chains.order[static_cast<std::size_t>(n)], kSteps - 1 - n);
    }
}

}  // namespace
}  // namespace tessaly
