/*
 * While a computer player searches, its progress record is polled each frame and turned into a
 * line of text. Update passes on a record once, recognised by its number, and hands the line to
 * the match's texts. BestMoveText needs a board to write a move in standard notation, so it keeps
 * a private one built from the position's text.
 */
#include "presentation/ThinkingLine.h"

#include <cstdio>

#include "engine/San.h"
#include "engine/SearchReport.h"
#include "match/ComputerPlayer.h"
#include "match/MatchController.h"

namespace Assets::Project::Kestrix {

// Adding 50 before dividing rounds to the nearest tenth: 2149 ms gives 21 and \"2.1\", 2150 ms
// gives 22 and \"2.2\".
std::string ThinkingLineText(const SearchProgressRecord& record, const std::string& bestMove,
                             const std::string& decimalSeparator) {
    // Tenths of a second, rounded.
    const std::int64_t tenths = (record.elapsedMilliseconds + 50) / 100;
    std::string line =
        "Depth " + std::to_string(record.depth) + " of " + std::to_string(record.depthLimit);
    if (!bestMove.empty())
        line += " \xC2\xB7 " + bestMove;
    line += " \xC2\xB7 " + std::to_string(tenths / 10) + decimalSeparator +
            std::to_string(tenths % 10) + " s";
    return line;
}

void ThinkingLine::Update() {
    MatchController* match = controller.Get();
    if (match == nullptr || match->IsOver())
        return;
    const auto* bot = dynamic_cast<const ComputerPlayer*>(match->OnTurn());
    if (bot == nullptr || !bot->Searching())
        return;
    const SearchProgressRecord record = bot->Progress().Read();
    // Depth 0 has nothing to report yet, and a number already shown would just rewrite the same
    // line.
    if (record.depth == 0 || record.number == shownNumber)
        return;
    shownNumber = record.number;
    // Looked up once, when the first line is due, and kept after that.
    if (decimalSeparator.empty())
        decimalSeparator = ChessEngine::LocaleDecimalSeparator();
    if (IMatchTexts* texts = match->Texts())
        texts->SetSearchInfo(ThinkingLineText(record, BestMoveText(record.best), decimalSeparator));
}

std::string ThinkingLine::BestMoveText(const ChessEngine::Move& move) {
    if (move.IsNone())
        return "";
    // The match's board belongs to the search now; the position it searches is the one after
    // the last move played, which the controller keeps as text for readers like this one.
    const MatchController* match = controller.Get();
    try {
        // The board is rebuilt when the position's text changes, not for each depth of the same
        // search.
        if (!root || rootFen != match->PositionAfterLastMove()) {
            rootFen = match->PositionAfterLastMove();
            root = std::make_unique<ChessEngine::Board>(rootFen);
        }
        return ChessEngine::ToSan(*root, move);
    } catch (const std::exception&) {
        // When the notation cannot be made, the move's own text stands in, so the line still
        // appears.
        return move.ToString();
    }
}

}  // namespace Assets::Project::Kestrix
