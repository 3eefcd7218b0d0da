/*
 * Finds what is wrong in a configuration file and where, and words each finding by what the
 * plug-in does with it. ConfigFileFor turns an argument into a file name; CheckConfigFile reads
 * that file, hands the bytes to a Checker and sorts what comes back. The Checker parses the bytes,
 * then goes through the keys, Debug, the lists and the text after the value, gathering findings in
 * one vector. Places travel as byte offsets and become line and column only when a finding is
 * worded. A file that cannot be opened or parsed gives a single finding.
 */
#include "check/ConfigChecker.h"

#include "check/EntryChecks.h"
#include "check/JsonPositions.h"
#include "check/KeySuggestion.h"
#include "check/ParseMistakes.h"
#include "check/PrintableText.h"
#include "check/QuotedText.h"
#include "check/Utf8Arguments.h"
#include "config/ConfigPath.h"
#include "reading/ConfigFile.h"
#include "reading/ConfigFileSource.h"
#include "reading/ConfigList.h"
#include "reading/ConfigSnapshot.h"
#include "reading/ConfigText.h"
#include "reading/OpenConfigFile.h"
#include "text/BoundedText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

// Starts in lower case because it is joined on after "; " as the last part of a message.
constexpr std::string_view kReadFailureEffect =
    "the plug-in cannot read the file: at load it logs this and does not start, and Quillmoor.Reload logs "
    "\"Failed to read config!\" and keeps the configuration in force";

// The JSON library's error as the plug-in logs it, cut at the same length, and
// with any byte of another encoding that it quotes from the file made printable.
std::string LibraryText(std::string_view text) { return PrintableText(BoundedText(text)); }

// The JSON type with its article, to stand after "is" in a message. Integers and floating-point
// numbers are both "a number", and null is what remains when no other test holds.
const char* TypeName(const nlohmann::json& value)
{
    if (value.is_number()) {
        return "a number";
    }
    if (value.is_boolean()) {
        return "a boolean";
    }
    if (value.is_array()) {
        return "an array";
    }
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_string()) {
        return "a string";
    }
    return "null";
}

// Why a file that the plug-in could not open cannot be opened.
std::string WhyNotOpened(const std::filesystem::path& path)
{
    std::error_code error;
    // The overload with an error code does not throw, so a failure here still ends in a text for
    // the operator.
    const auto status = std::filesystem::status(path, error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
        return "there is no such file";
    case std::filesystem::file_type::directory:
        return "it is a folder";
    case std::filesystem::file_type::regular: {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        // A file of exactly the limit is not too large. A failed size query falls through to the
        // general answer.
        if (!error && size > kConfigFileLimit) {
            return "it is larger than the plug-in reads (64 MB): is this the right file?";
        }
        return "it cannot be read";
    }
    default:
        // With no error the path exists but is something else, such as a pipe or a device.
        return error ? error.message() : "it is not a regular file";
    }
}

// What the plug-in reads as the entries of a list given as something else than
// an array: iterating a JSON value yields an object's values in key order,
// nothing for null, and a string, number or boolean itself.
std::string ListFormEffect(const nlohmann::json& value)
{
    // Arrays never come here, since the caller asks only about other forms. The last return is
    // therefore left with numbers and booleans.
    if (value.is_object()) {
        return "the plug-in takes the values of its members as the entries, in the order of their keys";
    }
    if (value.is_null()) {
        return "the plug-in takes it as an empty list";
    }
    if (value.is_string()) {
        return "the plug-in takes the string as the list's one entry";
    }
    return "the plug-in takes it as the list's one entry, which is no string and so matches nothing";
}

// The suffix that follows a list's key in a message: [2] for the third element of an array, the
// quoted member name in brackets for an object, and nothing when the list is itself the one entry.
std::string PlaceText(const Finding::Place& place)
{
    if (const auto* index = std::get_if<std::size_t>(&place)) {
        return "[" + std::to_string(*index) + "]";
    }
    if (const auto* name = std::get_if<std::string>(&place)) {
        return "[" + QuotedText(*name) + "]";
    }
    return "";
}

// Checks one file's bytes. It keeps a reference to them, so the string must outlive the checker,
// and Run moves the findings out, so a checker serves for one run.
class Checker {
public:
    explicit Checker(std::string& fileBytes) : bytes(fileBytes), places(fileBytes) {}

    std::vector<Finding> Run()
    {
        FirstJsonValue value;
        try {
            // Parse errors and numbers out of range both end the run here, because without a
            // document there are no keys or lists to look at.
            value = ParseFirstJsonValue(bytes);
        } catch (const nlohmann::json::parse_error& error) {
            // The library counts the byte it stopped at from 1.
            const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
            // Only the logged text is cut. The recogniser below gets the library's whole message.
            const std::string logged = LibraryText(error.what());
            // A recognised mistake brings its own offset, which replaces the byte where the parser
            // stopped, as the two can lie apart.
            if (auto mistake = RecogniseParseMistake(bytes, offset, error.what())) {
                AddError(std::move(mistake->code), mistake->offset,
                         mistake->explanation + "; " + logged + "; " + std::string(kReadFailureEffect));
            } else {
                AddError("parse-error", offset, logged + "; " + std::string(kReadFailureEffect));
            }
            return std::move(findings);
        } catch (const nlohmann::json::out_of_range& error) {
            // The only one the parser raises: a number too large for a double.
            AddError("number-out-of-range", NumberOutOfRange(),
                     LibraryText(error.what()) + "; " + std::string(kReadFailureEffect));
            return std::move(findings);
        }
        // Built only once the bytes have parsed. The JSON document holds values without their
        // places, so the offsets come from this second pass over the same bytes.
        const JsonPositions positions(bytes);
        CheckDocument(value.document, positions);
        CheckTrailingText(value.end);
        return std::move(findings);
    }

private:
    // The one place where the checker's findings are made. The offset is turned into a position
    // here, and without one the position stays empty, which sorts the finding to the front.
    void Add(Finding::Severity severity, std::string code, std::optional<std::size_t> offset, std::string message,
             std::string key = {}, Finding::Place place = {}, std::optional<std::string> suggestion = {})
    {
        Finding finding;
        finding.severity = severity;
        finding.code = std::move(code);
        if (offset) {
            finding.position = places.At(*offset);
        }
        // The key and a member's name are the operator's text, shown whole
        // only up to the limit.
        finding.key = key.size() > kBoundedTextLimit ? BoundedText(key) : std::move(key);
        // An index or an empty place has no text to cut, so get_if gives null and the place passes
        // unchanged.
        if (auto* name = std::get_if<std::string>(&place); name != nullptr && name->size() > kBoundedTextLimit) {
            *name = BoundedText(*name);
        }
        finding.place = std::move(place);
        finding.message = std::move(message);
        finding.suggestion = std::move(suggestion);
        findings.push_back(std::move(finding));
    }
    // For errors that concern the file as a whole: key, place and suggestion stay empty.
    void AddError(std::string code, std::size_t offset, std::string message)
    {
        Add(Finding::Severity::Error, std::move(code), offset, std::move(message));
    }

    // Where the number begins that the library's out_of_range error names:
    // the first in the file too large for a double, since the library read
    // every number before it.
    std::size_t NumberOutOfRange() const
    {
        const auto isNumberByte = [](char byte) {
            return (byte >= '0' && byte <= '9') || byte == '-' || byte == '+' || byte == '.' || byte == 'e' ||
                   byte == 'E';
        };
        // Digits inside a string are no number, so strings are stepped over. In {"1e999":1e999}
        // only the second 1e999 is tried, and offset 9 is returned.
        bool inString = false;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const char byte = bytes[at];
            if (inString) {
                if (byte == '\\') {
                    // Skips the escaped byte as well, so that \" does not end the string.
                    ++at;
                } else if (byte == '"') {
                    inString = false;
                }
            } else if (byte == '"') {
                inString = true;
            } else if (isNumberByte(byte)) {
                std::size_t end = at;
                // Takes the longest run of number bytes. The "e" of true or false makes a run too;
                // it fails to parse with another error and is passed over.
                while (end < bytes.size() && isNumberByte(bytes[end])) {
                    ++end;
                }
                try {
                    // The library itself decides whether the run is too large, so the answer
                    // agrees with the error that led here. The out_of_range handler must come
                    // first, as the general exception is its base class.
                    const nlohmann::json number = nlohmann::json::parse(bytes.substr(at, end - at));
                    (void)number;
                } catch (const nlohmann::json::out_of_range&) {
                    return at;
                } catch (const nlohmann::json::exception&) {
                }
                // Stops on the run's last byte, because the loop's own increment then moves past
                // it.
                at = end - 1;
            }
        }
        // With no such number found, the finding points at the start of the file.
        return 0;
    }

    // Goes from the whole to the parts: the top-level value, its keys, Debug, then each list. The
    // findings come in that order, not in the order of the file.
    void CheckDocument(const nlohmann::json& document, const JsonPositions& positions)
    {
        // The plug-in's own compiled snapshot says which lookups fail, with
        // the JSON library's text.
        const auto snapshot = CompileConfig(document);
        if (!snapshot->listFailure.empty()) {
            AddError("not-an-object", positions.ValueOffset(),
                     "the top-level value is " + std::string(TypeName(document)) +
                         ", not an object: every lookup fails; the plug-in logs " + QuotedText(snapshot->listFailure) +
                         " and runs with Debug off and every list empty");
            // Keys and lists exist only in an object, so one finding stands for all the lookups
            // that fail.
            return;
        }
        CheckKeys(positions);
        if (!snapshot->debugFailure.empty()) {
            const JsonPositions::Member* debug = positions.Find("Debug");
            // The offset of the value, not of the key, since the value is what has the wrong type.
            Add(Finding::Severity::Error, "debug-not-boolean", debug ? debug->valueOffset : positions.ValueOffset(),
                "\"Debug\" is " + std::string(TypeName(document["Debug"])) +
                    ", not a boolean: its lookup fails; the plug-in logs " + QuotedText(snapshot->debugFailure) +
                    " and runs with Debug off",
                "Debug");
        }
        // Relies on the lists being numbered from 0 without gaps up to kConfigListCount.
        for (std::size_t index = 0; index < kConfigListCount; ++index) {
            const auto list = static_cast<ConfigList>(index);
            const std::string key(KeyOf(list));
            const auto member = document.find(key);
            // A list that the file leaves out gives no finding.
            if (member != document.end()) {
                CheckList(list, *member, *snapshot, positions.Find(key));
            }
        }
    }

    // Warns of keys given more than once and of keys the plug-in does not know. One member can get
    // both warnings.
    void CheckKeys(const JsonPositions& positions)
    {
        std::map<std::string, std::size_t> lastOffsets;
        for (const JsonPositions::Member& member : positions.Members()) {
            // Later members overwrite earlier ones, so the map ends with each key's last offset.
            // For a key at offsets 2, 10 and 20 it holds 20: the first two are warned about, both
            // naming the line of the third, and the last is not.
            lastOffsets[member.key] = member.keyOffset;
        }
        for (const JsonPositions::Member& member : positions.Members()) {
            if (lastOffsets[member.key] != member.keyOffset) {
                const TextPosition later = places.At(lastOffsets[member.key]);
                Add(Finding::Severity::Warning, "repeated-key", member.keyOffset,
                    "the key " + QuotedText(member.key) + " is given again at line " + std::to_string(later.line) +
                        "; the plug-in reads only the last one",
                    member.key);
            }
            if (!IsKnownKey(member.key)) {
                // The probable key goes into the message for the reader and also into the
                // finding's suggestion field.
                const std::optional<std::string> probable = ProbableKey(member.key);
                std::string message = "unknown key " + QuotedText(member.key) + "; the plug-in ignores it";
                if (probable) {
                    message += " (keys are compared letter for letter: did you mean " + QuotedText(*probable) + "?)";
                }
                Add(Finding::Severity::Warning, "unknown-key", member.keyOffset, message, member.key, {}, probable);
            }
        }
    }

    // Reports a list that is not an array, then still goes through its entries, because the
    // plug-in does so too. Without a position the offsets fall back to 0, and an entry whose own
    // place is not known gets the offset of the list's value.
    void CheckList(ConfigList list, const nlohmann::json& value, const ConfigSnapshot& snapshot,
                   const JsonPositions::Member* position)
    {
        const std::string key(KeyOf(list));
        const std::size_t valueOffset = position ? position->valueOffset : 0;
        if (!value.is_array()) {
            Add(Finding::Severity::Warning, "list-not-array", valueOffset,
                QuotedText(key) + " is " + TypeName(value) + ", not an array; " + ListFormEffect(value), key);
        }
        // The entries in the order the plug-in reads them, with their places.
        std::map<std::string, Finding::Place> firstPlaces;
        std::size_t index = 0;
        // Iterating follows the JSON type: elements of an array, members of an object, one round
        // for a plain value, none for null. The index advances with the entry, so a skipped entry
        // still counts and later places stay right.
        for (auto entry = value.begin(); entry != value.end(); ++entry, ++index) {
            Finding::Place place;
            std::size_t offset = valueOffset;
            if (value.is_array()) {
                place = index;
                if (position && index < position->elements.size()) {
                    offset = position->elements[index];
                }
            } else if (value.is_object()) {
                // Only an object's iterator has a key; the library throws when any other is asked
                // for one.
                place = entry.key();
                if (position) {
                    const auto found = position->values.find(entry.key());
                    offset = found != position->values.end() ? found->second : valueOffset;
                }
            }
            const std::string where = key + PlaceText(place);
            if (!entry->is_string()) {
                Add(Finding::Severity::Warning, "entry-not-string", offset,
                    where + " is " + TypeName(*entry) + ", not a string; the plug-in skips it", key, place);
                // Leaves out the text checks and the repeat check, which need a string.
                continue;
            }
            const std::string& text = entry->get_ref<const std::string&>();
            // One entry can have several problems. Each becomes a finding of its own at the same
            // offset.
            for (EntryProblem& problem : CheckEntry(text, list)) {
                // An entry to write instead is given whole or not at all.
                if (problem.suggestion && problem.suggestion->size() > kBoundedTextLimit) {
                    // A shortened entry would be wrong if copied into the file. The problem itself
                    // is still reported.
                    problem.suggestion.reset();
                }
                std::string message = where + ": " + problem.message;
                if (problem.suggestion) {
                    message += "; write " + QuotedText(*problem.suggestion);
                }
                Add(Finding::Severity::Warning, std::move(problem.code), offset, std::move(message), key, place,
                    std::move(problem.suggestion));
            }
            // Keeps the place of the first copy, as try_emplace does not overwrite. With copies at
            // 0, 3 and 5, both [3] and [5] are reported as repeating [0]. The comparison is of the
            // exact text.
            const auto [first, isFirst] = firstPlaces.try_emplace(text, place);
            if (!isFirst) {
                Add(Finding::Severity::Warning, "repeated-entry", offset,
                    where + " repeats " + key + PlaceText(first->second) + "; " +
                        RepeatEffect(list, snapshot.List(list).CountMatches(text)),
                    key, place);
            }
        }
    }

    // What a repeated entry does: the plug-in counts how many entries name a
    // path, and only the consumables hook uses the count.
    static std::string RepeatEffect(ConfigList list, int count)
    {
        // The count is for the whole list, not up to this copy, so the second and the third of
        // three copies give the same number.
        const std::string times = "the plug-in holds it " + std::to_string(count) + " times";
        if (list == ConfigList::ReusableConsumables) {
            return times + " and adds " + std::to_string(count) + " new items for each use";
        }
        return times + ", which does nothing more than once";
    }

    void CheckTrailingText(std::size_t valueEnd)
    {
        // The four bytes are the blanks that JSON allows between tokens, so a final line break is
        // no finding. The search starts at valueEnd, one past the value: in "{} x" that is 2, and
        // the text is found at 3.
        const std::size_t text = bytes.find_first_not_of(" \t\r\n", valueEnd);
        if (text == std::string::npos) {
            return;
        }
        // The value's last byte: the end of its line is where an editor shows it.
        const TextPosition end = places.At(valueEnd > 0 ? valueEnd - 1 : 0);
        Add(Finding::Severity::Warning, "text-after-value", text,
            "text after the first JSON value, which ends at line " + std::to_string(end.line) + ", column " +
                std::to_string(end.column) + "; the plug-in reads no further and ignores it");
    }

    // Owned by the caller. Every offset in this class is an index into it.
    std::string& bytes;
    const TextPositions places;
    std::vector<Finding> findings;
};

bool ComesBefore(const Finding& a, const Finding& b)
{
    if (!a.position || !b.position) {
        return !a.position && b.position;
    }
    return std::tie(a.position->line, a.position->column) < std::tie(b.position->line, b.position->column);
}

} // namespace

// A folder is searched for its configuration; anything else is taken as the file itself, marked as
// found even if it does not exist, so that CheckConfigFile reports why it cannot be opened.
ConfigChoice ConfigFileFor(const std::string& argument)
{
    std::error_code error;
    if (!std::filesystem::is_directory(FileNamed(argument), error)) {
        return {argument, {}, true};
    }
    std::string folder = argument;
    // Removes the separators at the end so that the names built below have just one: "cfg//"
    // becomes "cfg". A lone "/" stays, as it is the root and not an ending.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    // The folders an operator may give, each with the config.json the plug-in
    // reads from it: the first that leads to anything wins. The server's folder
    // is the one the plug-in reads below (ConfigPathIn).
    const std::string inPluginFolder = std::string(PluginIdentity::kName) + "/config.json";
    // The order decides when several exist: a config.json directly in the folder wins over those
    // deeper down.
    const std::pair<std::string, const char*> files[] = {
        {folder + "/config.json", "the plug-in's folder"},
        {ConfigPathIn(folder), "the server's folder"},
        {folder + "/" + inPluginFolder, "the framework's plug-ins folder"},
        {folder + "/Plugins/" + inPluginFolder, "the framework's folder"},
        {ConfigPathIn(folder + "/ShooterGame/Binaries/Win64"), "the server's top folder"},
    };
    for (const auto& [file, kind] : files) {
        // Looks at the link itself, not its target, so a link that leads nowhere still counts and
        // its failure is reported for that file.
        if (std::filesystem::exists(std::filesystem::symlink_status(FileNamed(file), error))) {
            return {file, kind, true};
        }
    }
    return {ConfigPathIn(folder), "the server's folder", false};
}

// Reading failures become a finding here, while parse failures are dealt with inside the Checker.
std::vector<Finding> CheckConfigFile(const std::string& path)
{
    std::string bytes;
    // Only the reading stands in the try block, so a runtime_error thrown by the checks is not
    // mistaken for a file that cannot be opened.
    try {
        bytes = ReadSettledBytes(OpenConfigFile(FileNamed(path)));
    } catch (const std::runtime_error& error) {
        Finding finding;
        finding.severity = Finding::Severity::Error;
        finding.code = "cannot-open";
        finding.message = "cannot open the file: " + WhyNotOpened(FileNamed(path)) + "; the plug-in fails with " +
                          QuotedText(error.what()) + ": at load it does not start, and Quillmoor.Reload keeps the " +
                          "configuration in force";
        return {finding};
    }
    std::vector<Finding> findings = Checker(bytes).Run();
    // Must be stable: the problems of one entry share a position and keep the order in which they
    // were found.
    std::stable_sort(findings.begin(), findings.end(), ComesBefore);
    return findings;
}
