// Player files as JSON.
#include "tools/PlayerInfo.h"

#include "tools/JsonRecord.h"

namespace Chess::Testing {

std::string PlayerInfo::ToJson() const { return JsonRecord::Write(*this); }

PlayerInfo PlayerInfo::FromJson(const std::string& text) { return JsonRecord::ReadAs<PlayerInfo>(text); }

}  // namespace Chess::Testing
