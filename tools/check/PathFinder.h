#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The entry to list for a class, as the plug-in compares it: the narrow
// blueprint path that its hooks build from the default object's path name.
//
// `name` is UTF-8 text naming the class in any of the forms an operator meets:
//   /Game/X/Y.Default__Y_C                 the default object, as the game reports it
//   /Game/X/Y.Y_C                          the class
//   Blueprint'/Game/X/Y.Y'                 an asset reference, in any Word'...' wrapper
//                                          (BlueprintGeneratedClass'...', ...)
//   "Blueprint'/Game/X/Y.Y'"               quoted, as copied from a give-item command
//   cheat GiveItem "Blueprint'/Game/X/Y.Y'" 1 0 0
//                                          the whole give-item command
// with blanks around any of them. What a hand-written name gets wrong on the
// way is mended, and said (`NameRepair`): a quote too many or too few,
// backslashes for slashes, the leading "/" left out. The path is taken to
// UTF-16 units, as the host's text holds it, and narrowed by the plug-in's own
// code.

// What was mended in a name to find its path.
enum class NameRepair {
    // The reference was taken out of a longer text, such as a give-item command.
    PastedCommand,
    // A quote (" or ') was left over, doubled or missing around the path.
    StrayQuote,
    // The path was written with "\" where paths have "/".
    Backslashes,
    // The path lacked its leading "/".
    NoLeadingSlash,
};

struct NameReading {
    std::string entry;
    std::vector<NameRepair> repairs;
};

// Why a name cannot be read (not UTF-8, empty, no path), said so that it can
// follow "cannot read NAME: ".
struct PathProblem {
    std::string text;
};

std::variant<NameReading, PathProblem> ReadName(std::string_view name);

// The entry alone, for a name in any of the forms above.
std::variant<std::string, PathProblem> FindEntry(std::string_view name);
