#pragma once
// Pictures the menus show: the music on and off icons, and previews of each piece style and each
// board drawn by a small software renderer from the very meshes and textures the game scenes use.
// Each picture is made once and shared; safe to call from any thread.
#include "platform/render/Texture.h"

namespace Content {

Platform::TexturePtr MusicOnPicture();
Platform::TexturePtr MusicOffPicture();

// Style 0 (default) .. 5: the six white pieces in front of the six black ones.
// std::out_of_range outside that range.
Platform::TexturePtr PieceStylePicture(int style);
// Board 1..5 seen from White's side; std::out_of_range otherwise.
Platform::TexturePtr BoardPicture(int boardNo);

}  // namespace Content
