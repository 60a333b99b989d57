#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Random.h"

namespace plat {

// Back and menu are the device's keys; the others are the desktop keyboard's
// (Help is F1 or "?").
enum class Key {
    Back,
    Menu,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    N,
    R,
    Tab,
    ShiftTab,
    Help
};

// The key of a script step's name ("back", "space", "enter", "left", "1" ...), if there is one.
std::optional<Key> KeyNamed(std::string_view name);

// The application services a backend installs: everything the code above the
// platform may ask of the device besides drawing, input and sound.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    virtual ~Services() = default;

    // Text resource shipped in assets/text, by name ("EN", "APP_Intervalos_Coleccion").
    // Throws ResourceError when there is none or the name is not a plain resource name.
    virtual std::string LoadTextResource(const std::string& name) = 0;
    virtual std::filesystem::path DataDirectory() = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // Saves the current frame as PNG; a relative name lands where the backend chooses.
    virtual void SaveScreenshot(const std::string& fileName) = 0;
    // Local date and time as 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian).
    virtual std::int64_t LocalTimeTicks() = 0;
    virtual bool KeyWentDown(Key key) const = 0;
    // Tells the user something that ends the run (a broken installation, a second
    // instance), before any screen exists: a message box in the window; standard
    // error where there is no window.
    virtual void ShowAlert(const std::string& title, const std::string& message);
    Random& Rng() { return random_; }

private:
    Random random_;
};

// The services of the running backend. Throws when none is installed.
Services& Svc();
void InstallServices(Services* services);

}  // namespace plat
