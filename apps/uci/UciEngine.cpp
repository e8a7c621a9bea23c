// Command handling of the engine protocol, the time budget of a search, and the info and
// bestmove lines.
#include "UciEngine.h"

#include "EngineBench.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "engine/BookReader.h"
#include "notation/LongAlgebraicNotation.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace {

// Used both in the option line sent by Uci and in the check in SetOption, so the advertised range
// and the accepted one stay the same.
constexpr int maxHashMegabytes = 4096;
// Inclusive: BookMove still looks in the book when plyCount is 10 and gives up from 11 on.
constexpr int maxBookPly = 10;
constexpr int pvLength = 32;
// Time kept back from a budget for the unwinding of the stopped iteration and the GUI.
constexpr std::chrono::milliseconds moveOverhead(20);

// Splits at any run of whitespace, so doubled blanks and a trailing carriage return vanish. A
// blank line gives no tokens, which Handle accepts silently.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    return tokens;
}

// The whole text has to be the number: "12x", "+5", an empty text and a value too large for long
// long all give nullopt. A leading minus is accepted, so callers check the range themselves.
std::optional<long long> ParseInteger(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Puts the words of a range back together with one blank between them, whatever spacing the line
// had. An empty range gives an empty string.
std::string Join(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last) {
    std::string text;
    for (auto it = first; it != last; ++it) text += (text.empty() ? "" : " ") + *it;
    return text;
}

// What makes a position one the search can work on, beyond what the FEN reader checks (it
// refuses pawns on the back ranks, a side with two kings and impossible checks).
std::string PositionProblem(const Board& board) {
    if (!board.HasKing(Board::WhiteIndex) || !board.HasKing(Board::BlackIndex)) return "each side needs exactly one king";
    return "";
}

}  // namespace

// Keeps a reference to the stream, which therefore has to outlive the engine. The book path is
// joined from adjacent string literals, so the macro must expand to a literal.
UciEngine::UciEngine(std::ostream& out) : out(out), bookFile(QUILLMATE_ASSET_DIR "/book/book.txt") {
    board.LoadStartPosition();
    searchBoard = board;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    // The search runs on its own thread, and the statistics go to the info lines, not the log.
    settings.useThreading = true;
    // Comes last because the search is built from searchBoard and settings, which have to be
    // filled in by then.
    CreateSearch();
}

UciEngine::~UciEngine() {
    // The thread uses the members, so it has to end before they are destroyed; destroying a
    // std::thread that is still joinable would also terminate the program.
    Stop();
}

void UciEngine::LoadSettings(const std::string& path) {
    settings.LoadFromFile(path);
    // Whatever the file says, the search thinks on its own thread and deepens until the clock
    // or the file's depth stops it.
    settings.useIterativeDeepening = true;
    settings.useThreading = true;
}

// Replaces the search object, so no search thread may be running. Handle ensures that for commands
// by refusing them during a search and joining the finished thread first.
void UciEngine::CreateSearch() {
    // The cast has to come first: 4096 MB is 4096 * 1024 * 1024 = 4294967296 bytes, too large for
    // a 32-bit int.
    const std::uint64_t entries = static_cast<std::uint64_t>(hashMegabytes) * 1024 * 1024 / TranspositionTable::Entry::GetSize();
    search = std::make_unique<Search>(searchBoard, settings, entries);
    // The handler belongs to the Search object, so each new one needs it attached again or the
    // info lines would stop.
    search->onIterationComplete.Add([this](int depth) { SendIterationInfo(depth); });
}

void UciEngine::Send(const std::string& line) {
    // The command thread and the search thread both write lines. Some callers already hold
    // searchStateMutex here, so code that holds outMutex must not go on to lock searchStateMutex.
    std::lock_guard lock(outMutex);
    out << line << '\n' << std::flush;
}

void UciEngine::SendError(const std::string& what) {
    Send("info string error: " + what);
}

// Commands fall into two groups: quit, isready, stop and uci are answered even during a search,
// while those that touch the board, the options or the search are refused until it is over.
bool UciEngine::Handle(const std::string& line) {
    const Tokens tokens = Split(line);
    if (tokens.empty()) return true;
    const std::string& command = tokens[0];

    if (command == "quit") {
        Stop();
        return false;
    }
    if (command == "isready") {
        Send("readyok");
        return true;
    }
    if (command == "stop") {
        Stop();
        return true;
    }
    if (command == "uci") {
        Uci();
        return true;
    }
    // Sorted out before the searching check, so an unknown command gets the same error whether or
    // not a search runs.
    const bool changesState = command == "ucinewgame" || command == "setoption" || command == "position" ||
                              command == "go" || command == "bench";
    if (!changesState) {
        SendError("unknown command '" + command + "'");
        return true;
    }
    if (searching.load()) {
        SendError("'" + command + "' while searching; send stop first");
        return true;
    }
    // An idle engine may still have a finished but unjoined thread. Assigning a new std::thread
    // over it in Go would terminate the program.
    JoinSearchThread();

    if (command == "ucinewgame") NewGame();
    else if (command == "setoption") SetOption(tokens);
    else if (command == "position") Position(tokens);
    else if (command == "go") Go(tokens);
    else Bench(tokens);
    return true;
}

void UciEngine::Uci() {
    Send("id name Quillmate");
    Send("id author the Quillmate developers");
    Send("option name Hash type spin default 1 min 1 max " + std::to_string(maxHashMegabytes));
    Send("option name OwnBook type check default false");
    Send("option name BookFile type string default " + bookFile);
    Send("uciok");
}

void UciEngine::NewGame() {
    board.LoadStartPosition();
    searchBoard = board;
    CreateSearch();
}

void UciEngine::SetOption(const Tokens& tokens) {
    // setoption name <name words> [value <value words>]
    const auto nameAt = std::find(tokens.begin(), tokens.end(), "name");
    const auto valueAt = std::find(tokens.begin(), tokens.end(), "value");
    // The name has to be the second token and hold at least one word before "value". In "setoption
    // name value 5" the word after "name" is already "value", so the command is refused.
    if (nameAt != tokens.begin() + 1 || nameAt + 1 >= valueAt) {
        SendError("expected: setoption name <name> [value <value>]");
        return;
    }
    const std::string name = Join(nameAt + 1, valueAt);
    const std::string value = valueAt == tokens.end() ? "" : Join(valueAt + 1, tokens.end());

    if (name == "Hash") {
        const auto megabytes = ParseInteger(value);
        // The range is checked on the long long, before the cast to int. A missing value arrives
        // as an empty string and fails in ParseInteger.
        if (!megabytes || *megabytes < 1 || *megabytes > maxHashMegabytes) {
            SendError("Hash must be a whole number of megabytes from 1 to " + std::to_string(maxHashMegabytes));
            return;
        }
        hashMegabytes = static_cast<int>(*megabytes);
        CreateSearch();
    } else if (name == "OwnBook") {
        if (value != "true" && value != "false") {
            SendError("OwnBook must be true or false");
            return;
        }
        if (value == "true") {
            try {
                // The old book and ownBook stay as they are when loading throws, because the
                // assignment and the switch below are then never reached.
                book = BookReader::LoadBookFromFile(TextAsset::Load(bookFile));
            } catch (const std::exception& error) {
                SendError(error.what());
                return;
            }
        }
        ownBook = value == "true";
    } else if (name == "BookFile") {
        if (value.empty()) {
            SendError("BookFile needs a file name");
            return;
        }
        try {
            // The file is read even while the book is off, so a bad name is reported now and not
            // when OwnBook is switched on. The result is kept only while the book is in use;
            // otherwise OwnBook loads it later from bookFile.
            Book loaded = BookReader::LoadBookFromFile(TextAsset::Load(value));
            if (ownBook) book = std::move(loaded);
        } catch (const std::exception& error) {
            SendError(error.what());
            return;
        }
        bookFile = value;
    } else {
        SendError("unknown option '" + name + "'");
    }
}

void UciEngine::Position(const Tokens& tokens) {
    // position startpos|fen <fen> [moves <move>...]
    const auto movesAt = std::find(tokens.begin(), tokens.end(), "moves");
    std::string fen;
    // The distance of 2 means that "moves" follows startpos directly or that the line ends there,
    // so "position startpos e2e4" is refused.
    if (tokens.size() >= 2 && tokens[1] == "startpos" && movesAt - tokens.begin() == 2) {
        fen = FenUtility::startFen;
    } else if (tokens.size() >= 3 && tokens[1] == "fen") {
        fen = Join(tokens.begin() + 2, movesAt);
    } else {
        SendError("expected: position startpos|fen <fen> [moves <move>...]");
        return;
    }

    // Everything is built up in a local board and copied only at the end, so a bad FEN or an
    // illegal move halfway through the list leaves the engine's position unchanged.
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
            // Each move text is read against the position reached so far, so the moves before it
            // must already have been made on next.
            const Move move = LongAlgebraicNotation::ToMove(next, *it);
            if (move.IsInvalid()) {
                // The distance from the word "moves" numbers the moves from 1.
                SendError("illegal move '" + *it + "' (move " + std::to_string(it - movesAt) + ")");
                return;
            }
            next.MakeMove(move);
        }
    }
    board = next;
}

// Works in four steps: read the limits, turn them into a time budget, answer at once when there is
// no legal move or the book has one, and otherwise start the search thread. Nothing is changed
// until all parameters have been read without error.
void UciEngine::Go(const Tokens& tokens) {
    std::optional<long long> depth, movetime, wtime, btime, winc, binc, movestogo;
    bool infinite = false;
    for (std::size_t i = 1; i < tokens.size(); i++) {
        const std::string& key = tokens[i];
        if (key == "infinite") {
            infinite = true;
            continue;
        }
        // Points at the local that the key fills. A key given twice keeps its last value.
        std::optional<long long>* field = key == "depth"       ? &depth
                                          : key == "movetime"  ? &movetime
                                          : key == "wtime"     ? &wtime
                                          : key == "btime"     ? &btime
                                          : key == "winc"      ? &winc
                                          : key == "binc"      ? &binc
                                          : key == "movestogo" ? &movestogo
                                                               : nullptr;
        if (!field) {
            SendError("unknown go parameter '" + key + "'");
            return;
        }
        const std::optional<long long> value = i + 1 < tokens.size() ? ParseInteger(tokens[i + 1]) : std::nullopt;
        const bool mayBeNegative = key == "wtime" || key == "btime";
        // Only the clocks may be negative, and they are raised to 0 further down. The upper limit
        // keeps the depth within int and the budget sums far from overflow.
        if (!value || (*value < 0 && !mayBeNegative) || *value > INT_MAX || (key == "depth" && *value < 1)) {
            SendError("go " + key + " needs a whole number" + (key == "depth" ? " of at least 1" : ""));
            return;
        }
        *field = value;
        i++;
    }

    // Without a limit a search runs until stop, as with infinite.
    const bool limited = depth || movetime || wtime || btime;
    std::optional<std::chrono::milliseconds> budget;
    // movetime takes precedence over the clocks. Otherwise only the clock of the side to move in
    // the set position counts.
    if (movetime) {
        budget = std::chrono::milliseconds(*movetime);
    } else if (board.WhiteToMove ? wtime.has_value() : btime.has_value()) {
        const long long left = std::max(0LL, board.WhiteToMove ? *wtime : *btime);
        const long long increment = (board.WhiteToMove ? winc : binc).value_or(0);
        // A movestogo of 0 counts as not given, which also keeps it out of the division.
        const long long movesLeft = movestogo.value_or(0) > 0 ? *movestogo : 30;
        // An even share of the clock plus three quarters of the increment, capped at four fifths
        // of the clock. With 60000 ms, an increment of 1000 and no movestogo this is 2000 + 750 =
        // 2750 ms; with movestogo 1 and no increment the cap cuts 60000 to 48000.
        const long long share = std::min(left / movesLeft + increment * 3 / 4, left * 4 / 5);
        budget = std::chrono::milliseconds(share);
    }
    // At least 1 ms remains: a movetime of 10 would otherwise become -10. The 2750 ms above become
    // 2730.
    if (budget) budget = std::max(std::chrono::milliseconds(1), *budget - moveOverhead);

    searchBoard = board;
    goStopwatch.Restart();
    {
        std::lock_guard lock(searchStateMutex);
        holdBestMove = infinite || !limited;
        heldBestMove.reset();
    }

    MoveGenerator generator;
    if (generator.GenerateMoves(board).empty()) {
        // Mate or stalemate on the board: there is nothing to search.
        std::lock_guard lock(searchStateMutex);
        // The protocol allows no best move before stop in an infinite search, so even this answer
        // is kept for Stop to send.
        if (holdBestMove) {
            heldBestMove = "bestmove 0000";
        } else {
            Send("bestmove 0000");
        }
        return;
    }
    if (const std::optional<Move> bookMove = BookMove()) {
        Send("info string book move");
        Send("bestmove " + LongAlgebraicNotation::FromMove(*bookMove));
        return;
    }

    settings.useFixedDepthSearch = depth.has_value();
    settings.depth = static_cast<int>(depth.value_or(0));
    // Cleared before the timer and the thread exist. Together with Keep below, a stop or a timeout
    // that arrives before StartSearch is under way is not lost.
    search->ClearAbortRequest();
    // Set before the thread starts. Set afterwards, it could overwrite the false written by a very
    // quick FinishSearch and leave the engine busy for good.
    searching.store(true);
    if (budget) {
        // The flag tells a delay that ran out from one that was cancelled; only the first may end
        // the search.
        stopTimer = std::make_unique<CancellableDelay>(*budget, [this](bool elapsed) {
            if (elapsed) search->EndSearch();
        });
    }
    searchThread = std::thread([this] {
        search->StartSearch(Search::PendingAbort::Keep);
        FinishSearch();
    });
}

std::optional<Move> UciEngine::BookMove() {
    // The key is looked up first, so a move is drawn only for a position the book lists.
    if (!ownBook || board.plyCount > maxBookPly || !book.HasPosition(board.ZobristKey)) return std::nullopt;
    const Move move = book.GetRandomBookMoveWeighted(board.ZobristKey);
    // Only a move this position really has: a book made with other keys could list others.
    if (LongAlgebraicNotation::ToMove(board, LongAlgebraicNotation::FromMove(move)) != move) return std::nullopt;
    return move;
}

void UciEngine::SendIterationInfo(int depth) {
    const auto [move, eval] = search->GetSearchResult();
    const Search::Statistics& stats = search->Stats();
    const std::int64_t nodes = stats.numNodes + stats.numQNodes;
    const std::int64_t elapsed = goStopwatch.ElapsedMilliseconds();
    // An iteration can finish within the first millisecond, hence the lower bound on the divisor.
    // 50000 nodes in 250 ms give 200000 nodes per second.
    const std::int64_t nps = nodes * 1000 / std::max<std::int64_t>(1, elapsed);

    std::ostringstream line;
    line << "info depth " << depth << " score ";
    if (Score::IsMateScore(eval)) {
        line << "mate " << Score::MovesToMate(eval);
    } else {
        line << "cp " << eval;
    }
    line << " nodes " << nodes << " nps " << nps << " time " << elapsed;
    const std::vector<Move> pv = search->PrincipalVariation(pvLength);
    if (!pv.empty()) {
        line << " pv";
        for (const Move pvMove : pv) line << ' ' << LongAlgebraicNotation::FromMove(pvMove);
    }
    Send(line.str());
}

// On the search thread, once the search has returned.
void UciEngine::FinishSearch() {
    // The protocol needs a move while one exists, even from a search stopped very early.
    const Move move = search->MoveToPlay();
    const std::string line = "bestmove " + LongAlgebraicNotation::FromMove(move);
    // The idle flag and the answer change under one lock. WaitForSearch takes the same lock after
    // seeing the flag, so it returns only once the line is written or held.
    std::lock_guard lock(searchStateMutex);
    // Idle before the answer goes out: a GUI may send its next command the moment it reads it.
    searching.store(false);
    if (holdBestMove) {
        heldBestMove = line;
    } else {
        Send(line);
    }
}

// Also does its work when no search runs: an answer still held from an unlimited search goes out
// here, and without one nothing is sent.
void UciEngine::Stop() {
    // A thread that has finished is still joinable, so this request may come after its search. Go
    // clears it before the next one.
    if (searchThread.joinable()) search->EndSearch();
    JoinSearchThread();
    // Locked only after the join: FinishSearch needs this mutex on the search thread, and holding
    // it while waiting would deadlock.
    std::lock_guard lock(searchStateMutex);
    if (heldBestMove) Send(*heldBestMove);
    heldBestMove.reset();
    holdBestMove = false;
}

void UciEngine::JoinSearchThread() {
    if (searchThread.joinable()) searchThread.join();
    // Dropped after the join, so that the clock can still end a search being waited for, and
    // before any caller replaces the search object its callback uses.
    stopTimer.reset();
}

void UciEngine::WaitForSearch() {
    while (searching.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The best move is written under this lock just after the search turns idle.
    std::lock_guard lock(searchStateMutex);
}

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
    // Held for the whole run because the benchmark writes to the stream directly. Send must not be
    // called meanwhile, since the mutex is not recursive. The run blocks the command thread until
    // it is done.
    std::lock_guard lock(outMutex);
    EngineBench::Print(EngineBench::Run(depth, &out), out);
}
