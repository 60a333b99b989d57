#pragma once

#include <string>
#include <vector>

namespace plat {

class UiNode;

// What the app tells a screen reader besides the tree: which control has the
// keyboard's focus, and announcements (a notice, a score) read out as they come.
// The keyboard's focus model sets the focus; a backend (the AT-SPI bridge, the
// headless script) takes the announcements.
class Accessibility {
public:
    // The focused control, or none; a node that is destroyed loses the focus.
    static void SetFocus(UiNode* node);
    [[nodiscard]] static UiNode* Focus();
    // Queues a text to be read out politely, after what is being read.
    static void Announce(const std::string& text);
    // The announcements since the last call, oldest first.
    [[nodiscard]] static std::vector<std::string> TakeAnnouncements();
};

}  // namespace plat
