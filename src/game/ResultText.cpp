// The texts of each result.
#include "game/ResultText.h"

#include "game/SizeNumber.h"

std::string ResultText::For(Result result, float fontSize) {
    const std::string reason = "<color=#787878> <size=" + SizeNumber(fontSize * 0.75f) + ">\n";
    switch (result) {
        case Result::Playing: return "";
        case Result::WhiteIsMated:
        case Result::BlackIsMated: return "Checkmate!";
        case Result::Stalemate: return "Draw" + reason + "(Stalemate)";
        case Result::Repetition: return "Draw" + reason + "(3-fold repetition)";
        case Result::FiftyMoveRule: return "Draw" + reason + "(50 move rule)";
        case Result::InsufficientMaterial: return "Draw" + reason + "(Insufficient material)";
        case Result::WhiteOutOfTime: return "Time out" + reason + "(Black wins on time)";
        case Result::BlackOutOfTime: return "Time out" + reason + "(White wins on time)";
        case Result::TimeOutAgainstLoneKing: return "Draw" + reason + "(Time out against a lone king)";
        case Result::WhiteResigned: return "White resigns" + reason + "(Black wins)";
        case Result::BlackResigned: return "Black resigns" + reason + "(White wins)";
        case Result::DrawAgreed: return "Draw" + reason + "(Agreed)";
    }
    return "";
}
