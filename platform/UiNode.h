#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "platform/Accessible.h"
#include "platform/Arrangement.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Errors.h"
#include "platform/Image.h"
#include "platform/LayoutGroups.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/ScreenScript.h"
#include "platform/Slider.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"

namespace plat {

// A node of the screen tree: name, tag, active flag, ordered children it owns,
// a rect, optional widgets and scripts. Names are compared exactly.
class UiNode {
public:
    explicit UiNode(std::string name);
    UiNode(const UiNode&) = delete;
    UiNode& operator=(const UiNode&) = delete;
    UiNode(UiNode&&) = delete;
    UiNode& operator=(UiNode&&) = delete;
    ~UiNode();

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    [[nodiscard]] bool ActiveSelf() const { return active_; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    // Deactivating stops the routines of every script that stops being active.
    void SetActive(bool active);

    [[nodiscard]] UiNode* Parent() const { return parent_; }
    [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
    // Child i; throws MissingError when there is none.
    [[nodiscard]] UiNode& Child(std::size_t i) const;
    [[nodiscard]] int SiblingIndex() const;
    UiNode& AddChild(std::string name);
    UiNode& AddChild(std::unique_ptr<UiNode> child);
    // Direct child by exact name, or null.
    [[nodiscard]] UiNode* FindChild(std::string_view name) const;
    // Active node of that name in this subtree (pre-order), or null.
    [[nodiscard]] UiNode* FindActive(std::string_view name) const;
    // Any node of that name in this subtree (pre-order), or null.
    [[nodiscard]] UiNode* FindAny(std::string_view name) const;
    [[nodiscard]] UiNode& Root();

    // Deep copy appended as the last child of parent: widgets, scripts with their
    // field values and the active flag; runtime listeners are not copied. Field
    // values are copied as they are: a script field naming a node keeps naming that
    // node, so scripts find nodes of their own copy in Start (by child index or name).
    UiNode& CloneInto(UiNode& parent) const;
    // Removes this node from its parent and deletes it at once. `this` is gone afterwards.
    void Destroy();
    void DestroyChildren();

    RectTransform rect;
    // Height (or width) set to size measured with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The rect as placed from the root, without layout of this frame pending.
    [[nodiscard]] Rect ComputeRect() const;
    // The rect of the last layout pass, in screen units, and the clip it is drawn in.
    [[nodiscard]] const Rect& WorldRect() const { return world_; }
    [[nodiscard]] const Rect& ClipRect() const { return clip_; }
    void SetWorldRect(const Rect& world, const Rect& clip) {
        world_ = world;
        clip_ = clip;
    }

    // "Inicio/Panel-Inicio/Button-X", for logs and script errors.
    [[nodiscard]] std::string Path() const;

    // Widgets: at most one of each kind.
    template <class W>
    [[nodiscard]] W* Find() const {
        return std::get<std::unique_ptr<W>>(widgets_).get();
    }
    // The widget, or MissingError naming the node.
    template <class W>
    [[nodiscard]] W& Get() const {
        W* w = Find<W>();
        if (w == nullptr) {
            throw MissingError(Path() + ": no " + WidgetName<W>());
        }
        return *w;
    }
    template <class W>
    W& Add() {
        auto& slot = std::get<std::unique_ptr<W>>(widgets_);
        slot = std::make_unique<W>();
        slot->Attach(this);
        return *slot;
    }

    // Scripts.
    template <class S>
    S& AddScript() {
        auto script = std::make_unique<S>();
        S& ref = *script;
        AttachScript(std::move(script));
        return ref;
    }
    void AttachScript(std::unique_ptr<ScreenScript> script);
    template <class S>
    [[nodiscard]] S* FindScript() const {
        for (const auto& s : scripts_) {
            if (auto* typed = dynamic_cast<S*>(s.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class S>
    [[nodiscard]] S& GetScript() const {
        S* s = FindScript<S>();
        if (s == nullptr) {
            throw MissingError(Path() + ": no script " + Demangle(typeid(S).name()));
        }
        return *s;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<ScreenScript>>& Scripts() const { return scripts_; }

    // Liveness token for watchers (NodeWatch).
    [[nodiscard]] std::weak_ptr<void> Life() const { return life_; }

    static std::string Demangle(const char* name);

private:
    template <class W>
    static std::string WidgetName() {
        return Demangle(typeid(W).name());
    }
    void StopRoutinesBelow();

    std::string name_;
    std::string tag_;
    bool active_ = true;
    UiNode* parent_ = nullptr;
    std::vector<std::unique_ptr<UiNode>> children_;
    std::vector<std::unique_ptr<ScreenScript>> scripts_;
    std::tuple<std::unique_ptr<TextLabel>, std::unique_ptr<Image>, std::unique_ptr<Button>, std::unique_ptr<Toggle>,
               std::unique_ptr<Slider>, std::unique_ptr<RawImage>, std::unique_ptr<AudioPlayer>,
               std::unique_ptr<GridLayout>, std::unique_ptr<VerticalLayout>, std::unique_ptr<ScrollView>,
               std::unique_ptr<Accessible>, std::unique_ptr<Arrangement>>
        widgets_;
    Rect world_;
    Rect clip_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace plat
