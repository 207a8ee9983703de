#include "presentation/automation/UiDump.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace Assets::Project::Kestrix {

void WriteVisibleTexts(std::ostream& out) {
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    for (const Platform::UiControl* control : visible) {
        const std::string text = control->DisplayText();
        if (!text.empty())
            out << control->GetGameObject().Name() << ": " << text << '\n';
    }
}

}  // namespace Assets::Project::Kestrix
