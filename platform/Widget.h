#pragma once

namespace plat {

class UiNode;

// Base of every widget: knows the node it sits on.
class Widget {
public:
    Widget() = default;
    Widget(const Widget& /*other*/) {}
    // Assigning keeps the owner: a widget belongs to the node it was created on.
    Widget& operator=(const Widget& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    Widget(Widget&&) = delete;
    Widget& operator=(Widget&&) = delete;
    virtual ~Widget() = default;

    [[nodiscard]] UiNode& Node() const { return *owner_; }
    void Attach(UiNode* owner) { owner_ = owner; }

private:
    UiNode* owner_ = nullptr;
};

}  // namespace plat
