/*
 * Finds the known name nearest to a written one by lowering the case of both and counting the
 * edits between them. Each known name sets its own limit, and the nearest one within its limit
 * wins.
 */
#include "ProbablyMeant.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lowered(const std::string& text)
{
    std::string lowered = text;
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Edits from `a` to `b`, a swap of two neighbours counting as one (optimal
// string alignment distance).
std::size_t Slips(const std::string& a, const std::string& b)
{
    // d[i][j] is the number of edits between the first i letters of a and the first j of b.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // "itme" for "item" thus costs one edit, where two changed letters would cost two.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::optional<std::string> ProbablyMeant(const std::string& written, const std::vector<std::string>& known)
{
    const std::string lowered = Lowered(written);
    std::optional<std::string> best;
    std::size_t fewest = 0;
    for (const std::string& name : known) {
        const std::size_t allowed = name.size() <= 4 ? 1 : 2;
        const std::size_t slips = Slips(lowered, Lowered(name));
        // Only a strictly smaller count replaces the best, so on a tie the earlier name in known
        // stays.
        if (slips <= allowed && (!best || slips < fewest)) {
            best = name;
            fewest = slips;
        }
    }
    return best;
}
