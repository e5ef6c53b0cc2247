#pragma once
// Every allocation of this benchmark program through the global operator new is counted, so a benchmark
// can report how many its work makes (AllocationCount.cpp replaces the operators).
#include <cstdint>

namespace bench {

std::uint64_t AllocationsSoFar();

}  // namespace bench
