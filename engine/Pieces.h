#pragma once

// The piece kinds, the off-board sentinel, the pool and the piece lists.
#include "engine/pieces/Bishop.h"
#include "engine/pieces/King.h"
#include "engine/pieces/Knight.h"
#include "engine/pieces/OffLimits.h"
#include "engine/pieces/Pawn.h"
#include "engine/pieces/Piece.h"
#include "engine/pieces/PieceFactory.h"
#include "engine/pieces/PieceList.h"
#include "engine/pieces/Queen.h"
#include "engine/pieces/Rook.h"
