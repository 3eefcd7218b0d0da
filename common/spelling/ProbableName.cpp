/*
 * Measures how far a written text is from a name by filling an edit-distance table, one row per
 * letter written, with ASCII case folded in each comparison. A length check comes first, so the
 * table is filled only when the lengths are close enough.
 */
#include "spelling/ProbableName.h"

#include <algorithm>
#include <vector>

namespace {

char FoldedCase(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

bool SameLetter(char a, char b) { return FoldedCase(a) == FoldedCase(b); }

} // namespace

std::optional<std::size_t> SlipsWithin(std::string_view written, std::string_view name, std::size_t most)
{
    const std::size_t longer = std::max(written.size(), name.size());
    const std::size_t shorter = std::min(written.size(), name.size());
    // Every letter one text has beyond the other is a slip of its own.
    if (longer - shorter > most) {
        return std::nullopt;
    }
    // Three rows of the table: a swap of neighbours looks two rows back.
    const std::size_t columns = name.size() + 1;
    std::vector<std::size_t> twoBack(columns);
    std::vector<std::size_t> previous(columns);
    std::vector<std::size_t> current(columns);
    // Row zero: from nothing written, the name's first j letters take j additions.
    for (std::size_t j = 0; j < columns; ++j) {
        previous[j] = j;
    }
    for (std::size_t i = 1; i <= written.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j < columns; ++j) {
            const std::size_t changed = SameLetter(written[i - 1], name[j - 1]) ? 0 : 1;
            // In order: an extra letter written, a letter of the name left out, a letter changed
            // or matched.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + changed});
            // "ab" against "ba" costs twoBack[0] + 1 = 1 here, where two changes would cost 2.
            if (i > 1 && j > 1 && SameLetter(written[i - 1], name[j - 2]) && SameLetter(written[i - 2], name[j - 1])) {
                current[j] = std::min(current[j], twoBack[j - 2] + 1);
            }
        }
        // The finished row becomes `previous`; the oldest becomes `current`, its stale values
        // overwritten next pass.
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    // With nothing written this is still row zero, so the result is the name's length.
    const std::size_t slips = previous[name.size()];
    return slips <= most ? std::optional<std::size_t>(slips) : std::nullopt;
}
