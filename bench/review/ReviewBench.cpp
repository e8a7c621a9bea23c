// review_bench: the review of the benchmark's own 41-move game (Intermediate against Casual,
// two of our levels, ending in a mate) at the default node budget, with our engine and book:
// the time to the first marks (the first move judged) and to the whole review, on every core
// and on one, each run three times (fastest, median, slowest), with the positions a second.
//
//   review_bench [NODES] [THREADS]   (the default budget, and all cores then one, by default)
#include "core/DevLog.h"
#include "notation/PGNLoader.h"
#include "review/GameReview.h"
#include "review/ReviewAssets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* game =
    "1. a3 e5 2. e4 d5 3. d4 Nf6 4. dxe5 Nxe4 5. Nf3 a5 6. Be2 Bc5 7. O-O O-O 8. Bf4 Nc6 9. c3 Rb8 10. a4 Bg4 "
    "11. Bb5 Qd7 12. h3 Bf5 13. Nd4 Rfe8 14. f3 Be6 15. fxe4 dxe4 16. Kh1 Red8 17. Bg5 Re8 18. Bxc6 bxc6 "
    "19. Nxe6 Qxe6 20. Qd2 Qxe5 21. Bf4 e3 22. Qe2 Qf5 23. Bxc7 Qd5 24. Rd1 Qe4 25. Bxb8 Rxb8 26. Na3 Qxa4 "
    "27. Nc4 Qb3 28. Rxa5 Bb6 29. Ra3 Qb5 30. Rd7 f6 31. Qg4 Qg5 32. Qe6+ Kh8 33. Nxb6 e2 34. Qxe2 Qc1+ "
    "35. Rd1 Qg5 36. Nc4 g6 37. Qe6 c5 38. Ra7 Qf5 39. Qf7 Qd7 40. Raxd7 h6 41. Qg7#";

struct Run {
    double firstMarks, whole;
};

Run ReviewOnce(const ReviewAssets& assets, const std::vector<Move>& moves, std::int64_t nodes, int threads) {
    Board start;
    start.LoadStartPosition();
    GameAnalysis::Options options;
    options.nodes = nodes;
    options.threads = threads;
    const auto began = Clock::now();
    GameReview review(start, moves, &assets.OpeningBook(), options, assets.OwnEngine());
    double firstMarks = -1;
    for (int done = 0; !review.Analysis().Finished();) {
        done = review.Analysis().WaitForMore(done);
        if (firstMarks < 0 && review.ReviewOf(0)) {
            firstMarks = std::chrono::duration<double>(Clock::now() - began).count();
        }
    }
    return {firstMarks, std::chrono::duration<double>(Clock::now() - began).count()};
}

void Measure(const ReviewAssets& assets, const std::vector<Move>& moves, std::int64_t nodes, int threads) {
    std::vector<double> first, whole;
    for (int i = 0; i < 3; i++) {
        const Run run = ReviewOnce(assets, moves, nodes, threads);
        first.push_back(run.firstMarks);
        whole.push_back(run.whole);
    }
    std::sort(first.begin(), first.end());
    std::sort(whole.begin(), whole.end());
    const double positions = static_cast<double>(moves.size() + 1);
    std::printf(
        "%2d thread%s  first marks %6.2f %6.2f %6.2f s   whole review %6.2f %6.2f %6.2f s   %5.1f positions/s\n",
        threads, threads == 1 ? " " : "s", first[0], first[1], first[2], whole[0], whole[1], whole[2],
        positions / whole[1]);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        DevLog::Silence();
        const std::int64_t nodes = argc > 1 ? std::atoll(argv[1]) : GameReview::defaultNodes;
        const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        std::vector<int> threads = argc > 2 ? std::vector<int>{std::atoi(argv[2])} : std::vector<int>{cores, 1};
        const std::vector<Move> moves = PGNLoader::MovesFromPGN(game);
        const ReviewAssets assets;
        std::printf("review of a %zu-move game (%zu positions), %lld nodes a position, %d cores\n",
                    (moves.size() + 1) / 2, moves.size() + 1, static_cast<long long>(nodes), cores);
        for (const int count : threads) Measure(assets, moves, nodes, std::max(1, count));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
}
