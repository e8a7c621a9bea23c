// "Learn from your mistakes" over a finished review: the board at the position before each of
// the learner's mistakes and blunders, a move tried there by drag or tap, judged as the review
// judges a move (the position after it analysed at the review's budget), three tries, then the
// piece to move, then the engine's move; on to the next, and back to the review. While it runs
// the review's own panels are put away.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "game/review/LessonText.h"
#include "game/review/ReviewText.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "review/MistakeLesson.h"

#include <memory>
#include <vector>

class ArrowDrawer;
class BoardView;
class GameAnalysis;
class HumanPlayer;
class ReviewScreen;
namespace platform {
class Button;
class GameObject;
class Label;
}  // namespace platform

class LessonScreen : public platform::Component {
public:
    // Set where the scene wires the screen.
    platform::Ref<ReviewScreen> review;
    platform::Ref<BoardView> boardView;
    platform::Ref<ArrowDrawer> arrows;
    platform::Ref<platform::GameObject> panel;                      // the lesson's own cards and buttons
    platform::Ref<platform::Label> heading;                         // "Mistake 2 of 5"
    platform::Ref<platform::Label> card;                            // the mistake, the prompt, how the try went
    platform::Ref<platform::Button> nextButton;                     // "Next mistake", "Skip", "Back to the review"
    platform::Ref<platform::Button> learnButton;                    // on the review: opens the lesson once it is ready
    std::vector<platform::Ref<platform::GameObject>> reviewPanels;  // put away while the lesson runs
    ReviewText::Colours colours{platform::Color::White(), platform::Color::White(), platform::Color::White()};
    // The sides whose mistakes are gone through (white's first): a person's, not the computer's.
    bool learnWhite = true;
    bool learnBlack = true;

    LessonScreen();
    ~LessonScreen() override;

    // Starts with the first mistake of the first side that made one; nothing until the
    // review is finished.
    void Begin();
    // Back to the review, at the position it showed.
    void End();
    // The next mistake (a skip when not found yet), or, after the last, the summary; from the
    // summary, back to the review.
    void Next();

    void Update() override;
    void OnDestroy() override;

    bool Running() const { return running; }
    // The lesson at its mistake; none once all are done.
    const MistakeLesson* Current() const;
    // Still analysing the last move tried.
    bool Judging() const { return judging != nullptr; }
    int Found() const { return found; }

private:
    std::vector<MistakeLesson> lessons;  // one a side, those with mistakes
    std::size_t lessonIndex = 0;
    bool running = false;
    int found = 0;
    int count = 0;
    int shownIndex = 0;  // the mistake shown, counted over both sides
    Board before;        // the position of the mistake shown; the player's moves are looked up here
    std::unique_ptr<HumanPlayer> player;
    std::unique_ptr<GameAnalysis> judging;
    LessonText::Try last;
    bool learnButtonWritten = false;
    bool learnButtonReady = false;

    void ShowMistake();
    void ShowFinished();
    void TryMove(Move move);
    void Judged(double drop);
    void ShowBoard(Move madeMove);
    void Refresh();
    void UpdateLearnButton();
};
