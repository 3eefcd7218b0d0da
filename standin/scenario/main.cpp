// play-scenario: plays scenario files in the stand-in server with the real
// plug-in library, and tells what happened as a story or prints a JSON trace.
#include "ProgramDirectory.h"
#include "ScenarioError.h"
#include "ScenarioPlayer.h"
#include "ScenarioReader.h"
#include "StoryPrinter.h"
#include "TracePrinter.h"

#include "PluginLoader.h"

#include "cli/ProgramCommandLine.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The exit statuses; PlayerText spells out the same numbers for users, so the two change together.
constexpr int kPlayed = 0;
constexpr int kCannotRun = 1;
constexpr int kBadScenario = 2;

struct Options {
    bool trace = false;
    // Stays empty unless --plugin is given, which is how ParseArguments knows to fill in the
    // default.
    std::filesystem::path plugin;
    std::vector<std::filesystem::path> scenarios;
};

ProgramText PlayerText()
{
    return {"play-scenario",
            "usage: play-scenario [--trace] [--plugin PATH] SCENARIO.json...\n"
            "       play-scenario --help | --version\n",
            "  Plays each scenario file in the stand-in server with the plug-in loaded\n"
            "  as the game server loads it, and tells what happened.\n",
            " 0 played (or --help, --version), 1 cannot run (no plug-in library,\n"
            "  or it failed while playing), 2 bad scenario file or command line.\n",
            nullptr};
}

// Returns the exit status when the arguments do not let the program go on.
std::optional<int> ParseArguments(int argc, char** argv, Options& options)
{
    // A command line that cannot be parsed shares status 2 with a bad scenario file, as the help
    // text promises.
    ProgramCommandLine commandLine(PlayerText(), kBadScenario);
    CLI::App& app = commandLine.App();
    // Options are bound to the fields by reference and filled when Read parses, so all of them
    // must be registered before that call.
    app.add_flag("--trace", options.trace, "print one JSON object per event instead of the story");
    app.add_option("--plugin", options.plugin, "the plug-in library (default: the one beside this program)")
        ->option_text("PATH");
    // Having no leading dashes, this is a positional argument; it collects all the files, and at
    // least one is required.
    app.add_option("SCENARIO.json", options.scenarios)->required();
    if (const auto stop = commandLine.Read(argc, argv)) {
        return Finish(*stop);
    }
    if (options.plugin.empty()) {
        options.plugin = ProgramDirectory() / Standin::PluginLoader::LibraryFileName("Quillmoor");
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // Tests whether a status is present, not its value: --help gives 0, which still has to end the
    // program here.
    if (auto status = ParseArguments(argc, argv, options)) {
        return *status;
    }

    // Every file is checked before any is played, so a typo in the last one
    // does not surface after a long story.
    std::vector<Scenario> scenarios;
    bool allGood = true;
    for (const auto& file : options.scenarios) {
        try {
            scenarios.push_back(LoadScenario(file));
        } catch (const ScenarioError& error) {
            std::cerr << "play-scenario: " << error.what() << '\n';
            // The loop goes on after a bad file, so one run reports them all: with the first and
            // third of three files bad, two messages appear, nothing is played and the status is
            // 2.
            allGood = false;
        }
    }
    if (!allGood) {
        return kBadScenario;
    }

    // With the error code overload, a path that cannot be examined does not throw but counts as no
    // library.
    std::error_code error;
    if (!std::filesystem::is_regular_file(options.plugin, error)) {
        std::cerr << "play-scenario: no plug-in library at " << options.plugin.string()
                  << " (build the Quillmoor target, or pass --plugin PATH)\n";
        return kCannotRun;
    }

    // One printer serves all the scenarios, in command line order.
    std::unique_ptr<ScenarioPrinter> printer;
    if (options.trace) {
        printer = std::make_unique<TracePrinter>(std::cout);
    } else {
        printer = std::make_unique<StoryPrinter>(std::cout);
    }
    try {
        for (const Scenario& scenario : scenarios) {
            PlayScenario(scenario, options.plugin, *printer);
        }
    } catch (const std::exception& failure) {
        // A failure ends the whole run: later scenarios are not played.
        std::cerr << "play-scenario: " << failure.what() << '\n';
        return kCannotRun;
    }
    return kPlayed;
}
