/*
 * Collects pairs of rects for controls of the main menu: the rect a control was built with and the
 * one it takes on a tall screen. The Place functions name, panel by panel, the controls that move
 * or change size, and a walk over the whole canvas then narrows what is still too wide. The
 * finished list goes to a ScreenShapeLayout component, which is applied once to the present screen
 * size. The wide rects are read from the controls themselves, so the list must be complete before
 * that first Apply.
 */
#include "content/scenes/MenuScreenShapes.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/ScreenShape.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;

// The widest a control may be on a tall screen: a 9:21 screen is 943 reference pixels wide.
constexpr float kTallWidth = 900.0f;

// Only the offset changes: the anchors stay, so the new offset counts from the same point of the
// parent as the wide one did.
RectLayout Moved(RectLayout rect, glm::vec2 offset) {
    rect.anchoredPosition = offset;
    return rect;
}

RectLayout Narrowed(RectLayout rect, float width) {
    rect.sizeDelta.x = std::min(rect.sizeDelta.x, width);
    return rect;
}

// Gathers the shapes in two passes that share `placed`: first the calls of Place, then one
// NarrowTheRest, which leaves out what Place has dealt with. In the other order a control could
// get two entries.
class TallLayout {
  public:
    explicit TallLayout(GameObject& canvas) : canvas(canvas) {}

    // `path`'s rect on a tall screen is `tall` of its wide rect.
    template <class F>
    void Place(const std::string& path, F tall, bool button = false) {
        // A path that leads to no control adds no entry and reports nothing, so a renamed object
        // keeps its wide place and is at most narrowed.
        Platform::UiControl* control = Find(path, button);
        if (control == nullptr)
            return;
        placed.insert(control);
        // `tall` gets a copy of the wide rect, so a field it does not set stays as on a wide
        // screen.
        shapes.push_back(
            {path, control->rect, ScreenEdge::Over, tall(control->rect), ScreenEdge::Over, button});
    }

    // Every other control wider than a tall screen keeps its place and gets narrower.
    void NarrowTheRest(GameObject& object, const std::string& path) {
        const Platform::Transform& t = object.GetTransform();
        std::map<std::string, int> seen;  // children that share a name are told apart by number
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            GameObject& child = t.GetChild(i).GetGameObject();
            // The first child of a name keeps it, the second becomes Name#1, the third Name#2.
            // Find knows no such numbers: it takes the first namesake.
            const int earlier = seen[child.Name()]++;
            const std::string name =
                earlier == 0 ? child.Name() : child.Name() + "#" + std::to_string(earlier);
            const std::string childPath = path.empty() ? name : path + "/" + name;
            auto* control = child.GetComponent<Platform::UiControl>();
            // With equal anchors sizeDelta is the control's size. With anchors apart it is only
            // added to the stretched span, so comparing it with a width would mean nothing.
            const bool centred =
                control != nullptr && control->rect.anchorMin == control->rect.anchorMax;
            if (centred && placed.count(control) == 0 && control->rect.sizeDelta.x > kTallWidth)
                shapes.push_back({childPath, control->rect, ScreenEdge::Over,
                                  Narrowed(control->rect, kTallWidth), ScreenEdge::Over});
            NarrowTheRest(child, childPath);
        }
    }

    std::vector<ShapedControl> shapes;

  private:
    Platform::UiControl* Find(const std::string& path, bool button) {
        GameObject* at = &canvas;
        std::size_t start = 0;
        while (at != nullptr) {
            const std::size_t slash = path.find('/', start);
            // For the last part `slash` is npos and the length becomes huge; substr cuts it at the
            // end of the string.
            const std::string part = path.substr(start, slash - start);
            GameObject* next = nullptr;
            const Platform::Transform& t = at->GetTransform();
            for (std::size_t i = 0; i < t.ChildCount() && next == nullptr; ++i)
                if (t.GetChild(i).GetGameObject().Name() == part)
                    next = &t.GetChild(i).GetGameObject();
            at = next;
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        if (at == nullptr)
            return nullptr;
        // One object can carry a button and another control, as a form's first card does, so the
        // caller says which of the two it means.
        if (button)
            return at->GetComponent<Platform::Button>();
        return at->GetComponent<Platform::UiControl>();
    }

    GameObject& canvas;
    // Keyed by component and not by path: a card and the button on its object share a path.
    std::set<const Platform::UiControl*> placed;
};

void PlaceMainScreen(TallLayout& layout) {
    layout.Place("MainScreen/Title", [](RectLayout r) {
        return Narrowed(Moved(r, {0.0f, -225.0f}), kTallWidth);
    });
    layout.Place("MainScreen/Subtitle", [](RectLayout r) {
        return Narrowed(Moved(r, {0.0f, -335.0f}), kTallWidth);
    });
    // Under the buttons on a tall screen; the top row there holds the music and the reset.
    layout.Place("MainScreen/menubutton", [](RectLayout r) {
        r.anchorMin = r.anchorMax = {0.0f, 0.0f};
        return Moved(r, {250.0f, 90.0f});
    });
    const char* column[] = {"TwoPlayers",      "AgainstComputer", "ComputerVsComputer",
                            "CustomGamePlain", "CustomGame",      "Styles",
                            "Situational",     "endgame"};
    // Eight buttons 130 high, 155 from centre to centre, leave gaps of 25. They run from 520 down
    // to -565.
    float y = 520.0f;
    for (const char* name : column) {
        layout.Place(std::string("MainScreen/Modes/") + name, [y](RectLayout r) {
            r.sizeDelta = {840.0f, 130.0f};
            return Moved(r, {0.0f, y});
        });
        y -= 155.0f;
    }
    // After the loop y is -720, so this button stands at -760, with a wider gap of 65 above it. It
    // exists only when a saved game was found; otherwise Place adds nothing.
    layout.Place("MainScreen/ResumeGame", [y](RectLayout r) {
        r.sizeDelta = {840.0f, 130.0f};
        return Moved(r, {0.0f, y - 40.0f});
    });
}

// A form: the title high up, the cards one above the other, the error line and the buttons below.
void PlaceForm(TallLayout& layout, const std::string& form, const char* check) {
    layout.Place(form + "/Title", [](RectLayout r) {
        return Narrowed(Moved(r, {0.0f, 860.0f}), kTallWidth);
    });
    layout.Place(form + "/Black", [](RectLayout r) { return Moved(r, {0.0f, 400.0f}); });
    layout.Place(form + "/White", [](RectLayout r) { return Moved(r, {0.0f, -200.0f}); });
    // The swap button lies on card one's object, along its lower edge.
    layout.Place(
        form + "/Black",
        [](RectLayout r) {
            // 400 - 280 + 75 = 195, counted in the same frame as the card's own 400 above, so a
            // change to the card's place has to be made here too.
            return Moved(r, {0.0f, 400.0f - 280.0f + 75.0f});
        },
        true);
    layout.Place(form + "/TimeControlLabel", [](RectLayout r) {
        return Moved(r, {-250.0f, -590.0f});
    });
    layout.Place(form + "/TimeControl", [](RectLayout r) {
        r.sizeDelta = {460.0f, 130.0f};
        return Moved(r, {160.0f, -590.0f});
    });
    layout.Place(form + "/error", [](RectLayout r) {
        r.sizeDelta.y = 70.0f;
        return Narrowed(Moved(r, {0.0f, -700.0f}), kTallWidth);
    });
    layout.Place(form + "/Back", [](RectLayout r) {
        r.sizeDelta = {420.0f, 130.0f};
        return Moved(r, {-225.0f, -830.0f});
    });
    layout.Place(form + "/" + check, [](RectLayout r) {
        r.sizeDelta = {420.0f, 130.0f};
        return Moved(r, {225.0f, -830.0f});
    });
}

// The custom-game panel: a row for each colour's player and one for its depth, then the FEN.
void PlaceCustomPanel(TallLayout& layout, const std::string& panel) {
    layout.Place(panel + "/Title", [](RectLayout r) {
        return Narrowed(Moved(r, {0.0f, 860.0f}), kTallWidth);
    });
    const char* colours[] = {"White", "Black"};
    for (int side = 0; side < 2; ++side) {
        // White's two rows stand at 680 and 530, Black's at 340 and 190; the time control below
        // follows at the same step of 150, at 40.
        const float y = side == 0 ? 680.0f : 340.0f;
        const std::string colour = colours[side];
        layout.Place(panel + "/" + colour + "Label", [y](RectLayout r) {
            return Moved(r, {-290.0f, y});
        });
        layout.Place(panel + "/" + colour + "Choice", [y](RectLayout r) {
            r.sizeDelta.y = 130.0f;
            return Moved(r, {190.0f, y});
        });
        layout.Place(panel + "/" + colour + "DepthLabel", [y](RectLayout r) {
            return Moved(r, {-290.0f, y - 150.0f});
        });
        layout.Place(panel + "/" + colour + "Depth", [y](RectLayout r) {
            r.sizeDelta = {460.0f, 130.0f};
            return Moved(r, {190.0f, y - 150.0f});
        });
    }
    layout.Place(panel + "/TimeControlLabel", [](RectLayout r) {
        return Moved(r, {-290.0f, 40.0f});
    });
    layout.Place(panel + "/TimeControl", [](RectLayout r) {
        r.sizeDelta = {460.0f, 130.0f};
        return Moved(r, {190.0f, 40.0f});
    });
    layout.Place(panel + "/FenLabel", [](RectLayout r) {
        r.sizeDelta = {kTallWidth, 120.0f};
        return Moved(r, {0.0f, -90.0f});
    });
    layout.Place(panel + "/Fen", [](RectLayout r) {
        r.sizeDelta = {kTallWidth, 130.0f};
        return Moved(r, {0.0f, -230.0f});
    });
    layout.Place(panel + "/ErrorText", [](RectLayout r) {
        r.sizeDelta = {kTallWidth, 120.0f};
        return Moved(r, {0.0f, -370.0f});
    });
    layout.Place(panel + "/ErrorReason", [](RectLayout r) {
        r.sizeDelta = {kTallWidth, 80.0f};
        return Moved(r, {0.0f, -460.0f});
    });
    const auto button = [](glm::vec2 at) {
        // The inner lambda holds a copy of `at`, since the parameter is gone by the time Place
        // calls it.
        return [at](RectLayout r) {
            r.sizeDelta = {420.0f, 130.0f};
            return Moved(r, at);
        };
    };
    layout.Place(panel + "/Back", button({-225.0f, -600.0f}));
    layout.Place(panel + "/StartButton", button({225.0f, -600.0f}));
    layout.Place(panel + "/ExitButton", button({0.0f, -760.0f}));
}

// The styles: the pieces above the boards.
void PlaceStyles(TallLayout& layout) {
    layout.Place("StylesPanel/PieceStylePanel", [](RectLayout r) {
        // Both panels are tied to the middle of their parent, so 370 and -330 count from there
        // whatever anchors the wide layout uses.
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        return Narrowed(Moved(r, {0.0f, 370.0f}), kTallWidth);
    });
    layout.Place("StylesPanel/BoardStylePanel", [](RectLayout r) {
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        return Narrowed(Moved(r, {0.0f, -330.0f}), kTallWidth);
    });
    layout.Place("StylesPanel/StylesBack", [](RectLayout r) {
        r.sizeDelta = {420.0f, 130.0f};
        return r;
    });
}

}  // namespace

void AddMenuScreenShapes(GameObject& canvas) {
    TallLayout layout(canvas);
    PlaceMainScreen(layout);
    PlaceForm(layout, "TwoPlayersForm", "checkname");
    PlaceForm(layout, "AgainstComputerForm", "endpressed");
    PlaceForm(layout, "ComputerVsComputerForm", "endbotvsbot");
    PlaceCustomPanel(layout, "CustomGamePanel");
    PlaceCustomPanel(layout, "CustomGamePlainPanel");
    PlaceStyles(layout);
    layout.NarrowTheRest(canvas, "");

    GameObject& object = GameObject::Create("MenuScreenShape");
    auto& shapes = object.AddComponent<ScreenShapeLayout>();
    shapes.canvas = canvas;
    shapes.controls = std::move(layout.shapes);
    const Platform::Runtime& runtime = Platform::Runtime::Current();
    shapes.Apply(runtime.ScreenWidth(), runtime.ScreenHeight());
}

}  // namespace Content
