/*
 * Judges the text of one list entry and says why it would not match the path it is meant for.
 * CheckEntry looks at the raw text first, then at what ReadName had to mend in it, then at the
 * Blueprint'...' form and the path inside. Each step adds to one vector, so an entry can have
 * several problems. At the end they all receive the same corrected entry, if there is one.
 */
#include "check/EntryChecks.h"

#include "check/PathFinder.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kPrefix = "Blueprint'";

// What an empty entry matches: the hooks compare the empty path for a class
// that is null, which for ammunition and for a weapon's item is common.
std::string EmptyEntryMeaning(ConfigList list)
{
    // Two lists have a meaning of their own for the empty path. The others leave the switch for
    // the shared answer below.
    switch (list) {
    case ConfigList::RestrictedRemoveAmmo:
        return "the entry is empty; it matches every weapon that has no ammunition class: the plug-in empties such "
               "a weapon's clip without returning the rounds";
    case ConfigList::ReusableWeapons:
        return "the entry is empty; it matches every weapon that has no item: the plug-in keeps 999 rounds in such "
               "a weapon, which then consumes none";
    case ConfigList::ReusableConsumables:
    case ConfigList::ReusableTools:
        break;
    }
    return "the entry is empty; it matches only an item without a class, so in effect nothing";
}

// The cast matters: isspace is undefined for a negative char, which a byte beyond ASCII can be.
bool IsBlank(char byte) { return std::isspace(static_cast<unsigned char>(byte)) != 0; }

// Returns a view into the same text, not a copy. Text made only of blanks becomes empty.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The sizes are compared first, since std::equal reads as many bytes from b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool HoldsIgnoringCase(std::string_view text, std::string_view part)
{
    // Adding on the left avoids an unsigned subtraction that would wrap when the part is longer
    // than the text; then the loop does not run and the answer is no.
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (EqualsIgnoringCase(text.substr(at, part.size()), part)) {
            return true;
        }
    }
    return false;
}

// What each mending of a hand-written name says about an entry that needed it.
EntryProblem RepairProblem(NameRepair repair)
{
    // The suggestions stay empty here, because the corrected entry belongs to the whole reading.
    // CheckEntry fills them in.
    switch (repair) {
    case NameRepair::PastedCommand:
        return {"pasted-command",
                "the entry holds more than the blueprint path, as a give-item command does; the plug-in compares the "
                "whole text, so it never matches",
                std::nullopt};
    case NameRepair::StrayQuote:
        return {"stray-quote",
                "the entry has a quote too many or too few around the path (\" or '); the plug-in compares the whole "
                "text, so it never matches",
                std::nullopt};
    case NameRepair::Backslashes:
        return {"backslashes",
                "the entry writes the path with backslashes; paths are written with forward slashes "
                "(Blueprint'/Game/...'), so it never matches",
                std::nullopt};
    case NameRepair::NoLeadingSlash:
        break;
    }
    return {"no-leading-slash",
            "the path does not begin with \"/\"; every path the plug-in compares does (Blueprint'/Game/...'), so it "
            "never matches",
            std::nullopt};
}

} // namespace

// An empty result means that nothing was found wrong.
std::vector<EntryProblem> CheckEntry(std::string_view entry, ConfigList list)
{
    // Must come first, as front() and back() below need at least one byte.
    if (entry.empty()) {
        return {{"empty-entry", EmptyEntryMeaning(list), std::nullopt}};
    }
    std::vector<EntryProblem> problems;
    auto add = [&](std::string code, std::string message) {
        problems.push_back({std::move(code), std::move(message), std::nullopt});
    };
    if (IsBlank(entry.front()) || IsBlank(entry.back())) {
        add("blank-at-end", "the entry begins or ends with a blank; no path the plug-in compares does, so it never "
                            "matches");
    }
    // Adds one problem however many such bytes there are. The cast is needed where char is signed,
    // since those bytes would then be negative.
    if (std::any_of(entry.begin(), entry.end(), [](char byte) { return static_cast<unsigned char>(byte) > 127; })) {
        add("non-ascii", "the entry holds characters beyond ASCII; the plug-in sees each UTF-16 unit of such a "
                         "character as \"?\", so as written it never matches");
    }
    // What the path finder had to mend says what is wrong in the operator's
    // words; a form it could not tell better is judged as a whole.
    auto read = ReadName(entry);
    // Points into read, and is null when ReadName gave something other than a single reading.
    auto* reading = std::get_if<NameReading>(&read);
    if (reading != nullptr) {
        for (const NameRepair repair : reading->repairs) {
            problems.push_back(RepairProblem(repair));
        }
    }
    const bool mended = reading != nullptr && !reading->repairs.empty();
    // The form is judged without the blanks, which are a finding of their own.
    const std::string_view trimmed = TrimBlanks(entry);
    // The size must exceed the prefix, or the prefix's own quote would also pass for the closing
    // one: Blueprint' alone has 10 characters and is refused. The prefix is compared with its
    // case.
    const bool wrapped =
        trimmed.size() > kPrefix.size() && trimmed.substr(0, kPrefix.size()) == kPrefix && trimmed.back() == '\'';
    // A mended entry is not also blamed for its form, since its repairs already say what is wrong.
    if (!wrapped && !mended) {
        add("not-blueprint-form", "the entry is not of the form Blueprint'...'; every path the plug-in compares is, "
                                  "so it never matches");
    } else if (wrapped) {
        // Cuts off the 10 characters of the prefix and the closing quote. Blueprint'/Game/X.X_C'
        // has 22 characters, which leaves the 11 of /Game/X.X_C.
        const std::string_view path = trimmed.substr(kPrefix.size(), trimmed.size() - kPrefix.size() - 1);
        if (HoldsIgnoringCase(path, "Default__")) {
            add("holds-default", "the entry holds \"Default__\", which the plug-in takes out of every path, so it "
                                 "does not match the class it names");
        }
        // Looks only at the last two characters, in either case, so "_C" elsewhere in the path is
        // no problem. This and the check above can both apply to one entry.
        if (path.size() >= 2 && EqualsIgnoringCase(path.substr(path.size() - 2), "_C")) {
            add("class-suffix", "the entry ends in \"_C'\"; the plug-in takes one \"_C\" off the end of every path, "
                                "so it does not match the class it names");
        }
    }
    // An entry without problems gets no suggestion even if the reading spells it differently, and
    // a reading equal to the entry is not offered, as it would change nothing.
    if (!problems.empty() && reading != nullptr && reading->entry != entry) {
        for (EntryProblem& problem : problems) {
            problem.suggestion = reading->entry;
        }
    }
    return problems;
}
