// Reading opening-book text: one position per line, the Zobrist key, ":", then the book
// moves as " <move value> (<count>)" joined by ",". The book builder writes this format.
#pragma once

#include "engine/Book.h"
#include "engine/TextAsset.h"

class BookReader {
public:
    // Reads until the end of the text or the first empty line. Throws std::invalid_argument
    // naming the asset, the line and the piece that does not parse; no partial book is kept.
    static Book LoadBookFromFile(const TextAsset& bookFile);
};
