/*
 * Turns games into PGN text and back, and plays a read game out on a board. ReadPgn only splits
 * the text into tags, move tokens and a result; whether the moves make sense is settled in
 * ReplayPgn, which checks the starting position and then makes each move in turn. ReadPgn stops
 * after one game and drops comments and variations, so text that is read and written again loses
 * them. Text that cannot be used raises PgnFormatError, or PgnNoGameError when it holds neither
 * tags nor moves.
 */
#include "engine/Pgn.h"

#include <cctype>

#include "engine/Constants.h"
#include "engine/FenFormCheck.h"
#include "engine/Playability.h"
#include "engine/San.h"
#include "engine/TextEscape.h"

namespace Assets::Project::ChessEngine {

namespace {

constexpr std::string_view kStandardStart = kStartPositionFen;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Puts a backslash before quotes and backslashes, which ReadTag takes off again: a"b is written as
// a\"b.
std::string Escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Tag values are one line; line breaks and other control characters become blanks.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return out;
}

// Reads the tag pair starting at `at` (on '['); returns the position after ']'.
std::size_t ReadTag(std::string_view text, std::size_t at, PgnGame& game) {
    // Positions in the error messages count from 1, hence the at + 1 in them.
    std::size_t i = at + 1;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const std::size_t nameStart = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
        ++i;
    std::string name(text.substr(nameStart, i - nameStart));
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (name.empty() || i >= text.size() || text[i] != '"')
        throw PgnFormatError("malformed tag pair at character " + std::to_string(at + 1));
    ++i;
    std::string value;
    for (; i < text.size() && text[i] != '"'; ++i) {
        // A backslash is dropped and the character after it taken as it is, so an escaped quote
        // does not end the value.
        if (text[i] == '\\' && i + 1 < text.size())
            ++i;
        value += text[i];
    }
    if (i >= text.size())
        throw PgnFormatError("unterminated tag value at character " + std::to_string(at + 1));
    ++i;
    // Only blanks may stand between the closing quote and the bracket.
    while (i < text.size() && text[i] != ']') {
        if (!std::isspace(static_cast<unsigned char>(text[i])))
            throw PgnFormatError("malformed tag pair at character " + std::to_string(at + 1));
        ++i;
    }
    if (i >= text.size())
        throw PgnFormatError("unterminated tag pair at character " + std::to_string(at + 1));
    game.tags.emplace_back(std::move(name), std::move(value));
    return i + 1;
}

// Skips from an opening '{' or '(' to after its end; variations nest.
std::size_t SkipBlock(std::string_view text, std::size_t at) {
    // Brace comments do not nest: the first closing brace ends one, whatever stands between.
    if (text[at] == '{') {
        const std::size_t end = text.find('}', at);
        if (end == std::string_view::npos)
            throw PgnFormatError("unterminated comment at character " + std::to_string(at + 1));
        return end + 1;
    }
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] == '{') {
            // A comment inside a variation is skipped whole, so a parenthesis in it does not
            // change the depth. The - 1 makes up for the loop's own ++i.
            i = SkipBlock(text, i) - 1;
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return i + 1;
        }
    }
    throw PgnFormatError("unterminated variation at character " + std::to_string(at + 1));
}

// A move-number prefix such as "12." or "12..." is dropped from the token.
std::string_view WithoutMoveNumber(std::string_view token) {
    // "12.e4" gives "e4" and "12..." gives an empty token. Digits without a dot after them come
    // back whole, which keeps "1-0" and "1/2-1/2" intact for IsResult.
    std::size_t digits = 0;
    while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
        ++digits;
    if (digits == 0 || digits >= token.size() || token[digits] != '.')
        return token;
    std::size_t i = digits;
    while (i < token.size() && token[i] == '.')
        ++i;
    return token.substr(i);
}

}  // namespace

// The first tag of that name wins. A missing tag and an empty one both give an empty string.
std::string PgnGame::Tag(std::string_view name) const {
    for (const auto& [key, value] : tags) {
        if (key == name)
            return value;
    }
    return {};
}

// Writes the tags in their stored order, a blank line, then the moves and the result wrapped into
// lines.
std::string WritePgn(const PgnGame& game) {
    std::string out;
    for (const auto& [name, value] : game.tags)
        out += "[" + name + " \"" + Escaped(value) + "\"]\n";
    out += '\n';

    // A game from a position with Black to move numbers its first move "N...".
    int moveNumber = 1;
    bool blackFirst = false;
    if (const std::string fen = game.Tag("FEN"); !fen.empty()) {
        // The side to move follows the first blank of the FEN and the move number follows the
        // last. One that ends in "b KQkq - 0 12" makes the first move "12...".
        const auto side = fen.find(' ');
        blackFirst = side != std::string::npos && side + 1 < fen.size() && fen[side + 1] == 'b';
        const auto last = fen.find_last_of(' ');
        if (last != std::string::npos) {
            try {
                // Numbers below 1 are raised to 1, and a last field that is no number also gives
                // 1.
                moveNumber = std::max(1, std::stoi(fen.substr(last + 1)));
            } catch (const std::exception&) {
                moveNumber = 1;
            }
        }
    }
    std::string line;
    const auto put = [&](const std::string& token) {
        // The 1 counts the joining blank, so joined tokens stay within 79 characters. A single
        // longer token, such as a long comment, is not split and gets a line to itself.
        if (!line.empty() && line.size() + 1 + token.size() > 79) {
            out += line + '\n';
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += token;
    };
    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        // Even plies are White's unless Black moved first, which swaps the two.
        const bool white = (ply % 2 == 0) != blackFirst;
        if (white)
            put(std::to_string(moveNumber) + ".");
        else if (ply == 0)
            put(std::to_string(moveNumber) + "...");
        put(game.moves[ply]);
        // comments may be shorter than moves; plies past its end have no comment.
        if (ply < game.comments.size() && !game.comments[ply].empty())
            put("{" + game.comments[ply] + "}");
        if (!white)
            ++moveNumber;
    }
    put(game.result);
    out += line + '\n';
    return out;
}

PgnGame ReadPgn(std::string_view text) {
    PgnGame game;
    bool inMoves = false;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    std::size_t i = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            // Each branch must move i forward or leave the loop, or the reading would never end.
            ++i;
        } else if (c == '[' && !inMoves) {
            i = ReadTag(text, i, game);
        } else if (c == '{' || c == '(') {
            i = SkipBlock(text, i);
        } else if (c == ';' || (c == '%' && (i == 0 || text[i - 1] == '\n'))) {
            const std::size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[') {
            break;  // the next game's tags
        } else {
            // From the first token of the move text on, a '[' no longer opens a tag but ends this
            // game.
            inMoves = true;
            std::size_t end = i;
            // Brackets and semicolons end a token too, so "e4{good}" splits into the move and a
            // comment.
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
                   text[end] != '{' && text[end] != '(' && text[end] != ';' && text[end] != ')')
                ++end;
            // Only a ')' with no opening one gets here, as the branches above take the other
            // characters that stop the scan.
            if (end == i)
                throw PgnFormatError("unexpected '" + EscapeControlBytes(std::string_view(&c, 1)) +
                                     "' at character " + std::to_string(i + 1));
            std::string_view token = WithoutMoveNumber(text.substr(i, end - i));
            i = end;
            // "exd6 e.p." marks an en-passant capture in some older notations.
            if (token.empty() || token.front() == '$' || token == "e.p.")
                continue;
            if (IsResult(token)) {
                game.result = std::string(token);
                break;
            }
            game.moves.emplace_back(token);
        }
    }
    // A lone result is not a game, but tags without moves are.
    if (game.tags.empty() && game.moves.empty())
        throw PgnNoGameError("no game in the text");
    return game;
}

// Returns the board after the last move, with all the moves made on it. One move that cannot be
// played fails the whole replay.
std::shared_ptr<Board> ReplayPgn(const PgnGame& game) {
    std::string start(kStandardStart);
    // Either tag is enough to leave the standard start. SetUp "1" without a FEN yields an empty
    // text here, not the standard position.
    if (game.Tag("SetUp") == "1" || !game.Tag("FEN").empty())
        start = game.Tag("FEN");
    const std::string quoted = "the FEN tag \"" + EscapeControlBytes(start) + "\"";
    // The board's reader takes almost any text for some position; a file must say exactly what
    // it means, and the rules must be able to play it.
    if (const auto malformed = CheckFenForm(start))
        throw PgnFormatError(quoted + " is not a position: " + *malformed);
    std::shared_ptr<Board> board;
    try {
        board = std::make_shared<Board>(start);
    } catch (const std::exception&) {
        throw PgnFormatError(quoted + " is not a position");
    }
    if (const auto problem = CheckPlayable(*board))
        throw PgnFormatError(quoted + " is refused: " + *problem);
    const bool blackFirst = board->OnTurn() == Black;
    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
        // Counts from White's turn in the first numbered move. With Black first at move 12, ply 0
        // gives 1 and is named "12... ", and ply 1 gives 2 and is named "13. ".
        const int plies = static_cast<int>(ply) + (blackFirst ? 1 : 0);
        const std::string named = "move " + std::to_string(board->StartMoveNumber + plies / 2) +
                                  (plies % 2 == 0 ? ". " : "... ") +
                                  EscapeControlBytes(game.moves[ply]);
        try {
            // The same SAN text can mean different moves in different positions, so each is read
            // against the board with the earlier ones already made.
            const auto move = FromSan(*board, game.moves[ply]);
            if (move && board->DoMove(*move))
                continue;
        } catch (const std::exception& error) {
            throw PgnFormatError(named + " cannot be played: " + error.what());
        }
        // Reached when FromSan finds no move or DoMove refuses it. It stands outside the try, so
        // the handler above does not catch it and wrap it a second time.
        throw PgnFormatError(named + " is not legal in the position before it");
    }
    return board;
}

}  // namespace Assets::Project::ChessEngine
