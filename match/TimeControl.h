#pragma once
// A time control: minutes on each clock at the start and seconds added after every move. Stored
// and written to PGN in the form "300+0" (seconds + seconds); the menus offer a fixed list of them
// by the usual "5+0" label (minutes + seconds).
#include <optional>
#include <string>
#include <vector>

namespace Assets::Project::Kestrix {

struct TimeControl {
    int baseSeconds = 0;
    int incrementSeconds = 0;

    // "300+0": the stored form and the PGN tag's value.
    std::string StoredForm() const;
    // "5+0": minutes and the increment, as a chess player names it.
    std::string Label() const;
    // A stored form read back: "SECONDS+SECONDS", a positive base of at most ten hours and an
    // increment of at most ten minutes; anything else is none (an empty text is the untimed game).
    static std::optional<TimeControl> Parse(const std::string& stored);

    bool operator==(const TimeControl&) const = default;
};

// The choices of the menus' "TimeControl" lists, in their order: "None" (index 0, the game without
// clocks) and then 1+0, 3+2, 5+0, 10+5, 15+10, 30+0.
const std::vector<std::string>& TimeControlLabels();
// The time control of list option `index`; none for "None" or an index outside the list.
std::optional<TimeControl> TimeControlOfOption(int index);
// The option that shows `control` (0, "None", for none or one the list does not offer).
int OptionOfTimeControl(const std::optional<TimeControl>& control);

// The time control the stored settings hold for the next game; none when there is none or the
// stored text cannot be read (that is written to the log).
std::optional<TimeControl> StoredTimeControl();
void StoreTimeControl(const std::optional<TimeControl>& control);

}  // namespace Assets::Project::Kestrix
