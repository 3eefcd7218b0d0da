/*
 * Builds journal events as JSON, key for key, so that tests can compare them with recorded ones by
 * equality.
 */
#include "support/Expect.h"

#include "AsaApi/HostNames.h"
#include "support/HostNamesTrace.h"

namespace Expect {

nlohmann::json Call(const std::string& function, nlohmann::json args)
{
    return {{"event", "call"}, {"function", function}, {"args", std::move(args)}};
}

nlohmann::json AddNewItem(const nlohmann::json& itemClass, const nlohmann::json& inventory,
                          const nlohmann::json& created)
{
    // Starts from the classic name and its 15 arguments, because AsWithTable changes only a call
    // of that name.
    nlohmann::json call = Call(HostNamesClassic::kAddNewItem, {itemClass, inventory, false, false, 0.0, true, 1, false,
                                                               0.0, false, nullptr, 0.0, false, false, false});
    call["result"] = created;
    // With the AsaApi203 table this renames the function and appends four arguments, making 19;
    // with the classic table the call stays as it is. Without this step the expectation would fit
    // only classic builds.
    HostNamesTrace::AsWithTable(HostNames::kTableName, call);
    return call;
}

nlohmann::json Info(const std::string& message)
{
    return {{"event", "log"}, {"logger", "Quillmoor"}, {"level", "info"}, {"message", message}};
}

nlohmann::json Error(const std::string& message)
{
    return {{"event", "log"}, {"logger", "Quillmoor"}, {"level", "error"}, {"message", message}};
}

nlohmann::json Field(const std::string& object, const std::string& field, nlohmann::json value)
{
    return {{"event", "field"}, {"object", object}, {"field", field}, {"value", std::move(value)}};
}

nlohmann::json Removed(const std::string& inventory, const std::string& item)
{
    return {{"event", "inventory"}, {"inventory", inventory}, {"removed", item}};
}

} // namespace Expect
