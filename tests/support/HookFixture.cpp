/*
 * Writes config.json before the plug-in attaches or reloads, then empties the journal so that
 * setup events don't reach the test's comparisons.
 */
#include "support/HookFixture.h"

#include "support/Events.h"

#include "CommandRegistry.h"
#include "GameWorld.h"
#include "Journal.h"
#include "Standin.h"

void HookTest::AttachWith(const nlohmann::json& config)
{
    folder.WriteConfig(config.dump());
    Attach();
    Standin::GetJournal().Clear();
}

void HookTest::ReloadWith(const nlohmann::json& config)
{
    folder.WriteConfig(config.dump());
    Standin::GamePlayer& admin = Standin::GetWorld().AddPlayer("reloading admin");
    Standin::GetCommandRegistry().ExecuteConsole(reinterpret_cast<APlayerController*>(&admin), "Quillmoor.Reload");
    const auto messages = Events::OfKind("message");
    // Counts all messages in the journal, so one left from before the reload would make it 2 and
    // fail.
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(messages[0].at("text"), "Reloaded Config!");
    Standin::GetJournal().Clear();
}
