#pragma once

#include "support/AttachedPlugin.h"
#include "support/EveryHookWorld.h"
#include "support/Expect.h"
#include "support/SeenEvents.h"

#include <nlohmann/json.hpp>

#include <string>

// The real plug-in attached over a config.json of the test's choosing, with the
// journal emptied afterwards so that a test sees only what its game action makes.
class HookTest : public AttachedPluginTest {
protected:
    void AttachWith(const nlohmann::json& config);
    // Reads config.json again through the console command, as an operator would;
    // the journal is emptied afterwards too.
    void ReloadWith(const nlohmann::json& config);
};

// Names each case of a parameterised table after its `name`.
struct CaseName {
    template <typename TestInfo>
    std::string operator()(const TestInfo& test) const
    {
        return test.param.name;
    }
};
