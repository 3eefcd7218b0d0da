/*
 * Decides whether AVX2 code may run by asking the processor through CPUID and XGETBV, wrapped once
 * for MSVC and once for the other compilers. The order of the checks matters, as the earlier
 * answers make the later questions valid: highest leaf, OSXSAVE and AVX, saved register state,
 * then the AVX2 bit itself.
 */
#include "items/ProcessorFeatures.h"

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#define QUILLMOOR_ASKS_CPUID 1
#elif defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define QUILLMOOR_ASKS_CPUID 1
#endif

#ifdef QUILLMOOR_ASKS_CPUID
namespace {

struct CpuidRegisters {
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
};

CpuidRegisters Cpuid(unsigned leaf, unsigned subleaf)
{
    CpuidRegisters result;
#if defined(_MSC_VER) && !defined(__clang__)
    int registers[4] = {};
    __cpuidex(registers, static_cast<int>(leaf), static_cast<int>(subleaf));
    result = {static_cast<unsigned>(registers[0]), static_cast<unsigned>(registers[1]),
              static_cast<unsigned>(registers[2]), static_cast<unsigned>(registers[3])};
#else
    __cpuid_count(leaf, subleaf, result.eax, result.ebx, result.ecx, result.edx);
#endif
    return result;
}

// The register state the system saves on a thread switch (XCR0).
unsigned long long SavedRegisterState()
{
#if defined(_MSC_VER) && !defined(__clang__)
    return _xgetbv(0);
#else
    unsigned low = 0;
    unsigned high = 0;
    // ECX selects register 0 and the value comes back in EDX:EAX. The instruction faults unless
    // OSXSAVE is set, so that bit is tested before this is called.
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return static_cast<unsigned long long>(high) << 32 | low;
#endif
}

bool HasBit(unsigned bits, unsigned bit) { return (bits >> bit & 1u) != 0; }

} // namespace
#endif

bool ProcessorRunsAvx2()
{
#ifdef QUILLMOOR_ASKS_CPUID
    // Leaf 0 returns the highest basic leaf in EAX; below 7 there is no AVX2 bit to read.
    if (Cpuid(0, 0).eax < 7) {
        return false;
    }
    const CpuidRegisters features = Cpuid(1, 0);
    // XGETBV exists (OSXSAVE) and the processor has AVX.
    if (!HasBit(features.ecx, 27) || !HasBit(features.ecx, 28)) {
        return false;
    }
    // The system saves both the SSE and the AVX registers.
    constexpr unsigned long long kSseAndAvxState = 0x6;
    // Both bits must be set: 0x7 passes, while 0x3, without the AVX state, leaves 0x2 and fails.
    if ((SavedRegisterState() & kSseAndAvxState) != kSseAndAvxState) {
        return false;
    }
    return HasBit(Cpuid(7, 0).ebx, 5);
#else
    return false;
#endif
}
