#include "cli/ProgramCommandLine.h"

#include "version/VersionText.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>

namespace {

constexpr int kShown = 0;
// Wide enough for "--instructions FILE"; a longer name puts its text on the
// next line.
constexpr std::size_t kOptionColumn = 24;

// The help as every program lays it out: its usage and description as
// written, the options as declared, and the exit status last.
class ProgramHelp final : public CLI::Formatter {
public:
    ProgramHelp(std::string usageLines, std::string exitStatusLines)
            : usage(std::move(usageLines)), exitStatus(std::move(exitStatusLines))
    {
        column_width(kOptionColumn);
    }

    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override
    {
        return make_usage(app, std::move(name)) + make_description(app) + make_groups(app, mode) + "\n" +
               make_footer(app);
    }
    std::string make_usage(const CLI::App*, std::string) const override { return usage; }
    std::string make_description(const CLI::App* app) const override { return app->get_description(); }
    // The value's name alone: which options exclude each other, the help's
    // text says in words.
    std::string make_option_opts(const CLI::Option* option) const override
    {
        if (!option->get_option_text().empty()) {
            return " " + option->get_option_text();
        }
        return option->get_type_size() != 0 ? " " + option->get_type_name() : std::string();
    }
    std::string make_footer(const CLI::App*) const override { return "Exit status:" + exitStatus; }

private:
    std::string usage;
    std::string exitStatus;
};

std::string InQuotes(const std::string& argument) { return "\"" + argument + "\""; }

} // namespace

int Finish(const CommandLineStop& stop)
{
    std::cout << stop.output << std::flush;
    std::cerr << stop.error << std::flush;
    return stop.status;
}

ProgramCommandLine::ProgramCommandLine(ProgramText programText, int statusOfMistakes)
        : text(std::move(programText)), usageStatus(statusOfMistakes), app(text.description, text.name)
{
    if (!text.quote) {
        text.quote = &InQuotes;
    }
    app.formatter(std::make_shared<ProgramHelp>(text.usage, text.exitStatus));
    app.set_help_flag();
    // CLI11 reads "/name" as an option on Windows; here an argument that starts
    // with "/" is a path, such as the checker's /Game/... names.
    app.allow_windows_style_options(false);
    // An option given twice takes its last value, as a script that appends to
    // a command line expects.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// Help and version come last in the help, after the program's own options.
// Both act where they stand, so that a mistake further on the line, found only
// once it is all read, does not hide them.
void ProgramCommandLine::AddHelpAndVersion()
{
    if (app.get_option_no_throw("--version") != nullptr) {
        return;
    }
    app.add_flag_callback(
           "-h,--help", [] { throw CLI::CallForHelp(); }, "print this and exit")
        ->trigger_on_parse();
    app.set_version_flag("--version", text.name + " (Quillmoor) " + QUILLMOOR_VERSION_TEXT,
                         "print the version and exit")
        ->trigger_on_parse();
}

std::optional<CommandLineStop> ProgramCommandLine::Read(const std::vector<std::string>& arguments)
{
    AddHelpAndVersion();
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        return CommandLineStop{kShown, app.help(), ""};
    } catch (const CLI::CallForVersion& version) {
        return CommandLineStop{kShown, std::string(version.what()) + "\n", ""};
    } catch (const CLI::ParseError& error) {
        return Refuse(Problem(error, arguments));
    }
}

std::optional<CommandLineStop> ProgramCommandLine::Read(int argc, const char* const* argv)
{
    return Read(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

CommandLineStop ProgramCommandLine::Refuse(const std::string& problem) const
{
    return CommandLineStop{usageStatus, "", text.name + ": " + problem + " (see " + text.name + " --help)\n"};
}

// CLI11's own words where they name the option at fault; ours where they would
// list every argument left over, or name the type of a missing value. An
// unknown option comes first, whatever else CLI11 found: what follows a
// misspelt option is read as something else.
std::string ProgramCommandLine::Problem(const CLI::ParseError& error, const std::vector<std::string>& arguments) const
{
    const std::vector<std::string> left = app.remaining();
    const auto unknown = std::find_if(left.begin(), left.end(), [](const std::string& argument) {
        return argument.size() > 1 && argument.front() == '-';
    });
    if (unknown != left.end()) {
        return "unknown option " + text.quote(*unknown);
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !left.empty()) {
        return "unexpected argument " + text.quote(left.front());
    }
    // Only the line's end leaves an option short of its value: an option
    // takes whatever follows it.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && !arguments.empty()) {
        const CLI::Option* option = app.get_option_no_throw(arguments.back());
        if (option != nullptr && option->get_type_size() != 0) {
            return arguments.back() + " needs a value";
        }
    }
    return error.what();
}
