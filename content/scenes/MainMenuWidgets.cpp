/*
 * Creates menu controls in one call each: a child object under the given parent, one UI component
 * on it, and its rect and content filled in. The Add functions return a reference to what they
 * made, so a caller can adjust it further or link it to other components. At supplies centred
 * rects for them, and Switch supplies click actions that move between two screens built this way.
 */
#include "content/scenes/MainMenuWidgets.h"

namespace Content::MenuWidgets {

using Platform::GameObject;
using Platform::RectLayout;

RectLayout At(glm::vec2 offset, glm::vec2 size) {
    return RectLayout::Centered({0.5f, 0.5f}, size, offset);
}

GameObject& AddPanel(GameObject& parent, const std::string& name, const RectLayout& rect,
                     glm::vec4 colour) {
    GameObject& object = GameObject::Create(name, parent);
    auto& panel = object.AddComponent<Platform::Panel>();
    panel.rect = rect;
    panel.color = colour;
    return object;
}

Platform::Text& AddText(GameObject& parent, const std::string& name, const std::string& text,
                        const RectLayout& rect, float fontSize, glm::vec4 colour) {
    auto& control = GameObject::Create(name, parent).AddComponent<Platform::Text>();
    control.text = text;
    control.rect = rect;
    control.fontSize = fontSize;
    control.color = colour;
    return control;
}

Platform::Button& AddButton(GameObject& parent, const std::string& name, const std::string& label,
                            const RectLayout& rect, std::function<void()> onClick,
                            glm::vec4 colour) {
    auto& button = GameObject::Create(name, parent).AddComponent<Platform::Button>();
    button.label = label;
    button.rect = rect;
    button.color = colour;
    // The default onClick is an empty function, and calling an empty std::function throws, so a
    // button without an action gets no listener.
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    return button;
}

Platform::Dropdown& AddDropdown(GameObject& parent, const std::string& name,
                                const std::vector<std::string>& options, const RectLayout& rect) {
    auto& list = GameObject::Create(name, parent).AddComponent<Platform::Dropdown>();
    list.AddOptions(options);
    list.rect = rect;
    return list;
}

Platform::InputField& AddInputField(GameObject& parent, const std::string& name,
                                    const std::string& placeholder, const RectLayout& rect) {
    auto& field = GameObject::Create(name, parent).AddComponent<Platform::InputField>();
    field.placeholder = placeholder;
    field.rect = rect;
    return field;
}

// Both ends are included, which gives six entries. Index 3 is "5", so code that turns a selected
// index into a depth adds 2 and must change together with the lower bound.
std::vector<std::string> DepthOptions() {
    std::vector<std::string> options;
    for (int depth = 2; depth <= 7; ++depth)
        options.push_back(std::to_string(depth));
    return options;
}

// The returned action runs long after this call, so it keeps Refs instead of the two references
// and looks the objects up at each click.
std::function<void()> Switch(GameObject& from, GameObject& to) {
    Platform::Ref<GameObject> hide = from;
    Platform::Ref<GameObject> show = to;
    return [hide, show] {
        // The two objects are tested separately, so a missing one does not stop the other from
        // being switched. Hiding comes first: if both are the same object, it ends up shown.
        if (GameObject* h = hide.Get())
            h->SetActive(false);
        if (GameObject* s = show.Get())
            s->SetActive(true);
    };
}

}  // namespace Content::MenuWidgets
