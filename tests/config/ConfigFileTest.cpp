// config.json as a file that changes: saved in place while a reload reads it,
// and grown beyond what the plug-in reads.
#include "ConfigFolderTest.h"

#include "config/ConfigStore.h"
#include "reading/ConfigFile.h"
#include "reading/ConfigFileSource.h"

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Entry `index` of the list that `version` ('A' or 'B') holds: every entry of
// both versions, and so both files, of the same length.
std::string Entry(char version, int index)
{
    char text[64];
    std::snprintf(text, sizeof text, "Blueprint'/Game/%c/Item%06d.Item%06d'", version, index, index);
    return text;
}

constexpr int kEntries = 900; // about 39 KB: several pages

std::string Version(char version)
{
    std::string text = R"({"ReusableTools": [)";
    for (int i = 0; i < kEntries; ++i) {
        text += (i == 0 ? "\"" : ", \"") + Entry(version, i) + "\"";
    }
    return text + "]}";
}

// Saves `text` over the file at `path` as many editors do: empties it, then
// writes the new text into the same file, a buffer's worth at a time.
void SaveInPlace(const std::string& path, const std::string& text)
{
    constexpr std::size_t kBuffer = 8192;
    const int file = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(file, 0);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(file, text.data() + written, std::min(kBuffer, text.size() - written));
        ASSERT_GT(count, 0);
        written += static_cast<std::size_t>(count);
    }
    close(file);
}

// A file that changes while it is read, at the reads a test chooses: after
// each read counted in `changeAfterReads` it holds the next of `versions`. It
// hands out at most 4 bytes a read, so one read of the file takes several; and
// its times never move, as where the system's clock is too coarse to tell two
// saves apart.
class ChangingFile final : public ConfigFileSource {
public:
    ChangingFile(std::vector<std::string> texts, std::vector<int> changes)
            : versions(std::move(texts)), changeAfterReads(std::move(changes))
    {
    }

    ConfigFileStamp Stamp() const override { return {versions[version].size(), 0, 0}; }

    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override
    {
        const std::string& text = versions[version];
        const std::size_t start = std::min<std::size_t>(offset, text.size());
        const std::size_t count = std::min({size, std::size_t{4}, text.size() - start});
        text.copy(into, count, start);
        ++reads;
        if (std::find(changeAfterReads.begin(), changeAfterReads.end(), reads) != changeAfterReads.end()) {
            version = (version + 1) % versions.size();
        }
        return count;
    }

    mutable int reads = 0;

private:
    std::vector<std::string> versions;
    std::vector<int> changeAfterReads;
    mutable std::size_t version = 0;
};

TEST(SettledRead, TakesOnlyBytesThatWereTheWholeFileAtOneMoment)
{
    // Ten bytes: a whole read of them takes four reads, the last at the end.
    const std::string a = "AAAAAAAAAA";
    const std::string b = "BBBBBBBBBB";
    std::vector<int> always;
    for (int read = 1; read <= 200; ++read) {
        always.push_back(read);
    }
    struct Case {
        std::string name;
        std::vector<std::string> versions;
        std::vector<int> changeAfterReads;
        std::string expected; // the bytes, or the start of the error's text
    };
    const std::vector<Case> cases = {
        {"steady", {a}, {}, a},
        {"saved between the pieces of the first read", {a, b}, {1}, b},
        {"saved between the two reads", {a, b}, {4}, b},
        {"saved during the second read", {a, b}, {6}, b},
        {"cut short between the two reads", {a, a.substr(0, 6)}, {4}, a.substr(0, 6)},
        {"saved again and again",
         {a, b, "CCCCCCCCCC"},
         always,
         "Can't read config.json: it changed while it was read, 5 times over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChangingFile file(c.versions, c.changeAfterReads);
        std::string got;
        try {
            got = ReadSettledBytes(file);
        } catch (const std::runtime_error& error) {
            got = std::string(error.what()).substr(0, c.expected.size());
        }
        EXPECT_EQ(got, c.expected);
    }
}

class ConfigFile : public ConfigFolderTest {
protected:
    // Whether the list in force holds `entry`.
    static bool Listed(const std::string& entry)
    {
        return ConfigReader()->List(ConfigList::ReusableTools).CountMatches(entry) == 1;
    }
};

TEST_F(ConfigFile, ASaveInPlaceDuringReloadsNeverPutsAMixOfTwoVersionsInForce)
{
    const std::string versionA = Version('A');
    const std::string versionB = Version('B');
    ASSERT_EQ(versionA.size(), versionB.size());
    folder.WriteConfig(versionA);
    ASSERT_EQ(Read(), std::nullopt);

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int save = 0; !done.load(std::memory_order_relaxed); ++save) {
            SaveInPlace(folder.ConfigPath().string(), save % 2 == 0 ? versionB : versionA);
            // A breath between saves, as between an editor's, so that reloads
            // find the file whole often enough to count.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    int inForce = 0;
    int mixes = 0;
    // A read of the file emptied fails at once, so reloads are counted by
    // those that put a document in force, within a bound.
    for (int reload = 0; reload < 50000 && inForce < 300; ++reload) {
        if (const auto failure = Read()) {
            // The file as it stood at one moment of the save, empty or cut
            // short, fails to parse; a read that kept seeing the file change
            // fails as such. Either way the version in force stays, whole.
            if (failure->find("[json.exception.parse_error") != 0 &&
                failure->find("Can't read config.json: it changed while it was read") != 0) {
                ADD_FAILURE() << *failure;
            }
            continue;
        }
        ++inForce;
        // A version's start and the other's end would list the first entry of
        // one and the last of the other.
        const bool startA = Listed(Entry('A', 0));
        const bool endA = Listed(Entry('A', kEntries - 1));
        const bool startB = Listed(Entry('B', 0));
        const bool endB = Listed(Entry('B', kEntries - 1));
        if (!(startA && endA && !startB && !endB) && !(startB && endB && !startA && !endA)) {
            ++mixes;
        }
    }
    done = true;
    writer.join();
    EXPECT_EQ(mixes, 0) << "of " << inForce << " reloads that put a document in force";
    EXPECT_GT(inForce, 0);
    RecordProperty("ReloadsInForce", inForce);
}

TEST_F(ConfigFile, AFileLargerThanTheLimitIsRefusedBeforeItIsReadAndTheConfigInForceStays)
{
    folder.WriteConfig(R"({"ReusableTools": ["Blueprint'/Game/Tools/Pick.Pick'"]})");
    ASSERT_EQ(Read(), std::nullopt);
    // Sparse files: what follows the first value is never looked at.
    const std::string path = folder.ConfigPath().string();
    folder.WriteConfig("{}");
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kConfigFileLimit)), 0);
    EXPECT_EQ(Read(), std::nullopt) << "a file of exactly the limit is read";
    EXPECT_FALSE(Listed("Blueprint'/Game/Tools/Pick.Pick'"));

    folder.WriteConfig(R"({"ReusableTools": ["Blueprint'/Game/Tools/Pick.Pick'"]})");
    ASSERT_EQ(Read(), std::nullopt);
    folder.WriteConfig("{}");
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kConfigFileLimit + 1)), 0);
    EXPECT_EQ(Read(), "Can't read config.json: it is 67108865 bytes, more than the 67108864 (64 MB) the plug-in reads");
    EXPECT_TRUE(Listed("Blueprint'/Game/Tools/Pick.Pick'"));

    ASSERT_EQ(truncate(path.c_str(), 2ll << 30), 0);
    EXPECT_THAT(Read(), ::testing::Optional(::testing::HasSubstr("it is 2147483648 bytes")));
}

} // namespace
