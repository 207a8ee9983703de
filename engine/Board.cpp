/*
 * Builds a chess position from FEN text and derives from it the data kept beside the squares:
 * piece codes, piece list, king squares, pawn bitboards, material and a hash key. The text is read
 * into the squares and state fields first; the key and the lists are computed from those
 * afterwards. Reading adds to what is there and clears nothing, so it needs a freshly constructed
 * board. The key covers pieces, side to move, en passant square and castling rights, and has to be
 * recomputed when one of them changes.
 */
#include "engine/Board.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/Exceptions.h"
#include "engine/FenFormCheck.h"
#include "engine/Labels.h"
#include "engine/PvTable.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Pieces::PieceKind;

Board::Board() {
    // Border squares hold a shared off-limits piece and empty playing squares hold null, so code
    // walking the 120 squares can tell the edge from an empty square.
    pieces.fill(ChessEngine::Pieces::OffLimits::Instance());
    for (const int sq120 : SqIndexes64To120) {
        pieces[ToSquare(sq120)] = nullptr;
    }
    history.reserve(ReservedHistory);
    pvTable = std::make_unique<PvTable>();
}

// Whatever goes wrong while reading reaches the caller as one exception type with the original
// nested in it. The delegated constructor has finished by then, so the destructor runs even when
// this body throws.
Board::Board(std::string_view fen) : Board() {
    try {
        ReadFen(fen);
    } catch (...) {
        throw Exceptions::FENFormatException("FEN parsing error. Try again.",
                                             std::current_exception());
    }
}

// Defined here, where PvTable is a complete type and can be deleted.
Board::~Board() = default;

namespace {

// Reading past the end of the text is an error like any other, never a stray read.
char CharAt(std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        throw std::out_of_range("FEN text ends too early");
    }
    return text[position];
}

// The whole number of digits at `position`, or nothing. Counters beyond MaxFenCounter are taken
// as that bound, so no length of digits overflows.
std::optional<int> CounterAt(std::string_view text, std::size_t position) {
    constexpr long bound = MaxFenCounter;
    long value = 0;
    std::size_t end = position;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        // Capping after every digit keeps the product small; once at the bound, further digits
        // leave it there.
        value = std::min(bound, value * 10 + (text[end] - '0'));
        ++end;
    }
    // The digits must run up to a space or the end of the text: "12" gives 12, while "12x" and "-"
    // give nothing.
    if (end == position || (end < text.size() && text[end] != ' ')) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

// Walks the placement from rank 8 down, then finds the later fields by their distance from the
// separator that ended it.
void Board::ReadFen(std::string_view fen) {
    int rank = Rank8;
    int file = FileA;
    std::size_t i = 0;
    int currentPiece = 0;
    std::size_t separator = 0;
    while (rank >= 0) {
        const char c = CharAt(fen, i);
        int count = 0;
        // A slash and a space both close a rank, so the eighth separator, normally the space
        // before the side to move, ends the loop and stays in `separator`.
        if (c == ' ' || c == '/') {
            file = FileA;
            --rank;
        } else if (c >= '1' && c <= '8') {
            // Zero means no piece, so the loop below places nothing and only the file advances:
            // "4P3" skips four files, puts a pawn on the e-file and skips three.
            currentPiece = 0;
            count = c - '0';
        } else {
            // Throws for anything that is not one of the twelve piece letters.
            currentPiece = Piece::GetIndexFromPieceLabel(c);
            count = 1;
        }
        for (int k = 0; k < count; ++k) {
            const Square square = ToSquare(Sq120(rank * 8 + file + k));
            if (currentPiece != 0) {
                pieces[square] = pieceFactory.CreatePiece(currentPiece, square);
            }
        }
        file += count;
        separator = i;
        ++i;
    }

    onTurn = CharAt(fen, separator + 1) == 'w' ? White : Black;

    std::size_t j = 0;
    for (;; ++j) {
        const char c = CharAt(fen, separator + 3 + j);
        // Stops at the space or after four characters, leaving j as the field's length: 4 for
        // "KQkq", 1 for "-". The en passant offsets below depend on that.
        if (j > 3 || c == ' ') {
            break;
        }
        switch (c) {
            case 'K':
                castlePerm |= WhiteKingCastling;
                break;
            case 'Q':
                castlePerm |= WhiteQueenCastling;
                break;
            case 'k':
                castlePerm |= BlackKingCastling;
                break;
            case 'q':
                castlePerm |= BlackQueenCastling;
                break;
            default:
                break;
        }
    }

    const char enPassantFile = CharAt(fen, separator + j + 4);
    std::size_t afterEnPassant = separator + j + 5;
    if (enPassantFile != '-') {
        const char enPassantRank = CharAt(fen, separator + j + 5);
        // "e3" gives file 4 and rank 2. A square takes two characters where "-" takes one, hence
        // the extra step.
        enPassant = SquareAt(enPassantFile - 'a', enPassantRank - '1');
        ++afterEnPassant;
    }
    // The counters, when both follow as whole numbers after single spaces: the half-move clock
    // feeds the fifty- and 75-move rules, the move number the move list and the FEN written
    // back. A move number of 0 counts as 1.
    if (afterEnPassant < fen.size() && fen[afterEnPassant] == ' ') {
        const std::size_t clockAt = afterEnPassant + 1;
        // The two counters are taken together or not at all; with a clock but no move number, both
        // fields keep their earlier values.
        if (const auto clock = CounterAt(fen, clockAt)) {
            const std::size_t numberAt = fen.find(' ', clockAt);
            if (numberAt != std::string_view::npos) {
                if (const auto number = CounterAt(fen, numberAt + 1)) {
                    fiftyMove = *clock;
                    StartMoveNumber = std::max(1, *number);
                }
            }
        }
    }

    // Needs the pieces, side, castling rights and en passant square in place, since all four enter
    // the key.
    stateKey = CalculateStateKey();
    UpdateListsAndMaterial();
}

// Pieces, pawn bits and material are added to what is already there, so the lists must be empty
// and the sums zero on entry, or pieces would count twice.
void Board::UpdateListsAndMaterial() {
    sideToMoveKingAttacked = -1;
    trustedHistory = history.size();
    for (int index = 0; index < Constants::BoardSquareCount; ++index) {
        const Square square = ToSquare(index);
        Piece* piece = pieces[square];
        // Codes are written for the border as well, before the loop skips it.
        SetCodeAt(square, piece == nullptr ? PieceCode::Empty : piece->Code());
        if (piece == nullptr || piece->Kind() == PieceKind::OffLimits) {
            continue;
        }
        pieceList.AddPiece(piece);
        piece->SetSquare(square);
        const Color color = piece->Color();
        if (piece->Kind() == PieceKind::King) {
            kings[CheckedIndex(color, Constants::ColorWB)] = square;
        } else if (piece->Kind() == PieceKind::Pawn) {
            pawns[CheckedIndex(color, Constants::ColorWB)].SetBit(square);
            // Each pawn is entered twice, under its own colour and under Both, and the two have to
            // stay in step.
            pawns[Both].SetBit(square);
        }
        material[CheckedIndex(color, Constants::ColorWB)] += piece->Value();
    }
}

// Clears the castling bits set in the mask and, if asked, the en passant square, then rebuilds the
// key, which would otherwise still describe the old rights.
void Board::DropRights(int castlingPermits, bool enPassantSquare) {
    castlePerm &= ~castlingPermits;
    if (enPassantSquare) {
        enPassant = Square::None;
    }
    stateKey = CalculateStateKey();
}

// XOR makes the result independent of the order of the squares, so equal positions get equal keys
// however they arose.
std::uint64_t Board::CalculateStateKey() const {
    std::uint64_t key = 0;
    for (int s = 0; s < Constants::BoardSquareCount; ++s) {
        const Piece* piece = pieces[ToSquare(s)];
        if (piece != nullptr && piece->Kind() != PieceKind::OffLimits) {
            key ^= pieceKeys[CheckedIndex(piece->Index(), Constants::PieceTypeCount)]
                            [static_cast<std::size_t>(s)];
        }
    }
    if (onTurn == White) {
        key ^= sideKey;
    }
    if (enPassant != Square::None) {
        // Index 0 stands for no piece, so its row of keys is free to serve the en passant squares.
        key ^= pieceKeys[0][CheckedIndex(ToInt(enPassant), Constants::BoardSquareCount)];
    }
    // Applied even with no rights left, using entry 0; four castling bits give 16 entries.
    key ^= castleKeys[CheckedIndex(castlePerm, 16)];
    return key;
}

std::string Board::ToString() const {
    std::string text = "\nBoard: \n\n";
    for (int rank = Rank8; rank >= Rank1; --rank) {
        text += static_cast<char>('1' + rank);
        text += "  ";
        for (int file = FileA; file <= FileH; ++file) {
            const Piece* piece = pieces[SquareAt(file, rank)];
            // Only playing squares are visited, so the border piece is never asked for a label.
            text += piece == nullptr ? '-' : piece->Label();
        }
        text += '\n';
    }
    text += "\n    abcdefgh\n\n";

    // A board changed by hand may hold values without a label; print them as numbers rather
    // than failing to print the board one wants to look at.
    text += "OnTurn: ";
    text +=
        onTurn >= White && onTurn <= Both ? ColorMethods::GetLabel(onTurn) : std::to_string(onTurn);
    text += "\nEnPassant: ";
    text += enPassant == Square::None || Geometry::IsPlayingSquare(enPassant)
                ? SquareMethods::GetLabel(ToInt(enPassant))
                : std::to_string(ToInt(enPassant));
    text += "\nCastlePerm: ";
    text += (castlePerm & WhiteKingCastling) != 0 ? 'K' : '-';
    text += (castlePerm & WhiteQueenCastling) != 0 ? 'Q' : '-';
    text += (castlePerm & BlackKingCastling) != 0 ? 'k' : '-';
    text += (castlePerm & BlackQueenCastling) != 0 ? 'q' : '-';
    // 64 bits need at most 16 hexadecimal digits and a terminator, so the buffer cannot be too
    // short.
    char key[24];
    std::snprintf(key, sizeof key, "%llX", static_cast<unsigned long long>(stateKey));
    text += "\nStateKey: ";
    text += key;
    text += '\n';
    return text;
}

}  // namespace Assets::Project::ChessEngine
