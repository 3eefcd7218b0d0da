#pragma once

#include <string>
#include <string_view>
#include <variant>

// The entry to list for a class, as the plug-in compares it: the narrow
// blueprint path that its hooks build from the default object's path name.
//
// `name` is UTF-8 text naming the class in any of the forms an operator meets:
//   /Game/X/Y.Default__Y_C                 the default object, as the game reports it
//   /Game/X/Y.Y_C                          the class
//   Blueprint'/Game/X/Y.Y'                 an asset reference, in any Word'...' wrapper
//                                          (BlueprintGeneratedClass'...', ...)
//   "Blueprint'/Game/X/Y.Y'"               quoted, as copied from a give-item command
// with blanks around any of them. The path is taken to UTF-16 units, as the
// host's text holds it, and narrowed by the plug-in's own code.
//
// Returns the entry, or a problem: why the name cannot be read (not UTF-8,
// empty, no path), said so that it can follow "cannot read NAME: ".
struct PathProblem {
    std::string text;
};
std::variant<std::string, PathProblem> FindEntry(std::string_view name);
