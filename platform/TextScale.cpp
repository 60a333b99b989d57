/*
 * Combines two text factors, each held at 1 or more, into one capped factor.
 */
#include "platform/TextScale.h"

#include <algorithm>

namespace plat {
namespace {
float desktop = 1;
float chosen = 1;
}  // namespace

void TextScale::SetDesktop(float factor) {
    desktop = std::max(1.0F, factor);
}

void TextScale::SetChosen(float factor) {
    chosen = std::max(1.0F, factor);
}

float TextScale::Factor() {
    // The cap applies to the product: 1.5 and 2 give 3, returned as 2.5.
    return std::min(kMost, desktop * chosen);
}

float TextScale::Desktop() {
    return desktop;
}

}  // namespace plat
