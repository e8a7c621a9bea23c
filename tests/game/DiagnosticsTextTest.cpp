// The analysis board's diagnostics: the evaluation as pawns, a book move, a mate counted in
// plies, and the four coloured lines.
#include "engine/Score.h"
#include "game/DiagnosticsText.h"

#include <gtest/gtest.h>

namespace {

SearchDiagnostics WithEval(int eval, bool isBook = false) {
    SearchDiagnostics diagnostics;
    diagnostics.eval = eval;
    diagnostics.isBook = isBook;
    return diagnostics;
}

TEST(DiagnosticsTextTest, TheEvaluationInPawnsBookOrMate) {
    struct Case {
        int eval;
        bool isBook;
        bool negate;
        const char* text;
    };
    const Case cases[] = {
        {0, false, false, "00.00"},
        {0, false, true, "00.00"},  // no minus sign on a level score
        {35, false, false, "00.35"},
        {-120, false, false, "-01.20"},
        {-120, false, true, "01.20"},  // black's view turned into white's
        {5, false, true, "-00.05"},
        {1234, false, false, "12.34"},
        {-98765, false, false, "-987.65"},  // a large material edge is no mate score
        {250, true, false, "Book"},
        {Score::immediateMateScore - 5, false, false, "mate in 5 ply"},
        {-(Score::immediateMateScore - 4), false, false, "mate in 4 ply"},
        {Score::immediateMateScore - 1, false, true, "mate in 1 ply"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiagnosticsText::EvalText(WithEval(c.eval, c.isBook), c.negate), c.text) << c.eval;
    }
}

TEST(DiagnosticsTextTest, FourLinesEachInItsColour) {
    SearchDiagnostics diagnostics = WithEval(-45);
    diagnostics.lastCompletedDepth = 7;
    diagnostics.moveVal = "Nf3";
    const DiagnosticsText::Colours colours{platform::Color::FromBytes(255, 0, 0),
                                           platform::Color::FromBytes(0, 128, 255),
                                           platform::Color::FromBytes(18, 52, 86), platform::Color::White()};
    EXPECT_EQ(DiagnosticsText::Text(diagnostics, colours, false),
              "<color=#FFFFFF>Version 1.0\n<color=#FF0000>Depth Searched: 7\n<color=#0080FF>Eval: -00.45\n"
              "<color=#123456>Move: Nf3");
}

TEST(DiagnosticsTextTest, ColoursAsSixHexDigits) {
    EXPECT_EQ(DiagnosticsText::Hex(platform::Color::Black()), "000000");
    EXPECT_EQ(DiagnosticsText::Hex(platform::Color::FromBytes(242, 178, 61, 10)), "F2B23D");  // alpha left out
    EXPECT_EQ(DiagnosticsText::Hex(platform::Color(2, -1, 0.5f)), "FF0080");                  // clamped
}

}  // namespace
