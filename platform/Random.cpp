#include "platform/Random.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace plat {

Random::Random() : seed_(std::random_device{}()), engine_(seed_) {}

void Random::Seed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        throw std::invalid_argument("empty random range [" + std::to_string(min) + ", " + std::to_string(maxExclusive) +
                                    ")");
    }
    // Rejection keeps every value equally likely and the sequence the same on every
    // standard library, which a seeded run relies on.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t range = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const std::uint64_t limit = range - range % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) {
        draw = engine_();
    }
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

}  // namespace plat
