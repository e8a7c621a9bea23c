// The chess library knows nothing of the platform; the app joins the two logs here.
#include "shell/DevLogRouting.h"

#include "core/DevLog.h"
#include "platform/Log.h"

namespace shell {

void RouteDevLogToPlatformLog() {
    DevLog::SetSink([](DevLog::Kind kind, const std::string& line) {
        platform::WriteLog(kind == DevLog::Kind::Error ? platform::LogKind::Error : platform::LogKind::Info, line);
    });
}

}  // namespace shell
