// Newton's method on the log-likelihood over the free ratings; the covariance is the inverse
// of the negated Hessian at the optimum.
#include "tools/RatingFit.h"

#include "core/TextUtility.h"
#include "notation/PGNCollectionReader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Chess::Testing {

namespace {

// Estimates Elo ratings from a list of games, and reads such lists from PGN files. Fit gives each
// name an index in order of appearance, then sorts the players into anchors, players with a
// perfect or zero score, and free ones. Only the free ratings are unknowns: each round builds the
// gradient and curvature over the games, and Solve turns them into a step. The inverse matrix that
// Solve also returns supplies the margins at the end.
constexpr double eloScale = 400.0;
// Slope factor of the logistic curve, about 0.005756: the derivative of Expected by the rating is
// c times expected times (1 - expected). The gradient and curvature in Fit both rest on it.
const double c = std::log(10.0) / eloScale;

// Expected score of the first player against the second. Equal ratings give 0.5; 400 points more
// give 1 / (1 + 0.1), about 0.909.
double Expected(double rating, double opponent) { return 1.0 / (1.0 + std::pow(10.0, (opponent - rating) / eloScale)); }

// Solves a x = b in place (a is symmetric and positive definite here); returns the inverse
// of a when `inverse` is given.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b,
                          std::vector<std::vector<double>>* inverse) {
    const std::size_t n = b.size();
    // Starts as the identity and goes through the same row operations as a, so it ends as the
    // inverse once a has been reduced to the identity.
    std::vector<std::vector<double>> identity(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; i++) identity[i][i] = 1.0;
    for (std::size_t col = 0; col < n; col++) {
        // Takes the row with the largest entry in this column as pivot, which keeps the divisions
        // below from magnifying rounding errors.
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; row++) {
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        std::swap(identity[col], identity[pivot]);
        const double diagonal = a[col][col];
        // A vanishing pivot means the equations have no single solution, as when a group of free
        // players has no games linking it to a player with a fixed rating. One game between equal
        // players adds about 8e-6 to the diagonal, far above this limit.
        if (std::abs(diagonal) < 1e-12) throw std::invalid_argument("the ratings cannot be told apart by these games");
        for (std::size_t k = 0; k < n; k++) {
            a[col][k] /= diagonal;
            identity[col][k] /= diagonal;
        }
        b[col] /= diagonal;
        for (std::size_t row = 0; row < n; row++) {
            if (row == col || a[row][col] == 0) continue;
            const double factor = a[row][col];
            for (std::size_t k = 0; k < n; k++) {
                a[row][k] -= factor * a[col][k];
                identity[row][k] -= factor * identity[col][k];
            }
            b[row] -= factor * b[col];
        }
    }
    if (inverse) *inverse = identity;
    return b;
}

}  // namespace

std::vector<PlayerRating> RatingFit::Fit(const std::vector<RatedGame>& games,
                                         const std::map<std::string, double>& anchors) {
    std::vector<PlayerRating> players;
    std::map<std::string, int> index;
    // Returns the player's index and adds the player on first sight. Indices rather than
    // references are handed out because push_back may move the vector's elements.
    const auto player = [&](const std::string& name) {
        const auto found = index.find(name);
        if (found != index.end()) return found->second;
        PlayerRating rating;
        rating.name = name;
        const auto anchor = anchors.find(name);
        rating.anchored = anchor != anchors.end();
        players.push_back(rating);
        return index[name] = static_cast<int>(players.size()) - 1;
    };
    struct Pairing {
        int white, black;
        double whiteScore;
    };
    std::vector<Pairing> pairings;
    for (const RatedGame& game : games) {
        const int white = player(game.white), black = player(game.black);
        pairings.push_back({white, black, game.whiteScore});
        players[white].games++;
        players[black].games++;
        players[white].points += game.whiteScore;
        players[black].points += 1.0 - game.whiteScore;
    }
    // The model sees only rating differences, so without a fixed player every rating could shift
    // by the same amount with no change in likelihood.
    if (std::none_of(players.begin(), players.end(), [](const PlayerRating& p) { return p.anchored; })) {
        throw std::invalid_argument("no anchor among the players of these games");
    }

    double anchorLow = 1e9, anchorHigh = -1e9, anchorSum = 0;
    int numAnchors = 0;
    for (const auto& [name, value] : anchors) {
        anchorLow = std::min(anchorLow, value);
        anchorHigh = std::max(anchorHigh, value);
        anchorSum += value;
        numAnchors++;
    }
    // Who has a finite estimate: not all wins or all losses.
    std::vector<int> free;
    // Maps a player's index to its row in the equations, with -1 for a rating that is held fixed;
    // free maps the other way.
    std::vector<int> slot(players.size(), -1);
    for (std::size_t i = 0; i < players.size(); i++) {
        PlayerRating& p = players[i];
        if (p.anchored) {
            p.rating = anchors.at(p.name);
        } else if (p.points <= 0 || p.points >= p.games) {
            // With anchors at 1500 and 2000, a player without a point is put at 500 and one with a
            // perfect score at 3000. The slot stays -1, so the rating holds still while the games
            // still count for the opponents.
            p.rating = p.points <= 0 ? anchorLow - 1000 : anchorHigh + 1000;
        } else {
            p.rating = anchorSum / numAnchors;
            slot[i] = static_cast<int>(free.size());
            free.push_back(static_cast<int>(i));
        }
    }

    std::vector<std::vector<double>> covariance;
    for (int iteration = 0; iteration < 100 && !free.empty(); iteration++) {
        const std::size_t n = free.size();
        std::vector<double> gradient(n, 0.0);
        std::vector<std::vector<double>> curvature(n, std::vector<double>(n, 0.0));  // the negated Hessian
        for (const Pairing& game : pairings) {
            const double expected = Expected(players[game.white].rating, players[game.black].rating);
            // The game's share of the curvature, largest between equal players (0.25 * c * c) and
            // small when the result was nearly certain.
            const double weight = c * c * expected * (1 - expected);
            const int w = slot[game.white], b = slot[game.black];
            if (w >= 0) {
                gradient[w] += c * (game.whiteScore - expected);
                curvature[w][w] += weight;
            }
            if (b >= 0) {
                gradient[b] -= c * (game.whiteScore - expected);
                curvature[b][b] += weight;
            }
            if (w >= 0 && b >= 0) {
                // The off-diagonal entries are negative because a game depends on the difference
                // of its two ratings. Without them the margins would ignore that the opponent's
                // rating is uncertain too.
                curvature[w][b] -= weight;
                curvature[b][w] -= weight;
            }
        }
        const std::vector<double> step = Solve(curvature, gradient, &covariance);
        double largest = 0;
        for (std::size_t k = 0; k < n; k++) {
            // Limits one step to 400 points per player, since a full Newton step can overshoot far
            // from the optimum.
            const double bounded = std::clamp(step[k], -400.0, 400.0);
            players[free[k]].rating += bounded;
            largest = std::max(largest, std::abs(bounded));
        }
        if (largest < 1e-6) break;
    }
    // The variances come from the last round's matrix, taken before its final step. A single free
    // player with 100 games against an equally rated anchor has curvature of about 0.000828, a
    // standard error of about 34.7 and a margin of about 68.
    for (std::size_t k = 0; k < free.size(); k++) players[free[k]].margin = 1.96 * std::sqrt(covariance[k][k]);
    return players;
}

std::vector<RatedGame> RatingFit::GamesOfPgnFiles(const std::vector<std::string>& paths) {
    std::vector<RatedGame> games;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = TextUtility::ReadFile(path);
        if (!text) throw std::invalid_argument("cannot read " + path);
        PGNCollectionReader reader(*text);
        PGNGame game;
        while (reader.Next(game)) {
            const std::string result = game.Result();
            if (result == "*" || game.TagValue("Termination") == "time forfeit") continue;
            games.push_back({game.TagValue("White"), game.TagValue("Black"),
                             result == "1-0"   ? 1.0
                             : result == "0-1" ? 0.0
                                               : 0.5});
        }
    }
    return games;
}

}  // namespace Chess::Testing
