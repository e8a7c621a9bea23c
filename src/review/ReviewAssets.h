// What a review reads once from the assets: our engine's analysis settings
// (settings/analysis.json) and our opening book (book/book.txt), and our engine's analysers
// made on those settings.
#pragma once

#include "engine/AISettings.h"
#include "engine/Book.h"
#include "review/GameAnalysis.h"

#include <string>

class ReviewAssets {
public:
    // Throws std::invalid_argument naming the file that does not read.
    explicit ReviewAssets(const std::string& assetFolder = QUILLMATE_ASSET_DIR);
    ReviewAssets(const ReviewAssets&) = delete;
    ReviewAssets& operator=(const ReviewAssets&) = delete;

    const Book& OpeningBook() const { return book; }
    const AISettings& EngineSettings() const { return settings; }
    // Makes our own engine's analysers; they use these settings, so this must outlive them.
    GameAnalysis::AnalyserMaker OwnEngine() const;

private:
    AISettings settings;
    Book book;
};
