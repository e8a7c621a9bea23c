// The services through small pieces of the page's JavaScript.
#include "BrowserServices.h"

#include "WebLink.h"
#include "platform/Log.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace platform::web {
namespace {

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// A paste into the page updates the text the game sees; the first call installs the listener.
EM_JS(void, KeepClipboard, (const char* text), {
    if (!Module.quillmateClipboard) {
        Module.quillmateClipboard = {text : ""};
        document.addEventListener("paste", function(event) {
            var pasted = event.clipboardData && event.clipboardData.getData("text/plain");
            if (pasted) Module.quillmateClipboard.text = pasted;
        });
    }
    if (text) {
        var value = UTF8ToString(text);
        Module.quillmateClipboard.text = value;
        if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(function() {});
    }
});

EM_JS(char*, KeptClipboard, (), {
    var text = Module.quillmateClipboard ? Module.quillmateClipboard.text : "";
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(int, ShareText, (const char* subject, const char* text), {
    if (!navigator.share) return 0;
    navigator.share({title : UTF8ToString(subject), text : UTF8ToString(text)}).catch(function() {});
    return 1;
});

}  // namespace

void BrowserServices::OpenLink(const std::string& url) {
    if (!IsWebLink(url)) {
        LogError("not opening \"" + url + "\": only http, https and mailto links are opened");
        return;
    }
    OpenInNewTab(url.c_str());
}

void BrowserServices::WriteClipboard(const std::string& text) { KeepClipboard(text.c_str()); }

std::string BrowserServices::ClipboardText() {
    KeepClipboard(nullptr);
    char* text = KeptClipboard();
    std::string result = text;
    std::free(text);
    return result;
}

bool BrowserServices::Share(const std::string& subject, const std::string& text) {
    return ShareText(subject.c_str(), text.c_str()) != 0;
}

}  // namespace platform::web
