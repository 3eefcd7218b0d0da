#include "HostCallFailures.h"

#include "AsaApi/HostNames.h"
#include "HostAddresses.h"
#include "Standin.h"

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Standin {
namespace {

struct Failures {
    std::mutex mutex;
    std::set<std::string> names;
    // How many names fail, written under the lock: every allocation and field
    // lookup asks, and while none fails they need not all take the same lock.
    std::atomic<std::size_t> failing{0};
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
    failures.failing.store(failures.names.size(), std::memory_order_release);
}

void StopFailingHostCall(const std::string& name)
{
    CheckCanFail(name);
    Failures& failures = TheFailures();
    std::lock_guard lock(failures.mutex);
    failures.names.erase(name);
    failures.failing.store(failures.names.size(), std::memory_order_release);
}

bool HostCallFails(const std::string& name)
{
    Failures& failures = TheFailures();
    if (failures.failing.load(std::memory_order_acquire) == 0) {
        return false;
    }
    std::lock_guard lock(failures.mutex);
    return failures.names.count(name) > 0;
}

void FailNoHostCalls()
{
    Failures& failures = TheFailures();
    std::lock_guard lock(failures.mutex);
    failures.names.clear();
    failures.failing.store(0, std::memory_order_release);
}

} // namespace Standin
