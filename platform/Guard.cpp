/*
 * Turns an exception thrown by a step into one logged line, and tells through a weak reference to
 * a node's life token whether that node still exists.
 */
#include "platform/Guard.h"

#include <exception>

#include "platform/Log.h"
#include "platform/UiNode.h"

namespace plat {

NodeWatch::NodeWatch(const UiNode* node) : node_(node) {
    if (node != nullptr) {
        life_ = node->Life();
    }
}

const UiNode* NodeWatch::Get() const {
    // A watch built on null never received a token, and an empty weak_ptr counts as expired, so it
    // gives null as well.
    return life_.expired() ? nullptr : node_;
}

bool Guard(const UiNode* node, std::string_view hook, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        const std::string where = node != nullptr ? node->Path() : std::string("(no node)");
        Log::Error(where + ": " + std::string(hook) + ": " + e.what());
    } catch (...) {
        const std::string where = node != nullptr ? node->Path() : std::string("(no node)");
        Log::Error(where + ": " + std::string(hook) + ": unknown error");
    }
    return false;
}

}  // namespace plat
