#pragma once

#include <cstdint>
#include <random>

namespace core {

// The games' pseudo-random source: seeded from a number, yields non-negative values
// like the C library's rand(). The same seed always repeats the same sequence.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t value) { engine_.seed(value); }
    std::int32_t next() { return static_cast<std::int32_t>(engine_() >> 1); }

  private:
    std::mt19937 engine_;
};

} // namespace core
