// Time to draw a full 1080x1920 frame of a busy panel with SDL's software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Layout.h"
#include "platform/UiNode.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scene/Theme.h"

namespace {

using plat::RectTransform;
using plat::UiNode;

// A top bar, a heading and a paragraph, a grid of 57 interval toggles with captions,
// two sliders, a switch and a row of buttons: about what the custom panel shows.
std::unique_ptr<UiNode> BusyPanel() {
    // The returned root owns the whole tree; the references taken below point into it and last
    // only as long as it does.
    auto root = std::make_unique<UiNode>("Root");
    UiNode& panel = Theme::MakePanel(*root, "Panel");
    UiNode& bar = Theme::MakeImage(panel, "MenuSuperior", Theme::kPrimary);
    bar.rect = RectTransform::TopBand(0, Theme::kTopBarHeight);
    for (int i = 0; i < 3; ++i) {
        UiNode& b = Theme::MakeButton(bar, "Menu" + std::to_string(i), i == 0 ? "<" : "*", ButtonStyle::Quiet);
        // The first argument runs 0.1, 0.5, 0.9 over the three buttons.
        b.rect = RectTransform::At(0.1F + 0.4F * static_cast<float>(i), 0.5F, 140, 140);
    }
    UiNode& heading = Theme::MakeLabel(panel, "Titulo", "Intervals to practise", TextStyle::Heading);
    heading.rect = RectTransform::TopBand(200, 90, Theme::kMargin);
    UiNode& body = Theme::MakeLabel(
        panel, "Texto", "Switch on at least two intervals. Each exam draws its questions from them.", TextStyle::Body);
    body.rect = RectTransform::TopBand(300, 120, Theme::kMargin);
    UiNode& host = panel.AddChild("Grid-Host");
    host.rect = RectTransform::TopBand(440, 860, Theme::kMargin);
    UiNode& grid = Theme::MakeGrid(host, "Grid-Intervalos", 6, {150, 84}, 18);
    for (int i = 0; i < 57; ++i) {
        // Captions are short and partly repeated: 6 gives "2m", 7 gives "2M" and 8 gives "2m"
        // again. The names stay unique.
        UiNode& t = Theme::MakeToggle(grid, std::to_string(i), std::to_string(i / 3) + (i % 2 == 0 ? "m" : "M"));
        // Every third toggle is on, 19 of the 57, so both looks are drawn.
        t.Get<plat::Toggle>().SetIsOnWithoutNotify(i % 3 == 0);
        // Relies on the toggle's first child being the node that holds its text label.
        t.Child(0).Get<plat::TextLabel>().fontSize = Theme::kCaptionSize;
    }
    for (int i = 0; i < 2; ++i) {
        // The benchmark finds "Valor0" by this name, so the two must change together.
        UiNode& label = Theme::MakeLabel(panel, "Valor" + std::to_string(i), "Listens: 3", TextStyle::Caption);
        label.rect = RectTransform::TopBand(1320 + 130 * static_cast<float>(i), 50, Theme::kMargin);
        UiNode& s = Theme::MakeSlider(panel, "Slider" + std::to_string(i), 1, 10, true);
        // Each slider starts where its label ends: 1320 + 50 = 1370, and 130 further down 1450 +
        // 50 = 1500.
        s.rect = RectTransform::TopBand(1370 + 130 * static_cast<float>(i), Theme::kSliderHeight, 96);
        s.Get<plat::Slider>().SetValueWithoutNotify(4);
    }
    UiNode& sw = Theme::MakeToggle(panel, "Toggle-Vista", "Show play buttons", plat::ToggleStyle::Switch);
    sw.rect = RectTransform::TopBand(1610, Theme::kSwitchHeight, Theme::kMargin);
    const char* captions[] = {"All", "None", "Save"};
    for (int i = 0; i < 3; ++i) {
        UiNode& b = Theme::MakeButton(panel, std::string("Button-") + captions[i], captions[i],
                                      i == 2 ? ButtonStyle::Primary : ButtonStyle::Secondary);
        b.rect = RectTransform::At(0.18F + 0.32F * static_cast<float>(i), 1, 320, Theme::kButtonHeight, 0, -100);
    }
    // Runs after the last rect is set, since a rect changed later would not be counted in.
    plat::Layout::Apply(*root, plat::Rect{0, 0, plat::kReferenceWidth, plat::kReferenceHeight});
    return root;
}

// Arg 0: the same frame again (text textures cached). Arg 1: one counter label changes every frame.
void BM_FullFrameBusyPanel(benchmark::State& state) {
    // Built outside the timed loop, so neither the panel nor its layout counts in the figure.
    const auto root = BusyPanel();
    plat::sdl::OffscreenRenderer renderer;
    renderer.Drawer().SetBackground(Theme::kBackground, Theme::kBars);
    plat::TextLabel& counter = root->FindAny("Valor0")->Get<plat::TextLabel>();
    // One frame before timing starts, so the first drawing of the texts is not measured and Arg 0
    // starts with its textures cached.
    renderer.Render(*root);
    int frame = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            // Counts up before use, giving "Listens: 1", then "Listens: 2", so the text always
            // differs from the frame before and its cached texture cannot serve again.
            counter.text = "Listens: " + std::to_string(++frame);
        }
        renderer.Render(*root);
        // Marks the pixels as used, so the compiler cannot treat the drawing as work without a
        // result.
        benchmark::DoNotOptimize(renderer.Surface()->pixels);
    }
}
// Registers both cases; the difference between their times is roughly the cost of one changed
// label per frame.
BENCHMARK(BM_FullFrameBusyPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
