// The texts of each result.
#include "game/ResultText.h"

#include "game/SizeNumber.h"

std::string ResultText::For(Result result, float fontSize) {
    // The colour and size tags open before the line break and are not closed, so whatever follows
    // is small and grey, and text appended by a caller would be too. A widget size of 36 gives a
    // reason of size 27, and 30 gives 22.5.
    const std::string reason = "<color=#787878> <size=" + SizeNumber(fontSize * 0.75f) + ">\n";
    switch (result) {
        case Result::Playing: return "";
        case Result::WhiteIsMated:
        // Both mates share one line without a reason, so the winner is not told here.
        case Result::BlackIsMated: return "Checkmate!";
        case Result::Stalemate: return "Draw" + reason + "(Stalemate)";
        case Result::Repetition: return "Draw" + reason + "(3-fold repetition)";
        case Result::FiftyMoveRule: return "Draw" + reason + "(50 move rule)";
        case Result::InsufficientMaterial: return "Draw" + reason + "(Insufficient material)";
        // The enumerator names the side whose clock ran out, so the winner in brackets is the
        // other colour.
        case Result::WhiteOutOfTime: return "Time out" + reason + "(Black wins on time)";
        case Result::BlackOutOfTime: return "Time out" + reason + "(White wins on time)";
        case Result::TimeOutAgainstLoneKing: return "Draw" + reason + "(Time out against a lone king)";
        case Result::WhiteResigned: return "White resigns" + reason + "(Black wins)";
        case Result::BlackResigned: return "Black resigns" + reason + "(White wins)";
        case Result::DrawAgreed: return "Draw" + reason + "(Agreed)";
    }
    // Reached only by a number outside the enum, since each enumerator returns above.
    return "";
}

// Lower case and without brackets, because the phrase continues a sentence; the two colours of a
// mate, a time out or a resignation share one phrase, as the winner's line already names the side.
std::string ResultText::Reason(Result result) {
    switch (result) {
        case Result::Playing: return "";
        case Result::WhiteIsMated:
        case Result::BlackIsMated: return "by checkmate";
        case Result::Stalemate: return "by stalemate";
        case Result::Repetition: return "by threefold repetition";
        case Result::FiftyMoveRule: return "by the fifty-move rule";
        case Result::InsufficientMaterial: return "by insufficient material";
        case Result::WhiteOutOfTime:
        case Result::BlackOutOfTime: return "on time";
        case Result::TimeOutAgainstLoneKing: return "by time out against a lone king";
        case Result::WhiteResigned:
        case Result::BlackResigned: return "by resignation";
        case Result::DrawAgreed: return "by agreement";
    }
    return "";
}

// The match is exact: "You" takes the verb without an s, while any other name, "you" included,
// gets "wins!".
std::string ResultText::WinnerLine(const std::string& name) { return name == "You" ? "You win!" : name + " wins!"; }

std::string ResultText::Headline(Result result) {
    if (result == Result::WhiteIsMated || result == Result::BlackIsMated) return "Checkmate!";
    // A time out against a lone king is left out of this test and so reads "Draw", as it does in
    // For.
    if (result == Result::WhiteOutOfTime || result == Result::BlackOutOfTime) return "Time out";
    return result == Result::Playing ? "" : "Draw";
}
