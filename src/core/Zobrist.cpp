// Zobrist numbers: written once from the fixed seed, then read back on every start. A file
// that is there but damaged is an error; it is never repaired or rewritten.
#include "core/Zobrist.h"

#include "base/DataFolderPath.h"
#include "core/Board.h"
#include "core/DevLog.h"
#include "core/Piece.h"
#include "core/TextUtility.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

// Writes through a temporary file of its own and a rename, so that a run stopped half-way
// (or two first runs at once) never leave a short file behind that every later run refuses.
void WriteNumbersFile(const std::filesystem::path& path) {
    // A bare file name has no parent path, and there is then no folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    SeededRandom prng(Zobrist::seed);
    std::string text;
    for (int i = 0; i < Zobrist::numbersInFile; i++) {
        // Commas go only between numbers: one at the end would make an extra empty field, which
        // ReadNumbersFile() refuses.
        if (i > 0) text += ',';
        text += std::to_string(prng.RandomUnsigned64BitNumber());
    }
    std::filesystem::path temporary = path;
    // The temporary file sits beside the target, so the rename stays within one folder, and the
    // random suffix keeps two simultaneous runs apart.
    temporary += ".tmp" + std::to_string(std::random_device()());
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out errors still held back by buffering, so a failed write throws
        // before the rename can put a short file in place.
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

std::vector<std::uint64_t> ReadNumbersFile(const std::filesystem::path& path) {
    const std::optional<std::string> read = TextUtility::ReadFile(path.string());
    if (!read) throw std::runtime_error(path.string() + ": cannot be read");
    const std::string& text = *read;

    std::vector<std::uint64_t> numbers;
    const std::vector<std::string> fields = TextUtility::Split(text, ',');
    for (std::size_t i = 0; i < fields.size(); i++) {
        std::uint64_t value = 0;
        if (!TextUtility::ParseDecimal(TextUtility::Trim(fields[i]), value)) {
            throw std::runtime_error(path.string() + ": field " + std::to_string(i + 1) + " (\"" + fields[i] +
                                     "\") is not an unsigned decimal number");
        }
        numbers.push_back(value);
    }
    // More numbers than the keys use is not a file this program wrote: some other numbers
    // may have been put in front of them.
    if (static_cast<int>(numbers.size()) != Zobrist::numbersInFile) {
        throw std::runtime_error(path.string() + ": holds " + std::to_string(numbers.size()) + " numbers, " +
                                 std::to_string(Zobrist::numbersInFile) + " are needed, no more and no fewer");
    }
    // A zero changes no key, and two equal numbers cancel out: positions that differ would
    // share a key, in the transposition table and in every opening book.
    std::unordered_map<std::uint64_t, std::size_t> firstField;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Zobrist::numbersInFile); i++) {
        if (numbers[i] == 0) throw std::runtime_error(path.string() + ": field " + std::to_string(i + 1) + " is 0");
        const auto [earlier, isNew] = firstField.emplace(numbers[i], i);
        if (!isNew) {
            throw std::runtime_error(path.string() + ": field " + std::to_string(i + 1) + " (" +
                                     std::to_string(numbers[i]) + ") repeats field " +
                                     std::to_string(earlier->second + 1));
        }
    }
    return numbers;
}

// The order of these loops is the file format: changing it would give every position another key.
// Square 0 takes numbers 0 to 15, white before black for each piece type, and square 1 starts at
// 16. The castling numbers start at 1024, the en passant ones at 1040, and the side to move takes
// 1049. The caller must pass at least numbersInFile entries.
Zobrist::Numbers Assign(const std::vector<std::uint64_t>& numbers) {
    Zobrist::Numbers result{};
    std::size_t next = 0;
    for (int square = 0; square < 64; square++) {
        for (int pieceType = 0; pieceType < 8; pieceType++) {
            result.piecesArray[pieceType][Board::WhiteIndex][square] = numbers[next++];
            result.piecesArray[pieceType][Board::BlackIndex][square] = numbers[next++];
        }
    }
    for (auto& number : result.castlingRights) number = numbers[next++];
    for (auto& number : result.enPassantFile) number = numbers[next++];
    result.sideToMove = numbers[next++];
    return result;
}

struct LoadedNumbers {
    Zobrist::Numbers numbers{};
    std::string error;
};

// Turns an exception into stored text, so that the static in Get() counts as initialised even
// after a failure. If the exception escaped, the next call would run the load again.
LoadedNumbers Load() {
    LoadedNumbers loaded;
    try {
        loaded.numbers = Zobrist::LoadNumbers(Zobrist::RandomNumbersPath());
    } catch (const std::exception& e) {
        loaded.error = e.what();
    }
    return loaded;
}

}  // namespace

Zobrist::Numbers Zobrist::LoadNumbers(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        DevLog::Log("Create");
        WriteNumbersFile(path);
    }
    return Assign(ReadNumbersFile(path));
}

const Zobrist::Numbers& Zobrist::Get() {
    // Initialised once, even when several threads call at the same time; the others wait for the
    // first.
    static const LoadedNumbers loaded = Load();
    if (!loaded.error.empty()) throw std::runtime_error(loaded.error);
    return loaded.numbers;
}

std::uint64_t Zobrist::CalculateZobristKey(const Board& board) {
    const Numbers& numbers = Get();
    std::uint64_t key = 0;
    for (int square = 0; square < 64; square++) {
        const int piece = board.Square[square];
        if (piece != Piece::None) {
            const int colourIndex = Piece::IsColour(piece, Piece::White) ? Board::WhiteIndex : Board::BlackIndex;
            key ^= numbers.piecesArray[Piece::PieceType(piece)][colourIndex][square];
        }
    }
    // Moves XOR in an en-passant number only for a set file, so every position reached by
    // moves carries enPassantFile[0] from its loaded ancestor; a loaded position with an
    // en-passant file carries it too, and so has the key the same position has after the
    // double step (which is what opening books are keyed by).
    key ^= numbers.enPassantFile[0];
    const std::uint32_t enPassantFile = (board.currentGameState >> 4) & 15;
    if (enPassantFile != 0) key ^= numbers.enPassantFile[enPassantFile];
    if (board.ColourToMove == Piece::Black) key ^= numbers.sideToMove;
    key ^= numbers.castlingRights[board.currentGameState & 15];
    return key;
}

std::string Zobrist::DataFolder() { return DataFolderPath::Resolve().string(); }

std::string Zobrist::RandomNumbersPath() {
    return (std::filesystem::path(DataFolder()) / randomNumbersFileName).string();
}
