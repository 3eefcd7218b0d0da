// trace-check: plays scenario files with play-scenario --trace and compares the
// trace, line by line, with the expected trace kept beside them. Log lines
// start with the local date and time, which no expected trace can hold, so the
// leading "MM/DD/YY HH:MM" of every "line" member is replaced by those letters
// on both sides. Prints a readable diff when they differ.
//
//   trace-check --player PLAY_SCENARIO --expected FILE... [--windows] [--host-names TABLE] [--write] SCENARIO...
//   trace-check --help | --version
//
// With several --expected files the trace must equal their concatenation, and
// each file is compared with its own scenario's part of the trace, so a diff
// names the file it belongs to. --windows: the player is the Windows build, and
// the differences docs/trace-format.md lists for it are taken out of its trace
// before comparing. --host-names: the player was built with that table of host
// names; the expected traces, written with the classic names, are read as such a
// build records them. With --write the (single) expected file is rewritten from
// the trace instead (Linux players only): read every line of it before
// committing it.
//
// Exit status: 0 the traces are equal (or the file was written, or --help,
// --version), 1 they differ or the player failed, 2 bad arguments.
#include "TraceDiff.h"
#include "WindowsTrace.h"
#include "support/ChildProcess.h"
#include "support/HostNamesTrace.h"

#include "cli/ProgramCommandLine.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Generous: only a hung player ever reaches it, and then it is killed.
constexpr auto kPlayTime = 300s;

struct Options {
    std::string player;
    std::vector<std::string> expected;
    std::vector<std::string> scenarios;
    bool windows = false;
    bool write = false;
    std::string hostNames = "classic";
};

// What a platform's or a build's trace has changed on one event before
// comparing, or empty.
using PlatformRule = std::function<void(nlohmann::ordered_json& event)>;

// The trace line with its log time replaced and its members laid out as the
// player lays them out, so hand-edited spacing does not count as a difference.
// A line ending in "\r", as a Windows program's text output has, is read as the
// same JSON object.
std::string Normalised(const std::string& line, const PlatformRule& platform)
{
    static const std::regex time(R"(^\d\d/\d\d/\d\d \d\d:\d\d )");
    nlohmann::ordered_json event = nlohmann::ordered_json::parse(line, nullptr, false);
    if (event.is_discarded()) {
        return line;
    }
    if (event.is_object() && event.contains("line") && event["line"].is_string()) {
        event["line"] = std::regex_replace(event["line"].get<std::string>(), time, "MM/DD/YY HH:MM ");
    }
    if (platform != nullptr && event.is_object()) {
        platform(event);
    }
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<std::string> NormalisedLines(std::istream& input, const PlatformRule& platform)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(input, line)) {
        if (!line.empty()) {
            lines.push_back(Normalised(line, platform));
        }
    }
    return lines;
}

// Runs the player and returns its trace; false when it did not exit with 0.
bool Play(const Options& options, std::vector<std::string>& trace)
{
    std::vector<std::string> argv = {options.player, "--trace"};
    argv.insert(argv.end(), options.scenarios.begin(), options.scenarios.end());
    std::optional<int> status;
    std::string output;
    try {
        ChildProcess player(argv);
        player.CloseInput();
        status = player.WaitForExit(kPlayTime);
        output = player.Output();
        std::cerr << player.Errors();
    } catch (const std::exception& error) {
        std::cerr << "trace-check: " << error.what() << '\n';
        return false;
    }
    std::istringstream lines(output);
    trace = NormalisedLines(lines, options.windows ? PlatformRule(&WindowsTrace::AsOnLinux) : PlatformRule());
    if (status != 0) {
        std::cerr << "trace-check: " << options.player << " "
                  << (status ? "exited with status " + std::to_string(*status) : std::string("was killed")) << '\n';
        return false;
    }
    return true;
}

// The trace cut where each scenario starts, one part per scenario played. Lines
// before the first scenario, which no player writes, make a part of their own.
std::vector<std::vector<std::string>> ScenarioParts(const std::vector<std::string>& trace)
{
    std::vector<std::vector<std::string>> parts;
    for (const std::string& line : trace) {
        const bool starts = line.rfind(R"({"event":"scenario",)", 0) == 0;
        if (starts || parts.empty()) {
            parts.emplace_back();
        }
        parts.back().push_back(line);
    }
    return parts;
}

std::vector<std::string> Concatenated(const std::vector<std::vector<std::string>>& traces)
{
    std::vector<std::string> whole;
    for (const auto& trace : traces) {
        whole.insert(whole.end(), trace.begin(), trace.end());
    }
    return whole;
}

constexpr int kBadArguments = 2;

ProgramText TraceCheckText()
{
    return {"trace-check",
            "usage: trace-check --player PLAY_SCENARIO --expected FILE... [--windows] [--host-names TABLE]\n"
            "                   [--write] SCENARIO...\n"
            "       trace-check --help | --version\n",
            "  Plays the scenario files with PLAY_SCENARIO --trace and compares the trace with\n"
            "  the expected files, one after the other, each with its own scenario's part.\n",
            " 0 the traces are equal (or the file was written, or --help,\n"
            "  --version), 1 they differ or the player failed, 2 bad arguments.\n",
            nullptr};
}

// Returns the exit status when the arguments do not let the program go on.
std::optional<int> ParseArguments(int argc, char** argv, Options& options)
{
    ProgramCommandLine commandLine(TraceCheckText(), kBadArguments);
    CLI::App& app = commandLine.App();
    app.add_option("--player", options.player, "the play-scenario program")->option_text("PLAY_SCENARIO")->required();
    app.add_option("--expected", options.expected, "an expected trace; one --expected for each file")
        ->option_text("FILE")
        ->required()
        ->expected(1)
        ->allow_extra_args(false)
        ->take_all();
    CLI::Option* windows = app.add_flag("--windows", options.windows,
                                        "the player is the Windows build; its known differences are taken out");
    app.add_option("--host-names", options.hostNames,
                   "the player's host names: classic (the default) or asaapi-2.03; the\n"
                   "expected traces, written with the classic ones, are read as such a\n"
                   "build records them")
        ->option_text("TABLE")
        ->check(CLI::Validator(
            [](const std::string& table) {
                return HostNamesTrace::IsTable(table)
                           ? std::string()
                           : "no table of host names is called \"" + table + "\"; give classic or asaapi-2.03";
            },
            ""));
    app.add_flag("--write", options.write, "rewrite the one expected file from the trace (Linux players only)")
        ->excludes(windows);
    app.add_option("SCENARIO", options.scenarios)->required();
    if (const auto stop = commandLine.Read(argc, argv)) {
        return Finish(*stop);
    }
    if (options.write && options.expected.size() != 1) {
        return Finish(commandLine.Refuse("--write takes one --expected"));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const std::optional<int> status = ParseArguments(argc, argv, options)) {
        return *status;
    }
    std::vector<std::string> actual;
    if (!Play(options, actual)) {
        return 1;
    }
    if (options.write) {
        std::ofstream file(options.expected.front(), std::ios::binary | std::ios::trunc);
        for (const auto& line : actual) {
            file << line << '\n';
        }
        std::cout << "wrote " << actual.size() << " lines to " << options.expected.front() << '\n';
        return file.good() ? 0 : 1;
    }
    std::vector<std::vector<std::string>> expected;
    for (const auto& path : options.expected) {
        std::ifstream file(path, std::ios::binary);
        if (!file.is_open()) {
            std::cerr << "trace-check: cannot read " << path << '\n';
            return 1;
        }
        expected.push_back(NormalisedLines(file, [&options](nlohmann::ordered_json& event) {
            HostNamesTrace::AsWithTable(options.hostNames, event);
            if (options.windows) {
                WindowsTrace::AsOnWindows(event);
            }
        }));
    }
    std::vector<std::vector<std::string>> parts = ScenarioParts(actual);
    if (options.windows) {
        for (auto& part : parts) {
            part = WindowsTrace::FailedAttachAsOnLinux(part);
        }
        actual = Concatenated(parts);
    }
    if (parts.size() != expected.size()) {
        const std::vector<std::string> whole = Concatenated(expected);
        if (actual == whole) {
            return 0;
        }
        std::cout << "The trace differs from the expected traces, one after the other (- expected, + actual):\n";
        PrintTraceDiff(std::cout, whole, actual);
        return 1;
    }
    bool equal = true;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (parts[index] != expected[index]) {
            std::cout << "The trace differs from " << options.expected[index] << " (- expected, + actual):\n";
            PrintTraceDiff(std::cout, expected[index], parts[index]);
            equal = false;
        }
    }
    return equal ? 0 : 1;
}
