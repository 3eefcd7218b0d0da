// The stand-in's text conversions between UTF-8 and the host's 16-bit text,
// on well-formed text and on every kind of broken input.
#include "TextConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextConversion, ToUtf16MarksEachByteOutsideAWellFormedSequence)
{
    // The expected texts show where reading resumes: after a byte that fits no sequence, at the
    // very next byte. In E2 82 E2 82 AC the first two bytes get a mark each, and the remaining
    // three still form U+20AC.
    struct Case {
        std::string name;
        std::string utf8;
        std::u16string expected;
    };
    // The overlong, surrogate and out-of-range rows have the right bit pattern but a forbidden
    // value: C0 AF would decode to a slash, ED A0 80 to U+D800 and F4 90 80 80 to U+110000. No
    // byte of them is accepted, so each gets its own mark.
    const std::vector<Case> cases = {
        {"ascii", "give 1", u"give 1"},
        {"two and three bytes", "caf\xC3\xA9 \xE2\x82\xAC", u"caf\u00E9 \u20AC"},
        {"four bytes as a surrogate pair", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"Latin-1 byte", "caf\xE9!", u"caf\uFFFD!"},
        {"cut-off sequence at the end", "x\xF0\x9F\x98", u"x\uFFFD\uFFFD\uFFFD"},
        {"cut-off sequence before a whole one", "\xE2\x82\xE2\x82\xAC", u"\uFFFD\uFFFD\u20AC"},
        {"lead byte without its continuation", "\xC3(", u"\uFFFD("},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"overlong NUL in four bytes", "\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead byte F5", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes that never lead", "\xF8\xFF", u"\uFFFD\uFFFD"},
        {"lone continuation", "\x80/", u"\uFFFD/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Standin::ToUtf16(c.utf8), c.expected) << c.name;
    }
}

TEST(TextConversion, ToUtf8MarksEachSurrogateWithoutItsPartner)
{
    struct Case {
        std::string name;
        std::u16string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"ascii", u"give 1", "give 1"},
        {"two and three bytes", u"caf\u00E9 \u20AC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"surrogate pair as four bytes", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
        {"largest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"the mark itself", u"\uFFFD", "\xEF\xBF\xBD"},
        {"lead at the end", u"x\xD83D", "x\xEF\xBF\xBD"},
        {"lead before a letter", u"\xD83Dx", "\xEF\xBF\xBDx"},
        {"lone trail", u"\xDE00x", "\xEF\xBF\xBDx"},
        {"trail before lead", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"lead before a whole pair", u"\xD83D\U0001F600", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Standin::ToUtf8(c.text), c.expected) << c.name;
    }
}

TEST(TextConversion, HostTextCarriesUtf8BothWays)
{
    const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80";
    EXPECT_EQ(Standin::ToUtf8(Standin::MakeFString(text)), text);
    // Broken bytes are replaced on the way in, so they do not come back: C0 AF returns as two
    // marks of three bytes each.
    EXPECT_EQ(Standin::ToUtf8(Standin::MakeFString("\xC0\xAF")), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Standin::ToUtf8(FString()), "") << "a text without a buffer";
}

} // namespace
