#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class UiNode;

// Follows a node that may be destroyed meanwhile: Get() is null once it is gone.
class NodeWatch {
public:
    explicit NodeWatch(const UiNode* node);
    [[nodiscard]] const UiNode* Get() const;

private:
    const UiNode* node_;
    std::weak_ptr<void> life_;
};

// Runs one hook, listener or routine step. An exception is written to the log
// with the node's path and the hook's name, and the caller goes on.
// Returns false when the step threw.
bool Guard(const UiNode* node, std::string_view hook, const std::function<void()>& step);

}  // namespace plat
