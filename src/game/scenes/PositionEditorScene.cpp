// Scene data of the position editor. Landscape: the palette and the position's own buttons in
// the left column, the FEN card, the side, castling and en passant, and the ways on in the right
// one. Portrait: the FEN card and those fields above the board (its bands are taller than the
// game's, the board a little smaller), the palette and the ways on below it.
#include "game/scenes/PositionEditorScene.h"

#include "core/Piece.h"
#include "game/editor/PositionEditorScreen.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"
#include "view/PieceTheme.h"

#include <functional>
#include <stdexcept>

namespace {

using platform::Ref;
using Placement = SideHud::Placement;
using Act = std::function<void(PositionEditorScreen&)>;

constexpr float kGap = 16;
constexpr float kH = SideHud::buttonHeight;
constexpr float kW = SideHud::columnWidth;
constexpr float kHalf = (kW - kGap) / 2;
constexpr float kM = SideHud::margin;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = SideHud::portraitWidth;
constexpr float kPortraitBand = 560;
constexpr float kFenHeight = 330;
// The FEN is long: a little smaller than a card's usual text, so it wraps less.
constexpr float kFenTextSize = 28;
constexpr float kPortraitFenHeight = 220;
// The palette: three to a row beside the board, seven to a row below it.
constexpr int kColumns = 3;
constexpr float kCell = (kW - (kColumns - 1) * kGap) / kColumns;
constexpr int kPortraitColumns = 7;
constexpr float kPortraitCell = (kPortraitWidth - (kPortraitColumns - 1) * kGap) / kPortraitColumns;

Placement Left(float top, float width = kW, float inset = 0) {
    return Placement::At({0, 1}, {kM + inset, -top}, {width, kH}, {0, 1});
}
Placement Right(float top, float width = kW, float inset = 0) {
    return Placement::At({1, 1}, {-kM - inset, -top}, {width, kH}, {1, 1});
}

}  // namespace

void BuildPositionEditorScene(platform::Scene& scene) {
    Board2DOptions boardOptions = SideHud::BoardOptions();
    boardOptions.arrows = false;
    boardOptions.showLegalMoves = false;
    boardOptions.layout.portraitBand = kPortraitBand / 1920;
    const Board2D board = BuildBoard2D(scene, boardOptions);
    PositionEditorScreen& screen =
        platform::GameObject::Create("Position Editor Screen").AddComponent<PositionEditorScreen>();
    screen.boardView = *board.boardUI;
    screen.chosenColour = hud::kAccent;
    screen.paletteColour = hud::kButton;
    screen.textColour = hud::kText;
    screen.quietColour = hud::kQuietText;
    screen.warningColour = SideHud::warning;
    if (const std::optional<std::string> fen = PositionEditorScreen::TakeHandedOver()) {
        try {
            screen.SetPosition(EditedPosition::FromFen(*fen));
        } catch (const std::invalid_argument&) {
            // Only positions the reader took are handed over; the start position otherwise.
        }
    }

    platform::OrientedCanvas& layout = SideHud::CreateCanvas("Position Editor HUD");
    platform::Transform& root = layout.transform();
    const Ref<PositionEditorScreen> editing(screen);
    auto button = [&](const std::string& name, const std::string& caption, bool primary, const Placement& landscape,
                      const Placement& portrait, Act act) -> platform::Button& {
        platform::Button& made = SideHud::Button(root, name, caption, primary);
        layout.Place(made, {landscape, portrait});
        // Most of these buttons are half a column wide: their captions take two lines.
        if (platform::Label* label = made.gameObject().GetComponentInChildren<platform::Label>()) {
            label->fontSize = SideHud::bodySize;
        }
        made.onClick.Add([editing, act = std::move(act)] {
            if (editing) act(*editing);
        });
        return made;
    };

    // The palette.
    const float paletteTop = SideHud::belowWayBack;
    const float paletteBottom = kPm + 2 * (kH + kGap);
    for (int entry = 0; entry < PositionEditorScreen::paletteSize; entry++) {
        const int piece = PositionEditorScreen::palettePieces[static_cast<std::size_t>(entry)];
        const int row = entry / kColumns, column = entry % kColumns;
        // Below the board: white's pieces and the eraser on the upper row, black's under them.
        const bool black = Piece::IsColour(piece, Piece::Black);
        const int portraitRow = black ? 0 : 1;
        const int portraitColumn = piece == Piece::None ? 6 : entry % 6;
        platform::Button& cell = button(
            "Palette " + std::to_string(entry), piece == Piece::None ? "\u2715" : "", false,
            Placement::At({0, 1}, {kM + column * (kCell + kGap), -(paletteTop + row * (kH + kGap))}, {kCell, kH},
                          {0, 1}),
            Placement::At({0, 0},
                          {kPm + portraitColumn * (kPortraitCell + kGap), paletteBottom + portraitRow * (kH + kGap)},
                          {kPortraitCell, kH}, {0, 0}),
            [entry](PositionEditorScreen& s) { s.Choose(entry); });
        screen.palette[static_cast<std::size_t>(entry)] = cell.GetComponent<platform::Image>();
        if (piece != Piece::None && board.boardUI && board.boardUI->pieceTheme) {
            platform::Image& picture =
                platform::UiBuilder::CreateImage(cell.transform(), "Piece", platform::Color::White(), {kH, kH});
            picture.sprite = board.boardUI->pieceTheme->GetPieceSprite(piece);
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            platform::PlaceOf(picture).Stretch(8);
        }
    }

    // The position's own buttons: under the palette; in portrait, in the top band's rows.
    const float underPalette = paletteTop + 5 * (kH + kGap);
    const float quarter = (kPortraitWidth - 3 * kGap) / 4;
    const float rowOne = SideHud::portraitTop + kPortraitFenHeight + kGap;
    const float rowTwo = rowOne + kH + kGap;
    auto top = [&](float y, int slot) { return SideHud::TopBand(y, kH, quarter, slot * (quarter + kGap)); };
    button("Start Position", "Start position", false, Left(underPalette, kHalf), top(rowOne, 2),
           [](PositionEditorScreen& s) { s.StartPosition(); });
    button("Clear", "Clear", false, Left(underPalette, kHalf, kHalf + kGap), top(rowOne, 3),
           [](PositionEditorScreen& s) { s.Clear(); });
    const float third = (kPortraitWidth - 2 * kGap) / 3;
    const float halfBand = (kPortraitWidth - kGap) / 2;
    button("Copy FEN", "Copy FEN", false, Left(underPalette + kH + kGap, kHalf),
           SideHud::BottomBand(kPm + kH + kGap, kH, halfBand), [](PositionEditorScreen& s) { s.CopyFen(); });
    button("Paste FEN", "Paste FEN", false, Left(underPalette + kH + kGap, kHalf, kHalf + kGap),
           SideHud::BottomBand(kPm + kH + kGap, kH, halfBand, halfBand + kGap),
           [](PositionEditorScreen& s) { s.PasteFen(); });

    // The FEN and the reader's word on it.
    const SideHud::TextCard fen = SideHud::MakeTextCard(root, "FEN", "Position");
    layout.Place(*fen.card,
                 {SideHud::RightColumn(54, kFenHeight), SideHud::TopBand(SideHud::portraitTop, kPortraitFenHeight)});
    screen.fenText = *fen.body;
    fen.body->fontSize = kFenTextSize;

    const float fields = 54 + kFenHeight + kGap;
    screen.sideButton = button("Side To Move", "White to move", false, Right(fields, kHalf, kHalf + kGap),
                               top(rowOne, 0), [](PositionEditorScreen& s) { s.ToggleSide(); });
    screen.enPassantButton = button("En Passant", "En passant \u2013", false, Right(fields, kHalf), top(rowOne, 1),
                                    [](PositionEditorScreen& s) { s.NextEnPassant(); });
    for (int right = 0; right < 4; right++) {
        const auto castle = static_cast<EditedPosition::Castle>(right);
        const float y = fields + (1 + right / 2) * (kH + kGap);
        screen.castlingButtons[static_cast<std::size_t>(right)] =
            button("Castling " + std::to_string(right), "", false, Right(y, kHalf, right % 2 == 0 ? kHalf + kGap : 0),
                   top(rowTwo, right), [castle](PositionEditorScreen& s) { s.ToggleCastling(castle); });
    }

    // The ways on, at the foot of the right column (of the bottom band): to analyse across it,
    // the two games side by side under it.
    const char* names[] = {"Analyse", "Play The Computer", "Play Two People"};
    const char* captions[] = {"Analyse", "Play the computer", "Play two people"};
    const Act acts[] = {[](PositionEditorScreen& s) { s.Analyse(); }, [](PositionEditorScreen& s) { s.Play(true); },
                        [](PositionEditorScreen& s) { s.Play(false); }};
    for (int i = 0; i < 3; i++) {
        screen.goButtons[static_cast<std::size_t>(i)] =
            button(names[i], captions[i], i == 0,
                   i == 0 ? SideHud::RightColumnBottom(54 + kH + kGap, kH)
                          : SideHud::RightColumnBottom(54, kH, kHalf, i == 1 ? kHalf + kGap : 0),
                   SideHud::BottomBand(kPm, kH, third, i * (third + kGap)), acts[i]);
    }
}
