#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/Constants.h"
#include "engine/pieces/Piece.h"

namespace Assets::Project::ChessEngine::Pieces {

// The pieces of each piece index, so that move generation and evaluation visit, say, all white
// knights without scanning the board. Rows are not kept in a stable order: removing a piece moves
// the last piece of its row into the gap.
class PieceList {
  public:
    using Row = std::array<Piece*, Constants::MaxSamePieceCount>;

    // Throws std::out_of_range for an eleventh piece of one index.
    void AddPiece(Piece* piece) {
        const int pieceIndex = CheckedIndex(piece->Index());
        int& count = pieceCount[pieceIndex];
        if (count >= Constants::MaxSamePieceCount) {
            throw std::out_of_range("PieceList row is full");
        }
        pieceList[pieceIndex][count++] = piece;
    }

    // The piece must be in its row.
    void RemovePiece(const Piece* piece) {
        const int pieceIndex = CheckedIndex(piece->Index());
        Row& row = pieceList[pieceIndex];
        int& count = pieceCount[pieceIndex];
        for (int j = 0; j < count; ++j) {
            if (row[j] == piece) {
                --count;
                row[j] = row[count];
                return;
            }
        }
        throw std::out_of_range("PieceList does not hold the piece");
    }

    // The order RemovePiece followed by AddPiece of the same piece leaves behind: the piece
    // trades places with the last of its row. The piece must be in its row.
    void MoveToBack(Piece* piece) {
        const int pieceIndex = CheckedIndex(piece->Index());
        Row& row = pieceList[pieceIndex];
        const int last = pieceCount[pieceIndex] - 1;
        for (int j = 0; j <= last; ++j) {
            if (row[j] == piece) {
                row[j] = row[last];
                row[last] = piece;
                return;
            }
        }
        throw std::out_of_range("PieceList does not hold the piece");
    }

    int GetPieceCount(int pieceIndex) const { return pieceCount[CheckedIndex(pieceIndex)]; }

    // The first GetPieceCount(pieceIndex) entries of the row.
    class View {
      public:
        View(const Row& row, const int& count) : row(&row), count(&count) {}
        class Iterator {
          public:
            Iterator(const Row* row, const int* count, int position)
                : row(row), count(count), position(position) {}
            Piece* operator*() const { return (*row)[position]; }
            Iterator& operator++() {
                ++position;
                return *this;
            }
            // The count is read afresh at every step.
            bool operator!=(const Iterator&) const { return position < *count; }

          private:
            const Row* row;
            const int* count;
            int position;
        };
        Iterator begin() const { return {row, count, 0}; }
        Iterator end() const { return {row, count, 0}; }

      private:
        const Row* row;
        const int* count;
    };
    View GetList(int pieceIndex) const {
        const int checked = CheckedIndex(pieceIndex);
        return View(pieceList[checked], pieceCount[checked]);
    }

    // Row access for the hot paths (the row holds GetPieceCount entries that matter).
    const Row& RowOf(int pieceIndex) const {
        return pieceList[static_cast<std::size_t>(CheckedIndex(pieceIndex))];
    }
    int CountOf(int pieceIndex) const {
        return pieceCount[static_cast<std::size_t>(CheckedIndex(pieceIndex))];
    }
    const Row& RowOf(PieceCode piece) const { return RowOf(ToInt(piece)); }
    int CountOf(PieceCode piece) const { return CountOf(ToInt(piece)); }
    int GetPieceCount(PieceCode piece) const { return GetPieceCount(ToInt(piece)); }
    View GetList(PieceCode piece) const { return GetList(ToInt(piece)); }

  private:
    static int CheckedIndex(int pieceIndex) {
        if (static_cast<unsigned>(pieceIndex) >= static_cast<unsigned>(Constants::PieceTypeCount)) {
            throw std::out_of_range("PieceList has indexes of range [0..12]");
        }
        return pieceIndex;
    }

    std::array<int, Constants::PieceTypeCount> pieceCount{};
    std::array<Row, Constants::PieceTypeCount> pieceList{};
};

}  // namespace Assets::Project::ChessEngine::Pieces
