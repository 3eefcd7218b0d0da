#include "items/NarrowConstants.h"

// Filled when the library is built, so no code reads it before it is set.
constinit const NarrowConstants kNarrowConstants = [] {
    NarrowConstants constants{};
    for (auto& unit : constants.highest) {
        unit = 0x80;
    }
    for (std::size_t at = 0; at < 32; ++at) {
        constants.aboveToQuestion[at] = 0x80 ^ '?';
        constants.caseBit[at] = 0x20;
        constants.lowerD[at] = 'd';
    }
    return constants;
}();
