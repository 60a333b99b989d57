#pragma once

#include <functional>
#include <vector>

#include "platform/Guard.h"

namespace plat {

class UiNode;

// Runtime listeners of a widget. They belong to the running scene, not to the
// authored widget: copying a widget (cloning a node) leaves the copy without any.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;
    Listeners() = default;
    Listeners(const Listeners& /*other*/) {}
    Listeners& operator=(const Listeners& /*other*/) { return *this; }
    Listeners(Listeners&&) = delete;
    Listeners& operator=(Listeners&&) = delete;
    ~Listeners() = default;

    void Add(Fn fn) { fns_.push_back(std::move(fn)); }
    void Clear() { fns_.clear(); }
    [[nodiscard]] std::size_t Count() const { return fns_.size(); }

    // Each listener runs through the error guard. A listener may destroy the
    // widget's node: the loop works on a copy and never touches the widget again.
    void Invoke(const UiNode* node, const char* hook, Args... args) const {
        const std::vector<Fn> copy = fns_;
        const NodeWatch watch(node);
        for (const Fn& fn : copy) {
            Guard(watch.Get(), hook, [&] { fn(args...); });
        }
    }

private:
    std::vector<Fn> fns_;
};

}  // namespace plat
