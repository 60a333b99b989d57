/*
 * Switches a node's subtree between its portrait and landscape layouts when the frame's size
 * changes. The landscape step edits nodes through Change, which first saves their portrait state,
 * and Apply has Restore write that state back before the portrait step runs. Scroll offsets are
 * kept apart, in one list per orientation, saved before a turn and put back after it.
 */
#include "platform/Arrangement.h"

#include <algorithm>
#include <string>

#include "platform/DesignFrame.h"
#include "platform/UiNode.h"

namespace plat {

// Only the steps are taken over. The saved nodes and the last applied frame stay this object's
// own, so the new steps first run when a frame of another size arrives.
Arrangement& Arrangement::operator=(const Arrangement& other) {
    if (this != &other) {
        landscape = other.landscape;
        portrait = other.portrait;
    }
    return *this;
}

UiNode& Arrangement::Change(UiNode& node) {
    const bool known = std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.node == &node; });
    // Saving again would overwrite the portrait values with landscape ones: if a step turns font
    // size 40 into 30, a second save would keep 30.
    if (!known) {
        Kept k;
        k.node = &node;
        k.rect = node.rect;
        if (const GridLayout* g = node.Find<GridLayout>()) {
            k.grid.emplace(*g);
        }
        if (const VerticalLayout* v = node.Find<VerticalLayout>()) {
            k.column.emplace(*v);
        }
        if (const TextLabel* t = node.Find<TextLabel>()) {
            k.fontSize = t->fontSize;
        }
        kept_.push_back(std::move(k));
    }
    return node;
}

UiNode& Arrangement::Change(std::string_view name) {
    UiNode* node = Node().FindAny(name);
    if (node == nullptr) {
        throw MissingError(Node().Path() + ": nothing called " + std::string(name) + " to arrange");
    }
    return Change(*node);
}

void Arrangement::Restore() {
    for (const Kept& k : kept_) {
        // The kept pointer is followed directly, so a node given to Change must still exist
        // whenever the layout returns to portrait.
        k.node->rect = k.rect;
        if (GridLayout* g = k.node->Find<GridLayout>(); g != nullptr && k.grid) {
            *g = *k.grid;
        }
        if (VerticalLayout* v = k.node->Find<VerticalLayout>(); v != nullptr && k.column) {
            *v = *k.column;
        }
        if (TextLabel* t = k.node->Find<TextLabel>(); t != nullptr && k.fontSize) {
            t->fontSize = *k.fontSize;
        }
    }
}

namespace {

void CollectScrolls(const UiNode& node, std::vector<const UiNode*>& out) {
    if (node.Find<ScrollView>() != nullptr) {
        out.push_back(&node);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectScrolls(node.Child(i), out);
    }
}

}  // namespace

void Arrangement::KeepScrolls(bool wide) {
    std::vector<const UiNode*> views;
    CollectScrolls(Node(), views);
    auto& kept = scrolls_[wide ? 1 : 0];
    // Clearing first drops the views noted at the last turn, some of which may have left the tree
    // since.
    kept.clear();
    for (const UiNode* v : views) {
        kept.emplace_back(v, v->Find<ScrollView>()->offset);
    }
}

void Arrangement::RestoreScrolls(bool wide) {
    std::vector<const UiNode*> views;
    CollectScrolls(Node(), views);
    // Only views still in the tree are touched: a kept pointer is compared, never followed.
    for (const auto& [view, offset] : scrolls_[wide ? 1 : 0]) {
        if (std::find(views.begin(), views.end(), view) != views.end()) {
            view->Find<ScrollView>()->offset = offset;
        }
    }
}

void Arrangement::Apply(const Rect& frame) {
    // Only the size counts, not the position. On the first call applied_ is empty, so a layout
    // step runs but nothing counts as a turn.
    if (applied_ && applied_->w == frame.w && applied_->h == frame.h) {
        return;
    }
    const bool wide = DesignFrame::Landscape(frame);
    const bool turned = applied_ && wide != landscapeNow_;
    if (turned) {
        // Offsets are read live from the views, so this must come before any step or Restore
        // changes them, and while landscapeNow_ still names the layout being left.
        KeepScrolls(landscapeNow_);
    }
    applied_ = frame;
    if (wide) {
        landscapeNow_ = true;
        if (landscape) {
            landscape(*this, Node(), frame);
        }
        if (turned) {
            // Comes after the step, so the saved offset has the last word.
            RestoreScrolls(true);
        }
        return;
    }
    // The portrait layout is the authored one: put back what the landscape one moved.
    if (landscapeNow_) {
        Restore();
    }
    landscapeNow_ = false;
    if (portrait) {
        portrait(*this, Node(), frame);
    }
    if (turned) {
        RestoreScrolls(false);
    }
}

}  // namespace plat
