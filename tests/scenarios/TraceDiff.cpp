/*
 * Turns two lists of lines into one list of marked edits and prints the parts around the changes.
 * The edits cover both inputs in full; one pass flags those near a change, and the next prints
 * them with an ellipsis for each gap. Equal, non-empty inputs print just the ellipsis.
 */
#include "TraceDiff.h"

#include <algorithm>
#include <cstddef>

namespace {

struct Edit {
    char mark;            // ' ' same, '-' expected only, '+' actual only
    std::size_t line = 0; // 1-based line number on its side (expected for ' ')
    // Points into the vectors given to PrintTraceDiff, so those must outlive the edits.
    const std::string* text = nullptr;
};

// A shortest edit script from the longest common subsequence; traces are a few
// hundred lines at most, so the quadratic table is fine.
std::vector<Edit> EditScript(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    const std::size_t rows = expected.size();
    const std::size_t columns = actual.size();
    // common[i][j] is the length of the longest common subsequence of expected from i on and
    // actual from j on. The extra row and column of zeros stand for an exhausted side, and the
    // table is filled backwards from them.
    std::vector<std::vector<std::size_t>> common(rows + 1, std::vector<std::size_t>(columns + 1, 0));
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            common[i][j] =
                expected[i] == actual[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<Edit> edits;
    std::size_t i = 0;
    std::size_t j = 0;
    // On a tie the expected line goes first, so a replaced line reads as "-" then "+": {a, b}
    // against {a, c} gives same a, expected b, actual c.
    while (i < rows || j < columns) {
        if (i < rows && j < columns && expected[i] == actual[j]) {
            edits.push_back({' ', i + 1, &expected[i]});
            ++i;
            ++j;
        } else if (j < columns && (i == rows || common[i][j + 1] > common[i + 1][j])) {
            edits.push_back({'+', j + 1, &actual[j]});
            ++j;
        } else {
            edits.push_back({'-', i + 1, &expected[i]});
            ++i;
        }
    }
    return edits;
}

} // namespace

void PrintTraceDiff(std::ostream& out, const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    constexpr std::size_t context = 2;
    const std::vector<Edit> edits = EditScript(expected, actual);
    std::vector<bool> shown(edits.size(), false);
    for (std::size_t index = 0; index < edits.size(); ++index) {
        if (edits[index].mark == ' ') {
            continue;
        }
        // The test keeps the unsigned subtraction from wrapping. The range excludes last: a change
        // at index 5 shows 3 to 7 if there are that many edits.
        const std::size_t first = index >= context ? index - context : 0;
        const std::size_t last = std::min(edits.size(), index + context + 1);
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.begin() + static_cast<std::ptrdiff_t>(last),
                  true);
    }
    bool skipped = false;
    for (std::size_t index = 0; index < edits.size(); ++index) {
        if (!shown[index]) {
            skipped = true;
            continue;
        }
        if (skipped) {
            out << "  ...\n";
            skipped = false;
        }
        const Edit& edit = edits[index];
        const char* side = edit.mark == '+' ? "actual" : "expected";
        out << edit.mark << ' ' << side << ' ' << edit.line << ": " << *edit.text << '\n';
    }
    if (skipped) {
        out << "  ...\n";
    }
}
