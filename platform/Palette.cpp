/*
 * Keeps one shared map from authored to drawn colours, which Set replaces as a whole and Drawn
 * looks up by a packed RGB key.
 */
#include "platform/Palette.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

std::uint32_t Key(const Color& c) {
    const auto channel = [](float v) {
        // Clamping keeps each channel within its 8 bits; rounding makes 0.5 give 128, so nearly
        // equal floats can share a key.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
    };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

}  // namespace

std::unordered_map<std::uint32_t, Color>& Palette::Map() {
    static std::unordered_map<std::uint32_t, Color> map;
    return map;
}

void Palette::Set(const Pairs& pairs) {
    Map().clear();
    for (const auto& [authored, drawn] : pairs) {
        // When two authored colours have the same key, the later pair wins.
        Map().insert_or_assign(Key(authored), drawn);
    }
}

bool Palette::Authored() {
    return Map().empty();
}

Color Palette::Drawn(const Color& c) {
    if (Map().empty()) {
        return c;
    }
    const auto it = Map().find(Key(c));
    if (it == Map().end()) {
        return c;
    }
    return {it->second.r, it->second.g, it->second.b, c.a};
}

}  // namespace plat
