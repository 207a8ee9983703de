#include "content/scenes/GameSceneTexts.h"

namespace Content {

namespace {

using Platform::GameObject;
using Platform::RectLayout;

Platform::Text& AddText(GameObject& parent, const std::string& name, const RectLayout& rect,
                        float fontSize) {
    GameObject& object = GameObject::Create(name, parent);
    auto& text = object.AddComponent<Platform::Text>();
    text.rect = rect;
    text.fontSize = fontSize;
    return text;
}

GameObject& AddPanel(GameObject& parent, const std::string& name, const RectLayout& rect,
                     glm::vec4 color) {
    GameObject& object = GameObject::Create(name, parent);
    auto& panel = object.AddComponent<Platform::Panel>();
    panel.rect = rect;
    panel.color = color;
    return object;
}

}  // namespace

Platform::Text& BuildGameTexts(GameObject& canvas, ::Assets::Project::Kestrix::GameTexts& ui,
                               const std::string& resultName) {
    const RectLayout topLine = RectLayout::Centered({0.5f, 1.0f}, {1100.0f, 90.0f}, {0.0f, -70.0f});

    GameObject& input = AddPanel(canvas, "input", topLine, {0.0f, 0.0f, 0.0f, 0.55f});
    ui.input = input;
    ui.InputInfoText = AddText(input, "InputInfoText", RectLayout::Stretch(), 40.0f);

    GameObject& error = AddPanel(canvas, "error", topLine, {0.55f, 0.05f, 0.05f, 0.75f});
    ui.error = error;
    ui.ErrorText = AddText(error, "ErrorText", RectLayout::Stretch(), 40.0f);
    error.SetActive(false);

    ui.SearchInfoText =
        AddText(canvas, "SearchInfoText",
                RectLayout::Centered({0.5f, 0.0f}, {1800.0f, 60.0f}, {0.0f, 50.0f}), 32.0f);

    GameObject& win = AddPanel(canvas, "Win", RectLayout::Centered({0.5f, 0.5f}, {900.0f, 360.0f}),
                               {0.05f, 0.06f, 0.10f, 0.85f});
    ui.Win = win;
    Platform::Text& result =
        AddText(win, resultName,
                RectLayout::Centered({0.5f, 1.0f}, {860.0f, 120.0f}, {0.0f, -100.0f}), 52.0f);
    GameObject& endButton = GameObject::Create("EndButton", win);
    auto& button = endButton.AddComponent<Platform::Button>();
    button.label = "Main menu";
    button.rect = RectLayout::Centered({0.5f, 0.0f}, {420.0f, 110.0f}, {0.0f, 100.0f});
    ui.EndButton = button;
    win.SetActive(false);
    return result;
}

GameObject& BuildUndoButton(GameObject& canvas) {
    GameObject& back = GameObject::Create("backButton", canvas);
    auto& button = back.AddComponent<Platform::Button>();
    button.label = "Undo";
    button.rect = RectLayout::Centered({0.0f, 0.0f}, {240.0f, 110.0f}, {160.0f, 150.0f});
    back.SetActive(false);  // shown when a person is asked to move
    return back;
}

}  // namespace Content
