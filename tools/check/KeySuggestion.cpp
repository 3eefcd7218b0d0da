#include "check/KeySuggestion.h"

#include "config/ConfigList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace {

constexpr std::string_view kDebugKey = "Debug";
constexpr std::size_t kMostSlips = 2;

std::array<std::string_view, kConfigListCount + 1> KnownKeys()
{
    std::array<std::string_view, kConfigListCount + 1> keys{kDebugKey};
    std::copy(kConfigListKeys.begin(), kConfigListKeys.end(), keys.begin() + 1);
    return keys;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& byte : lower) {
        byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    }
    return lower;
}

// Edits between `a` and `b`: a letter changed, left out or added, or two
// neighbours swapped (the optimal string alignment distance).
std::size_t Slips(const std::string& a, const std::string& b)
{
    const std::size_t rows = a.size() + 1;
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> table(rows * columns);
    auto cell = [&](std::size_t i, std::size_t j) -> std::size_t& { return table[i * columns + j]; };
    for (std::size_t i = 0; i < rows; ++i) {
        cell(i, 0) = i;
    }
    for (std::size_t j = 0; j < columns; ++j) {
        cell(0, j) = j;
    }
    for (std::size_t i = 1; i < rows; ++i) {
        for (std::size_t j = 1; j < columns; ++j) {
            const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
            cell(i, j) = std::min({cell(i - 1, j) + 1, cell(i, j - 1) + 1, cell(i - 1, j - 1) + changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                cell(i, j) = std::min(cell(i, j), cell(i - 2, j - 2) + 1);
            }
        }
    }
    return cell(rows - 1, columns - 1);
}

} // namespace

bool IsKnownKey(std::string_view key)
{
    const auto keys = KnownKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<std::string> ProbableKey(std::string_view key)
{
    const std::string lower = Lower(key);
    std::optional<std::string> best;
    std::size_t bestSlips = kMostSlips + 1;
    for (const std::string_view known : KnownKeys()) {
        const std::size_t slips = Slips(lower, Lower(known));
        if (slips < bestSlips) {
            best = std::string(known);
            bestSlips = slips;
        }
    }
    return best;
}
