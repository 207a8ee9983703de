/*
 * Builds the hidden question panel, its two answer buttons, and the on-screen button that asks the
 * question. The buttons hold no logic: each forwards its click to one `LeaveGameOnBack` component,
 * which is given the panel and offers `Ask`, `Leave` and `Stay`. That component must exist before
 * the listeners are added, because they capture a `Ref` to it.
 */
#include "content/scenes/LeaveGamePanel.h"

#include <string>

#include "menus/BackKey.h"
#include "platform/ui/Controls.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;

// `x` is measured from the middle of the parent's bottom edge. With 340-wide buttons at -200 and
// 200, each spans 30 to 370 on its side, leaving a gap of 60 and staying inside the panel's half
// width of 430.
Platform::Button& AddButton(GameObject& parent, const std::string& name, const std::string& label,
                            float x, glm::vec4 colour) {
    GameObject& object = GameObject::Create(name, parent);
    auto& button = object.AddComponent<Platform::Button>();
    button.label = label;
    button.color = colour;
    button.rect = RectLayout::Centered({0.5f, 0.0f}, {340.0f, 130.0f}, {x, 110.0f});
    return button;
}

}  // namespace

void AddLeaveGamePanel(GameObject& canvas) {
    GameObject& panelObject = GameObject::Create("LeaveGame", canvas);
    auto& panel = panelObject.AddComponent<Platform::Panel>();
    // Narrow enough for a phone held upright.
    panel.rect = RectLayout::Centered({0.5f, 0.5f}, {860.0f, 380.0f});
    panel.color = {0.05f, 0.06f, 0.10f, 0.96f};
    panel.modal = true;

    GameObject& titleObject = GameObject::Create("LeaveGameTitle", panelObject);
    auto& title = titleObject.AddComponent<Platform::Text>();
    title.text = "Leave the game?";
    title.fontSize = 56.0f;
    title.rect = RectLayout::Centered({0.5f, 1.0f}, {800.0f, 90.0f}, {0.0f, -80.0f});

    Platform::Button& leave =
        AddButton(panelObject, "LeaveYes", "Leave", -200.0f, {0.62f, 0.20f, 0.18f, 1.0f});
    Platform::Button& stay =
        AddButton(panelObject, "LeaveNo", "Stay", 200.0f, {0.16f, 0.55f, 0.32f, 1.0f});
    panelObject.SetActive(false);

    // The component sits on a root object of its own, so deactivating the panel does not
    // deactivate it too.
    GameObject& keyObject = GameObject::Create("LeaveGameKey");
    auto& key = keyObject.AddComponent<Menus::LeaveGameOnBack>();
    key.panel = panelObject;
    const Platform::Ref<Menus::LeaveGameOnBack> keyRef(key);
    leave.onClick.AddListener([keyRef] {
        if (Menus::LeaveGameOnBack* k = keyRef.Get())
            k->Leave();
    });
    stay.onClick.AddListener([keyRef] {
        if (Menus::LeaveGameOnBack* k = keyRef.Get())
            k->Stay();
    });

    // A phone may have no back key, and a browser's back button is the page's: a button of the
    // game itself asks the same question. Its place on each screen shape is the scene's layout.
    GameObject& askObject = GameObject::Create("LeaveGameButton", canvas);
    // `GameControls` finds this button by its object name, so a rename must be made in both
    // places.
    auto& ask = askObject.AddComponent<Platform::Button>();
    ask.label = "Menu";
    ask.color = {0.28f, 0.30f, 0.38f, 1.0f};
    ask.rect = RectLayout::Centered({1.0f, 1.0f}, {240.0f, 110.0f}, {-140.0f, -75.0f});
    ask.onClick.AddListener([keyRef] {
        if (Menus::LeaveGameOnBack* k = keyRef.Get())
            k->Ask();
    });
}

}  // namespace Content
