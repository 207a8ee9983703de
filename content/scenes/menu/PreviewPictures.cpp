#include <stdexcept>
#include <string>

#include "content/scenes/menu/MenuPictures.h"

namespace Content {

Platform::TexturePtr PieceStylePicture(int style) {
    throw std::out_of_range("piece style picture " + std::to_string(style));
}

Platform::TexturePtr BoardPicture(int boardNo) {
    throw std::out_of_range("board picture " + std::to_string(boardNo));
}

}  // namespace Content
