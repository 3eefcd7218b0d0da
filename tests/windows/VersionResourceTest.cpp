// Quillmoor.dll's version block, read as Windows' own file properties and
// installers read it: GetFileVersionInfo, then VerQueryValue.
#include "BuiltPlugin.h"

#include "identity/PluginVersion.h"
#include "version/VersionText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> VersionBlock(const std::filesystem::path& file)
{
    const std::wstring path = file.wstring();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<unsigned char> block(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, block.data())) {
        block.clear();
    }
    return block;
}

std::wstring StringValue(std::vector<unsigned char>& block, const wchar_t* name)
{
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || value == nullptr) {
        return L"(none)";
    }
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

// The file's version block carries the project's version in numbers, the
// build's version text (with "-dev+<commit>" for a build that is no release),
// its type and its own file name.
void ExpectVersionBlock(const std::filesystem::path& file, DWORD type)
{
    SCOPED_TRACE(file.string());
    std::vector<unsigned char> block = VersionBlock(file);
    ASSERT_FALSE(block.empty()) << file.filename() << " has no version block (error " << GetLastError() << ")";

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    const auto expectedMs = static_cast<DWORD>((PluginVersion::kMajor << 16) | PluginVersion::kMinor);
    const auto expectedLs = static_cast<DWORD>(PluginVersion::kPatch << 16);
    EXPECT_EQ(fixed->dwFileVersionMS, expectedMs);
    EXPECT_EQ(fixed->dwFileVersionLS, expectedLs);
    EXPECT_EQ(fixed->dwProductVersionMS, expectedMs);
    EXPECT_EQ(fixed->dwProductVersionLS, expectedLs);
    EXPECT_EQ(fixed->dwFileType, type);
    // A build that is no release says so, in the flags as in the text.
    const bool release = std::string(QUILLMOOR_VERSION_TEXT) == PluginVersion::kText;
    EXPECT_EQ((fixed->dwFileFlags & VS_FF_PRERELEASE) != 0, !release);

    const std::string text = QUILLMOOR_VERSION_TEXT;
    const std::wstring version(text.begin(), text.end());
    EXPECT_EQ(StringValue(block, L"FileVersion"), version);
    EXPECT_EQ(StringValue(block, L"ProductVersion"), version);
    EXPECT_EQ(StringValue(block, L"OriginalFilename"), file.filename().wstring());
}

TEST(VersionResource, ThePluginAndTheCheckerCarryTheProjectVersion)
{
    ExpectVersionBlock(BuiltPlugin::Path(), VFT_DLL);
    ExpectVersionBlock(BuiltPlugin::Beside("quillmoor-check.exe"), VFT_APP);
}

} // namespace
