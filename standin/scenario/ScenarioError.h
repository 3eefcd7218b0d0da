#pragma once

#include <stdexcept>

// A scenario file that cannot be played: not JSON, an unknown object name, a
// value of the wrong type, an unknown step kind. The text names the file, the
// place in it (world entry or step) and the field.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
