#include "HostCallFailures.h"

#include "AsaApi/HostNames.h"
#include "HostAddresses.h"
#include "Standin.h"

#include <mutex>
#include <set>
#include <stdexcept>

namespace Standin {
namespace {

struct Failures {
    std::mutex mutex;
    std::set<std::string> names;
};

Failures& TheFailures()
{
    static Failures failures;
    return failures;
}

// Only calls that can fail on a real host: the allocator, and a field lookup.
// Anything else would be a typo that leaves the test checking nothing.
void CheckCanFail(const std::string& name)
{
    if (name != HostNames::kMalloc && name != HostNames::kRealloc && !IsHostField(name)) {
        throw std::invalid_argument("stand-in: the host call '" + name + "' cannot be made to fail");
    }
}

} // namespace

void FailHostCall(const std::string& name)
{
    CheckCanFail(name);
    Failures& failures = TheFailures();
    std::lock_guard lock(failures.mutex);
    failures.names.insert(name);
}

void StopFailingHostCall(const std::string& name)
{
    CheckCanFail(name);
    Failures& failures = TheFailures();
    std::lock_guard lock(failures.mutex);
    failures.names.erase(name);
}

bool HostCallFails(const std::string& name)
{
    Failures& failures = TheFailures();
    std::lock_guard lock(failures.mutex);
    return failures.names.count(name) > 0;
}

void FailNoHostCalls()
{
    Failures& failures = TheFailures();
    std::lock_guard lock(failures.mutex);
    failures.names.clear();
}

} // namespace Standin
