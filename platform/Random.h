#pragma once

#include <cstdint>
#include <random>

namespace plat {

// The shared generator. Unseeded unless a run asks for a seed (reproducible exams).
class Random {
public:
    Random();
    void Seed(std::uint32_t seed);
    // The seed it started from (the one given, else the one drawn), so that a part of
    // the app can seed a generator of its own from the run's seed without drawing
    // from this one.
    [[nodiscard]] std::uint32_t SeedValue() const { return seed_; }
    // Uniform integer in [min, maxExclusive). Throws std::invalid_argument on an empty range.
    int Range(int min, int maxExclusive);

private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

}  // namespace plat
