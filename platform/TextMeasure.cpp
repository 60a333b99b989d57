/*
 * Passes label text to a measuring function installed at run time, and reports height 0 while
 * there is none.
 */
#include "platform/TextMeasure.h"

#include <utility>

#include "platform/TextLabel.h"
#include "platform/TextScale.h"

namespace plat {
namespace {
// A function-local static is built on first use, so installing does not depend on static
// initialisation order.
TextMeasure::Fn& Measure() {
    static TextMeasure::Fn fn;
    return fn;
}
}  // namespace

void TextMeasure::Install(Fn fn) {
    Measure() = std::move(fn);
}

bool TextMeasure::Installed() {
    return static_cast<bool>(Measure());
}

float TextMeasure::Height(const TextLabel& label, float width) {
    if (!Measure() || label.text.empty() || !label.wrap || width <= 0) {
        return 0;
    }
    return Measure()(label.text, label.fontSize * TextScale::Factor(), label.bold, width);
}

}  // namespace plat
