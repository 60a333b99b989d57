/*
 * Drives the app through a text script, one step per line, by feeding it input events and frames
 * of simulated time. Run cleans each line and passes it to Step, which splits it into tokens,
 * finds the matching table row and calls it. Rows that name a node find it through Resolve; taps
 * and slides go on through Reachable, which refuses what a finger could not touch. A failed step
 * throws StepFailure, which ends the run at that line. The frame count moves only in RunFrames, so
 * a step that runs no frame leaves the simulated clock where it was.
 */
#include "platform/headless/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "platform/Accessibility.h"
#include "platform/AccessibleTree.h"
#include "platform/Layout.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Palette.h"

namespace plat {
namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return "";
    }
    // At least one character is not blank here, so the search from the end succeeds too. The
    // carriage return in the set lets scripts with Windows line endings work.
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A '#' outside quotes starts a comment.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash hides the next character, so an escaped quote does not end the
        // quoted part and a '#' after it is still text.
        if (line[i] == '\\' && quoted) {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            // "#k" path segments follow a '/', never a blank.
            return line.substr(0, i);
        }
    }
    return line;
}

// Walks the whole tree, parents before children, and includes the start node itself as well as
// inactive nodes; StartNode does the choosing.
std::vector<UiNode*> AllNamed(UiNode& node, const std::string& name) {
    std::vector<UiNode*> found;
    std::function<void(UiNode&)> walk = [&](UiNode& n) {
        if (n.Name() == name) {
            found.push_back(&n);
        }
        for (std::size_t i = 0; i < n.ChildCount(); ++i) {
            walk(n.Child(i));
        }
    };
    walk(node);
    return found;
}

// A name that occurs once is taken even when its node is inactive, so a script can check something
// hidden. With several matches exactly one must be active: of three, one active is chosen, while
// none or two is a failure.
UiNode& StartNode(UiNode& root, const std::string& name) {
    const auto all = AllNamed(root, name);
    if (all.size() == 1) {
        return *all.front();
    }
    std::vector<UiNode*> active;
    for (UiNode* n : all) {
        if (n->ActiveInHierarchy()) {
            active.push_back(n);
        }
    }
    if (active.size() == 1) {
        return *active.front();
    }
    throw StepFailure(std::to_string(all.size()) + " nodes named \"" + name + "\", " + std::to_string(active.size()) +
                      " of them active");
}

float ParseNumber(const std::string& text) {
    std::size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The number must use up the whole text: "1.5x" stops after 3 of 4 characters and fails.
    // Infinity and NaN do parse, so they are refused separately.
    if (used != text.size() || !std::isfinite(value)) {
        throw StepFailure("not a number: " + text);
    }
    return value;
}

// A colour as the scripts write it: "rrggbb" in hex (a '#' would start a comment),
// each channel rounded to 0..255.
std::string HexOf(const Color& c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const float v : {c.r, c.g, c.b}) {
        // Clamping first keeps both digit indexes within 0 to 15. A channel of 0.5 gives 127.5,
        // rounded to 128, which is written "80".
        const long byte = std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F);
        out += kDigits[byte / 16];
        out += kDigits[byte % 16];
    }
    return out;
}

constexpr std::int64_t kTicksPerDay = 86'400LL * 10'000'000LL;

// "2026-03-02" "09:30": local ticks of that date and time.
std::int64_t ParseDate(const std::string& date, const std::string& time) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    char tail = 0;
    // The extra %c catches trailing characters: "2026-03-02x" fills four fields, not three, and is
    // refused.
    const bool ok = std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3 &&
                    std::sscanf(time.c_str(), "%2d:%2d%c", &hour, &minute, &tail) == 2;
    if (!ok || year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || hour < 0 ||
        minute < 0) {
        throw StepFailure("date takes YYYY-MM-DD HH:MM, not " + date + " " + time);
    }
    return LocalClock::Ticks(year, month, day, hour, minute, 0, 0);
}

}  // namespace

ScriptRunner::ScriptRunner(App& app, HeadlessServices& services, std::ostream& out)
    : app_(app), services_(services), out_(out) {}

int ScriptRunner::Run(std::istream& script, std::ostream& err) {
    RunFrames(1);  // the first frame runs the start hooks of the initial screen
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const std::string step = Trim(StripComment(line));
        if (step.empty()) {
            continue;
        }
        // Checked only when another step is waiting, so a script whose last step quits the app
        // ends without this message. Steps left over after a quit are reported but do not count as
        // a failure; the result stays 0.
        if (services_.QuitRequested()) {
            out_ << "line " << number << ": not run, the app has quit\n";
            break;
        }
        try {
            Step(step);
        } catch (const std::exception& e) {
            err << "line " << number << ": " << step << ": " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}

// Each frame gets the time before the count goes up, so the first runs at 0 and the next at 1/60
// s. A quit request stops the loop after the frame that made it, which can leave a long wait
// unfinished.
void ScriptRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        app_.Frame(Now());
        ++frames_;
        if (services_.QuitRequested()) {
            return;
        }
    }
}

std::vector<std::string> ScriptRunner::Tokens(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The character after a backslash is taken as it is, whatever it is: \" gives a
                // quote and \n gives the letter n, not a line break.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    token += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    token += line[i++];
                }
            }
            if (!closed) {
                throw StepFailure("unterminated quote");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                token += line[i++];
            }
        }
        out.push_back(token);
    }
    return out;
}

UiNode& ScriptRunner::Resolve(UiNode& root, const std::string& path) {
    std::vector<std::string> segments;
    std::stringstream in(path);
    std::string seg;
    while (std::getline(in, seg, '/')) {
        segments.push_back(seg);
    }
    if (segments.empty()) {
        throw StepFailure("empty path");
    }
    UiNode* node = &root;
    std::size_t i = 0;
    if (segments[0] == "*") {
        if (segments.size() < 2) {
            throw StepFailure("no name after */");
        }
        node = &StartNode(root, segments[1]);
        i = 2;
    } else if (segments[0] == root.Name()) {
        // The root's own name is optional at the front of a path; when present it is skipped, not
        // looked up among the children.
        i = 1;
    }
    for (; i < segments.size(); ++i) {
        const std::string& s = segments[i];
        if (!s.empty() && s[0] == '#') {
            const float k = ParseNumber(s.substr(1));
            if (k < 0 || static_cast<std::size_t>(k) >= node->ChildCount()) {
                throw StepFailure(node->Path() + " has no child " + s);
            }
            node = &node->Child(static_cast<std::size_t>(k));
        } else {
            UiNode* child = node->FindChild(s);
            if (child == nullptr) {
                throw StepFailure(node->Path() + " has no child \"" + s + "\"");
            }
            node = child;
        }
    }
    return *node;
}

// Finds the node and makes sure a finger could use it, or throws with the reason. The order
// matters: layout and scrolling must be settled before the rectangle is read, since they decide
// where the node's centre lies.
UiNode& ScriptRunner::Reachable(const std::string& path) {
    UiNode& node = Resolve(app_.Root(), path);
    if (!node.ActiveInHierarchy()) {
        throw StepFailure(node.Path() + " is hidden");
    }
    app_.LayoutNow();
    // A finger scrolls a list to a control before it taps it.
    if (Layout::ScrollIntoView(node)) {
        // Scrolling moved the content, so positions are worked out again before the hit test.
        app_.LayoutNow();
    }
    // Only the centre is tested, the same point Tap presses, so a control covered there fails even
    // when its edges are free.
    const Hit hit = EventSystem::HitTest(app_.Root(), node.WorldRect().Center());
    if (hit.control != &node) {
        const std::string what = hit.target != nullptr ? hit.target->Path() : std::string("nothing");
        throw StepFailure(node.Path() + " is covered: the tap reaches " + what);
    }
    if (!EventSystem::Interactable(node)) {
        throw StepFailure(node.Path() + " is not interactable");
    }
    return node;
}

// Press and release are both queued at one point before a single frame runs, so a tap takes 1/60 s
// of simulated time.
void ScriptRunner::Tap(const std::string& path) {
    const Vec2 p = Reachable(path).WorldRect().Center();
    app_.Events().Queue({PointerEvent::Kind::Down, p, 0});
    app_.Events().Queue({PointerEvent::Kind::Up, p, 0});
    RunFrames(1);
}

// Drags the handle from where it stands to the place that matches the value, then checks what the
// slider made of it. The geometry here has to agree with the slider's own, or the drag ends at
// another value.
void ScriptRunner::Slide(const std::string& path, float value) {
    UiNode& node = Reachable(path);
    Slider& slider = node.Get<Slider>();
    // The handle travels where the slider draws its track.
    const Rect r = node.WorldRect().MiddleBand(slider.drawHeight);
    // The handle's centre stays this far from both ends. In a band 200 wide and 20 high the inset
    // is 10 and the span 180, so halfway lies at 10 + 90 = 100 from the left.
    const float inset = std::min(r.h / 2, r.w / 4);
    const float span = r.w - 2 * inset;
    const float range = slider.maxValue - slider.minValue;
    // A slider whose limits are equal has no range to divide by, so the target is the start of the
    // track.
    const float t = range != 0 ? (value - slider.minValue) / range : 0;
    const Vec2 handle{r.x + inset + slider.Fraction() * span, r.y + r.h / 2};
    const Vec2 target{r.x + inset + t * span, r.y + r.h / 2};
    app_.Events().Queue({PointerEvent::Kind::Down, handle, 0});
    app_.Events().Queue({PointerEvent::Kind::Move, target, 0});
    app_.Events().Queue({PointerEvent::Kind::Up, target, 0});
    RunFrames(1);
    // The drag goes through pixels and floats, so a difference up to 0.001 passes. A slider that
    // settles elsewhere fails the step with its actual value.
    if (std::fabs(slider.Value() - value) > 1e-3F) {
        throw StepFailure("the slider stopped at " + std::to_string(slider.Value()));
    }
}

namespace {

using Args = std::vector<std::string>;

// A line's verb (or an expectation's kind), how many tokens the line has with
// it, and what it does. A new step is one more row.
struct Verb {
    std::string_view name;
    // The leading word counts too: "tap PATH" has 2, and "expect text PATH VALUE" has 4.
    std::size_t tokens;
    // A plain function pointer, so the rows can be constexpr and their lambdas capture nothing;
    // the runner comes in as an argument.
    void (*run)(ScriptRunner& runner, const Args& t);
};

// Here n includes the verb while the message leaves it out: a tap without a path reports that 1
// argument was expected.
void Need(const Args& t, std::size_t n) {
    if (t.size() != n) {
        throw StepFailure("expected " + std::to_string(n - 1) + " argument(s)");
    }
}

// Taking the table as auto keeps its array type, so one function serves tables of different
// lengths. An unknown name gives nullptr, which Step turns into a failure.
const Verb* Find(const auto& table, const std::string& name) {
    const auto* found = std::find_if(std::begin(table), std::end(table), [&](const Verb& v) { return v.name == name; });
    return found == std::end(table) ? nullptr : found;
}

}  // namespace

// Looks up "expect" lines by their second token in the first table and other lines by their first
// token in the second. The token count is checked before a row runs, which is why the lambdas
// index t without checks of their own; a row's count must cover the highest index it uses.
void ScriptRunner::Step(const std::string& line) {
    // "expect WHAT ...": what a node shows, or that nothing was logged as an error.
    static constexpr Verb kExpectations[] = {
        {"no-errors", 2,
         [](ScriptRunner&, const Args&) {
             if (!Log::Errors().empty()) {
                 throw StepFailure(std::to_string(Log::Errors().size()) +
                                   " error(s) logged, first: " + Log::Errors().front());
             }
         }},
        {"text", 4,
         [](ScriptRunner& r, const Args& t) {
             const std::string& shown = Resolve(r.app_.Root(), t[2]).Get<TextLabel>().text;
             if (shown != t[3]) {
                 throw StepFailure("shows \"" + shown + "\"");
             }
         }},
        {"active", 3, [](ScriptRunner& r, const Args& t) { r.ExpectActive(t[2], true); }},
        {"focus", 3,
         [](ScriptRunner& r, const Args& t) {
             // A focus that is not shown counts as no focus at all, and the failure then says
             // "nothing".
             const UiNode* focused = r.app_.Focus().Shown() ? r.app_.Focus().Focused() : nullptr;
             if (focused != &Resolve(r.app_.Root(), t[2])) {
                 throw StepFailure("the focus is on " +
                                   (focused != nullptr ? focused->Path() : std::string("nothing")));
             }
         }},
        {"inactive", 3, [](ScriptRunner& r, const Args& t) { r.ExpectActive(t[2], false); }},
        {"toggle", 4,
         [](ScriptRunner& r, const Args& t) {
             // Without this check a misspelt state such as "On" would be compared as if it meant
             // off.
             if (t[3] != "on" && t[3] != "off") {
                 throw StepFailure("toggle state must be on or off");
             }
             const bool on = Resolve(r.app_.Root(), t[2]).Get<Toggle>().IsOn();
             if (on != (t[3] == "on")) {
                 throw StepFailure(std::string("the toggle is ") + (on ? "on" : "off"));
             }
         }},
        {"announced", 3,
         [](ScriptRunner&, const Args& t) {
             // Among what was read out since the last dump-a11y or expect announced.
             const std::vector<std::string> said = Accessibility::TakeAnnouncements();
             // The text must equal one whole announcement; a part of it does not match.
             if (std::find(said.begin(), said.end(), t[2]) == said.end()) {
                 std::string all;
                 for (const std::string& s : said) {
                     all += " \"" + s + "\"";
                 }
                 throw StepFailure("announced" + (all.empty() ? std::string(" nothing") : all));
             }
         }},
        {"name", 4,
         [](ScriptRunner& r, const Args& t) {
             const std::string name = AccessibleTree::Describe(Resolve(r.app_.Root(), t[2])).name;
             if (name != t[3]) {
                 throw StepFailure("its accessible name is \"" + name + "\"");
             }
         }},
        {"color", 4,
         [](ScriptRunner& r, const Args& t) {
             // A button's normal colour, else the colour of the node's image, as the theme draws it.
             const UiNode& node = Resolve(r.app_.Root(), t[2]);
             const Button* button = node.Find<Button>();
             const std::string shown =
                 HexOf(Palette::Drawn(button != nullptr ? button->colors.normal : node.Get<Image>().color));
             std::string wanted = t[3];
             // HexOf writes small letters, so the script's side is lowered to match and "FF8000"
             // equals "ff8000". The unsigned char parameter keeps negative char values away from
             // tolower.
             std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                            [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
             if (shown != wanted) {
                 throw StepFailure("its colour is " + shown);
             }
         }},
    };
    static constexpr Verb kVerbs[] = {
        {"tap", 2, [](ScriptRunner& r, const Args& t) { r.Tap(t[1]); }},
        {"slide", 3, [](ScriptRunner& r, const Args& t) { r.Slide(t[1], ParseNumber(t[2])); }},
        {"key", 2,
         [](ScriptRunner& r, const Args& t) {
             const std::optional<Key> key = KeyNamed(t[1]);
             if (!key) {
                 throw StepFailure("unknown key " + t[1]);
             }
             r.app_.Events().PressKey(*key);
             r.RunFrames(1);
         }},
        {"wait", 2,
         [](ScriptRunner& r, const Args& t) {
             const float seconds = ParseNumber(t[1]);
             if (seconds < 0) {
                 throw StepFailure("negative wait");
             }
             // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is none.
             r.RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
         }},
        {"date", 3, [](ScriptRunner& r, const Args& t) { r.services_.SetLocalTime(ParseDate(t[1], t[2])); }},
        {"days", 2,
         [](ScriptRunner& r, const Args& t) {
             const float days = ParseNumber(t[1]);
             if (days < 0 || days != std::floor(days)) {
                 throw StepFailure("days takes a whole number of days, 0 or more");
             }
             // Only the local time jumps; no frame runs and the frame clock stays put. One day
             // adds 864,000,000,000 ticks.
             r.services_.AdvanceLocalTime(static_cast<std::int64_t>(days) * kTicksPerDay);
         }},
        {"shot", 2,
         [](ScriptRunner& r, const Args& t) {
             if (r.services_.Renderer() == nullptr) {
                 throw StepFailure("no renderer");
             }
             r.services_.SaveScreenshot(t[1] + ".png");
         }},
        {"dump", 2, [](ScriptRunner& r, const Args& t) { Dump(Resolve(r.app_.Root(), t[1]), r.out_); }},
        {"dump-a11y", 2, [](ScriptRunner& r, const Args& t) { r.DumpAccessible(t[1]); }},
        {"press", 2,
         [](ScriptRunner& r, const Args& t) {
             // As a screen reader's press action: only what a tap could reach.
             if (!AccessibleTree::Press(r.app_, Resolve(r.app_.Root(), t[1]))) {
                 throw StepFailure(t[1] + " cannot be pressed: hidden, covered or disabled");
             }
             r.RunFrames(1);
         }},
    };

    // The line must hold at least one token for t[0] to exist; Run meets this by skipping lines
    // that are empty after trimming.
    const Args t = Tokens(line);
    const std::string& verb = t[0];
    if (verb == "expect") {
        if (t.size() < 2) {
            throw StepFailure("expect what?");
        }
        const Verb* expectation = Find(kExpectations, t[1]);
        if (expectation == nullptr) {
            throw StepFailure("unknown expectation " + t[1]);
        }
        Need(t, expectation->tokens);
        expectation->run(*this, t);
        return;
    }
    const Verb* step = Find(kVerbs, verb);
    if (step == nullptr) {
        throw StepFailure("unknown step " + verb);
    }
    Need(t, step->tokens);
    step->run(*this, t);
}

// The node has to exist in both cases: a path that leads nowhere fails in Resolve and does not
// pass as inactive. The state includes the parents, so a node under a hidden one is inactive.
void ScriptRunner::ExpectActive(const std::string& path, bool active) {
    const UiNode& node = Resolve(app_.Root(), path);
    if (node.ActiveInHierarchy() != active) {
        throw StepFailure(node.Path() + (node.ActiveInHierarchy() ? " is active" : " is inactive"));
    }
}

void ScriptRunner::DumpAccessible(const std::string& path) {
    UiNode& node = Resolve(app_.Root(), path);
    app_.LayoutNow();
    // The root is built into a single tree, while another node can yield several accessible
    // objects or none, each dumped as a tree of its own.
    if (&node == &app_.Root()) {
        AccessibleTree::Dump(AccessibleTree::Build(node, "cantrelo"), out_);
    } else {
        for (const AccessibleNode& object : AccessibleTree::Under(node)) {
            AccessibleTree::Dump(object, out_);
        }
    }
    // Taking the announcements uses them up, so an "expect announced" after this dump sees only
    // what is said later.
    for (const std::string& said : Accessibility::TakeAnnouncements()) {
        out_ << "announced \"" << said << "\"\n";
    }
}

// Prints one line per node, indented two blanks per level, then its children. The inactive mark
// reflects the node's own switch, so a child of a hidden parent is not marked unless it is
// switched off itself.
void ScriptRunner::Dump(const UiNode& node, std::ostream& out, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.Name()
        << (node.ActiveSelf() ? "" : " (inactive)");
    if (const TextLabel* text = node.Find<TextLabel>()) {
        out << " \"" << text->text << '"';
    }
    out << '\n';
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Dump(node.Child(i), out, depth + 1);
    }
}

}  // namespace plat
