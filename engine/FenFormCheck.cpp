/*
 * Checks the form of a FEN text without building a position. CheckFenForm splits the text at
 * spaces, settles spacing and field count first, then hands the fields in order to one helper
 * each. A helper returns a sentence naming what is wrong, or nullopt, and the first sentence ends
 * the check. Text taken from the input goes through Quoted before it enters a message.
 */
#include "engine/FenFormCheck.h"

#include "engine/Constants.h"
#include "engine/TextEscape.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace Assets::Project::ChessEngine {

namespace {

constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";
constexpr std::string_view CastlingLetters = "KQkq";

// A character as it may be quoted in a message: itself when printable, its code otherwise.
std::string Quoted(char c) {
    // Where char is signed, a byte from 0x80 up is negative; the cast keeps its code within 0 to
    // 255 for the comparison and for %02X.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code < 0x7F) {
        return std::string("'") + c + "'";
    }
    char text[16];
    std::snprintf(text, sizeof text, "code 0x%02X", code);
    return text;
}

// A field as it may be quoted in a message: control characters written as their codes.
std::string Quoted(std::string_view field) {
    std::string text = "\"";
    text += EscapeControlBytes(field);
    text += '"';
    return text;
}

// Gives one part more than there are separators, so two adjacent separators yield an empty part
// and an empty text yields a single empty one. The callers rely on this to notice missing fields
// and ranks. The parts are views into `text` and own nothing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// Adds a digit's value or one per piece letter: "pp3p1p" gives 1+1+3+1+1+1 = 8. Neighbouring
// digits simply add up, so "44" passes as well.
std::optional<std::string> CheckRank(std::string_view rank, int rankNumber) {
    const std::string name = "rank " + std::to_string(rankNumber);
    if (rank.empty()) {
        return name + " of the placement is empty";
    }
    int squares = 0;
    for (const char c : rank) {
        if (c >= '1' && c <= '8') {
            squares += c - '0';
        } else if (PieceLetters.find(c) != std::string_view::npos) {
            ++squares;
        } else {
            return name + " of the placement holds " + Quoted(c) +
                   ", which is neither a piece letter (PNBRQK pnbrqk) nor a digit 1-8";
        }
    }
    if (squares != 8) {
        return name + " of the placement describes " + std::to_string(squares) +
               " squares instead of 8";
    }
    return std::nullopt;
}

std::optional<std::string> CheckPlacement(std::string_view placement) {
    const std::vector<std::string_view> ranks = Split(placement, '/');
    if (ranks.size() != 8) {
        return "the placement has " + std::to_string(ranks.size()) +
               " ranks instead of 8 (ranks are separated by '/')";
    }
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // The placement starts with the eighth rank, so index 0 is reported as rank 8 and index 7
        // as rank 1.
        if (auto reason = CheckRank(ranks[i], 8 - static_cast<int>(i))) {
            return reason;
        }
    }
    // The board keeps a list of limited length per kind of piece.
    for (const char letter : PieceLetters) {
        // Counts over the whole placement, and case matters, so White's and Black's pieces of a
        // kind are counted apart.
        const auto count = std::count(placement.begin(), placement.end(), letter);
        if (count > Constants::MaxSamePieceCount) {
            return "the placement holds " + std::to_string(count) + " times " + Quoted(letter) +
                   "; a board holds at most " + std::to_string(Constants::MaxSamePieceCount) +
                   " pieces of one kind";
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckCastling(std::string_view castling) {
    if (castling == "-") {
        return std::nullopt;
    }
    // Indexed by the letter's position in CastlingLetters. Only repeats are refused, not order, so
    // "qK" passes. An empty text would pass too; CheckFenForm turns empty fields away beforehand.
    std::array<bool, 4> seen{};
    for (const char c : castling) {
        const std::size_t letter = CastlingLetters.find(c);
        if (letter == std::string_view::npos) {
            return "the castling field " + Quoted(castling) + " holds " + Quoted(c) +
                   "; it is - or some of the letters KQkq";
        }
        if (seen[letter]) {
            return "the castling field " + Quoted(castling) + " names " + Quoted(c) + " twice";
        }
        seen[letter] = true;
    }
    return std::nullopt;
}

std::optional<std::string> CheckEnPassant(std::string_view square) {
    if (square == "-") {
        return std::nullopt;
    }
    // The length is tested first, so both index reads stay inside the view.
    const bool isSquare = square.size() == 2 && square[0] >= 'a' && square[0] <= 'h' &&
                          (square[1] == '3' || square[1] == '6');
    if (!isSquare) {
        return "the en-passant field " + Quoted(square) +
               " is neither - nor a square on rank 3 or 6";
    }
    return std::nullopt;
}

std::optional<std::string> CheckCounter(std::string_view counter, const char* name) {
    // Starts false for an empty text, which the loop would otherwise leave counted as a number.
    bool digitsOnly = !counter.empty();
    long value = 0;
    for (const char c : counter) {
        if (c < '0' || c > '9') {
            digitsOnly = false;
            break;
        }
        // Stops growing once past the bound, so no length of digits can overflow.
        if (value <= MaxFenCounter) {
            // Runs only from a value of at most 1000000, so the result is at most 10000009. The
            // loop still reads the remaining characters, so a stray letter after many digits is
            // reported as not a whole number rather than as too large.
            value = value * 10 + (c - '0');
        }
    }
    if (!digitsOnly) {
        return std::string("the ") + name + " " + Quoted(counter) +
               " is not a whole number of zero or more";
    }
    if (value > MaxFenCounter) {
        return std::string("the ") + name + " " + Quoted(counter) + " is larger than " +
               std::to_string(MaxFenCounter);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckFenForm(std::string_view fen) {
    if (fen.empty()) {
        return "the FEN is empty";
    }
    // An empty text would come out of Split as one empty field and be blamed on spacing, hence the
    // separate test above.
    const std::vector<std::string_view> fields = Split(fen, ' ');
    // Comes before the count because a doubled space also adds a field; the message then names the
    // spacing instead of a puzzling number of fields.
    for (const std::string_view field : fields) {
        if (field.empty()) {
            return std::string(
                "the FEN's fields must be separated by single spaces, with none before or after");
        }
    }
    if (fields.size() != 6) {
        return "the FEN has " + std::to_string(fields.size()) +
               (fields.size() == 1 ? " field" : " fields") +
               " instead of 6 (placement, side to move, castling, en passant, half-move "
               "clock, move number)";
    }
    // From here on the indices 0 to 5 exist and no field is empty.
    if (auto reason = CheckPlacement(fields[0])) {
        return reason;
    }
    if (fields[1] != "w" && fields[1] != "b") {
        return "the side to move " + Quoted(fields[1]) + " is neither w nor b";
    }
    if (auto reason = CheckCastling(fields[2])) {
        return reason;
    }
    if (auto reason = CheckEnPassant(fields[3])) {
        return reason;
    }
    if (auto reason = CheckCounter(fields[4], "half-move clock")) {
        return reason;
    }
    // The last field's result is the verdict on the whole text: nullopt here means that every
    // earlier check passed too.
    return CheckCounter(fields[5], "move number");
}

}  // namespace Assets::Project::ChessEngine
