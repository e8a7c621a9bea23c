// Reading the analysis settings and the book.
#include "review/ReviewAssets.h"

#include "engine/BookReader.h"
#include "engine/TextAsset.h"
#include "review/OwnEngineAnalyser.h"

#include <memory>

// Loads the settings, then the book, and hands out a maker of analysers on those settings.
ReviewAssets::ReviewAssets(const std::string& assetFolder) {
    settings.LoadFromFile(assetFolder + "/settings/analysis.json");
    book = BookReader::LoadBookFromFile(TextAsset::Load(assetFolder + "/book/book.txt"));
}

GameAnalysis::AnalyserMaker ReviewAssets::OwnEngine() const {
    // Captures this, not a copy: each call builds a separate analyser on the shared settings.
    return [this] { return std::make_unique<OwnEngineAnalyser>(settings); };
}
