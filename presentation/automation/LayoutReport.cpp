/*
 * Measures the visible controls of the active scene into a LayoutReport, and turns such a report
 * into JSON or a list of faults. ReportLayout converts screen pixels to window units counted from
 * the top left, and gives each control its text size, ink rect and parent index as it walks the
 * visible list. ToJson and LayoutFaults read the report alone, so they need no running scene.
 * LayoutFaults judges edges and overlaps by the ink rects, and uses the parent indices to excuse
 * nested controls.
 */
#include "presentation/automation/LayoutReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextWrap.h"
#include "platform/ui/UiSystem.h"

namespace Assets::Project::Kestrix {

namespace {

// The size its text is drawn at, window units; 0 for a control without text.
float FontPx(const Platform::UiControl& control, float uiScale, float pixelsPerUnit) {
    using Platform::ControlKind;
    // A text's own size is scaled to screen pixels first and then to window units: size 20 at UI
    // scale 1.5 and 2 pixels per unit gives 15. The label size is in window units already, so
    // neither factor touches it.
    switch (control.Kind()) {
        case ControlKind::Text: {
            const auto& text = static_cast<const Platform::Text&>(control);
            return text.text.empty() ? 0.0f : text.fontSize * uiScale / pixelsPerUnit;
        }
        case ControlKind::Button:
            return control.DisplayText().empty() ? 0.0f : kControlLabelPx;
        // Lists and fields report a size even while they show nothing, unlike a button without a
        // label.
        case ControlKind::Dropdown:
        case ControlKind::InputField:
            return kControlLabelPx;
        default:
            return 0.0f;
    }
}

// How wide the narrowest square looks from the main camera, screen pixels: each square's edge
// that runs most across the screen, measured along the screen.
float SmallestSquarePixels(int width, int height) {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return 0.0f;
    float smallest = 0.0f;
    bool any = false;
    const float half = 0.5f * kSquareSize;
    for (int cell = 0; cell < 64; ++cell) {
        const glm::vec3 centre = SquareCentre(cell);
        float widest = 0.0f;
        // Each pair of points spans one whole square through its centre, once along x and once
        // along z. Only the horizontal screen distance counts, so when the camera is turned a
        // quarter the other edge takes over as the widest.
        for (const glm::vec3 along : {glm::vec3(half, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, half)}) {
            const glm::vec3 a = camera->WorldToScreenPoint(centre - along, width, height);
            const glm::vec3 b = camera->WorldToScreenPoint(centre + along, width, height);
            // One edge point at or behind the near plane ends the whole measurement with 0, since
            // its projection cannot be compared with the others.
            if (a.z <= camera->nearClip || b.z <= camera->nearClip)
                return 0.0f;  // the board is not in front of the camera
            widest = std::max(widest, std::abs(b.x - a.x));
        }
        // Only squares on the screen count.
        const glm::vec3 middle = camera->WorldToScreenPoint(centre, width, height);
        if (middle.x < 0.0f || middle.y < 0.0f || middle.x > static_cast<float>(width) ||
            middle.y > static_cast<float>(height))
            continue;
        // The first square on the screen sets the value; a plain minimum would stay at the
        // starting 0. With no square on the screen the result remains 0.
        smallest = any ? std::min(smallest, widest) : widest;
        any = true;
    }
    return smallest;
}

void AppendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                // The cast keeps bytes from 0x80 up, which are negative where char is signed, from
                // being taken for control characters. They pass through unchanged, so UTF-8 text
                // stays whole.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    out += text;
}

// Gives the rect, not the ink, as in: Button "Play" [10,20 100x44]. Text beyond the buffer's size
// is cut off.
std::string Describe(const LaidOutControl& c) {
    char text[160];
    std::snprintf(text, sizeof text, "%s \"%s\" [%.0f,%.0f %.0fx%.0f]", c.kind.c_str(),
                  c.name.c_str(), static_cast<double>(c.x), static_cast<double>(c.y),
                  static_cast<double>(c.width), static_cast<double>(c.height));
    return text;
}

// The drawn font's advance, on average over the letters of a sentence, and its line height, in
// units of its size.
constexpr float kAverageAdvance = 0.56f;
constexpr float kLineHeight = 1.17f;

// How wide and tall `text` is drawn at `px`, wrapped at spaces to `wrapWidth` as the painter
// wraps it.
glm::vec2 InkSize(std::string_view text, float px, float wrapWidth) {
    // At size 20 a piece of ten bytes counts as 10 * 0.56 * 20 = 112 wide, and each line as 23.4
    // high.
    const float advance = kAverageAdvance * px;
    const auto measure = [advance](std::string_view piece) {
        return static_cast<float>(piece.size()) * advance;
    };
    // The same measure decides the breaks here and the widths below, so the two agree.
    const std::string lines = Platform::WrapAtSpaces(text, wrapWidth, measure);
    float widest = 0.0f;
    int count = 0;
    std::size_t at = 0;
    // The comparison includes the end so that an empty last line is counted: "a" followed by a
    // newline gives two lines, and an empty string gives one.
    while (at <= lines.size()) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        widest = std::max(widest, measure(std::string_view(lines).substr(at, end - at)));
        ++count;
        at = end + 1;
    }
    return {widest, static_cast<float>(count) * kLineHeight * px};
}

// Reads the rect, font size and text of `c`, so those must be filled in before the call. Anything
// but a text that shows words keeps its whole rect as ink.
void SetInk(LaidOutControl& c, const Platform::UiControl& control) {
    c.inkX = c.x;
    c.inkY = c.y;
    c.inkWidth = c.width;
    c.inkHeight = c.height;
    if (control.Kind() != Platform::ControlKind::Text || c.text.empty() || c.fontPx <= 0.0f)
        return;
    // Trailing blank lines (a list padded to its height) are drawn too.
    const glm::vec2 ink = InkSize(c.text, c.fontPx, c.width);
    const auto align = static_cast<const Platform::Text&>(control).alignment;
    // A single word wider than the rect has no space to wrap at, so the estimate is held to the
    // rect's width.
    c.inkWidth = std::min(ink.x, c.width);
    if (align == Platform::Text::Align::Center)
        c.inkX = c.x + 0.5f * (c.width - c.inkWidth);
    else if (align == Platform::Text::Align::Right)
        c.inkX = c.x + c.width - c.inkWidth;
    c.inkHeight = ink.y;
    // The height is not held to the rect. Ink 20 high in a rect 40 high starts 10 down; ink 60
    // high starts at the rect's top and runs 20 below it.
    c.inkY = c.y + std::max(0.0f, 0.5f * (c.height - ink.y));
}

bool IsInside(const LayoutReport& report, int inner, int outer) {
    // The climb starts at the parent, so a control is not inside itself, and it ends at -1. The
    // parent indices must therefore be valid and free of cycles.
    for (int at = report.controls[static_cast<std::size_t>(inner)].parent; at >= 0;
         at = report.controls[static_cast<std::size_t>(at)].parent)
        if (at == outer)
            return true;
    return false;
}

// What lies over other things only by design: a backdrop that fills most of the screen, and a
// text without text.
bool TakesPart(const LayoutReport& report, const LaidOutControl& c) {
    if (c.kind == "Text" && c.text.empty())
        return false;
    // On a 1280 x 720 screen half the area is 460800, so a panel of 800 x 600 is a backdrop while
    // one of 600 x 600 takes part.
    if (c.kind == "Panel" || c.kind == "Image")
        return c.width * c.height < 0.5f * report.width * report.height;
    return true;
}

bool Covers(const LaidOutControl& outer, const LaidOutControl& inner) {
    constexpr float kSlack = 0.5f;
    // Compares the rects rather than the ink, with slack for float rounding on all four sides.
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A panel or picture wholly under another control is its ground (a card behind its button, a
// button's picture), not a control in its way.
bool IsBackdropOf(const LaidOutControl& back, const LaidOutControl& front) {
    return (back.kind == "Panel" || back.kind == "Image") && Covers(back, front);
}

}  // namespace

LayoutReport ReportLayout(float pixelsPerUnit) {
    Platform::Runtime& runtime = Platform::Runtime::Current();
    const int width = runtime.ScreenWidth(), height = runtime.ScreenHeight();
    // A screen 1170 pixels wide at 3 pixels per unit is reported as 390 wide.
    const float toUnits = 1.0f / std::max(pixelsPerUnit, 1e-3f);
    LayoutReport report;
    report.scene = runtime.ActiveScene().Name();
    report.width = static_cast<float>(width) * toUnits;
    report.height = static_cast<float>(height) * toUnits;
    const Platform::SafeAreaInsets insets = Platform::SafeArea::Insets();
    report.insetTop = insets.top * toUnits;
    report.insetRight = insets.right * toUnits;
    report.insetBottom = insets.bottom * toUnits;
    report.insetLeft = insets.left * toUnits;

    std::vector<Platform::UiControl*> visible;
    runtime.Ui().CollectVisible(visible);
    const float uiScale = Platform::UiScale::For(width, height);
    for (const Platform::UiControl* control : visible) {
        const Platform::ScreenRect r = control->ScreenRectFor(width, height);
        LaidOutControl c;
        c.name = control->GetGameObject().Name();
        c.kind = Platform::ControlKindName(control->Kind());
        c.x = r.min.x * toUnits;
        // Screen rects count from the bottom, so the control's top edge is max.y. The flip comes
        // before the scaling because the height is in pixels: 1000 high with max.y at 900 gives
        // 100 pixels from the top.
        c.y = (static_cast<float>(height) - r.max.y) * toUnits;
        c.width = r.Size().x * toUnits;
        c.height = r.Size().y * toUnits;
        c.fontPx = FontPx(*control, uiScale, pixelsPerUnit);
        c.interactive = control->IsInteractive();
        c.text = control->DisplayText();
        SetInk(c, *control);
        // The nearest control above it that is shown too (they come parents first).
        for (const Platform::Transform* t = control->GetTransform().Parent();
             t != nullptr && c.parent < 0; t = t->Parent()) {
            const auto* above = t->GetGameObject().GetComponent<Platform::UiControl>();
            const auto at = std::find(visible.begin(), visible.end(), above);
            // An ancestor without a control, or with one that is not shown, is passed over and the
            // climb goes on.
            if (above != nullptr && at != visible.end())
                c.parent = static_cast<int>(at - visible.begin());
        }
        // Exactly one entry is added per visible control, in the same order; that is what makes an
        // index into `visible` valid as a parent index in the report.
        report.controls.push_back(std::move(c));
    }
    report.smallestSquare = SmallestSquarePixels(width, height) * toUnits;
    return report;
}

std::string ToJson(const LayoutReport& report) {
    std::string out = "{\"scene\":";
    AppendEscaped(out, report.scene);
    // Writes its comma first, so another member must already stand in the object. The first
    // members of the objects are therefore written by hand.
    const auto field = [&out](const char* name, float value) {
        out += ",\"";
        out += name;
        out += "\":";
        AppendNumber(out, value);
    };
    field("width", report.width);
    field("height", report.height);
    out += ",\"insets\":{\"top\":";
    AppendNumber(out, report.insetTop);
    out += ",\"right\":";
    AppendNumber(out, report.insetRight);
    out += ",\"bottom\":";
    AppendNumber(out, report.insetBottom);
    out += ",\"left\":";
    AppendNumber(out, report.insetLeft);
    out += '}';
    field("smallestSquare", report.smallestSquare);
    out += ",\"controls\":[";
    for (std::size_t i = 0; i < report.controls.size(); ++i) {
        const LaidOutControl& c = report.controls[i];
        if (i > 0)
            out += ',';
        out += "{\"name\":";
        AppendEscaped(out, c.name);
        out += ",\"kind\":";
        AppendEscaped(out, c.kind);
        field("x", c.x);
        field("y", c.y);
        field("width", c.width);
        field("height", c.height);
        field("fontPx", c.fontPx);
        out += ",\"ink\":{\"x\":";
        AppendNumber(out, c.inkX);
        out += ",\"y\":";
        AppendNumber(out, c.inkY);
        out += ",\"width\":";
        AppendNumber(out, c.inkWidth);
        out += ",\"height\":";
        AppendNumber(out, c.inkHeight);
        out += '}';
        out += ",\"interactive\":";
        out += c.interactive ? "true" : "false";
        // Written as a whole number, since it is an index; -1 marks a control with no visible one
        // above it.
        out += ",\"parent\":" + std::to_string(c.parent);
        out += ",\"text\":";
        AppendEscaped(out, c.text);
        out += '}';
    }
    out += "]}";
    return out;
}

std::vector<std::string> LayoutFaults(const LayoutReport& report, const LayoutLimits& limits,
                                      bool squareRequired) {
    std::vector<std::string> faults;
    // Rects are laid out in floats: a hair over an edge is no cut.
    constexpr float kSlack = 0.5f;
    // The slack widens the allowed area on each side: on a screen 390 wide without insets, ink
    // ending at 390.4 still passes.
    const float left = report.insetLeft - kSlack, top = report.insetTop - kSlack;
    const float right = report.width - report.insetRight + kSlack;
    const float bottom = report.height - report.insetBottom + kSlack;
    for (const LaidOutControl& c : report.controls) {
        // TakesPart also turns down empty texts, so the kind is asked again: only large panels and
        // pictures may run past the edge, while an empty text is still held to it by its rect.
        const bool backdrop = !TakesPart(report, c) && (c.kind == "Panel" || c.kind == "Image");
        if (!backdrop && (c.inkX < left || c.inkY < top || c.inkX + c.inkWidth > right ||
                          c.inkY + c.inkHeight > bottom))
            faults.push_back(Describe(c) + " is cut by the screen's edge");
        // With a limit of 44, a height of 43.5 passes and 43.4 is a fault.
        if (c.interactive && c.height + kSlack < limits.minControlHeight)
            faults.push_back(Describe(c) + " is lower than " +
                             std::to_string(static_cast<int>(limits.minControlHeight)));
        // A size of 0 means no text is shown. The small tolerance lets 11.96 pass a limit of 12,
        // which would otherwise be reported as 12.0.
        if (c.fontPx > 0.0f && c.fontPx + 0.05f < limits.minFontPx) {
            char size[32];
            std::snprintf(size, sizeof size, " has text of %.1f px", static_cast<double>(c.fontPx));
            faults.push_back(Describe(c) + size);
        }
    }
    const int count = static_cast<int>(report.controls.size());
    for (int i = 0; i < count; ++i) {
        const LaidOutControl& a = report.controls[static_cast<std::size_t>(i)];
        if (!TakesPart(report, a))
            continue;
        // Starting after `i` names each pair once and never compares a control with itself.
        for (int j = i + 1; j < count; ++j) {
            const LaidOutControl& b = report.controls[static_cast<std::size_t>(j)];
            // Nesting and backdrops are tested both ways round, because either of the two may be
            // the outer one.
            if (!TakesPart(report, b) || IsInside(report, i, j) || IsInside(report, j, i) ||
                IsBackdropOf(a, b) || IsBackdropOf(b, a))
                continue;
            // The shared length on one axis, negative when the two are apart: ink from 0 to 100
            // and from 90 to 150 shares 10. Both axes must exceed the slack, so controls that
            // merely touch are no fault.
            const float overlapX =
                std::min(a.inkX + a.inkWidth, b.inkX + b.inkWidth) - std::max(a.inkX, b.inkX);
            const float overlapY =
                std::min(a.inkY + a.inkHeight, b.inkY + b.inkHeight) - std::max(a.inkY, b.inkY);
            if (overlapX > kSlack && overlapY > kSlack)
                faults.push_back(Describe(a) + " and " + Describe(b) + " lie over one another");
        }
    }
    if (squareRequired) {
        // With no camera, or no square in view, the measured width is 0, so a required board that
        // is missing is reported here too.
        if (report.smallestSquare + 0.05f < limits.minSquare) {
            char text[96];
            std::snprintf(text, sizeof text, "the narrowest board square is %.1f wide",
                          static_cast<double>(report.smallestSquare));
            faults.push_back(text);
        }
    }
    return faults;
}

}  // namespace Assets::Project::Kestrix
