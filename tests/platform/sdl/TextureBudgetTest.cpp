#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FontCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureBudget.h"

namespace plat::sdl {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A software renderer on a surface of its own: textures without a window.
class BudgetTest : public ::testing::Test {
protected:
    BudgetTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

    SDL_Texture* Texture(int side) {
        return SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    }

    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
};

// Each step inserts or finds a key in a frame; afterwards the kept keys and bytes
// are as listed. A 10x10 texture is 400 bytes; the budget holds three.
TEST_F(BudgetTest, TheLeastRecentlyDrawnGoFirstButNeverOneOfTheFrame) {
    struct Step {
        const char* what;  // "+" inserts, "?" finds
        int key;
        std::uint64_t frame;
        std::vector<int> kept;
    };
    const std::vector<Step> steps = {
        {"+", 1, 0, {1}},          {"+", 2, 1, {1, 2}},
        {"+", 3, 2, {1, 2, 3}},    {"?", 1, 3, {1, 2, 3}},  // 1 drawn again: 2 is now the oldest
        {"+", 4, 4, {1, 3, 4}},                             // over budget: 2 goes
        {"+", 5, 5, {1, 4, 5}},                             // then 3
        {"?", 1, 6, {1, 4, 5}},                             //
        {"?", 4, 6, {1, 4, 5}},                             //
        {"?", 5, 6, {1, 4, 5}},                             // all three on screen in frame 6
        {"+", 6, 6, {1, 4, 5, 6}},                          // none may go: the frame gets more than the budget
        {"+", 7, 7, {5, 6, 7}},                             // the next frame trims back to it
    };
    TextureBudget<int, int> kept(1200);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (std::string(s.what) == "+") {
            SDL_Texture* t = Texture(10);
            ASSERT_NE(t, nullptr);
            ASSERT_NE(kept.Insert(s.key, s.key * 10, t, 10, 10, s.frame), nullptr);
        } else {
            const int* value = kept.Find(s.key, s.frame);
            ASSERT_NE(value, nullptr) << "step " << i;
            EXPECT_EQ(*value, s.key * 10);
        }
        std::vector<int> now;
        for (int key = 1; key <= 7; ++key) {
            if (kept.Contains(key)) {
                now.push_back(key);
            }
        }
        EXPECT_EQ(now, s.kept) << "step " << i;
        EXPECT_EQ(kept.Bytes(), now.size() * 400) << "step " << i;
    }
}

// The text cache stays within its budget however many texts come and go (a tour
// of pages and languages), and a text shown every frame is never rendered again.
TEST_F(BudgetTest, TextCacheStaysWithinItsBytes) {
    FontCache fonts;
    if (!fonts.Available()) {
        GTEST_SKIP() << "no font";
    }
    constexpr std::size_t kBudget = 256 * 1024;
    TextCache texts(renderer.get(), fonts, kBudget);
    const SDL_Color black{0, 0, 0, 255};
    std::size_t created = 0;
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_NE(texts.Get("Intervalos", 40, true, 0, HAlign::Center, black), nullptr);
        for (int i = 0; i < 3; ++i) {
            const std::string text = "Página " + std::to_string(frame) + " línea " + std::to_string(i);
            ASSERT_NE(texts.Get(text, 32, false, 0, HAlign::Left, black), nullptr);
        }
        texts.EndFrame();
        EXPECT_LE(texts.Bytes(), kBudget) << "frame " << frame;
        created = texts.Created();
    }
    EXPECT_GT(texts.Bytes(), kBudget / 2);
    // The title was kept all along: one rendering of it, plus 180 lines.
    EXPECT_EQ(created, 181U);
}

}  // namespace
}  // namespace plat::sdl
