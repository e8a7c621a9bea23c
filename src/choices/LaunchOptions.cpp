// Command-line parsing for the game executable.
#include "choices/LaunchOptions.h"

#include "core/Board.h"
#include "notation/PGNGameMoves.h"

#include <charconv>
#include <stdexcept>

namespace choices {

// Turns the words of the command line into one LaunchOptions, in a single pass from left to right.
// The index of that pass is shared: whatever takes a value moves it forward, so the loop's own
// step lands on the next option. Single values are checked as they are read, by the small parsers
// or by loading the position or the game they name. Rules about combinations wait until the pass
// is over, because options may come in any order. A refusal is thrown as std::invalid_argument,
// with text meant for the person who typed the command.
const char* const kUsage =
    "usage: quillmate [--scene NAME|INDEX] [--window WxH] [--headless] [--frames N]\n"
    "                 [--screenshot FILE.png] [--black] [--clock [M+S]] [--fen FEN]\n"
    "                 [--continue] [--review FILE.pgn] [--open FILE.pgn] [--autoplay SEED]\n"
    "       quillmate --import-puzzles FILE.csv\n"
    "\n"
    "  --scene NAME|INDEX     scene to start in (default 0, the menu)\n"
    "  --window WxH           window size in pixels (default 1280x720, at least 160x160)\n"
    "  --headless             no window and no sound device\n"
    "  --frames N             run N frames, then exit\n"
    "  --screenshot FILE.png  render N frames (default 5), write the last one, exit;\n"
    "                         works without a display\n"
    "  --black                player 1 plays black (a game scene started directly)\n"
    "  --clock [M+S]          a clock: M minutes a side and S seconds added a move\n"
    "                         (3+2, 15+10); ten minutes a side when none is given\n"
    "  --fen FEN              start the game from this position (quoted, or its fields\n"
    "                         as separate words)\n"
    "  --continue             go back into the saved game, in its own scene\n"
    "  --autoplay SEED        make the people's moves for them, picked at random from SEED\n"
    "                         (for soak tests and demonstrations)\n"
    "  --review FILE.pgn      review the first game of the file (the scene \"Review\")\n"
    "  --open FILE.pgn        import the file's games into the archive and show it (the\n"
    "                         scene \"Archive\")\n"
    "  --import-puzzles FILE  add the puzzles of a file in the public puzzle layout\n"
    "                         (PuzzleId,FEN,Moves,Rating,...) to the player's puzzles; lines\n"
    "                         that do not read or whose moves are illegal are counted and\n"
    "                         left out\n";

namespace {

// Succeeds only when the number uses up the whole text: "12x" reads as 12 but stops before the
// end, so it is refused, as are "", " 12", "+12" and a number too large for the type. On a refusal
// like "12x" the value has already been written, so callers may use it only after true.
template <class Number>
bool ParseWhole(const std::string& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Zero is refused as well as negative numbers, which keeps the zeros of LaunchOptions distinct: 0
// frames means no limit and seed 0 means no autoplay, so neither can be asked for by number.
long PositiveCount(const std::string& option, const std::string& text) {
    long value = 0;
    if (!ParseWhole(text, value) || value < 1) {
        throw std::invalid_argument(option + " needs a whole number of at least 1, not \"" + text + "\"");
    }
    return value;
}

// Splits at the first 'x': "1280x720" gives "1280" and "720", while "1280x720x2" leaves "720x2"
// for the height, which does not read. Both sides are checked before either is stored, so a
// refused size leaves the options unchanged.
void ParseWindowSize(const std::string& text, LaunchOptions& options) {
    const auto x = text.find('x');
    int width = 0, height = 0;
    // The test for a missing 'x' must come first: npos + 1 wraps to 0, so the height would
    // otherwise be read from the whole text.
    if (x == std::string::npos || !ParseWhole(text.substr(0, x), width) || !ParseWhole(text.substr(x + 1), height) ||
        width < 1 || height < 1 || width > 16384 || height > 16384) {
        throw std::invalid_argument("--window needs a size like 1280x720, not \"" + text + "\"");
    }
    // A size that reads well but is too small gets its own message: 100x720 is refused here,
    // 160x160 passes.
    if (width < smallestWindowSide || height < smallestWindowSide) {
        const std::string smallest = std::to_string(smallestWindowSide);
        throw std::invalid_argument("--window " + text + " is smaller than the smallest window a board is drawn in, " +
                                    smallest + "x" + smallest);
    }
    options.width = width;
    options.height = height;
}

// A FEN has at most six fields; given unquoted, its fields are the words up to the next option.
std::string GatherFen(const std::vector<std::string>& arguments, std::size_t& i) {
    // On entry the index stands on the first field, and on return on the last word taken, so the
    // caller's loop goes on with the word after the FEN.
    std::string fen = arguments[i];
    int fields = 1;
    // Only a leading "--" ends the position, since a lone "-" is a normal FEN field for no
    // castling rights or no en passant square. The limit of six keeps a further word out of the
    // FEN, and it is then reported as an unknown option.
    while (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0 && fields < 6) {
        fen += " " + arguments[++i];
        fields++;
    }
    return fen;
}

// Loads the position into a board that is thrown away afterwards, so that a bad one is reported at
// launch. Whatever standard exception the reader throws is turned into one that names --fen and
// repeats the text given.
void CheckFen(const std::string& fen) {
    Board board;
    try {
        board.LoadPosition(fen);
    } catch (const std::exception& error) {
        throw std::invalid_argument("--fen \"" + fen + "\" cannot be read: " + error.what());
    }
    // The reader refuses what no game reaches, but lets a side go without its king.
    if (!board.HasKing(Board::WhiteIndex) || !board.HasKing(Board::BlackIndex)) {
        throw std::invalid_argument("--fen \"" + fen + "\" cannot be played: each side needs exactly one king");
    }
}

}  // namespace

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    // Remembers that --frames was present, so that the default for a screenshot, set after the
    // loop, does not replace a number asked for.
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves the shared index onto the next word and returns a reference into the arguments,
        // which outlives the call. The name in option is bound to its own element, so messages
        // still name the option after the index has moved. A following option is not told apart
        // from a value: "--scene --black" takes "--black" as the scene.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--scene") {
            options.scene = value();
            if (options.scene.empty()) throw std::invalid_argument("--scene needs a scene name or index");
        } else if (option == "--window") {
            ParseWindowSize(value(), options);
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--frames") {
            options.frames = PositiveCount(option, value());
            framesGiven = true;
        } else if (option == "--screenshot") {
            options.screenshot = value();
            // An empty name has to be refused here, because the checks after the loop take an
            // empty screenshot to mean that none was asked for.
            if (options.screenshot.empty()) throw std::invalid_argument("--screenshot needs a file name");
        } else if (option == "--black") {
            options.black = true;
        } else if (option == "--clock") {
            // Set first, so that a bare --clock, at the end or before another option, keeps ten
            // minutes a side; a control that follows replaces it.
            options.clock = TimeControl::TenMinutes();
            // The control is optional: a word that is not an option is it.
            if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) {
                try {
                    options.clock = TimeControl::Parse(arguments[++i]);
                } catch (const std::exception& error) {
                    throw std::invalid_argument(std::string("--clock ") + error.what());
                }
            }
        } else if (option == "--fen") {
            value();  // its first field, or the error that there is none
            // The index already stands on the first field, moved there by value() above, and
            // GatherFen moves it on over the rest.
            options.fen = GatherFen(arguments, i);
            CheckFen(options.fen);
        } else if (option == "--continue") {
            options.continueSaved = true;
        } else if (option == "--import-puzzles") {
            options.importPuzzles = value();
            if (options.importPuzzles.empty()) throw std::invalid_argument("--import-puzzles needs a file");
        } else if (option == "--autoplay") {
            options.autoplaySeed = static_cast<unsigned>(PositiveCount(option, value()));
        } else if (option == "--open") {
            // Its games are read in the archive, which lists those that do not read.
            options.open = value();
            // Scene is an ordinary field that later options may overwrite: of --scene, --open and
            // --review, the last one on the line decides where the program starts.
            options.scene = "Archive";
        } else if (option == "--review") {
            options.review = value();
            options.scene = "Review";
            // Read before any window opens, so that a file that does not read is an error.
            try {
                // The game itself is dropped; the call is made only for the exception it may
                // throw.
                PGNGameMoves::FirstOfFile(options.review);
            } catch (const std::exception& error) {
                throw std::invalid_argument(std::string("--review: ") + error.what());
            }
        } else if (option == "--help" || option == "-h") {
            // Only sets the flag. Parsing goes on, so a wrong option elsewhere on the line still
            // throws instead of giving the help.
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    if (!options.screenshot.empty() && options.headless) {
        throw std::invalid_argument("--screenshot draws real frames; it cannot be combined with --headless");
    }
    // A screenshot needs a last frame, and the usual 0 would run without end. "--screenshot a.png"
    // alone runs 5 frames, with "--frames 30" it runs 30.
    if (!options.screenshot.empty() && !framesGiven) options.frames = 5;
    bool sceneGiven = false;
    // Looks at the words themselves because options.scene cannot answer this: its default "0"
    // looks the same as "--scene 0", and --open and --review set it too.
    for (const std::string& argument : arguments) sceneGiven = sceneGiven || argument == "--scene";
    // An untimed clock stands for no --clock at all, since that option leaves a control of at
    // least one minute.
    if (options.continueSaved && (sceneGiven || options.black || options.clock.timed() || !options.fen.empty())) {
        throw std::invalid_argument(
            "--continue plays on in the saved game's own scene, with its own players and clock; it cannot be "
            "combined with --scene, --black, --clock or --fen");
    }
    return options;
}

}  // namespace choices
