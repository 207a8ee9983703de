#pragma once
// The plain game's sounds, synthesized: a wooden piece set down ("board_move"), one knocked off
// ("board_capture"), king and rook set down one after the other ("board_castle"), a warning
// chime ("board_check") and a short fanfare for the end of the game ("board_end").
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Content {

const std::vector<std::string>& BoardSoundNames();
// Made once and shared; std::out_of_range for an unknown name. Safe from any thread.
Platform::AudioClipPtr BoardSound(const std::string& name);

}  // namespace Content
