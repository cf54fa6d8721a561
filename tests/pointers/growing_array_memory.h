// For the tests of both growing arrays: a run in which memory runs out while the block grows.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_run.h"

namespace growing {

const std::string kPrompt = "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): ";

// More numbers than the block can take in the address space given below, so a growth fails.
constexpr int kTyped = 200000;
// Address space above what the program needs to start: room for blocks of some ten thousand
// ints, not for one of kTyped (and a growth in the middle of the run needs the old block too).
constexpr std::size_t kHeadroom = std::size_t{512} << 10;

// 1, -2, 3, -4, ... one per line, with no 0: only a failed growth ends the reading early.
inline std::vector<int> typedNumbers() {
    std::vector<int> numbers;
    for (int i = 1; i <= kTyped; ++i) {
        numbers.push_back(i % 2 == 1 ? i : -i);
    }
    return numbers;
}

inline std::string lines(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        text += std::to_string(number) + "\n";
    }
    return text;
}

// How many numbers the block holds after the growths announced in `out` (4, 6, 9, 13, ...).
inline int capacityAfterGrowths(const std::string& out, const std::string& growthLineStart) {
    int capacity = 4;
    for (std::size_t at = out.find(growthLineStart); at != std::string::npos;
         at = out.find(growthLineStart, at + 1)) {
        capacity = capacity * 3 / 2;
    }
    return capacity;
}

// The whole output when the first `stored` numbers fill the block and the growth for the
// next one fails: a prompt for each of those numbers, a growth line after each number that
// grew the block, then the stored numbers in ascending order.
inline std::string outputWhenGrowthFails(const std::vector<int>& numbers, int stored,
                                         const std::function<std::string(int)>& growthLine,
                                         const std::function<std::string(int, int)>& listingLine) {
    std::string out;
    int size = 4;
    for (int index = 0; index <= stored; ++index) {
        out += kPrompt;
        if (index == size && index < stored) {
            size = size * 3 / 2;
            out += growthLine(size * 4);
        }
    }
    std::vector<int> sorted(numbers.begin(), numbers.begin() + stored);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < stored; ++i) {
        out += listingLine(i, sorted[i]);
    }
    return out;
}

// Compares long texts and reports only where they first differ.
inline ::testing::AssertionResult sameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const auto first =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const std::size_t at = static_cast<std::size_t>(first.first - actual.begin());
    const std::size_t from = at < 80 ? 0 : at - 80;
    return ::testing::AssertionFailure()
           << "the output (" << actual.size() << " bytes) differs from the expected ("
           << expected.size() << " bytes) at byte " << at
           << ":\n  actual: " << ::testing::PrintToString(actual.substr(from, 160))
           << "\nexpected: " << ::testing::PrintToString(expected.substr(from, 160));
}

// Runs the program with every number typed, in the smallest address space it starts in plus
// kHeadroom: it must store numbers through at least one growth, stop at a growth that
// fails, and list what it stored, ending cleanly.
inline ::testing::AssertionResult
keepsTheStoredNumbersWhenAGrowthFails(const std::string& program,
                                      const std::function<std::string(int)>& growthLine,
                                      const std::function<std::string(int, int)>& listingLine) {
    console::RunOptions options;
    options.addressSpaceLimit = console::smallestAddressSpace(program, "0\n") + kHeadroom;
    options.outputLimit = std::size_t{64} << 20;
    options.timeout = std::chrono::seconds(60);
    const std::vector<int> numbers = typedNumbers();
    const console::RunResult result = console::run(program, lines(numbers), options);
    const ::testing::AssertionResult clean = console::finishedCleanly(result);
    if (!clean) {
        return clean;
    }
    const int stored = capacityAfterGrowths(result.out, "Realokacija");
    if (stored <= 4) {
        return ::testing::AssertionFailure() << "no growth succeeded";
    }
    if (stored >= kTyped) {
        return ::testing::AssertionFailure() << "no growth failed";
    }
    return sameText(result.out, outputWhenGrowthFails(numbers, stored, growthLine, listingLine));
}

} // namespace growing
