/*
 * Checks how SDL mouse, finger, wheel, keyboard and quit events turn into clicks, scrolling, key
 * presses, focus moves and a quit request. The tests build SDL events by hand and pass them
 * through Send, which gives them to SdlInput along with the app's event state and the services.
 * Controls and scripts are looked at after Frame has run the app, so the order is send, run a
 * frame, then check. The quit request is the exception: it reaches the services during Send, with
 * no frame in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlServices.h"

namespace plat::sdl {
namespace {

// Notes the keys that went down in each frame, as the app's scripts see them.
struct KeyWatch : Script<KeyWatch> {
    bool back = false;
    bool menu = false;
    // Holds one frame's keys only: Update clears it before filling it again, so a test must read
    // it after the frame that followed its event and before the next one.
    std::vector<Key> down;
    void Update() override {
        back = App::Current()->Events().KeyWentDown(Key::Back);
        menu = App::Current()->Events().KeyWentDown(Key::Menu);
        down.clear();
        // Walks the enumerators by number, so Back has to stay the first and Help the last of the
        // keys of interest. A key declared outside that range would never show up in the list.
        // Keys are added in enum order, not in the order they were pressed.
        for (int k = static_cast<int>(Key::Back); k <= static_cast<int>(Key::Help); ++k) {
            if (App::Current()->Events().KeyWentDown(static_cast<Key>(k))) {
                down.push_back(static_cast<Key>(k));
            }
        }
    }
};

// A window of 300x480 points drawn at twice that in pixels (a high-density
// screen): the frame is 540x960 pixels with bars of 30 pixels on either side.
class SdlInputTest : public ::testing::Test {
protected:
    // Two controls fill opposite quarters of the reference screen, so a point that lands in the
    // wrong place hits the other control or nothing. The process id in the storage path keeps test
    // processes that run at the same time out of each other's files.
    SdlInputTest()
        : app(std::make_unique<UiNode>("Root")),
          services(CANTRELO_ASSETS_DIR "/text",
                   std::filesystem::temp_directory_path() / ("cantrelo-input-" + std::to_string(getpid()))) {
        UiNode& node = app.Root().AddChild("Button");
        // Reference rect x 0..540, y 0..960: the top-left quarter of the screen.
        node.rect = RectTransform::At(0, 0, 540, 960);
        node.rect.pivot = {0, 0};
        node.Add<Image>();
        node.Add<Button>().onClick.Add([this] { ++clicks; });
        UiNode& toggle = app.Root().AddChild("Toggle");
        // Anchor and pivot both sit at the bottom right corner, so the toggle covers x 540..1080
        // and y 960..1920 and shares no area with the button.
        toggle.rect = RectTransform::At(1, 1, 540, 960);
        toggle.rect.pivot = {1, 1};
        toggle.Add<Toggle>();
        // The node owns the script; the fixture keeps a plain pointer, which is good for as long
        // as the app lives.
        keys = &app.Root().AddScript<KeyWatch>();
        // The same window is given in points (300x480) and in pixels (600x960), because mouse
        // events count points while the letterbox works in pixels. The layout that follows gives
        // the controls their rects before the first event is sent.
        input.SetScreen(Letterbox::Fit(600, 960), 300, 480, 600, 960);
        app.LayoutNow();
    }

    void Send(const SDL_Event& e) { input.Handle(e, app.Events(), services); }
    // Passes 1/60, 2/60, 3/60 and so on, so the value rises by the same step with each frame and
    // doesn't depend on the real clock.
    void Frame() { app.Frame(++frames / 60.0); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
    // mouse. So (0.3, 0.2) is pixel (180, 192), which is reference (300, 384), inside the button.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }

    App app;
    SdlServices services;
    SdlInput input;
    KeyWatch* keys = nullptr;
    int clicks = 0;
    int frames = 0;
};

TEST_F(SdlInputTest, MouseClickInWindowPointsHitsTheControlThere) {
    // Point (80, 100) is pixel (160, 200): reference (242, 400), inside the button.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 80, 100));
    Send(Mouse(SDL_MOUSEBUTTONUP, 80, 100));
    Frame();
    EXPECT_EQ(clicks, 1);
    // Point (20, 100) lies in the left bar, outside the reference screen.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 100));
    Send(Mouse(SDL_MOUSEBUTTONUP, 10, 100));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, PressAndReleaseOnDifferentControlsIsNoClick) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 80, 100));
    // Point (250, 400) is pixel (500, 800) and reference (940, 1600), which is on the toggle.
    // Neither control may react: the button lost the release and the toggle never had the press.
    Send(Mouse(SDL_MOUSEBUTTONUP, 250, 400));
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(app.Root().Child(1).Get<Toggle>().IsOn());
}

TEST_F(SdlInputTest, FingerTapClicksOnceEvenWithTheMouseEventsSdlMakesFromIt) {
    Send(Finger(SDL_FINGERDOWN, 0.3F, 0.2F));
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. Point (90, 96) is
    // the same pixel as the finger's position, so counting both pairs would give two clicks for
    // one tap.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 90, 96, SDL_TOUCH_MOUSEID));
    Send(Mouse(SDL_MOUSEBUTTONUP, 90, 96, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERUP, 0.3F, 0.2F));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, FingerTapFlipsAToggle) {
    Send(Finger(SDL_FINGERDOWN, 0.8F, 0.8F));
    Send(Finger(SDL_FINGERUP, 0.8F, 0.8F));
    Frame();
    EXPECT_TRUE(app.Root().Child(1).Get<Toggle>().IsOn());
}

// A second finger neither taps nor ends the first finger's press.
TEST_F(SdlInputTest, OnlyTheFirstFingerIsFollowed) {
    Send(Finger(SDL_FINGERDOWN, 0.3F, 0.2F, 1));
    Send(Finger(SDL_FINGERDOWN, 0.8F, 0.8F, 2));
    Send(Finger(SDL_FINGERUP, 0.8F, 0.8F, 2));
    // The frame runs while finger 1 is still down, which shows that finger 2's release did not
    // finish the press on the button.
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(app.Root().Child(1).Get<Toggle>().IsOn());
    Send(Finger(SDL_FINGERUP, 0.3F, 0.2F, 1));
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The view is added last and stretched over the whole screen, so it lies above the button and the
// toggle. Its content of 5000 units against a screen of 1920 leaves room for both scrolls.
TEST_F(SdlInputTest, WheelAndDragScrollAScrollView) {
    UiNode& view = app.Root().AddChild("View");
    view.rect = RectTransform::Stretch();
    view.Add<ScrollView>();
    view.Add<Image>();
    UiNode& content = view.AddChild("Content");
    content.rect = RectTransform::TopBand(0, 5000);
    app.LayoutNow();
    // The wheel event below carries no position here, so the pointer is first moved to the middle
    // of the window, over the view.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 150;
    move.motion.y = 240;
    Send(move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;  // towards the user: further down the content
    Send(wheel);
    Frame();
    // The drag is measured from here, so the test doesn't depend on how far one wheel step
    // scrolls. A quarter of the 960 pixel height is 240 pixels, or 480 reference units.
    const float afterWheel = view.Get<ScrollView>().offset;
    EXPECT_GT(afterWheel, 0);
    // A finger dragged upwards by a quarter of the window moves the content up with it.
    Send(Finger(SDL_FINGERDOWN, 0.5F, 0.75F));
    Send(Finger(SDL_FINGERMOTION, 0.5F, 0.5F));
    Send(Finger(SDL_FINGERUP, 0.5F, 0.5F));
    Frame();
    EXPECT_NEAR(view.Get<ScrollView>().offset - afterWheel, 480, 1);
}

struct KeyCase {
    SDL_Keycode key;
    bool back;
    bool menu;
};

TEST_F(SdlInputTest, KeysMapToBackAndMenu) {
    // Backspace comes last, right after a key that set menu, so it also shows that nothing carries
    // over from the frame before. No key-up is sent between cases, yet Escape and then AC_BACK
    // must each count as a new press of Back.
    const KeyCase cases[] = {
        {SDLK_ESCAPE, true, false},      {SDLK_AC_BACK, true, false},    {SDLK_MENU, false, true},
        {SDLK_APPLICATION, false, true}, {SDLK_BACKSPACE, false, false},
    };
    for (const KeyCase& c : cases) {
        Send(KeyDown(c.key));
        Frame();
        EXPECT_EQ(keys->back, c.back) << c.key;
        EXPECT_EQ(keys->menu, c.menu) << c.key;
    }
}

struct ShortcutCase {
    SDL_Keycode key;
    std::vector<Key> down;
};

TEST_F(SdlInputTest, ShortcutKeysMapToTheirKeysAndOthersToNone) {
    // The whole list is compared, so a key that also set off a second one would fail. The keypad
    // gives the same digits as the top row, and zero maps to nothing on either.
    const ShortcutCase cases[] = {
        {SDLK_SPACE, {Key::Space}},
        {SDLK_RETURN, {Key::Enter}},
        {SDLK_KP_ENTER, {Key::Enter}},
        {SDLK_LEFT, {Key::Left}},
        {SDLK_RIGHT, {Key::Right}},
        {SDLK_UP, {Key::Up}},
        {SDLK_DOWN, {Key::Down}},
        {SDLK_1, {Key::Digit1}},
        {SDLK_5, {Key::Digit5}},
        {SDLK_9, {Key::Digit9}},
        {SDLK_KP_1, {Key::Digit1}},
        {SDLK_KP_9, {Key::Digit9}},
        {SDLK_0, {}},
        {SDLK_KP_0, {}},
        {SDLK_n, {Key::N}},
        {SDLK_r, {Key::R}},
        {SDLK_F1, {Key::Help}},
        {SDLK_a, {}},
    };
    for (const ShortcutCase& c : cases) {
        // With no focus shown, the arrows and Enter reach the scripts.
        app.Focus().Hide();
        Send(KeyDown(c.key));
        Frame();
        EXPECT_EQ(keys->down, c.down) << SDL_GetKeyName(c.key);
    }
}

// Tab and Shift+Tab walk the keyboard focus (the button above the toggle), and
// Shift with the key of "/" asks for help.
TEST_F(SdlInputTest, TabShiftTabAndTheQuestionMark) {
    Send(KeyDown(SDLK_TAB));
    Frame();
    EXPECT_EQ(app.Focus().Focused(), app.Root().FindChild("Button"));
    // The focus is on the button, the first stop, so a step back wraps round to the toggle, the
    // last one.
    Send(KeyDown(SDLK_TAB, 0, KMOD_LSHIFT));
    Frame();
    EXPECT_EQ(app.Focus().Focused(), app.Root().FindChild("Toggle"));
    Send(KeyDown(SDLK_SLASH, 0, KMOD_RSHIFT));
    Frame();
    EXPECT_EQ(keys->down, std::vector<Key>{Key::Help});
}

TEST_F(SdlInputTest, HeldKeyRepeatsAreNotNewPresses) {
    // SDL sets repeat on the key-down events it sends while a key is held. Without that check,
    // holding Escape would go back again and again.
    Send(KeyDown(SDLK_ESCAPE, 1));
    Frame();
    EXPECT_FALSE(keys->back);
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_FALSE(services.QuitRequested());
    Send(e);
    EXPECT_TRUE(services.QuitRequested());
}

}  // namespace
}  // namespace plat::sdl
