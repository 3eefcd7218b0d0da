#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Paired, interleaved timing: in every round each variant runs a few short
// batches of calls, in an order shuffled afresh, so a busy spell of the machine
// falls on the variants alike. Figures are medians, over the rounds, of ratios taken
// within one round.

struct Variant {
    std::string name;
    // Makes `calls` calls of the variant's work and says how long they took.
    std::function<std::chrono::nanoseconds(std::int64_t calls)> run;
};

// A variant timed from the outside, around the whole of `run`.
Variant Timed(std::string name, std::function<void(std::int64_t calls)> run);

struct RoundPlan {
    int rounds = 15;
    // Each round runs every variant this many times, shuffled afresh each
    // pass, and keeps each variant's quickest batch: on a busy machine a batch
    // that another process interrupted is slower, never quicker, so the
    // quickest of a few short batches is the one the machine left alone.
    int passesPerRound = 5;
    // How long one batch of a variant is to take; a variant slower than that
    // runs one call per batch. Short, so that few batches are interrupted.
    std::chrono::nanoseconds batch = std::chrono::microseconds(300);
};

// Nanoseconds per call, indexed [variant][round].
using RoundTimes = std::vector<std::vector<double>>;

// Sizes each variant's batch to the plan, warms it up, then runs the rounds.
RoundTimes RunPairedRounds(const std::vector<Variant>& variants, const RoundPlan& plan, std::mt19937& random);

double Median(std::vector<double> values);
// Variant `numerator`'s time over `denominator`'s, round by round.
std::vector<double> RatiosPerRound(const RoundTimes& times, std::size_t numerator, std::size_t denominator);
// The median over the rounds of variant `numerator`'s time over `denominator`'s.
double MedianRatio(const RoundTimes& times, std::size_t numerator, std::size_t denominator);
// The median over the rounds of one variant's time per call.
double MedianTime(const RoundTimes& times, std::size_t variant);
