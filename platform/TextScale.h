#pragma once

namespace plat {

// How much larger than authored every text is drawn: the desktop's scale (its
// font DPI or GDK_SCALE, set by the window backend) times the size the student
// chose, never more than kMost.
class TextScale {
public:
    static constexpr float kMost = 2.5F;

    static void SetDesktop(float factor);
    static void SetChosen(float factor);
    [[nodiscard]] static float Factor();
    [[nodiscard]] static float Desktop();
};

}  // namespace plat
