#pragma once

// Whether the processor has AVX2 and the system keeps its wide registers
// across thread switches, so that code built for AVX2 may run. Asked of the
// processor itself; false on any processor other than x86.
bool ProcessorRunsAvx2();

// The answer, asked once when the library loads. Code that runs before then
// reads false, and so takes the steps every x86-64 processor has.
inline const bool kProcessorRunsAvx2 = ProcessorRunsAvx2();
