// quillmoor-check on a table of config files (fixtures/), run as the operator
// runs it: the same table for the Linux program and the .exe under Wine.
#include "CheckerProgram.h"

#include "version/VersionText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One finding a row expects. Fields left out of a row keep their defaults, which demand null in
// the report for line, column, key, index and suggestion, and ask nothing of the message.
struct ExpectedFinding {
    std::string code;
    // 0: a finding about the whole file, with no place in it.
    std::size_t line = 0;
    // 0 goes with a line of 0 and stands for null in the report.
    std::size_t column = 0;
    // Empty for a finding tied to no key; the report must then hold null, not an empty string.
    std::string key = {};
    // A JSON value and not an integer because a list can be given as an object: its entries are
    // then named by member, as "count" is in list-forms.json, where an array's entries have a
    // number.
    nlohmann::json index = nullptr;
    // nullopt demands null in the report, so a row that expects no suggestion fails when the
    // checker makes one.
    std::optional<std::string> suggestion = std::nullopt;
    // A part of the message: what the plug-in does, or the library's text.
    std::string says = {};
};

// One call of the checker: config is the argument as typed, file the name the report must give
// back. They differ when config is a folder.
struct ConfigCase {
    std::string config;
    // The config.json the checker reads for it, and names in each finding.
    std::string file;
    // 0 without findings, 1 when all of them are warnings, 2 as soon as one has a code in
    // kErrorCodes. debug-not-boolean.json has one of each and so expects 2.
    int exitStatus;
    std::vector<ExpectedFinding> findings;
};

// What makes the plug-in fail to read the file or every lookup of a key fail.
const std::set<std::string> kErrorCodes = {"cannot-open",   "parse-error",      "utf-16",    "not-utf-8",
                                           "comment",       "trailing-comma",   "backslash", "number-out-of-range",
                                           "not-an-object", "debug-not-boolean"};
// What all findings on entry-mistakes.json must suggest, whichever mistake the written entry
// holds.
const std::string kPick = "Blueprint'/Game/Tools/Pick/Pick.Pick'";

// The suggestion for most entries of entries-never-match.json. A suggestion mends the whole entry
// and not just the fault its finding names: entry 1 has two findings, holds-default and
// class-suffix, and both give this same text.
const std::string kTonic = "Blueprint'/Game/Items/Tonic/Tonic.Tonic'";

// The braces fill ConfigCase and ExpectedFinding by position, so moving or inserting a field
// changes what the rows mean. {"unknown-key", 1, 17, "debug", nullptr, "Debug"} reads as code,
// line, column, key, no index and the suggestion, and leaves says empty. To give says, a row has
// to spell out the fields before it, hence the many nullptr and std::nullopt. The fixture files
// and these numbers belong together: a line added to a fixture shifts each place below it.
const std::vector<ConfigCase> kCases = {
    {"clean.json", "clean.json", 0, {}},
    // A name beyond ASCII, which a Windows program's narrow arguments cannot hold.
    {"\u914D\u7F6E.json", "\u914D\u7F6E.json", 0, {}},
    // Read past the mark, which takes no column.
    {"byte-order-mark.json", "byte-order-mark.json", 1, {{"unknown-key", 1, 17, "debug", nullptr, "Debug"}}},
    {"server", "server/ArkApi/Plugins/Quillmoor/config.json", 0, {}},

    {"missing.json", "missing.json", 2, {{"cannot-open", 0, 0, "", nullptr, std::nullopt, "no such file"}}},
    {"server-with-folder",
     "server-with-folder/ArkApi/Plugins/Quillmoor/config.json",
     2,
     {{"cannot-open", 0, 0, "", nullptr, std::nullopt, "it is a folder; the plug-in fails with \"Can't open"}}},
    {"server-without-config",
     "server-without-config/ArkApi/Plugins/Quillmoor/config.json",
     2,
     {{"cannot-open", 0, 0, "", nullptr, std::nullopt, "no such file"}}},
    {"missing-comma.json",
     "missing-comma.json",
     2,
     {{"parse-error", 3, 17, "", nullptr, std::nullopt,
       "[json.exception.parse_error.101] parse error at line 3, column 17: syntax error while parsing object - "
       "unexpected string literal; expected '}'"}}},
    // The usual mistakes that stop the library, each at its place, in the
    // operator's words with the fix; no byte of another encoding goes out raw.
    {"utf-16.json",
     "utf-16.json",
     2,
     {{"utf-16", 1, 1, "", nullptr, std::nullopt,
       "save it as UTF-8 (in Notepad: File, Save as, Encoding: UTF-8); "
       "[json.exception.parse_error.101] parse error at line 1, column 1: "
       "syntax error while parsing value - invalid literal; last read: "
       "'<FF>'"}}},
    {"not-utf-8.json",
     "not-utf-8.json",
     2,
     {{"not-utf-8", 2, 47, "", nullptr, std::nullopt, "save it as UTF-8; [json.exception.parse_error.101]"}}},
    {"trailing-comma.json",
     "trailing-comma.json",
     2,
     {{"trailing-comma", 3, 44, "", nullptr, std::nullopt,
       "a comma after the last entry of a list: JSON allows none before \"]\": remove this comma; "
       "[json.exception.parse_error.101] parse error at line 4, column 3"}}},
    {"line-comment.json",
     "line-comment.json",
     2,
     {{"comment", 2, 3, "", nullptr, std::nullopt,
       "a // comment: JSON has no comments, and the plug-in reads the file without them: remove it, from // to "
       "the end of the line"}}},
    {"block-comment.json",
     "block-comment.json",
     2,
     {{"comment", 2, 18, "", nullptr, std::nullopt, "a /* */ comment: JSON has no comments"}}},
    {"backslashes.json",
     "backslashes.json",
     2,
     {{"backslash", 2, 32, "", nullptr, std::nullopt,
       "a backslash in a JSON text begins an escape, and a path is written with forward slashes"}}},
    {"number-out-of-range.json",
     "number-out-of-range.json",
     2,
     {{"number-out-of-range", 3, 29, "", nullptr, std::nullopt, "number overflow parsing '1e999'"}}},
    {"not-an-object.json",
     "not-an-object.json",
     2,
     {{"not-an-object", 2, 3, "", nullptr, std::nullopt,
       "is an array, not an object: every lookup fails; the plug-in logs "
       "\"[json.exception.type_error.306] cannot use value() with array\" and runs with Debug off and every list "
       "empty"}}},
    {"debug-not-boolean.json",
     "debug-not-boolean.json",
     2,
     {{"class-suffix", 2, 21, "ReusableTools", 0, "Blueprint'/Game/Tools/Pick/Pick.Pick'"},
      {"debug-not-boolean", 3, 14, "Debug", nullptr, std::nullopt,
       "is a string, not a boolean: its lookup fails; the plug-in logs \"[json.exception.type_error.302] type must "
       "be boolean, but is string\""}}},

    {"unknown-keys.json",
     "unknown-keys.json",
     1,
     {{"unknown-key", 2, 3, "debug", nullptr, "Debug", "the plug-in ignores it"},
      {"unknown-key", 3, 3, "ReusableTool", nullptr, "ReusableTools"},
      {"unknown-key", 4, 3, "ResuableWeapons", nullptr, "ReusableWeapons"},
      {"unknown-key", 5, 3, "RestrictedRemoveAmo", nullptr, "RestrictedRemoveAmmo"},
      {"unknown-key", 6, 3, "Colour", nullptr, std::nullopt}}},
    {"list-forms.json",
     "list-forms.json",
     1,
     {{"list-not-array", 2, 26, "ReusableConsumables", nullptr, std::nullopt,
       "is a string, not an array; the plug-in takes the string as the list's one entry"},
      {"list-not-array", 3, 22, "ReusableWeapons", nullptr, std::nullopt, "the plug-in takes it as an empty list"},
      {"list-not-array", 4, 27, "RestrictedRemoveAmmo", nullptr, std::nullopt, "is no string and so matches nothing"},
      {"entry-not-string", 4, 27, "RestrictedRemoveAmmo", nullptr, std::nullopt, "the plug-in skips it"},
      {"list-not-array", 5, 20, "ReusableTools", nullptr, std::nullopt, "values of its members as the entries"},
      {"entry-not-string", 7, 14, "ReusableTools", "count", std::nullopt, "ReusableTools[\"count\"] is a number"}}},
    {"entries-not-strings.json",
     "entries-not-strings.json",
     1,
     {{"entry-not-string", 4, 5, "ReusableTools", 1, std::nullopt, "ReusableTools[1] is a number, not a string"},
      {"entry-not-string", 4, 9, "ReusableTools", 2, std::nullopt, "is null"},
      {"entry-not-string", 4, 15, "ReusableTools", 3, std::nullopt, "is a boolean"},
      {"entry-not-string", 5, 5, "ReusableTools", 4, std::nullopt, "is an array"},
      {"entry-not-string", 6, 5, "ReusableTools", 5, std::nullopt, "is an object"},
      {"repeated-entry", 7, 5, "ReusableTools", 6, std::nullopt, "repeats ReusableTools[0]"}}},
    {"entries-never-match.json",
     "entries-never-match.json",
     1,
     {{"not-blueprint-form", 3, 5, "ReusableConsumables", 0, kTonic},
      {"holds-default", 4, 5, "ReusableConsumables", 1, kTonic},
      {"class-suffix", 4, 5, "ReusableConsumables", 1, kTonic},
      {"blank-at-end", 5, 5, "ReusableConsumables", 2, kTonic},
      {"non-ascii", 6, 5, "ReusableConsumables", 3, "Blueprint'/Game/Items/Caf?/Cup.Cup'", "as \"?\""},
      {"not-blueprint-form", 7, 5, "ReusableConsumables", 4, kTonic},
      {"not-blueprint-form", 8, 5, "ReusableConsumables", 5, kTonic},
      {"class-suffix", 9, 5, "ReusableConsumables", 6, kTonic},
      {"not-blueprint-form", 10, 5, "ReusableConsumables", 7, std::nullopt}}},
    // Entries written by hand or pasted: the checker says what is wrong and
    // gives the entry the path finder makes of them.
    {"entry-mistakes.json",
     "entry-mistakes.json",
     1,
     {{"backslashes", 3, 5, "ReusableTools", 0, kPick, "with backslashes; paths are written with forward slashes"},
      {"no-leading-slash", 4, 5, "ReusableTools", 1, kPick, "the path does not begin with \"/\""},
      {"stray-quote", 5, 5, "ReusableTools", 2, kPick, "a quote too many or too few"},
      {"stray-quote", 6, 5, "ReusableTools", 3, kPick},
      {"stray-quote", 7, 5, "ReusableTools", 4, kPick},
      {"pasted-command", 8, 5, "ReusableTools", 5, kPick, "as a give-item command does"}}},
    {"empty-entries.json",
     "empty-entries.json",
     1,
     {{"empty-entry", 2, 28, "RestrictedRemoveAmmo", 0, std::nullopt,
       "matches every weapon that has no ammunition class"},
      {"empty-entry", 3, 23, "ReusableWeapons", 0, std::nullopt, "matches every weapon that has no item"},
      {"empty-entry", 4, 21, "ReusableTools", 0, std::nullopt, "in effect nothing"}}},
    {"repeated.json",
     "repeated.json",
     1,
     {{"repeated-key", 2, 3, "Debug", nullptr, std::nullopt, "given again at line 9"},
      {"repeated-entry", 5, 5, "ReusableConsumables", 1, std::nullopt, "adds 3 new items for each use"},
      {"repeated-entry", 6, 5, "ReusableConsumables", 2, std::nullopt, "repeats ReusableConsumables[0]"},
      {"repeated-entry", 8, 62, "ReusableTools", 1, std::nullopt, "holds it 2 times, which does nothing more"}}},
    {"text-after-value.json",
     "text-after-value.json",
     1,
     {{"text-after-value", 2, 3, "", nullptr, std::nullopt, "ends at line 1, column 60"}}},
};

// The start of the finding's line in the text form.
std::string TextPrefix(const ConfigCase& row, const nlohmann::json& finding)
{
    std::ostringstream prefix;
    prefix << row.file;
    // line decides for both numbers, as the table has them null only together. Without the test
    // the word null would be printed as a place.
    if (!finding["line"].is_null()) {
        prefix << ':' << finding["line"] << ':' << finding["column"];
    }
    // get takes the bare string; streaming the JSON value itself would put quotes around the word.
    prefix << ": " << finding["severity"].get<std::string>() << ": ";
    return prefix.str();
}

// Splits at newlines and drops them. A newline at the very end adds no empty line: "a\nb\n" gives
// two, so the count can be held against the number of findings. RunChecker has already removed the
// carriage returns of the Windows build.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// Each file's findings in order, with their places, keys, entries to write
// instead and what the plug-in does, and the exit status; then the same in
// the compiler's text form.
TEST(CheckerTable, EveryConfigFileGivesItsFindingsAndExitStatus)
{
    // Each row runs the checker three times. The JSON report is held against the table first and
    // then serves as the reference for the text form, so the table states each finding once.
    for (const ConfigCase& row : kCases) {
        SCOPED_TRACE(row.config);
        const CheckerRun json = RunChecker({"--json", row.config});
        EXPECT_EQ(json.exitStatus, row.exitStatus) << json.errors;
        nlohmann::json report;
        // An ASSERT leaves the whole test, later rows included. It is used where the lines after
        // it could not work: here they need a parsed report.
        ASSERT_NO_THROW(report = nlohmann::json::parse(json.output)) << json.output;
        EXPECT_EQ(report["file"], row.file);
        const nlohmann::json& findings = report["findings"];
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(findings.size(), row.findings.size()) << findings.dump(2);
        for (std::size_t at = 0; at < findings.size(); ++at) {
            const nlohmann::json& found = findings[at];
            const ExpectedFinding& expected = row.findings[at];
            SCOPED_TRACE(found.dump());
            EXPECT_EQ(found["code"], expected.code);
            // The table carries no severity; it follows from the code, so "utf-16" must be an
            // error and "unknown-key" a warning. A new code that stops the plug-in's reading has
            // to be added to kErrorCodes or its rows fail here.
            EXPECT_EQ(found["severity"], kErrorCodes.contains(expected.code) ? "error" : "warning");
            // A default-constructed JSON value is null, so 0 in the table asks for null and not
            // for the number 0. Both branches are written as JSON values to give the conditional a
            // single type.
            EXPECT_EQ(found["line"], expected.line == 0 ? nlohmann::json() : nlohmann::json(expected.line));
            EXPECT_EQ(found["column"], expected.column == 0 ? nlohmann::json() : nlohmann::json(expected.column));
            EXPECT_EQ(found["key"], expected.key.empty() ? nlohmann::json() : nlohmann::json(expected.key));
            EXPECT_EQ(found["index"], expected.index);
            // Unlike key, where an empty string stands for null, only nullopt does so here.
            EXPECT_EQ(found["suggestion"],
                      expected.suggestion ? nlohmann::json(*expected.suggestion) : nlohmann::json());
            // A part is enough, so the rest of a message can be reworded without touching the
            // table. An empty says is found at position 0 and accepts any message.
            EXPECT_NE(found["message"].get<std::string>().find(expected.says), std::string::npos);
        }
        // Each finding is counted as either an error or a warning: one of each makes the 2
        // findings of debug-not-boolean.json.
        EXPECT_EQ(report["errors"].get<std::size_t>() + report["warnings"].get<std::size_t>(), findings.size());

        // The text form: one line per finding, or one that says the file is
        // clean; --quiet leaves only the findings.
        const CheckerRun text = RunChecker({row.config});
        // The status depends on the findings and not on the form of output, so all three runs
        // expect the same one.
        EXPECT_EQ(text.exitStatus, row.exitStatus) << text.errors;
        const CheckerRun quiet = RunChecker({"--quiet", row.config});
        EXPECT_EQ(quiet.exitStatus, row.exitStatus) << quiet.errors;
        // This matters for rows that name a folder, such as "server": without --quiet the checker
        // writes a note there about the file it picked.
        EXPECT_EQ(quiet.errors, "");
        const std::vector<std::string> lines = Lines(text.output);
        // A clean file still gets a line of its own in the text form but none with --quiet. With
        // no findings to compare, the row ends here.
        if (findings.empty()) {
            EXPECT_EQ(text.output, row.file + ": clean: no errors or warnings\n");
            EXPECT_EQ(quiet.output, "");
            continue;
        }
        // Once there are findings, --quiet must not change a byte of standard output.
        EXPECT_EQ(quiet.output, text.output);
        // A message with a line break in it would raise the count and fail here, which holds the
        // form to one line per finding.
        ASSERT_EQ(lines.size(), findings.size()) << text.output;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const nlohmann::json& found = findings[at];
            // Built from the report's own message, so both forms must agree word for word. The
            // first line for unknown-keys.json starts with "unknown-keys.json:2:3: warning: " and
            // ends with " [unknown-key]".
            EXPECT_EQ(lines[at], TextPrefix(row, found) + found["message"].get<std::string>() + " [" +
                                     found["code"].get<std::string>() + "]");
            // No byte that is not UTF-8 reaches the terminal.
            EXPECT_EQ(lines[at].find("\xFF"), std::string::npos);
        }
    }
}

// A folder leads to the config.json the plug-in reads in it or below it, and
// the checker says which, unless asked to be quiet.
TEST(CheckerTable, AFolderLeadsToTheConfigThePluginReadsAndTheCheckerSaysWhich)
{
    struct FolderCase {
        std::string folder;
        // Expected with forward slashes and no doubled one, from both builds, also when folder was
        // typed with a slash at its end.
        std::string file;
        // What the checker says of the folder on standard error.
        std::string note;
    };
    // Ends the note for each folder that leads to an existing config.json; the row without one has
    // its own ending.
    const std::string found = ", the config.json the plug-in reads";
    // Five rows lead to this one file: the server's folder, the two folders between, and the
    // plug-in's own folder with and without a slash at its end.
    const std::string plugin = "server/ArkApi/Plugins/Quillmoor/config.json";
    const std::string top = "server-top/ShooterGame/Binaries/Win64/ArkApi/Plugins/Quillmoor/config.json";
    // No such file exists; the checker still has to name the place where it looked.
    const std::string none = "server-without-config/ArkApi/Plugins/Quillmoor/config.json";
    const std::vector<FolderCase> cases = {
        {"server/ArkApi/Plugins/Quillmoor", plugin, "is the plug-in's folder: checking " + plugin + found},
        {"server/ArkApi/Plugins/Quillmoor/", plugin, "is the plug-in's folder: checking " + plugin + found},
        {"server", plugin, "is the server's folder: checking " + plugin + found},
        {"server/ArkApi/Plugins", plugin, "is the framework's plug-ins folder: checking " + plugin + found},
        {"server/ArkApi", plugin, "is the framework's folder: checking " + plugin + found},
        {"server-top", top, "is the server's top folder: checking " + top + found},
        {"server-without-config", none,
         "holds no Quillmoor config.json where the plug-in reads one: checking " + none +
             ", where it reads it when this is the server's folder"},
    };
    for (const FolderCase& row : cases) {
        SCOPED_TRACE(row.folder);
        const CheckerRun run = RunChecker({row.folder});
        // Compared whole, so nothing else may appear on standard error. The folder is repeated
        // just as it was typed.
        EXPECT_EQ(run.errors, "quillmoor-check: " + row.folder + " " + row.note + "\n");
        // rfind from position 0 can only match at the very start, so 0 means that the output
        // begins with the file's name. The colon follows it in a clean result and in a finding
        // alike.
        EXPECT_EQ(run.output.rfind(row.file + ":", 0), 0u) << run.output;
        EXPECT_EQ(RunChecker({"--quiet", row.folder}).errors, "");
    }
}

// --path takes names in place of a config file and prints for each the entry to write in a list.
// Outer quotes, the class word in front, Default__ and _C all go: "/Game/A/B.Default__B_C" becomes
// "Blueprint'/Game/A/B.B'".
TEST(CheckerTable, PathFinderPrintsOneEntryPerNameOrNothingAndNamesWhatItCannotRead)
{
    struct PathCase {
        std::vector<std::string> arguments;
        int exitStatus;
        // The whole of standard output. One unreadable name leaves it empty even when a good one
        // comes before it, as in the row with "Tonic", so nobody copies half a result.
        std::string output;
        // A part of standard error; the rows that succeed leave it empty, which matches anything.
        std::string errorSays;
    };
    // The accented letter takes two bytes in UTF-8 but must come out as a single "?". An empty
    // NAME counts as a mistake and gives status 2, not an empty result with status 0.
    const std::vector<PathCase> cases = {
        {{"--path", "/Game/A/B.Default__B_C", "BlueprintGeneratedClass'/Game/A/C.C_C'", "\"Blueprint'/Game/A/D.D'\""},
         0,
         "Blueprint'/Game/A/B.B'\nBlueprint'/Game/A/C.C'\nBlueprint'/Game/A/D.D'\n",
         ""},
        {{"--path", "/Game/Caf\u00E9/B.B_C"}, 0, "Blueprint'/Game/Caf?/B.B'\n", ""},
        // A whole give-item command, as copied from a list of them.
        {{"--path", "cheat GiveItem \"Blueprint'/Game/A/B.B'\" 1 0 0"}, 0, "Blueprint'/Game/A/B.B'\n", ""},
        {{"--path", "/Game/A/B.B_C", "Tonic"}, 2, "", "cannot read NAME \"Tonic\": it is not a path name"},
        {{"--path", ""}, 2, "", "cannot read NAME \"\": it names no path"},
    };
    for (const PathCase& row : cases) {
        // The last argument tells the rows apart, since they all begin with "--path".
        SCOPED_TRACE(row.arguments.back());
        const CheckerRun run = RunChecker(row.arguments);
        EXPECT_EQ(run.exitStatus, row.exitStatus);
        EXPECT_EQ(run.output, row.output);
        EXPECT_NE(run.errors.find(row.errorSays), std::string::npos) << run.errors;
    }
}

// Help and version text belong on standard output with status 0; a mistake in the arguments is
// explained on standard error, with status 2.
TEST(CheckerTable, HelpVersionAndBadUsage)
{
    struct UsageCase {
        std::vector<std::string> arguments;
        int exitStatus;
        // Parts of the two streams, so the help can be reworded as long as "Exit status:" stays in
        // it. An empty part matches whatever was printed.
        std::string outputSays;
        std::string errorSays;
    };
    // The rows also fix what wins: "--jsn" alone is a mistake, but with "-h" after it the run is
    // help and ends with 0. The version comes from the program's own header, so a new release
    // needs no change here. Messages use an option's long name even when the short one was typed,
    // as "-q" shows.
    const std::vector<UsageCase> cases = {
        {{"--help"}, 0, "Exit status:", ""},
        // --help anywhere on the line is help, even after a mistake.
        {{"clean.json", "--help"}, 0, "Exit status:", ""},
        {{"--jsn", "-h"}, 0, "Exit status:", ""},
        {{"--path", "/Game/A/B.B_C", "--help"}, 0, "Exit status:", ""},
        {{"--version"}, 0, std::string("quillmoor-check (Quillmoor) ") + QUILLMOOR_VERSION_TEXT + "\n", ""},
        {{"--json", "--version"}, 0, std::string("quillmoor-check (Quillmoor) ") + QUILLMOOR_VERSION_TEXT + "\n", ""},
        {{}, 2, "", "quillmoor-check: no CONFIG given (see quillmoor-check --help)\n"},
        {{"--jsn", "clean.json"}, 2, "", "unknown option \"--jsn\""},
        {{"clean.json", "repeated.json"}, 2, "", "give one CONFIG"},
        {{"--path"}, 2, "", "--path needs at least one NAME"},
        {{"clean.json", "--path", "/Game/A/B.B_C"}, 2, "", "--path comes first"},
        {{"--path", "/Game/A/B.B_C", "--json"}, 2, "", "--json excludes --path"},
        {{"--path", "/Game/A/B.B_C", "-q"}, 2, "", "--quiet excludes --path"},
    };
    for (const UsageCase& row : cases) {
        // One row has no arguments at all, and front() on an empty vector is undefined.
        SCOPED_TRACE(row.arguments.empty() ? "(none)" : row.arguments.front());
        const CheckerRun run = RunChecker(row.arguments);
        EXPECT_EQ(run.exitStatus, row.exitStatus);
        EXPECT_NE(run.output.find(row.outputSays), std::string::npos) << run.output;
        EXPECT_NE(run.errors.find(row.errorSays), std::string::npos) << run.errors;
        // The empty outputSays of these rows would accept any text, so the silence of standard
        // output needs a check of its own.
        if (row.exitStatus == 2) {
            EXPECT_EQ(run.output, "");
        }
    }
}
