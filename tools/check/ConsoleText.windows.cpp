#if defined(_WIN32)
#include "check/ConsoleText.h"

#include <utf8.h>
#include <windows.h>

#include <iostream>
#include <iterator>
#include <streambuf>
#include <string>

namespace {

// A stream buffer over a console: it gathers UTF-8 bytes and hands them to
// WriteConsoleW as UTF-16 when flushed, keeping back the start of a character
// whose other bytes have not come yet.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE handle) : console(handle) {}
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

protected:
    int_type overflow(int_type character) override
    {
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            pending += traits_type::to_char_type(character);
            if (character == '\n' || pending.size() >= kFlushSize) {
                Flush();
            }
        }
        return traits_type::not_eof(character);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending.append(text, static_cast<std::size_t>(count));
        if (pending.size() >= kFlushSize || pending.find('\n') != std::string::npos) {
            Flush();
        }
        return count;
    }
    int sync() override
    {
        Flush();
        return 0;
    }

private:
    static constexpr std::size_t kFlushSize = 4096;

    // The length of `pending` without a character at its end whose bytes
    // have not all come.
    std::size_t WholeCharacters() const
    {
        const std::size_t size = pending.size();
        for (std::size_t back = 1; back <= size && back <= 4; ++back) {
            const auto byte = static_cast<unsigned char>(pending[size - back]);
            if ((byte & 0xC0) == 0x80) {
                continue; // a continuation byte: the lead byte is further back
            }
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? size - back : size;
        }
        return size;
    }

    void Flush()
    {
        const std::size_t whole = WholeCharacters();
        std::string text = pending.substr(0, whole);
        pending.erase(0, whole);
        std::string valid;
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
        const std::u16string units = utf8::utf8to16(valid);
        const auto* data = reinterpret_cast<const wchar_t*>(units.data());
        std::size_t written = 0;
        while (written < units.size()) {
            DWORD count = 0;
            if (!WriteConsoleW(console, data + written, static_cast<DWORD>(units.size() - written), &count, nullptr) ||
                count == 0) {
                return;
            }
            written += count;
        }
    }

    HANDLE console;
    std::string pending;
};

void WriteToConsole(DWORD which, std::ostream& stream)
{
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
        return; // a file or a pipe: the UTF-8 bytes go as they are
    }
    stream.flush();
    // Never deleted: the standard streams are flushed into it at the very end
    // of the program, after every static object is gone.
    stream.rdbuf(new ConsoleBuffer(handle));
}

} // namespace

void WriteUtf8ToConsoles()
{
    WriteToConsole(STD_OUTPUT_HANDLE, std::cout);
    WriteToConsole(STD_ERROR_HANDLE, std::cerr);
}
#endif
