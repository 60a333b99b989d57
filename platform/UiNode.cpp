/*
 * Builds and walks the screen tree, in which parents own their children and children point back to
 * their parent. Adding, cloning and destroying keep both directions in step. Rects and paths are
 * worked out by recursing up to the root, whereas searches and stopping routines go down through
 * the children. Activity depends on the node and all its ancestors, so it is computed on request
 * and not stored.
 */
#include "platform/UiNode.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/DesignFrame.h"

namespace plat {
namespace {

template <class W>
void CopyWidget(const std::unique_ptr<W>& from, std::unique_ptr<W>& to, UiNode* owner) {
    if (from) {
        to = std::make_unique<W>(*from);
        // The copied widget must be attached to its new node, not to the one it was copied from.
        to->Attach(owner);
    }
}

}  // namespace

UiNode::UiNode(std::string name) : name_(std::move(name)) {}

UiNode::~UiNode() = default;

bool UiNode::ActiveInHierarchy() const {
    for (const UiNode* n = this; n != nullptr; n = n->parent_) {
        if (!n->active_) {
            return false;
        }
    }
    return true;
}

void UiNode::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    // Read before the flag changes; afterwards this node would count as inactive in any case and
    // its routines would keep running.
    const bool wasActive = ActiveInHierarchy();
    active_ = active;
    if (wasActive && !active) {
        StopRoutinesBelow();
    }
}

void UiNode::StopRoutinesBelow() {
    for (const auto& s : scripts_) {
        s->StopAllRoutines();
    }
    for (const auto& c : children_) {
        // An inactive child is skipped with its subtree, since those routines were stopped when it
        // ceased to be active.
        if (c->active_) {
            c->StopRoutinesBelow();
        }
    }
}

UiNode& UiNode::Child(std::size_t i) const {
    if (i >= children_.size()) {
        throw MissingError(Path() + ": no child " + std::to_string(i) + " (has " + std::to_string(children_.size()) +
                           ")");
    }
    return *children_[i];
}

int UiNode::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    // Reached only if the parent's list does not hold this node.
    return -1;
}

UiNode& UiNode::AddChild(std::string name) {
    return AddChild(std::make_unique<UiNode>(std::move(name)));
}

// Takes ownership. The returned reference stays valid when the vector grows, because the vector
// moves pointers and not nodes.
UiNode& UiNode::AddChild(std::unique_ptr<UiNode> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

UiNode* UiNode::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// An inactive node hides its whole subtree. Ancestors are not checked, so a search started below
// an inactive parent can still find nodes.
UiNode* UiNode::FindActive(std::string_view name) const {
    if (!active_) {
        return nullptr;
    }
    if (name_ == name) {
        return const_cast<UiNode*>(this);
    }
    for (const auto& c : children_) {
        if (UiNode* found = c->FindActive(name)) {
            return found;
        }
    }
    return nullptr;
}

UiNode* UiNode::FindAny(std::string_view name) const {
    if (name_ == name) {
        return const_cast<UiNode*>(this);
    }
    for (const auto& c : children_) {
        if (UiNode* found = c->FindAny(name)) {
            return found;
        }
    }
    return nullptr;
}

UiNode& UiNode::Root() {
    UiNode* n = this;
    while (n->parent_ != nullptr) {
        n = n->parent_;
    }
    return *n;
}

UiNode& UiNode::CloneInto(UiNode& parent) const {
    auto copy = std::make_unique<UiNode>(name_);
    copy->tag_ = tag_;
    copy->active_ = active_;
    copy->rect = rect;
    // Both tuples have the same type, so the two packs expand together and each widget slot is
    // copied to its counterpart; empty slots stay empty.
    std::apply(
        [&](const auto&... from) {
            std::apply([&](auto&... to) { (CopyWidget(from, to, copy.get()), ...); }, copy->widgets_);
        },
        widgets_);
    for (const auto& s : scripts_) {
        copy->AttachScript(s->Clone());
    }
    // The copy joins the parent before its own children are cloned, so parent must lie outside
    // this subtree or the walk would meet the copy itself.
    UiNode& added = parent.AddChild(std::move(copy));
    for (const auto& c : children_) {
        c->CloneInto(added);
    }
    return added;
}

void UiNode::Destroy() {
    if (parent_ == nullptr) {
        throw std::logic_error("the root node cannot be destroyed");
    }
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) {
        // Ownership moves out first, so the node is deleted at the end of this block, after its
        // slot has left the parent's list.
        std::unique_ptr<UiNode> doomed = std::move(*it);
        siblings.erase(it);
    }
}

void UiNode::DestroyChildren() {
    // Destroy erases the node from this same vector, so the loop tests for emptiness instead of
    // iterating; going from the back shifts no elements.
    while (!children_.empty()) {
        children_.back()->Destroy();
    }
}

void UiNode::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = parent_ != nullptr ? parent_->ComputeRect() : DesignFrame::InUse();
    rect.SetSizeWithCurrentAnchors(axis, size, parentRect);
}

Rect UiNode::ComputeRect() const {
    const Rect parentRect = parent_ != nullptr ? parent_->ComputeRect() : DesignFrame::InUse();
    // The root fills the design frame, and its own rect member is ignored.
    if (parent_ == nullptr) {
        return parentRect;
    }
    return rect.Place(parentRect);
}

std::string UiNode::Path() const {
    if (parent_ == nullptr) {
        return name_;
    }
    return parent_->Path() + "/" + name_;
}

void UiNode::AttachScript(std::unique_ptr<ScreenScript> script) {
    // Bound before it is stored, so Node() is usable on every attached script.
    script->Bind(this);
    scripts_.push_back(std::move(script));
}

std::string UiNode::Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out != nullptr ? out : name;
    // __cxa_demangle returns a malloc'ed buffer that the caller frees. On failure it is null,
    // which free accepts, and the raw name is returned.
    std::free(out);
    return result;
}

}  // namespace plat
