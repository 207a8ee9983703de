/*
 * Creates the component that keeps the game's time and shows it on two faces on the canvas. The
 * match controller and the clock get references to each other, and the faces component sits on the
 * clock's own object. AddFace builds a box and a text for one side, which AddGameClocks then hands
 * to the faces component.
 */
#include "content/scenes/GameClocks.h"

#include <string>

#include "match/MatchClock.h"
#include "match/MatchController.h"
#include "platform/ui/Controls.h"
#include "presentation/ClockFaces.h"

namespace Content {

namespace {

namespace Kestrix = ::Assets::Project::Kestrix;
using Platform::GameObject;
using Platform::RectLayout;

// The box, then the figures over it (drawn in that order).
std::pair<Platform::Panel*, Platform::Text*> AddFace(GameObject& canvas, const std::string& name,
                                                     float x) {
    // Box and figures share this rect, so they stay centred on each other. At 220 wide, the
    // offsets -130 and 130 span -240 to -20 and 20 to 240, a gap of 40.
    const RectLayout rect = RectLayout::Centered({0.5f, 1.0f}, {220.0f, 100.0f}, {x, -190.0f});
    GameObject& boxObject = GameObject::Create(name + "Box", canvas);
    auto& box = boxObject.AddComponent<Platform::Panel>();
    box.rect = rect;
    GameObject& textObject = GameObject::Create(name, canvas);
    auto& text = textObject.AddComponent<Platform::Text>();
    text.rect = rect;
    text.fontSize = 56.0f;
    return {&box, &text};
}

}  // namespace

void AddGameClocks(GameObject& canvas, Kestrix::MatchController& controller) {
    GameObject& object = GameObject::Create("MatchClock");
    auto& clock = object.AddComponent<Kestrix::MatchClock>();
    clock.controller = controller;
    controller.clock = clock;

    auto& faces = object.AddComponent<Kestrix::ClockFaces>();
    faces.clock = clock;
    const auto [whiteBox, whiteText] = AddFace(canvas, "WhiteClock", -130.0f);
    const auto [blackBox, blackText] = AddFace(canvas, "BlackClock", 130.0f);
    faces.whiteBox = *whiteBox;
    faces.whiteText = *whiteText;
    faces.blackBox = *blackBox;
    faces.blackText = *blackText;
}

}  // namespace Content
