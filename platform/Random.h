#pragma once

#include <cstdint>
#include <random>

namespace plat {

// The shared generator. Unseeded unless a run asks for a seed (reproducible exams).
class Random {
public:
    Random();
    void Seed(std::uint32_t seed);
    // Uniform integer in [min, maxExclusive). Throws std::invalid_argument on an empty range.
    int Range(int min, int maxExclusive);

private:
    std::mt19937 engine_;
};

}  // namespace plat
