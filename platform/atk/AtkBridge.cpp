/*
 * Mirrors the app's accessible tree as ATK objects and publishes them through the ATK bridge. Pump
 * starts the bridge once, runs Sync when the frame count has changed, then lets GLib dispatch
 * requests, which arrive at the C functions at the end. Those functions answer from the Shown
 * record attached to each object, not from the live tree. Presses and value changes go back to the
 * app and set acted, which Pump returns and clears. An object can outlive its record when someone
 * else holds a reference, so the functions check for a null record first.
 */
#include "platform/atk/AtkBridge.h"

#include <atk-bridge.h>
#include <atk/atk.h>
#include <glib-object.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/AccessibleTree.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/UiNode.h"

namespace plat::atk {

// What one ATK object shows: kept by the bridge, read by the object's methods.
struct Shown {
    // The node as last synced, with its own children list emptied; the next Update compares
    // against it to decide which events to send.
    AccessibleNode node;
    // Plain pointers without a reference of their own: the bridge's references keep these objects
    // alive.
    std::vector<AtkObject*> children;
    // Null from NewObject until the caller fills it in, so the methods that use it test it.
    AtkBridge::Impl* bridge = nullptr;
};

}  // namespace plat::atk

// GObject types, written the way GObject wants them: a plain object, a control
// with an action (press or toggle) and a slider with a value.
extern "C" {

// GObject reaches the base through a pointer cast, so parent has to stay the first field. shown
// belongs to this object and is null before NewObject attaches it and after Drop.
struct CantreloAccessible {
    AtkObject parent;
    plat::atk::Shown* shown;
};
struct CantreloAccessibleClass {
    AtkObjectClass parent_class;
};
// Adds no data. It is a type of its own because GObject interfaces belong to a type, not to an
// instance: only objects of this type offer AtkAction.
struct CantreloControl {
    CantreloAccessible parent;
};
struct CantreloControlClass {
    CantreloAccessibleClass parent_class;
};
// Likewise adds no data, and exists so that only objects with a value offer AtkValue.
struct CantreloSlider {
    CantreloAccessible parent;
};
struct CantreloSliderClass {
    CantreloAccessibleClass parent_class;
};

// Declared ahead because the type macros below name these functions, while their bodies need Impl,
// which is defined later.
static void cantrelo_accessible_action_init(AtkActionIface* iface);
static void cantrelo_accessible_value_init(AtkValueIface* iface);
static void cantrelo_accessible_component_init(AtkComponentIface* iface);

// NOLINTBEGIN(bugprone-*)
G_DEFINE_TYPE_WITH_CODE(CantreloAccessible, cantrelo_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, cantrelo_accessible_component_init))
G_DEFINE_TYPE_WITH_CODE(CantreloControl, cantrelo_control, cantrelo_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, cantrelo_accessible_action_init))
G_DEFINE_TYPE_WITH_CODE(CantreloSlider, cantrelo_slider, cantrelo_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, cantrelo_accessible_value_init))
// NOLINTEND(bugprone-*)
}

namespace plat::atk {
namespace {

// Also takes interface pointers such as AtkAction or AtkValue, since GObject passes the same
// instance pointer for them. The result is null once the object was dropped.
Shown* ShownOf(gpointer object) {
    return reinterpret_cast<CantreloAccessible*>(object)->shown;
}

}  // namespace

struct AtkBridge::Impl {
    App& app;
    std::string name;
    bool started = false;
    bool failed = false;
    // Set by the action and value methods while Pump dispatches GLib work.
    bool acted = false;
    // The frame count at the last Sync; while the count is still zero, Pump has nothing to sync.
    std::uint64_t syncedFrame = 0;
    AtkObject* application = nullptr;
    AtkObject* window = nullptr;
    AtkObject* notice = nullptr;
    // Holds one reference to each object. A key may outlive its node until the next Sync, so keys
    // are only compared and never dereferenced.
    std::unordered_map<const UiNode*, AtkObject*> objects;
    // This and front are remembered only to notice a change; they too are compared and never
    // dereferenced.
    const UiNode* focused = nullptr;
    const UiNode* front = nullptr;
    // The screen's size in pixels per reference unit, for extents.
    float scale = 1;

    Impl(App& a, std::string n) : app(a), name(std::move(n)) {}
    ~Impl();
    void Start();
    void Sync();
    AtkObject* ObjectFor(const AccessibleNode& node);
    void Update(AtkObject* object, AccessibleNode node, std::vector<AtkObject*> children);
    void Drop(AtkObject* object);
    void Announce(const std::string& text);
};

namespace {

// None and Hidden have no ATK counterpart here and come out as unknown.
AtkRole RoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Panel:
            return ATK_ROLE_PANEL;
        case AccessibleRole::PushButton:
            return ATK_ROLE_PUSH_BUTTON;
        case AccessibleRole::ToggleButton:
            return ATK_ROLE_TOGGLE_BUTTON;
        case AccessibleRole::CheckBox:
            return ATK_ROLE_CHECK_BOX;
        case AccessibleRole::Slider:
            return ATK_ROLE_SLIDER;
        case AccessibleRole::Label:
            return ATK_ROLE_LABEL;
        case AccessibleRole::Heading:
            return ATK_ROLE_HEADING;
        case AccessibleRole::List:
            return ATK_ROLE_LIST;
        case AccessibleRole::TableCell:
            return ATK_ROLE_TABLE_CELL;
        case AccessibleRole::None:
        case AccessibleRole::Hidden:
            break;
    }
    return ATK_ROLE_UNKNOWN;
}

// The states a screen reader is told of, as they change.
struct StateFlag {
    AtkStateType type;
    bool AccessibleNode::*flag;
};
// One table serves both the change events in Update and the full answer in ref_state_set, so the
// two agree. enabled and showing each feed two ATK states: disabling a button sends two events,
// for ENABLED and SENSITIVE.
constexpr StateFlag kStates[] = {
    {ATK_STATE_FOCUSABLE, &AccessibleNode::focusable}, {ATK_STATE_FOCUSED, &AccessibleNode::focused},
    {ATK_STATE_CHECKABLE, &AccessibleNode::checkable}, {ATK_STATE_CHECKED, &AccessibleNode::checked},
    {ATK_STATE_ENABLED, &AccessibleNode::enabled},     {ATK_STATE_SENSITIVE, &AccessibleNode::enabled},
    {ATK_STATE_SHOWING, &AccessibleNode::showing},     {ATK_STATE_VISIBLE, &AccessibleNode::showing},
};

// AtkUtil: the root object and the global listeners the bridge hangs its events on.
AtkBridge::Impl* running = nullptr;
// Maps the id given to the caller to the signal and its hook, since GLib needs both to remove a
// hook.
std::map<guint, std::pair<guint, gulong>> listeners;
// Starts at 1 because AddGlobalListener returns 0 when nothing was installed.
guint nextListener = 1;

AtkObject* GetRoot() {
    return running != nullptr ? running->application : nullptr;
}
const gchar* ToolkitName() {
    return "cantrelo";
}
const gchar* ToolkitVersion() {
    return "1";
}

// "ATK:AtkObject:state-change": an emission hook on that signal of that type.
guint AddGlobalListener(GSignalEmissionHook listener, const gchar* eventType) {
    gchar** parts = g_strsplit(eventType, ":", 3);
    guint id = 0;
    // The example above splits into ATK, AtkObject and state-change; the last two give type and
    // signal. A name with fewer parts, such as window:create, gets id 0 and no hook.
    if (g_strv_length(parts) == 3) {
        const GType type = g_type_from_name(parts[1]);
        if (type != 0) {
            const guint signal = g_signal_lookup(parts[2], type);
            if (signal != 0) {
                // Detail 0 hooks the signal for every detail, so one hook on state-change hears
                // all states.
                const gulong hook = g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr);
                id = nextListener++;
                listeners[id] = {signal, hook};
            }
        }
    }
    g_strfreev(parts);
    return id;
}

void RemoveGlobalListener(guint id) {
    const auto it = listeners.find(id);
    if (it != listeners.end()) {
        g_signal_remove_emission_hook(it->second.first, it->second.second);
        listeners.erase(it);
    }
}

// Puts the functions above into ATK's utility class, where ATK and the bridge look for the root
// object and register listeners. The class reference is not given back, which keeps the class and
// these entries loaded.
void InstallUtil() {
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = GetRoot;
    util->get_toolkit_name = ToolkitName;
    util->get_toolkit_version = ToolkitVersion;
    util->add_global_event_listener = AddGlobalListener;
    util->remove_global_event_listener = RemoveGlobalListener;
}

// Returns an object whose one reference belongs to the caller, to be released through Drop. The
// record is attached before the role and name are set, because those calls notify listeners that
// may query the object at once.
AtkObject* NewObject(GType type, const std::string& name, AtkRole role) {
    auto* object = static_cast<AtkObject*>(g_object_new(type, nullptr));
    reinterpret_cast<CantreloAccessible*>(object)->shown = new Shown();
    atk_object_initialize(object, nullptr);
    atk_object_set_role(object, role);
    atk_object_set_name(object, name.c_str());
    return object;
}

}  // namespace

// Objects are dropped while the adaptor still runs, so their defunct events can go out before the
// cleanup. If Start never ran, the map is empty, the three pointers are null and the cleanup is
// skipped.
AtkBridge::Impl::~Impl() {
    for (auto& [node, object] : objects) {
        Drop(object);
    }
    objects.clear();
    for (AtkObject* object : {notice, window, application}) {
        if (object != nullptr) {
            Drop(object);
        }
    }
    if (started) {
        atk_bridge_adaptor_cleanup();
    }
    // From here GetRoot answers null instead of reaching into a destroyed bridge.
    running = nullptr;
}

// Gives up the bridge's hold on an object. The defunct event goes first, while the record is still
// attached. Clearing shown then makes later calls from other reference holders take their null
// branches, and the unref frees the object only if no one else holds it.
void AtkBridge::Impl::Drop(AtkObject* object) {
    Shown* shown = ShownOf(object);
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
    reinterpret_cast<CantreloAccessible*>(object)->shown = nullptr;
    delete shown;
    g_object_unref(object);
}

// Runs once, from the first Pump. The utility functions and the root object have to be in place
// before the adaptor starts, since it asks ATK for the root.
void AtkBridge::Impl::Start() {
    started = true;
    running = this;
    InstallUtil();
    application = NewObject(cantrelo_accessible_get_type(), name, ATK_ROLE_APPLICATION);
    window = NewObject(cantrelo_accessible_get_type(), name, ATK_ROLE_FRAME);
    notice = NewObject(cantrelo_accessible_get_type(), "", ATK_ROLE_NOTIFICATION);
    for (AtkObject* object : {application, window, notice}) {
        ShownOf(object)->bridge = this;
    }
    ShownOf(application)->children = {window};
    atk_object_set_parent(window, application);
    atk_object_set_parent(notice, window);
    // Sync copies this node for each window update, so the flag set here carries over from frame
    // to frame.
    ShownOf(window)->node.showing = true;
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
        Log::Error("no accessibility bus: screen readers will not see the app");
        // Pump then returns false early each time; there is no second try, and the objects stay
        // until the destructor.
        failed = true;
    }
}

// Returns the object for a node, making one if needed. A kept object still shows the old data
// until Update runs; a new one already holds the node's data, so the Update that follows finds no
// state change to report.
AtkObject* AtkBridge::Impl::ObjectFor(const AccessibleNode& node) {
    const auto it = objects.find(node.node);
    if (it != objects.end()) {
        // life tells whether the node recorded earlier still exists, which the address alone
        // cannot.
        const Shown* shown = ShownOf(it->second);
        // The same address may be a new node of another kind.
        if (!shown->node.life.expired() && shown->node.role == node.role) {
            return it->second;
        }
        Drop(it->second);
        objects.erase(it);
    }
    // The order matters: a focusable slider has both flags and has to become a slider, or it would
    // not offer its value. A plain label has neither and gets the base type.
    const GType type = node.hasValue    ? cantrelo_slider_get_type()
                       : node.focusable ? cantrelo_control_get_type()
                                        : cantrelo_accessible_get_type();
    AtkObject* object = NewObject(type, node.name, RoleOf(node.role));
    Shown* shown = ShownOf(object);
    shown->bridge = this;
    shown->node = node;
    shown->node.children.clear();
    objects[node.node] = object;
    return object;
}

// Replaces what an object shows and sends an event for each difference. Old and new data are
// swapped before the events go out, so a listener that queries the object from its handler gets
// the new answers.
void AtkBridge::Impl::Update(AtkObject* object, AccessibleNode node, std::vector<AtkObject*> children) {
    Shown* shown = ShownOf(object);
    // The children arrive as ATK objects in the third parameter, so the stored node need not carry
    // a copy of its subtree.
    node.children.clear();
    if (shown->node.name != node.name) {
        atk_object_set_name(object, node.name.c_str());
    }
    const AccessibleNode before = std::exchange(shown->node, std::move(node));
    for (const StateFlag& s : kStates) {
        if (before.*s.flag != shown->node.*s.flag) {
            atk_object_notify_state_change(object, s.type, static_cast<gboolean>(shown->node.*s.flag));
        }
    }
    if (before.value != shown->node.value) {
        g_object_notify(G_OBJECT(object), "accessible-value");
    }
    std::vector<AtkObject*> old = std::exchange(shown->children, std::move(children));
    // Removals carry the index in the old list and additions the index in the new one. Going from
    // a, b, c to a, c, d sends remove 1 for b and add 2 for d; c moved but sends nothing.
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (std::find(shown->children.begin(), shown->children.end(), old[i]) == shown->children.end()) {
            g_signal_emit_by_name(object, "children-changed::remove", static_cast<guint>(i), old[i]);
        }
    }
    for (std::size_t i = 0; i < shown->children.size(); ++i) {
        AtkObject* child = shown->children[i];
        // The parent is set before the add event, so a listener can already walk upwards from the
        // new child.
        if (atk_object_get_parent(child) != object) {
            atk_object_set_parent(child, object);
        }
        if (std::find(old.begin(), old.end(), child) == old.end()) {
            g_signal_emit_by_name(object, "children-changed::add", static_cast<guint>(i), child);
        }
    }
}

namespace {

// Brings the objects of node's subtree up to date, children first; marks the objects it keeps.
AtkObject* SyncNode(AtkBridge::Impl& bridge, const AccessibleNode& node, std::vector<const UiNode*>& kept) {
    std::vector<AtkObject*> children;
    children.reserve(node.children.size());
    for (const AccessibleNode& child : node.children) {
        // Children go first because Update needs their finished objects to build the parent's
        // list.
        children.push_back(SyncNode(bridge, child, kept));
    }
    AtkObject* object = bridge.ObjectFor(node);
    kept.push_back(node.node);
    bridge.Update(object, node, std::move(children));
    return object;
}

// The panel in front: the last showing panel directly under the window.
const AccessibleNode* FrontPanel(const AccessibleNode& window) {
    const AccessibleNode* front = nullptr;
    for (const AccessibleNode& child : window.children) {
        if (child.role == AccessibleRole::Panel && child.showing) {
            front = &child;
        }
    }
    return front;
}

}  // namespace

// Brings all objects in line with a freshly built tree, then reports what the user should hear: a
// new front panel, a moved focus and last the queued announcements.
void AtkBridge::Impl::Sync() {
    const AccessibleNode tree = AccessibleTree::Build(app.Root(), name);
    std::vector<const UiNode*> kept;
    std::vector<AtkObject*> top;
    for (const AccessibleNode& child : tree.children) {
        top.push_back(SyncNode(*this, child, kept));
    }
    // The notice has no node in the tree, so it is added by hand each time; without this, Update
    // would report it as removed from the window.
    top.push_back(notice);
    // Starts from the window's own record to keep its showing flag; only the extents come from the
    // tree.
    AccessibleNode frame = ShownOf(window)->node;
    frame.extents = tree.extents;
    Update(window, frame, std::move(top));
    // Sorted for the binary search below.
    std::sort(kept.begin(), kept.end());
    for (auto it = objects.begin(); it != objects.end();) {
        if (!std::binary_search(kept.begin(), kept.end(), it->first)) {
            // Done after the window and the parents were updated, because their remove events
            // still pass pointers to these objects.
            Drop(it->second);
            it = objects.erase(it);
        } else {
            ++it;
        }
    }
    // A new panel in front is told as the window's active descendant, and read by its heading.
    const AccessibleNode* panel = FrontPanel(tree);
    const UiNode* frontNode = panel != nullptr ? panel->node : nullptr;
    // front also becomes null when no panel shows, so a panel that closes and opens again is
    // announced again.
    if (frontNode != front) {
        front = frontNode;
        if (panel != nullptr) {
            // The lookup finds an entry, since SyncNode has just run for each child of the window.
            g_signal_emit_by_name(window, "active-descendant-changed", objects[panel->node]);
            Announce(panel->name);
        }
    }
    const UiNode* focus = Accessibility::Focus();
    if (focus != focused) {
        focused = focus;
        const auto it = objects.find(focus);
        // A focus without an object, null included, is remembered but sends no event.
        if (it != objects.end()) {
            g_signal_emit_by_name(window, "active-descendant-changed", it->second);
        }
    }
    for (const std::string& text : Accessibility::TakeAnnouncements()) {
        Announce(text);
    }
}

// An announcement is a notification that shows with the text as its name: Orca
// reads a notification when it starts showing.
void AtkBridge::Impl::Announce(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // Hiding first makes the later TRUE a real change, so the same text twice in a row is read
    // twice.
    atk_object_notify_state_change(notice, ATK_STATE_SHOWING, FALSE);
    atk_object_set_name(notice, text.c_str());
    // The record is kept in step by hand, because Sync never calls Update on the notice and
    // ref_state_set reads the flag from here.
    ShownOf(notice)->node.name = text;
    ShownOf(notice)->node.showing = true;
    atk_object_notify_state_change(notice, ATK_STATE_SHOWING, TRUE);
}

AtkBridge::AtkBridge(App& app, std::string name) : impl_(std::make_unique<Impl>(app, std::move(name))) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
AtkBridge::~AtkBridge() = default;

// Reads the environment only and does not connect; a variable that is set but empty counts as no
// bus.
bool AtkBridge::SessionBusAvailable() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus != nullptr && *bus != '\0';
}

bool AtkBridge::Pump() {
    Impl& b = *impl_;
    if (!b.started) {
        b.Start();
    }
    if (b.failed) {
        return false;
    }
    // Requests are dispatched after this step, so they see objects that match the latest frame.
    // Several Pumps within one frame sync once.
    if (b.syncedFrame != b.app.FrameCount()) {
        b.syncedFrame = b.app.FrameCount();
        b.Sync();
    }
    // Only what is due now: a few rounds, never a wait.
    for (int round = 0; round < 64 && g_main_context_iteration(nullptr, FALSE) != 0; ++round) {
    }
    // Reading and clearing in one step makes a press ask for one follow-up frame, not for one on
    // each later Pump.
    return std::exchange(b.acted, false);
}

}  // namespace plat::atk

// The objects' methods: they read what the bridge last showed.
extern "C" {

// Runs when the last reference goes. After Drop the record is already null and the delete does
// nothing; the parent's finalize has to come last, as it tears down the AtkObject part.
static void cantrelo_accessible_finalize(GObject* object) {
    delete plat::atk::ShownOf(object);
    reinterpret_cast<CantreloAccessible*>(object)->shown = nullptr;
    G_OBJECT_CLASS(cantrelo_accessible_parent_class)->finalize(object);
}

static gint cantrelo_accessible_get_n_children(AtkObject* object) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(object);
    return shown != nullptr ? static_cast<gint>(shown->children.size()) : 0;
}

// Returns a new reference that the caller has to release, or null for an index outside the list.
static AtkObject* cantrelo_accessible_ref_child(AtkObject* object, gint i) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(object);
    if (shown == nullptr || i < 0 || static_cast<std::size_t>(i) >= shown->children.size()) {
        return nullptr;
    }
    return static_cast<AtkObject*>(g_object_ref(shown->children[static_cast<std::size_t>(i)]));
}

// The application has no parent and answers 0. With two panels in the window, the notice behind
// them answers 2. A dropped parent, or one that no longer lists the object, gives -1.
static gint cantrelo_accessible_get_index_in_parent(AtkObject* object) {
    AtkObject* parent = atk_object_get_parent(object);
    if (parent == nullptr || !G_TYPE_CHECK_INSTANCE_TYPE(parent, cantrelo_accessible_get_type())) {
        return 0;
    }
    const plat::atk::Shown* shown = plat::atk::ShownOf(parent);
    if (shown == nullptr) {
        return -1;
    }
    const auto it = std::find(shown->children.begin(), shown->children.end(), object);
    return it == shown->children.end() ? -1 : static_cast<gint>(it - shown->children.begin());
}

// Builds a new set that the caller owns. A dropped object reports only DEFUNCT.
static AtkStateSet* cantrelo_accessible_ref_state_set(AtkObject* object) {
    AtkStateSet* set = atk_state_set_new();
    const plat::atk::Shown* shown = plat::atk::ShownOf(object);
    if (shown == nullptr) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    const AtkRole role = atk_object_get_role(object);
    // These two have no node in the tree to take flags from, so their states are fixed.
    if (role == ATK_ROLE_APPLICATION || role == ATK_ROLE_FRAME) {
        for (const AtkStateType s :
             {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_SHOWING, ATK_STATE_VISIBLE, ATK_STATE_ACTIVE}) {
            atk_state_set_add_state(set, s);
        }
        return set;
    }
    for (const plat::atk::StateFlag& s : plat::atk::kStates) {
        if (shown->node.*s.flag) {
            atk_state_set_add_state(set, s.type);
        }
    }
    return set;
}

// The control and slider classes inherit these entries, which is why their own class_init
// functions are empty.
static void cantrelo_accessible_class_init(CantreloAccessibleClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = cantrelo_accessible_finalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = cantrelo_accessible_get_n_children;
    atk->ref_child = cantrelo_accessible_ref_child;
    atk->get_index_in_parent = cantrelo_accessible_get_index_in_parent;
    atk->ref_state_set = cantrelo_accessible_ref_state_set;
}

// Keeps ShownOf at null until NewObject attaches the record.
static void cantrelo_accessible_init(CantreloAccessible* self) {
    self->shown = nullptr;
}

// Empty, but the type macros above refer to these four functions by name, so they have to exist.
static void cantrelo_control_class_init(CantreloControlClass* /*klass*/) {}
static void cantrelo_control_init(CantreloControl* /*self*/) {}
static void cantrelo_slider_class_init(CantreloSliderClass* /*klass*/) {}
static void cantrelo_slider_init(CantreloSlider* /*self*/) {}

// Components: where the object is drawn, in the window's pixels.
static void cantrelo_accessible_get_extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                                            AtkCoordType /*coords*/) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(component);
    // The extents date from the last Sync. The casts below cut the fraction, so 10.9 becomes 10.
    const plat::Rect r = shown != nullptr ? shown->node.extents : plat::Rect{};
    const float s = shown != nullptr && shown->bridge != nullptr ? shown->bridge->scale : 1;
    *x = static_cast<gint>(r.x * s);
    *y = static_cast<gint>(r.y * s);
    *width = static_cast<gint>(r.w * s);
    *height = static_cast<gint>(r.h * s);
}

static void cantrelo_accessible_component_init(AtkComponentIface* iface) {
    iface->get_extents = cantrelo_accessible_get_extents;
}

// Actions: a button is pressed, a toggle toggled, as a tap on it would.
static gint cantrelo_action_get_n_actions(AtkAction* /*action*/) {
    return 1;
}

// Index 0 is the only action. Every role but the push button answers toggle.
static const gchar* cantrelo_action_get_name(AtkAction* action, gint i) {
    if (i != 0) {
        return nullptr;
    }
    return atk_object_get_role(ATK_OBJECT(action)) == ATK_ROLE_PUSH_BUTTON ? "press" : "toggle";
}

static gboolean cantrelo_action_do_action(AtkAction* action, gint i) {
    plat::atk::Shown* shown = plat::atk::ShownOf(action);
    // The life test comes before node.node is dereferenced, since the node may have been destroyed
    // after the last Sync.
    if (i != 0 || shown == nullptr || shown->bridge == nullptr || shown->node.life.expired()) {
        return FALSE;
    }
    if (!plat::AccessibleTree::Press(shown->bridge->app, *shown->node.node)) {
        return FALSE;
    }
    // Makes the running Pump return true, so that a frame shows the effect.
    shown->bridge->acted = true;
    return TRUE;
}

static void cantrelo_accessible_action_init(AtkActionIface* iface) {
    iface->get_n_actions = cantrelo_action_get_n_actions;
    iface->get_name = cantrelo_action_get_name;
    iface->do_action = cantrelo_action_do_action;
}

// Values: a slider's, within its range.
static void cantrelo_value_get_value_and_text(AtkValue* value, gdouble* current, gchar** text) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(value);
    const double v = shown != nullptr ? shown->node.value : 0;
    // Either output may be null when the caller wants only the other one.
    if (current != nullptr) {
        *current = v;
    }
    // The caller frees the string. %g drops trailing zeros and keeps six digits: 3.0 reads 3 and
    // 0.1234567 reads 0.123457.
    if (text != nullptr) {
        *text = g_strdup_printf("%g", v);
    }
}

// A new range owned by the caller, or null for a dropped object.
static AtkRange* cantrelo_value_get_range(AtkValue* value) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(value);
    return shown != nullptr ? atk_range_new(shown->node.minValue, shown->node.maxValue, nullptr) : nullptr;
}

// Hands the value to the live node and leaves the record alone; a read still returns the old value
// until Sync compares the two and sends the value event.
static void cantrelo_value_set_value(AtkValue* value, gdouble wanted) {
    plat::atk::Shown* shown = plat::atk::ShownOf(value);
    if (shown == nullptr || shown->bridge == nullptr || shown->node.life.expired()) {
        return;
    }
    if (plat::AccessibleTree::SetValue(*shown->node.node, static_cast<float>(wanted))) {
        shown->bridge->acted = true;
    }
}

// The GValue functions from here on serve the older half of AtkValue and share the same data. out
// has to arrive uninitialised, because g_value_init sets its type.
static void cantrelo_value_get_current_value(AtkValue* value, GValue* out) {
    gdouble v = 0;
    cantrelo_value_get_value_and_text(value, &v, nullptr);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, v);
}

static void cantrelo_value_get_minimum_value(AtkValue* value, GValue* out) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(value);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, shown != nullptr ? shown->node.minValue : 0);
}

static void cantrelo_value_get_maximum_value(AtkValue* value, GValue* out) {
    const plat::atk::Shown* shown = plat::atk::ShownOf(value);
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, shown != nullptr ? shown->node.maxValue : 0);
}

static gboolean cantrelo_value_set_current_value(AtkValue* value, const GValue* wanted) {
    // Reading a double from a GValue of another type is an error in GLib, so an integer, for
    // example, is refused here.
    if (!G_VALUE_HOLDS_DOUBLE(wanted)) {
        return FALSE;
    }
    cantrelo_value_set_value(value, g_value_get_double(wanted));
    return TRUE;
}

// Both the newer double-based entries and the older GValue ones are filled, so callers of either
// form are served.
static void cantrelo_accessible_value_init(AtkValueIface* iface) {
    iface->get_value_and_text = cantrelo_value_get_value_and_text;
    iface->get_range = cantrelo_value_get_range;
    iface->set_value = cantrelo_value_set_value;
    iface->get_current_value = cantrelo_value_get_current_value;
    iface->get_minimum_value = cantrelo_value_get_minimum_value;
    iface->get_maximum_value = cantrelo_value_get_maximum_value;
    iface->set_current_value = cantrelo_value_set_current_value;
}
}
