#pragma once

#include <string>

// The calls that FailHostCall made fail, as the allocator and the field lookup
// ask about them.
namespace Standin {

bool HostCallFails(const std::string& name);

// Lets every call succeed again.
void FailNoHostCalls();

} // namespace Standin
