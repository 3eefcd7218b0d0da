/*
 * Turns variants into nanoseconds per call, round by round, and reduces those to medians and
 * ratios. Trial runs first size each variant's batch, one more batch at that size warms it up with
 * its time dropped, and only then do the shuffled rounds begin. Results keep the variants' order
 * in the input vector, and callers pick a numerator and denominator by that position.
 */
#include "PairedRounds.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::nanoseconds TimeBatch(const Variant& variant, std::int64_t calls) { return variant.run(calls); }

// The quickest of three batches: one that another process interrupted would
// make the batch far too small.
std::chrono::nanoseconds QuickestOfThree(const Variant& variant, std::int64_t calls)
{
    return std::min({TimeBatch(variant, calls), TimeBatch(variant, calls), TimeBatch(variant, calls)});
}

// Doubles the batch until it takes a quarter of the planned time, then scales
// it to the plan.
std::int64_t CallsPerBatch(const Variant& variant, const RoundPlan& plan)
{
    std::int64_t calls = 1;
    for (;;) {
        const auto taken = QuickestOfThree(variant, calls);
        // With the default 300 us batch and 100 ns a call, 512 calls take 51.2 us, short of the 75
        // us quarter; 1,024 take 102.4 us, so the scale is about 2.93 and the result 3,000 calls.
        // The cap of 2^40 ends the doubling for a variant whose measured time stays near zero.
        if (taken * 4 >= plan.batch || calls >= (std::int64_t{1} << 40)) {
            const double scale =
                static_cast<double>(plan.batch.count()) / static_cast<double>(std::max<std::int64_t>(taken.count(), 1));
            // A call of 1 ms scales to 0.3 calls, which truncates to 0; the minimum of 1 keeps the
            // later division by calls valid.
            return std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(calls) * scale));
        }
        calls *= 2;
    }
}

} // namespace

Variant Timed(std::string name, std::function<void(std::int64_t calls)> run)
{
    return {std::move(name), [run = std::move(run)](std::int64_t calls) {
                const auto start = Clock::now();
                run(calls);
                return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
            }};
}

RoundTimes RunPairedRounds(const std::vector<Variant>& variants, const RoundPlan& plan, std::mt19937& random)
{
    std::vector<std::int64_t> calls;
    for (const Variant& variant : variants) {
        calls.push_back(CallsPerBatch(variant, plan));
        (void)TimeBatch(variant, calls.back());
    }
    RoundTimes times(variants.size());
    std::vector<std::size_t> order(variants.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::chrono::nanoseconds> quickest(variants.size());
    for (int round = 0; round < plan.rounds; ++round) {
        std::fill(quickest.begin(), quickest.end(), std::chrono::nanoseconds::max());
        for (int pass = 0; pass < plan.passesPerRound; ++pass) {
            // Only the indices are shuffled, so quickest and calls keep matching their variants.
            std::shuffle(order.begin(), order.end(), random);
            for (const std::size_t index : order) {
                quickest[index] = std::min(quickest[index], TimeBatch(variants[index], calls[index]));
            }
        }
        for (std::size_t index = 0; index < variants.size(); ++index) {
            times[index].push_back(static_cast<double>(quickest[index].count()) / static_cast<double>(calls[index]));
        }
    }
    return times;
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        throw std::invalid_argument("the median of nothing");
    }
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) {
        return upper;
    }
    // nth_element left the smaller half, unsorted, before middle, so its largest is the other
    // middle value: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
    return (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle))) / 2.0;
}

std::vector<double> RatiosPerRound(const RoundTimes& times, std::size_t numerator, std::size_t denominator)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < times[numerator].size(); ++round) {
        ratios.push_back(times[numerator][round] / times[denominator][round]);
    }
    return ratios;
}

double MedianRatio(const RoundTimes& times, std::size_t numerator, std::size_t denominator)
{
    return Median(RatiosPerRound(times, numerator, denominator));
}

double MedianTime(const RoundTimes& times, std::size_t variant) { return Median(times[variant]); }
