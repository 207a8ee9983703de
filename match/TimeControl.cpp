/*
 * Converts time controls between the stored text, the menu label and the index of a menu option.
 * The kOffered table feeds both the labels and the option lookups, so they stay in step, while a
 * stored text goes through Parse and may hold a control the menus do not offer.
 */
#include "match/TimeControl.h"

#include <charconv>

#include "match/StoredKeys.h"
#include "platform/log/Log.h"

namespace Assets::Project::Kestrix {

namespace {

// Rows are base and increment in seconds. Row i is option i + 1, since "None" takes index 0, so
// reordering the rows changes what a menu index means.
constexpr int kOffered[][2] = {{60, 0}, {180, 2}, {300, 0}, {600, 5}, {900, 10}, {1800, 0}};
constexpr int kLongestBase = 10 * 3600;
constexpr int kLongestIncrement = 600;

// The whole text has to be one int: from_chars takes no leading space or plus, trailing characters
// fail the end test, and overflow comes back as an error. A minus sign does pass, which leaves the
// range to the caller.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string TimeControl::StoredForm() const {
    return std::to_string(baseSeconds) + "+" + std::to_string(incrementSeconds);
}

// 180 and 2 give "3+2"; a base that is no whole number of minutes keeps its seconds, so 90 and 0
// give "90s+0".
std::string TimeControl::Label() const {
    const std::string base = baseSeconds % 60 == 0 ? std::to_string(baseSeconds / 60)
                                                   : std::to_string(baseSeconds) + "s";
    return base + "+" + std::to_string(incrementSeconds);
}

std::optional<TimeControl> TimeControl::Parse(const std::string& stored) {
    // Splits at the first plus: "180+2+5" leaves "2+5" for the increment, which Number refuses.
    const auto plus = stored.find('+');
    if (plus == std::string::npos)
        return std::nullopt;
    const auto base = Number(stored.substr(0, plus));
    const auto increment = Number(stored.substr(plus + 1));
    if (!base || !increment || *base < 1 || *base > kLongestBase || *increment < 0 ||
        *increment > kLongestIncrement)
        return std::nullopt;
    return TimeControl{*base, *increment};
}

const std::vector<std::string>& TimeControlLabels() {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> all = {"None"};
        for (const auto& offered : kOffered)
            all.push_back(TimeControl{offered[0], offered[1]}.Label());
        return all;
    }();
    return labels;
}

std::optional<TimeControl> TimeControlOfOption(int index) {
    constexpr int count = static_cast<int>(std::size(kOffered));
    if (index < 1 || index > count)
        return std::nullopt;
    const auto& offered = kOffered[index - 1];
    return TimeControl{offered[0], offered[1]};
}

int OptionOfTimeControl(const std::optional<TimeControl>& control) {
    constexpr int count = static_cast<int>(std::size(kOffered));
    for (int index = 1; control && index <= count; ++index)
        if (TimeControlOfOption(index) == control)
            return index;
    return 0;
}

std::optional<TimeControl> StoredTimeControl() {
    const std::string stored = StoredKeys::TimeControlChoice.Get();
    if (stored.empty() || stored == "-")
        return std::nullopt;
    const auto control = TimeControl::Parse(stored);
    if (!control)
        Platform::Log::Warning("The stored time control \"" + stored +
                               "\" is not SECONDS+SECONDS; the game has no clocks");
    return control;
}

void StoreTimeControl(const std::optional<TimeControl>& control) {
    // No control is stored as an empty text, which StoredTimeControl reads back as none without a
    // warning.
    StoredKeys::TimeControlChoice.Set(control ? control->StoredForm() : std::string());
}

}  // namespace Assets::Project::Kestrix
