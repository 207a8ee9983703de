/*
 * Shared helpers of the name forms: one checks a pair of names, others show stored values again,
 * and the rest read or set a control that may be missing. A missing control reads as empty text
 * and ignores writes, so the forms need no null checks of their own.
 */
#include "menus/names/NameCheck.h"

#include "match/StoredKeys.h"
#include "menus/names/VisibleLength.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

bool CheckNames(const Platform::Ref<Platform::InputField>& first,
                const Platform::Ref<Platform::InputField>& second,
                const Platform::Ref<Platform::Text>& error, const NameMessages& messages) {
    // Lengths are checked before placeholders are copied in, so only what the fields already hold
    // is measured.
    if (VisibleLength(FieldText(first)) > kLongestName ||
        VisibleLength(FieldText(second)) > kLongestName) {
        SetError(error, messages.tooLong);
        return false;
    }
    for (const auto* field : {&first, &second}) {
        if (Platform::InputField* f = field->Get(); f != nullptr && f->TextValue().empty())
            f->SetText(f->placeholder);
    }
    // Compared after the filling, so an empty field with placeholder "White" clashes with a typed
    // "White". Two missing fields both read as empty and are refused too.
    if (FieldText(first) == FieldText(second)) {
        SetError(error, messages.same);
        return false;
    }
    return true;
}

std::string FieldText(const Platform::Ref<Platform::InputField>& field) {
    const Platform::InputField* f = field.Get();
    return f != nullptr ? f->TextValue() : std::string();
}

std::string ObjectName(const Platform::Ref<Platform::GameObject>& object) {
    const Platform::GameObject* o = object.Get();
    return o != nullptr ? o->Name() : std::string();
}

void ShowPanel(const Platform::Ref<Platform::GameObject>& panel, bool visible) {
    if (Platform::GameObject* p = panel.Get())
        p->SetActive(visible);
}

void SetError(const Platform::Ref<Platform::Text>& error, const std::string& text) {
    if (Platform::Text* e = error.Get())
        e->text = text;
}

void ShowStoredName(const Platform::Ref<Platform::InputField>& field, const std::string& colour) {
    Platform::InputField* f = field.Get();
    // An empty colour, as ObjectName gives for a missing card, matches neither side and leaves the
    // field alone.
    if (f == nullptr || (colour != "White" && colour != "Black"))
        return;
    const std::string stored =
        (colour == "White" ? Keys::WhitePlayerName : Keys::BlackPlayerName).Get();
    if (stored.empty() || stored == colour || VisibleLength(stored) > kLongestName)
        return;
    f->SetText(stored);
}

void ShowStoredDepth(const Platform::Ref<Platform::Dropdown>& list, const Keys::IntSetting& key) {
    Platform::Dropdown* l = list.Get();
    if (l == nullptr || !key.IsStored())
        return;
    // Reverses the + 2 used when storing: depth 5 selects option 3. A depth below 2 or past the
    // end of the list leaves the selection as it is.
    const int option = key.Get() - 2;
    if (option >= 0 && option < static_cast<int>(l->Options().size()))
        l->SetValueWithoutNotify(option);
}

}  // namespace Menus
