// The manager's file as JSON.
#include "tools/VersusInfo.h"

#include "tools/JsonRecord.h"

namespace Chess::Testing {

std::string VersusInfo::ToJson() const {
    JsonRecord::Object object;
    object["whiteID"] = whiteID;
    object["blackID"] = blackID;
    object["gameInProgress"] = gameInProgress;
    object["gameNumber"] = gameNumber;
    object["numPly"] = numPly;
    object["lastMove"] = lastMove;
    return object.dump();
}

VersusInfo VersusInfo::FromJson(const std::string& text) {
    const JsonRecord::Object object = JsonRecord::Parse(text);
    VersusInfo info;
    JsonRecord::Read(object, "whiteID", info.whiteID);
    JsonRecord::Read(object, "blackID", info.blackID);
    JsonRecord::Read(object, "gameInProgress", info.gameInProgress);
    JsonRecord::Read(object, "gameNumber", info.gameNumber);
    JsonRecord::Read(object, "numPly", info.numPly);
    JsonRecord::Read(object, "lastMove", info.lastMove);
    return info;
}

}  // namespace Chess::Testing
