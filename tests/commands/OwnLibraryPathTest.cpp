// The full path of the plug-in's library file, which the host's messenger is
// asked for by: how a long Windows path is read whole, how a Linux path becomes
// host text, and that a library loaded by a relative name still gives it whole.
#include "commands/HostPathText.h"
#include "commands/ModuleFileName.h"

#include "TextConversion.h"

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Behaves as GetModuleFileNameW does for a module named `name`: a buffer too
// small gets as much as fits less one, a NUL, and its own size as the result.
struct FakeModuleFileName {
    std::u16string name;
    std::vector<std::size_t> sizesOffered;

    std::size_t operator()(char16_t* buffer, std::size_t size)
    {
        sizesOffered.push_back(size);
        if (name.size() >= size) {
            std::copy_n(name.begin(), size - 1, buffer);
            buffer[size - 1] = 0;
            return size;
        }
        std::copy(name.begin(), name.end(), buffer);
        buffer[name.size()] = 0;
        return name.size();
    }
};

std::u16string PathOfLength(std::size_t length)
{
    std::u16string path = u"C:\\Servers\\";
    while (path.size() < length) {
        path += static_cast<char16_t>(u'a' + path.size() % 26);
    }
    path.resize(length);
    return path;
}

TEST(ModuleFileName, IsReadWholeWhateverItsLength)
{
    struct Case {
        std::size_t length;
        std::vector<std::size_t> sizesOffered;
    };
    const std::vector<Case> cases = {
        {1, {260}},
        {259, {260}},
        {260, {260, 520}},
        {261, {260, 520}},
        {1000, {260, 520, 1040}},
        {32767, {260, 520, 1040, 2080, 4160, 8320, 16640, 33280}},
    };
    for (const Case& c : cases) {
        FakeModuleFileName fake{PathOfLength(c.length), {}};
        const std::u16string read = ModuleFileName::ReadWhole<char16_t>(
            [&fake](char16_t* buffer, std::size_t size) { return fake(buffer, size); });
        EXPECT_EQ(read, fake.name) << "length " << c.length;
        EXPECT_EQ(fake.sizesOffered, c.sizesOffered) << "length " << c.length;
    }
}

TEST(ModuleFileName, GivesNothingWhenTheNameCannotBeHad)
{
    EXPECT_EQ(ModuleFileName::ReadWhole<char16_t>([](char16_t*, std::size_t) -> std::size_t { return 0; }),
              std::u16string());

    // A name longer than any path can be would mean a broken lookup: the read
    // stops instead of growing the buffer for ever.
    std::size_t calls = 0;
    const auto alwaysFull = [&calls](char16_t*, std::size_t size) {
        ++calls;
        return size;
    };
    EXPECT_EQ(ModuleFileName::ReadWhole<char16_t>(alwaysFull), std::u16string());
    EXPECT_EQ(calls, 8u);
}

TEST(HostPathText, KeepsWellFormedUtf8AndMarksEveryStrayByte)
{
    struct Case {
        std::string name;
        std::string bytes;
        std::u16string expected;
    };
    const std::vector<Case> cases = {
        {"ascii", "/srv/ark/Quillmoor.so", u"/srv/ark/Quillmoor.so"},
        {"two and three bytes", "/srv/caf\xC3\xA9/\xE2\x82\xAC", u"/srv/caf\u00E9/\u20AC"},
        {"four bytes as a surrogate pair", "/\xF0\x9F\x98\x80", u"/\U0001F600"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"Latin-1 byte", "/caf\xE9/x", u"/caf\uFFFD/x"},
        {"cut-off sequence at the end", "/x\xE2\x82", u"/x\uFFFD\uFFFD"},
        {"lead byte without its continuation", "\xC3(", u"\uFFFD("},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead byte F5", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lone continuation", "\x80/", u"\uFFFD/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostTextOfPath(c.bytes), c.expected) << c.name;
    }
}

// Runs in the library's own directory, and goes back afterwards.
class InDirectory {
public:
    explicit InDirectory(const std::filesystem::path& directory) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }
    ~InDirectory() { std::filesystem::current_path(previous); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::filesystem::path previous;
};

TEST(OwnLibraryPath, IsTheWholePathEvenForALibraryLoadedByARelativeName)
{
    const std::filesystem::path library = OWN_LIBRARY_PATH_PROBE;
    ASSERT_TRUE(library.is_absolute());
    std::u16string reported;
    {
        const InDirectory inLibraryDirectory(library.parent_path());
        void* handle = dlopen(("./" + library.filename().string()).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        using Probe = std::size_t (*)(char16_t*, std::size_t);
        auto probe = reinterpret_cast<Probe>(dlsym(handle, "ProbeOwnLibraryPath"));
        ASSERT_NE(probe, nullptr);
        reported.resize(probe(nullptr, 0));
        probe(reported.data(), reported.size());
        dlclose(handle);
    }
    const std::filesystem::path path = Standin::ToUtf8(reported);
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::equivalent(path, library)) << path;
}

} // namespace
