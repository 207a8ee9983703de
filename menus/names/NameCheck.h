#pragma once
// The check the three name forms share: neither name longer than five characters as a person
// sees them, an empty field standing for its placeholder (the card's colour), and two different
// names. A refusal shows its message in the form's error line and leaves everything else alone.
#include <string>

#include "match/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Menus {

struct NameMessages {
    const char* tooLong;
    const char* same;
};

inline constexpr std::size_t kLongestName = 5;

// True when the two names pass; the fields then hold them (a placeholder copied in where a field
// was empty).
bool CheckNames(const Platform::Ref<Platform::InputField>& first,
                const Platform::Ref<Platform::InputField>& second,
                const Platform::Ref<Platform::Text>& error, const NameMessages& messages);

// Text of a field, "" when there is none.
std::string FieldText(const Platform::Ref<Platform::InputField>& field);
// Name of an object ("" when there is none).
std::string ObjectName(const Platform::Ref<Platform::GameObject>& object);
void ShowPanel(const Platform::Ref<Platform::GameObject>& panel, bool visible);
void SetError(const Platform::Ref<Platform::Text>& error, const std::string& text);

// A form as the person left it: the field of a card shows the name stored for the card's colour
// ("WhitePlayer", "BlackPlayer"), unless that is the colour itself (the placeholder says it) or
// a name the check would refuse; a depth list shows the stored depth (option n is depth n + 2).
void ShowStoredName(const Platform::Ref<Platform::InputField>& field, const std::string& colour);
void ShowStoredDepth(const Platform::Ref<Platform::Dropdown>& list,
                     const Assets::Project::Kestrix::StoredKeys::IntSetting& key);

}  // namespace Menus
