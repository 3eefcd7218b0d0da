// quillmoor-check on the files that once took it minutes: megabytes of entries
// that never match, each a finding of its own, and a key given a hundred
// thousand times. Each is checked and printed whole, as the program does, into
// a stream that only counts what it is given.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "check/ConfigChecker.h"
#include "check/FindingPrinter.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;
constexpr std::size_t kBadEntryBytes = 10 * 1024 * 1024;
constexpr std::size_t kRepeatedKeys = 100000;
constexpr double kMostSeconds = 10.0;

// Counts the bytes printed into it, and keeps none.
class CountingBuffer : public std::streambuf {
public:
    std::size_t Count() const { return count; }

protected:
    int_type overflow(int_type character) override
    {
        ++count;
        return traits_type::not_eof(character);
    }
    std::streamsize xsputn(const char*, std::streamsize size) override
    {
        count += static_cast<std::size_t>(size);
        return size;
    }

private:
    std::size_t count = 0;
};

// Class paths where entries belong, not one of the form the plug-in compares:
// each is one finding with the entry to write instead.
std::string BadEntries()
{
    std::string text = "{\n  \"ReusableConsumables\": [\n";
    char entry[96];
    for (std::size_t number = 0; text.size() < kBadEntryBytes; ++number) {
        std::snprintf(entry, sizeof entry, "    \"/Game/Items/Stock/Item%07zu.Item%07zu_C\",\n", number, number);
        text += entry;
    }
    text += "    \"/Game/Items/Stock/Last.Last_C\"\n  ]\n}\n";
    return text;
}

std::string RepeatedKeys()
{
    std::string text = "{\n";
    for (std::size_t key = 0; key < kRepeatedKeys; ++key) {
        text += "  \"Debug\": false,\n";
    }
    text += "  \"Debug\": false\n}\n";
    return text;
}

struct CheckRun {
    double seconds = 0.0;
    std::size_t findings = 0;
    std::size_t printedBytes = 0;
};

CheckRun TimeCheck(const std::filesystem::path& file)
{
    CountingBuffer counted;
    std::ostream out(&counted);
    const auto start = Clock::now();
    const std::vector<Finding> findings = CheckConfigFile(file.string());
    PrintFindingsAsText(out, file.string(), findings);
    const std::chrono::duration<double> taken = Clock::now() - start;
    return {taken.count(), findings.size(), counted.Count()};
}

} // namespace

void CheckerRows(Table& table, BenchContext&)
{
    const std::filesystem::path folder = NewBenchFolder();
    struct Case {
        std::string name;
        std::string text;
        std::vector<double> seconds;
        CheckRun last;
    };
    std::vector<Case> cases = {{"class-path entries", BadEntries(), {}, {}},
                               {Grouped(kRepeatedKeys + 1) + " repeated keys", RepeatedKeys(), {}, {}}};
    std::vector<std::filesystem::path> files;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        files.push_back(folder / ("case" + std::to_string(index) + ".json"));
        std::ofstream(files.back(), std::ios::binary) << cases[index].text;
    }
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            cases[index].last = TimeCheck(files[index]);
            cases[index].seconds.push_back(cases[index].last.seconds);
        }
    }
    std::filesystem::remove_all(folder);

    table.Heading("quillmoor-check: a file checked and its findings printed (median of " + std::to_string(kRounds) +
                  " rounds)");
    for (Case& row : cases) {
        const double seconds = Median(row.seconds);
        table.Add(row.name + " (" + Megabytes(static_cast<double>(row.text.size())) + " file)",
                  Fixed(seconds, 2) + " s for " + Grouped(static_cast<long long>(row.last.findings)) + " findings, " +
                      Megabytes(static_cast<double>(row.last.printedBytes)) + " printed",
                  AtMost(seconds, kMostSeconds, "<= 10 s"));
    }
}
