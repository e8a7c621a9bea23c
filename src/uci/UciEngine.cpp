// Command handling of the engine protocol: positions, options, the go parameters read into
// search limits, and the info and bestmove lines.
#include "uci/UciEngine.h"

#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "engine/BookReader.h"
#include "engine/ComputerBook.h"
#include "engine/Score.h"
#include "notation/LongAlgebraicNotation.h"
#include "uci/EngineBench.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// Commands come in through Handle, are split into words by Dispatch and change the board, the
// settings or the engine's state. Go turns its words into SearchLimits and starts a search, whose
// reports come back through the callbacks set in the constructor and leave as info and bestmove
// lines. The search thread and the command thread share the output under outMutex, and commands
// that change state are refused while a search runs. The search works on searchBoard, a copy of
// board made by Go. Strength levels are laid over ownSettings, the base that ApplyStrength returns
// to.
constexpr int maxHashMegabytes = 4096;
constexpr int maxMultiPV = 5;
constexpr int maxBookPly = 10;
constexpr int maxThreads = 256;
// Time kept back from a budget for the unwinding of the stopped iteration and the GUI.
constexpr std::chrono::milliseconds moveOverhead(20);

// The go parameters that take a number, and the words that end a list of search moves.
const std::set<std::string> numberParameters = {"depth", "movetime",  "wtime", "btime", "winc",
                                                "binc",  "movestogo", "nodes", "mate"};
const std::set<std::string> flagParameters = {"infinite", "ponder", "searchmoves"};

// The cast comes first because the product can outgrow an int: 4096 MB is 4294967296 bytes. The
// division rounds down, so the entries fit in the megabytes asked for.
std::uint64_t TableEntries(int megabytes) {
    return static_cast<std::uint64_t>(megabytes) * 1024 * 1024 / TranspositionTable::Entry::GetSize();
}

// Splits at any whitespace, so repeated spaces and a trailing carriage return disappear, and a
// blank line gives no tokens.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    return tokens;
}

// The whole text must be the number: "12x", "+5", an empty text and a value too large for long
// long give nullopt, while "-50" is accepted. Range checks are left to the callers.
std::optional<long long> ParseInteger(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Puts one space between the words whatever the spacing of the line was, so a name such as "Skill
// Level" can be compared as one string. An empty range gives an empty text.
std::string Join(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last) {
    std::string text;
    for (auto it = first; it != last; ++it) text += (text.empty() ? "" : " ") + *it;
    return text;
}

// What makes a position one the search can work on, beyond what the FEN reader checks (it
// refuses pawns on the back ranks, a side with two kings and impossible checks).
std::string PositionProblem(const Board& board) {
    if (!board.HasKing(Board::WhiteIndex) || !board.HasKing(Board::BlackIndex))
        return "each side needs exactly one king";
    // An empty text means that the position can be used.
    return "";
}

}  // namespace

UciEngine::UciEngine(std::ostream& out)
    : out(out), engine(searchBoard, settings, TableEntries(hashMegabytes)),
      bookFile(QUILLMATE_ASSET_DIR "/book/book.txt"), bookCheckFile(QUILLMATE_ASSET_DIR "/book/book-check.txt") {
    board.LoadStartPosition();
    searchBoard = board;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    // The search runs on its own thread, and the statistics go to the info lines, not the log.
    settings.useThreading = true;
    // Copied after the defaults above are set, so switching a level off later returns to them.
    ownSettings = settings;
    // Without the level files (a copy of the program elsewhere) there are no strength options.
    try {
        levels = DifficultyLevels::Load();
    } catch (const std::exception&) {
        levels.clear();
    }
    // This is the default that Uci announces for UCI_Elo. The levels must run from the lowest
    // rating to the highest, since front and back serve as the limits of the option.
    if (!levels.empty()) elo = levels.front().rating;
    engine.onIteration = [this](const EngineService::Report& report) { SendInfo(report); };
    engine.onBestMove = [this](const EngineService::Report& report) { SendBestMove(report); };
    engine.onError = [this](const std::string& what) { SendError(what); };
}

// The engine's callbacks hold a pointer to this object, so the search must have ended before the
// members are destroyed. Stop comes first because an infinite search would otherwise keep Wait
// waiting.
UciEngine::~UciEngine() {
    engine.Stop();
    engine.Wait();
}

void UciEngine::LoadSettings(const std::string& path) {
    settings.LoadFromFile(path);
    // Whatever the file says, the search thinks on its own thread and deepens until the clock
    // or the file's depth stops it.
    settings.useIterativeDeepening = true;
    settings.useThreading = true;
    // From here on ApplyStrength goes back to the file's values, with the two overrides above
    // included.
    ownSettings = settings;
}

// Returns true when the name is a strength option, even if its value was refused, so that
// SetOption does not report an unknown option as well. The caller must make sure that levels is
// not empty, because its front and back are read here. A refused value returns before
// ApplyStrength and changes nothing.
bool UciEngine::SetStrengthOption(const std::string& name, const std::string& value) {
    if (name == "Skill Level") {
        const auto level = ParseInteger(value);
        // 0 means no level, and the other values are one above the index: with 8 levels, 8 is the
        // highest value accepted and picks levels[7].
        if (!level || *level < 0 || *level > static_cast<long long>(levels.size())) {
            SendError("Skill Level must be a whole number from 0 to " + std::to_string(levels.size()));
            return true;
        }
        skillLevel = static_cast<int>(*level);
    } else if (name == "UCI_LimitStrength") {
        if (value != "true" && value != "false") {
            SendError("UCI_LimitStrength must be true or false");
            return true;
        }
        limitStrength = value == "true";
    } else if (name == "UCI_Elo") {
        const auto rating = ParseInteger(value);
        const int lowest = levels.front().rating, highest = levels.back().rating;
        if (!rating || *rating < lowest || *rating > highest) {
            SendError("UCI_Elo must be a whole number from " + std::to_string(lowest) + " to " +
                      std::to_string(highest));
            return true;
        }
        elo = static_cast<int>(*rating);
    } else {
        return false;
    }
    ApplyStrength();
    return true;
}

// The filter depends on settings.bookMaxLoss, so the book has to be loaded again when a level
// changes the settings. An empty checkPath skips the filter and gives the whole book.
Book UciEngine::LoadOwnBook(const std::string& path, const std::string& checkPath) const {
    Book full = BookReader::LoadBookFromFile(TextAsset::Load(path));
    if (checkPath.empty()) return full;
    return ComputerBook::Playable(full, BookMoveChecks::Load(TextAsset::Load(checkPath)), settings.bookMaxLoss);
}

// Starts from ownSettings each time, so that values from an earlier level do not linger.
// UCI_LimitStrength wins over Skill Level: with both set, the level nearest to elo is used. With
// neither, level is null and the engine's own settings are back in force.
void UciEngine::ApplyStrength() {
    const DifficultyLevels::Level* level = limitStrength    ? &DifficultyLevels::Nearest(levels, elo)
                                           : skillLevel > 0 ? &levels[skillLevel - 1]
                                                            : nullptr;
    settings.AssignValues(ownSettings);
    if (level != nullptr) settings.LoadFromFile(level->path);
    // Comes after the level file, so the GUI's thread count wins over one the file may set.
    if (threadsOption > 0) settings.threads = threadsOption;
    // A level keeps closer to the best book moves, or less close, than another.
    if (ownBook) {
        try {
            // The assignment fills the same object whose address UseBook was given, so the engine
            // need not be told. If loading throws, the earlier book stays.
            book = LoadOwnBook(bookFile, bookCheckFile);
        } catch (const std::exception& error) {
            SendError(error.what());
        }
    }
    if (level == nullptr) return;
    // The GUI's clock, not the level's own time per move, decides how long a move takes; the
    // level keeps its depth, its search and evaluation, and its choice among near-best moves.
    settings.useIterativeDeepening = true;
    settings.useThreading = true;
    Send("info string playing as " + level->name + " (rated " + std::to_string(level->rating) + ")");
}

void UciEngine::Send(const std::string& line) {
    // The search thread and the command thread can both send, and the lock keeps their lines from
    // mixing. The flush gets each line to a GUI reading from a pipe without waiting for a full
    // buffer.
    std::lock_guard lock(outMutex);
    out << line << '\n' << std::flush;
}

void UciEngine::SendError(const std::string& what) { Send("info string error: " + what); }

// Returns false for quit, which tells the caller to end the session, and true for the other
// commands, including failed ones.
bool UciEngine::Handle(const std::string& line) {
    // A command that fails on the way (a table too large for the memory, say) is reported
    // and the session goes on.
    try {
        return Dispatch(line);
    } catch (const std::exception& error) {
        SendError(error.what());
        return true;
    }
}

// The order of the checks matters: stop, quit, isready, ponderhit and uci are handled before the
// test for a running search, so they are served during one.
bool UciEngine::Dispatch(const std::string& line) {
    const Tokens tokens = Split(line);
    if (tokens.empty()) return true;
    const std::string& command = tokens[0];

    if (command == "quit" || command == "stop") {
        // Stop asks the search to end and Wait blocks until it has, so the next command is not
        // handled before then.
        engine.Stop();
        engine.Wait();
        return command != "quit";
    }
    if (command == "isready") {
        Send("readyok");
        return true;
    }
    if (command == "ponderhit") {
        engine.PonderHit();
        return true;
    }
    if (command == "uci") {
        Uci();
        return true;
    }
    const bool changesState = command == "ucinewgame" || command == "setoption" || command == "position" ||
                              command == "go" || command == "bench";
    if (!changesState) {
        SendError("unknown command '" + command + "'");
        return true;
    }
    if (engine.Searching()) {
        SendError("'" + command + "' while searching; send stop first");
        return true;
    }
    // The handlers below change things the search uses, such as the settings, the table and the
    // book. The wait covers a search thread that is still finishing when Searching() already says
    // false.
    engine.Wait();

    if (command == "ucinewgame") NewGame();
    else if (command == "setoption") SetOption(tokens);
    else if (command == "position") Position(tokens);
    else if (command == "go") Go(tokens);
    else Bench(tokens);
    return true;
}

// The upper limits come from the constants and the levels that SetOption checks against, so the
// announced and accepted ranges agree. The closing uciok tells the GUI that the list is complete,
// so new options belong before it.
void UciEngine::Uci() {
    Send("id name Quillmate");
    Send("id author the Quillmate developers");
    Send("option name Hash type spin default 1 min 1 max " + std::to_string(maxHashMegabytes));
    Send("option name Threads type spin default 1 min 1 max " + std::to_string(maxThreads));
    Send("option name Ponder type check default false");
    Send("option name OwnBook type check default false");
    Send("option name BookFile type string default " + bookFile);
    Send("option name BookCheckFile type string default " + bookCheckFile);
    Send("option name MultiPV type spin default 1 min 1 max " + std::to_string(maxMultiPV));
    if (!levels.empty()) {
        Send("option name Skill Level type spin default 0 min 0 max " + std::to_string(levels.size()));
        Send("option name UCI_LimitStrength type check default false");
        Send("option name UCI_Elo type spin default " + std::to_string(levels.front().rating) + " min " +
             std::to_string(levels.front().rating) + " max " + std::to_string(levels.back().rating));
    }
    Send("uciok");
}

// The options keep their values, and searchBoard is left alone because the next go overwrites it.
void UciEngine::NewGame() {
    board.LoadStartPosition();
    engine.ClearTable();
}

void UciEngine::SetOption(const Tokens& tokens) {
    // setoption name <name words> [value <value words>]
    const auto nameAt = std::find(tokens.begin(), tokens.end(), "name");
    const auto valueAt = std::find(tokens.begin(), tokens.end(), "value");
    // "name" must be the second word and have at least one word after it: "setoption name value 3"
    // is refused because "value" follows at once. Without a value part, valueAt is the end and the
    // name runs to the end of the line.
    if (nameAt != tokens.begin() + 1 || nameAt + 1 >= valueAt) {
        SendError("expected: setoption name <name> [value <value>]");
        return;
    }
    const std::string name = Join(nameAt + 1, valueAt);
    const std::string value = valueAt == tokens.end() ? "" : Join(valueAt + 1, tokens.end());

    if (name == "Hash") {
        const auto megabytes = ParseInteger(value);
        if (!megabytes || *megabytes < 1 || *megabytes > maxHashMegabytes) {
            SendError("Hash must be a whole number of megabytes from 1 to " + std::to_string(maxHashMegabytes));
            return;
        }
        // Resizing comes first: if it throws, hashMegabytes keeps the old size and Handle reports
        // the error.
        engine.ResizeTable(TableEntries(static_cast<int>(*megabytes)));
        hashMegabytes = static_cast<int>(*megabytes);
    } else if (name == "Threads") {
        const auto count = ParseInteger(value);
        if (!count || *count < 1 || *count > maxThreads) {
            SendError("Threads must be a whole number from 1 to " + std::to_string(maxThreads));
            return;
        }
        // Remembered apart from the settings, because ApplyStrength resets those and must put the
        // count back.
        threadsOption = static_cast<int>(*count);
        settings.threads = threadsOption;
    } else if (name == "OwnBook") {
        if (value != "true" && value != "false") {
            SendError("OwnBook must be true or false");
            return;
        }
        if (value == "true") {
            try {
                // Loaded before ownBook changes, so a failed load leaves the option as it was.
                book = LoadOwnBook(bookFile, bookCheckFile);
            } catch (const std::exception& error) {
                SendError(error.what());
                return;
            }
        }
        ownBook = value == "true";
        engine.UseBook(ownBook ? &book : nullptr, maxBookPly);
    } else if (name == "MultiPV") {
        const auto lines = ParseInteger(value);
        if (!lines || *lines < 1 || *lines > maxMultiPV) {
            SendError("MultiPV must be a whole number from 1 to " + std::to_string(maxMultiPV));
            return;
        }
        multiPV = static_cast<int>(*lines);
    } else if (name == "Ponder") {
        // The GUI says whether it will send go ponder; every go ponder is served either way.
        if (value != "true" && value != "false") SendError("Ponder must be true or false");
    } else if (!levels.empty() && SetStrengthOption(name, value)) {
        // A refused value ends here too, as its error has been sent. Without levels the strength
        // names end up as unknown options.
        return;
    } else if (name == "BookFile") {
        if (value.empty()) {
            SendError("BookFile needs a file name");
            return;
        }
        try {
            // The file is read even with OwnBook off, so a bad name is reported at once and
            // bookFile keeps the last name that worked. The loaded book is then dropped, and
            // turning OwnBook on reads it again.
            Book loaded = LoadOwnBook(value, bookCheckFile);
            if (ownBook) book = std::move(loaded);
        } catch (const std::exception& error) {
            SendError(error.what());
            return;
        }
        bookFile = value;
    } else if (name == "BookCheckFile") {
        try {
            // An empty value is accepted here, unlike for BookFile: it turns the filter off.
            Book loaded = LoadOwnBook(bookFile, value);
            if (ownBook) book = std::move(loaded);
        } catch (const std::exception& error) {
            SendError(error.what());
            return;
        }
        bookCheckFile = value;
    } else {
        SendError("unknown option '" + name + "'");
    }
}

// Builds the position in next and copies it to board only at the end, so a bad FEN or an illegal
// move halfway leaves the earlier position in place.
void UciEngine::Position(const Tokens& tokens) {
    // position startpos|fen <fen> [moves <move>...]
    const auto movesAt = std::find(tokens.begin(), tokens.end(), "moves");
    std::string fen;
    // A distance of 2 means that "moves" or the end of the line comes right after startpos, so
    // "position startpos e2e4" is refused.
    if (tokens.size() >= 2 && tokens[1] == "startpos" && movesAt - tokens.begin() == 2) {
        fen = FenUtility::startFen;
    } else if (tokens.size() >= 3 && tokens[1] == "fen") {
        fen = Join(tokens.begin() + 2, movesAt);
    } else {
        SendError("expected: position startpos|fen <fen> [moves <move>...]");
        return;
    }

    Board next;
    try {
        next.LoadPosition(fen);
    } catch (const std::exception& error) {
        SendError(std::string("bad FEN: ") + error.what());
        return;
    }
    if (const std::string problem = PositionProblem(next); !problem.empty()) {
        SendError("bad FEN: " + problem);
        return;
    }
    if (movesAt != tokens.end()) {
        for (auto it = movesAt + 1; it != tokens.end(); ++it) {
            // Each word is read on the position the earlier moves led to, so next must be advanced
            // before the following one. In the message, it - movesAt counts from 1 for the first
            // move.
            const Move move = LongAlgebraicNotation::ToMove(next, *it);
            if (move.IsInvalid()) {
                SendError("illegal move '" + *it + "' (move " + std::to_string(it - movesAt) + ")");
                return;
            }
            next.MakeMove(move);
        }
    }
    board = next;
}

void UciEngine::Go(const Tokens& tokens) {
    SearchLimits limits;
    if (const std::optional<std::string> problem = ReadLimits(tokens, limits)) {
        // A client waits for the best move of every go: it gets a quick one.
        SendError(*problem + "; answered as go depth 1");
        // ReadLimits may have filled in some limits before it failed: "go infinite depth x" has
        // already set infinite, which must not stay beside the depth of 1.
        limits = SearchLimits();
        limits.depth = 1;
    }
    // These two are set after the fallback, which would have wiped them.
    limits.moveOverhead = moveOverhead;
    limits.multiPV = multiPV;
    // Without any limit a search runs until stop, as with infinite.
    const bool limited =
        limits.depth > 0 || limits.moveTime || limits.HasTimeControl() || limits.nodes > 0 || limits.mate > 0;
    // "go ponder" or "go searchmoves e2e4" alone also becomes infinite. "movetime 0" does count as
    // a limit, because moveTime is tested for being set and not for its value.
    if (!limited) limits.infinite = true;
    // Start receives only the limits, so searchBoard must hold the position before the call.
    searchBoard = board;
    engine.Start(limits);
}

// Returns the problem as text, or nullopt when the whole line was read. The limits are filled from
// left to right, so a repeated number replaces the earlier one, while repeated searchmoves lists
// add up.
std::optional<std::string> UciEngine::ReadLimits(const Tokens& tokens, SearchLimits& limits) {
    for (std::size_t i = 1; i < tokens.size(); i++) {
        const std::string& key = tokens[i];
        if (key == "infinite") {
            limits.infinite = true;
        } else if (key == "ponder") {
            limits.ponder = true;
        } else if (key == "searchmoves") {
            // Moves up to the next parameter.
            while (i + 1 < tokens.size() && numberParameters.count(tokens[i + 1]) == 0 &&
                   flagParameters.count(tokens[i + 1]) == 0) {
                // The moves are alternatives, each read on the same board, not a line played one
                // after another. Advancing i here lets the outer loop resume at the word that
                // ended the list: "searchmoves e2e4 d2d4 depth 6" gives two moves, then the depth.
                const Move move = LongAlgebraicNotation::ToMove(board, tokens[++i]);
                if (move.IsInvalid()) return "go searchmoves: '" + tokens[i] + "' is not a legal move here";
                limits.searchMoves.push_back(move);
            }
            if (limits.searchMoves.empty()) return "go searchmoves needs at least one move";
        } else if (numberParameters.count(key) != 0) {
            // A parameter at the end of the line has no value and is refused like one that is not
            // a number.
            const std::optional<long long> parsed = i + 1 < tokens.size() ? ParseInteger(tokens[++i]) : std::nullopt;
            const long long value = parsed.value_or(0);
            // A clock can already be overdrawn, so "wtime -50" is accepted, while a negative
            // increment or movetime is not.
            const bool mayBeNegative = key == "wtime" || key == "btime";
            const bool atLeastOne = key == "depth" || key == "nodes" || key == "mate";
            // The INT_MAX bound keeps the casts to int below from losing digits; nodes may use the
            // whole range of long long.
            const long long maximum = key == "nodes" ? LLONG_MAX : INT_MAX;
            if (!parsed || (value < 0 && !mayBeNegative) || value > maximum || (atLeastOne && value < 1)) {
                return "go " + key + " needs a whole number" + (atLeastOne ? " of at least 1" : "");
            }
            const std::chrono::milliseconds time(value);
            if (key == "depth") limits.depth = static_cast<int>(value);
            else if (key == "movetime") limits.moveTime = time;
            else if (key == "wtime") limits.time[0] = time;
            else if (key == "btime") limits.time[1] = time;
            else if (key == "winc") limits.increment[0] = time;
            else if (key == "binc") limits.increment[1] = time;
            else if (key == "movestogo") limits.movesToGo = static_cast<int>(value);
            else if (key == "nodes") limits.nodes = value;
            else limits.mate = static_cast<int>(value);
        } else {
            return "unknown go parameter '" + key + "'";
        }
    }
    return std::nullopt;
}

// One line per principal variation when more than one was found ("multipv 1" the best),
// else the search's own line.
void UciEngine::SendInfo(const EngineService::Report& report) {
    // Line number 0 makes SendInfoLine leave out the multipv field. With two or more lines the
    // numbers start at 1, in the order of the report.
    if (report.lines.size() < 2) {
        SendInfoLine(report, report.score, report.principalVariation, 0);
        return;
    }
    for (std::size_t i = 0; i < report.lines.size(); i++) {
        SendInfoLine(report, report.lines[i].score, report.lines[i].principalVariation, static_cast<int>(i) + 1);
    }
}

void UciEngine::SendInfoLine(const EngineService::Report& report, int score, const std::vector<Move>& line,
                             int lineNumber) {
    std::ostringstream text;
    text << "info depth " << report.depth;
    if (lineNumber > 0) text << " multipv " << lineNumber;
    text << " score ";
    // The protocol counts a forced mate in moves and other scores in centipawns, so a mate score
    // must not go out as cp.
    if (Score::IsMateScore(score)) {
        text << "mate " << Score::MovesToMate(score);
    } else {
        text << "cp " << score;
    }
    const std::int64_t elapsed = report.time.count();
    // A time of 0 ms counts as 1 in the rate: 500 nodes give nps 500000, while the time field
    // still says 0.
    text << " nodes " << report.nodes << " nps " << report.nodes * 1000 / std::max<std::int64_t>(1, elapsed) << " time "
         << elapsed;
    if (!line.empty()) {
        text << " pv";
        for (const Move move : line) text << ' ' << LongAlgebraicNotation::FromMove(move);
    }
    Send(text.str());
}

// On the search thread, once the search has ended (and, for infinite and ponder, stop or
// ponderhit has come).
void UciEngine::SendBestMove(const EngineService::Report& report) {
    if (report.fromBook) Send("info string book move");
    // A GUI shows a score for every move: a book move and a position without moves get their
    // info line here (mated is "mate 0", stalemate and book "cp 0").
    if (report.fromBook || report.bestMove.IsInvalid()) SendInfo(report);
    std::string line = "bestmove " + LongAlgebraicNotation::FromMove(report.bestMove);
    // The second move of the principal variation is the reply the engine expects, and a GUI may
    // let it ponder on that. A line of one move has no reply to offer.
    if (!report.fromBook && report.principalVariation.size() >= 2) {
        line += " ponder " + LongAlgebraicNotation::FromMove(report.principalVariation[1]);
    }
    // bestmove ends the answer to a go, so the info lines must be sent before it.
    Send(line);
}

void UciEngine::WaitForSearch() { engine.Wait(); }

void UciEngine::Bench(const Tokens& tokens) {
    int depth = EngineBench::defaultDepth;
    if (tokens.size() > 2) {
        SendError("expected: bench [depth]");
        return;
    }
    if (tokens.size() == 2) {
        const auto value = ParseInteger(tokens[1]);
        if (!value || *value < 1 || *value > 64) {
            SendError("bench depth must be a whole number from 1 to 64");
            return;
        }
        depth = static_cast<int>(*value);
    }
    // Taken after the checks, because SendError locks outMutex itself through Send. It is held for
    // the whole run, which is why the results are written straight to out. If the run throws, the
    // lock is released before Handle reports the error.
    std::lock_guard lock(outMutex);
    EngineBench::Print(EngineBench::Run(depth, &out), out);
}
