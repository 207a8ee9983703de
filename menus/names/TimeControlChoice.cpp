/*
 * Translates between the option index of a list and the stored time control, one function for each
 * direction. Without a list both do nothing, so the time control stored earlier stays in force.
 */
#include "menus/names/TimeControlChoice.h"

#include "match/TimeControl.h"

namespace Menus {

namespace Kestrix = ::Assets::Project::Kestrix;

void ShowStoredTimeControl(const Platform::Ref<Platform::Dropdown>& list) {
    if (Platform::Dropdown* shown = list.Get())
        shown->SetValueWithoutNotify(Kestrix::OptionOfTimeControl(Kestrix::StoredTimeControl()));
}

void StoreChosenTimeControl(const Platform::Ref<Platform::Dropdown>& list) {
    if (const Platform::Dropdown* chosen = list.Get())
        Kestrix::StoreTimeControl(Kestrix::TimeControlOfOption(chosen->Value()));
}

}  // namespace Menus
