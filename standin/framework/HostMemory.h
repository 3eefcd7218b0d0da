#pragma once

#include <cstdint>

// The host allocator behind "FMemory.Malloc", "FMemory.Realloc" and "FMemory.Free".
// It counts live blocks so tests can tell a leaked or doubly freed buffer, and
// serves any number of threads at once without making them wait on each other.
// Malloc and Realloc throw std::bad_alloc while FailHostCall names them; a
// real shortage of memory stops the process, as the host would.
namespace Standin::HostMemory {

void* Malloc(std::uint64_t bytes, std::uint32_t alignment);
void* Realloc(void* block, std::uint64_t bytes, std::uint32_t alignment);
void Free(void* block);

} // namespace Standin::HostMemory
