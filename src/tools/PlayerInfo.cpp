// Player files as JSON.
#include "tools/PlayerInfo.h"

#include "tools/JsonRecord.h"

namespace Chess::Testing {

std::string PlayerInfo::ToJson() const {
    JsonRecord::Object object;
    object["playerName"] = playerName;
    object["id"] = id;
    object["lastMovePly"] = lastMovePly;
    object["lastMove"] = lastMove;
    return object.dump();
}

PlayerInfo PlayerInfo::FromJson(const std::string& text) {
    const JsonRecord::Object object = JsonRecord::Parse(text);
    PlayerInfo info;
    JsonRecord::Read(object, "playerName", info.playerName);
    JsonRecord::Read(object, "id", info.id);
    JsonRecord::Read(object, "lastMovePly", info.lastMovePly);
    JsonRecord::Read(object, "lastMove", info.lastMove);
    return info;
}

}  // namespace Chess::Testing
