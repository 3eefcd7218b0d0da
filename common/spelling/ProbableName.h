#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// "Did you mean": which known name a name written by hand was probably meant
// to be. Letter case is ignored (ASCII letters), and a slip is one letter
// changed, left out or added, or two neighbours swapped (the optimal string
// alignment distance).

// The slips between `written` and `name` when they are at most `most`; none
// otherwise. The work is bounded by the length of `name`, however long
// `written` is: texts whose lengths differ by more than `most` are never
// compared letter by letter.
std::optional<std::size_t> SlipsWithin(std::string_view written, std::string_view name, std::size_t most);

// The slips a name of this length allows: one for four letters or fewer, or
// every short name would look like every other; two for longer names.
constexpr std::size_t MostSlipsFor(std::string_view name) { return name.size() <= 4 ? 1 : 2; }

// The name in `known` (any range of texts) that `written` is closest to,
// within the slips it allows; the first of equally close names. None when no
// name is that close.
template <typename Names>
std::optional<std::string> ProbableName(std::string_view written, const Names& known)
{
    std::optional<std::string> best;
    std::size_t fewest = 0;
    for (const auto& candidate : known) {
        const std::string_view name(candidate);
        const std::optional<std::size_t> slips = SlipsWithin(written, name, MostSlipsFor(name));
        if (slips && (!best || *slips < fewest)) {
            best = std::string(name);
            fewest = *slips;
        }
    }
    return best;
}
