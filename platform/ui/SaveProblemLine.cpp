/*
 * Queues a report for the main thread, where the first one builds a persistent object holding the
 * band, the words and this component, and later ones find that object by name and reuse it.
 * Showing a text also restarts its timer, and the per-frame update hides the line once the time is
 * used up.
 */
#include "platform/ui/SaveProblemLine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/ui/Controls.h"

namespace Platform {

void SaveProblemLine::Report(const std::string& text) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (runtime == nullptr)
        return;
    // The job captures its own copy of the text, as it can run after the caller's string is gone.
    runtime->Queue().Post([text] {
        GameObject* object = GameObject::Find(kObjectName);
        if (object == nullptr) {
            object = &GameObject::Create(kObjectName);
            DontDestroyOnLoad(*object);
            // A dark band under the words, so they read on any scene.
            auto& band = object->AddComponent<Panel>();
            // On a 1920 by 1080 screen without insets this spans x 550 to 1370 and y 30 to 90.
            band.rect = RectLayout::Centered({0.5f, 0.0f}, {820.0f, 60.0f}, {0.0f, 60.0f});
            band.color = {0.0f, 0.0f, 0.0f, 0.75f};
            auto& line = GameObject::Create(kTextName, *object).AddComponent<Text>();
            line.rect = RectLayout::Stretch();
            line.fontSize = 32.0f;
            line.color = {1.0f, 0.85f, 0.3f, 1.0f};
            object->AddComponent<SaveProblemLine>().words = line;
        }
        if (auto* self = object->GetComponent<SaveProblemLine>())
            self->Show(text);
    });
}

// Switches off the band component and the words' object but leaves this object active, so the
// component itself is not disabled with them.
void SaveProblemLine::SetShown(bool shown) {
    if (auto* band = GetComponent<Panel>())
        band->SetEnabled(shown);
    if (Text* line = words.Get())
        line->GetGameObject().SetActive(shown);
}

void SaveProblemLine::Show(const std::string& text) {
    if (Text* line = words.Get())
        line->text = text;
    SetShown(true);
    shown = true;
    shownFor = 0.0f;
}

void SaveProblemLine::Update() {
    if (!shown)
        return;
    // Real time: a fast or paused game clock neither hides it at once nor keeps it for good.
    shownFor += Time::UnscaledDeltaTime();
    if (shownFor >= kShownSeconds) {
        SetShown(false);
        shown = false;
    }
}

}  // namespace Platform
