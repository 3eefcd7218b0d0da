#pragma once

#include <string>

// What the rest of the stand-in framework needs of the lookup by name.
namespace Standin {

// Whether `name` is one of the host's fields, as "Class.Field".
bool IsHostField(const std::string& name);

// Makes every name that ForgetHostName made unknown known again.
void ForgetNoHostNames();

// Gives every function that ReplaceHostFunction replaced its own address back.
void RestoreHostFunctions();

} // namespace Standin
