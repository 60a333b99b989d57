/*
 * Keeps one process-wide pointer to the backend's services and translates key names into keys.
 * InstallServices has to run before the first call of Svc, which throws while the pointer is null.
 */
#include "platform/Services.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace plat {
namespace {
Services* installed = nullptr;
}

Services& Svc() {
    if (installed == nullptr) {
        throw std::logic_error("no platform services installed");
    }
    return *installed;
}

void Services::ShowAlert(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
}

// The pointer is stored without taking ownership, so the object must outlive every use through
// Svc. Passing null uninstalls it.
void InstallServices(Services* services) {
    installed = services;
}

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"back", Key::Back},          {"menu", Key::Menu},   {"space", Key::Space}, {"enter", Key::Enter},
        {"left", Key::Left},          {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
        {"1", Key::Digit1},           {"2", Key::Digit2},    {"3", Key::Digit3},    {"4", Key::Digit4},
        {"5", Key::Digit5},           {"6", Key::Digit6},    {"7", Key::Digit7},    {"8", Key::Digit8},
        {"9", Key::Digit9},           {"n", Key::N},         {"r", Key::R},         {"tab", Key::Tab},
        {"shift+tab", Key::ShiftTab}, {"f1", Key::Help},     {"escape", Key::Back},
    };
    // Names are compared exactly, so "Space" gives nullopt while "space" gives Key::Space; "back"
    // and "escape" both give Key::Back.
    for (const auto& [n, key] : kNames) {
        if (n == name) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace plat
