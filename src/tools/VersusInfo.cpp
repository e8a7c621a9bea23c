// The manager's file as JSON.
#include "tools/VersusInfo.h"

#include "tools/JsonRecord.h"

namespace Chess::Testing {

std::string VersusInfo::ToJson() const { return JsonRecord::Write(*this); }

VersusInfo VersusInfo::FromJson(const std::string& text) { return JsonRecord::ReadAs<VersusInfo>(text); }

}  // namespace Chess::Testing
