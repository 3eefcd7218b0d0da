// The kinds of step that the reader, the player, the trace and the story share:
// a kind added without a name of its own, a way to play it or a sentence for
// the story would only fail once a scenario used it.
#include "StepKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(StepKinds, EachHasANameOfItsOwnAndIsPlayedAndTold)
{
    std::set<std::string> names;
    for (const StepKind* kind : AllStepKinds()) {
        EXPECT_TRUE(names.insert(kind->name).second) << "two kinds are called " << kind->name;
        EXPECT_EQ(FindStepKind(kind->name), kind) << kind->name;
        EXPECT_NE(kind->play, nullptr) << kind->name;
        EXPECT_NE(kind->tell, nullptr) << kind->name;
    }
}

} // namespace
