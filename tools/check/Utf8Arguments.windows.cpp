/*
 * Rebuilds the arguments as UTF-8 from the wide command line, and turns UTF-8 text back into a
 * wide path.
 */
#if defined(_WIN32)
#include "check/Utf8Arguments.h"

#include <utf8.h>
#include <windows.h>

#include <shellapi.h>

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // If the split fails or disagrees with argc, argv's bytes are returned unconverted.
    if (wide == nullptr || count != argc) {
        if (wide != nullptr) {
            LocalFree(wide);
        }
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int index = 0; index < count; ++index) {
        const std::u16string units(reinterpret_cast<const char16_t*>(wide[index]));
        arguments.push_back(utf8::utf16to8(units));
    }
    LocalFree(wide);
    return arguments;
}

std::filesystem::path FileNamed(const std::string& text)
{
    const std::u16string units = utf8::utf8to16(text);
    // wchar_t is 16 bits here, so surrogate pairs copy across unit by unit.
    return std::wstring(units.begin(), units.end());
}
#endif
