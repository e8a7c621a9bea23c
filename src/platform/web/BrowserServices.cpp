// The services through small pieces of the page's JavaScript.
#include "BrowserServices.h"

#include "WebLink.h"
#include "platform/Log.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <stdexcept>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// clang-format on

// A paste into the page updates the text the game sees; the first call installs the listener.
// clang-format off
EM_JS(void, KeepClipboard, (const char* text), {
    if (!Module.quillmateClipboard) {
        // This object holds the kept text and also marks the listener as installed, so repeated
        // calls add no second one.
        Module.quillmateClipboard = {text : ""};
        document.addEventListener("paste", function(event) {
            var pasted = event.clipboardData && event.clipboardData.getData("text/plain");
            // A paste without plain text, such as an image, leaves the kept text as it was.
            if (pasted) Module.quillmateClipboard.text = pasted;
        });
    }
    if (text) {
        // The test above is on the pointer: null only installs the listener, while an empty string
        // still gets here and clears the kept text.
        var value = UTF8ToString(text);
        Module.quillmateClipboard.text = value;
        // The system write finishes later and may be refused; the kept copy is already set, so the
        // game can still paste its own text.
        if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(value).catch(function() {});
    }
});

// Returns a heap copy that the caller must free. The extra byte is for the closing zero, which
// lengthBytesUTF8 leaves out.
EM_JS(char*, KeptClipboard, (), {
    var text = Module.quillmateClipboard ? Module.quillmateClipboard.text : "";
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

// The share sheet needs the tap's user activation, so the page is told it is taken (and asks
// for full screen on a later tap). A file the browser cannot share (or one that does not read)
// leaves the text alone shared. Where the browser refuses the share, or has no share sheet, the
// text is copied to the clipboard and the page says so.
// clang-format off
EM_JS(int, ShareText, (const char* subject, const char* text, const char* path), {
    var words = UTF8ToString(text);
    var copyInstead = function(why) {
        if (Module.quillmateClipboard) Module.quillmateClipboard.text = words;
        var said = function(line) { if (Module.onSaid) Module.onSaid(line); };
        var copied = navigator.clipboard && navigator.clipboard.writeText ? navigator.clipboard.writeText(words)
                                                                          : Promise.reject(new Error("no clipboard"));
        copied.then(function() { said(why + " The text is copied: paste it where you want to share it."); },
                    function() { said(why + " Copy the text from the share panel instead."); });
    };
    Module.gestureUsed = true;
    if (!navigator.share) {
        copyInstead("This browser has no share sheet.");
        return 0;
    }
    var data = {title : UTF8ToString(subject), text : words};
    var filePath = UTF8ToString(path);
    if (filePath && navigator.canShare) {
        try {
            var name = filePath.split("/").pop();
            var file = new File([FS.readFile(filePath)], name, {type : name.endsWith(".png") ? "image/png" : ""});
            if (navigator.canShare({files : [file]})) data.files = [file];
        } catch (error) {
        }
    }
    navigator.share(data).catch(function(error) {
        // The player closing the sheet is no refusal.
        if (!error || error.name !== "AbortError") copyInstead("The browser did not share.");
    });
    return 1;
});

// Copies the file into a blob and clicks a temporary link to it. A missing file makes readFile
// throw, which ends as 0 here and as an exception in Download.
EM_JS(int, DownloadFile, (const char* path, const char* name), {
    try {
        var fileName = UTF8ToString(name);
        var blob = new Blob([FS.readFile(UTF8ToString(path))], {type : fileName.endsWith(".png") ? "image/png" : ""});
        var link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = fileName;
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download, so the blob's address is kept for another ten
        // seconds before its memory is let go.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
        return 1;
    } catch (error) {
        return 0;
    }
});
// clang-format on

// The file picker: a file input the page keeps (one at a time), clicked in the tap's frame (the
// browser opens a picker only then). The chosen file's text comes back through
// quillmate_text_file_picked, from the browser's event loop, so between frames.
// clang-format off
EM_JS(void, OpenFilePicker, (const char* extensions), {
    var input = Module.quillmateFileInput;
    if (!input) {
        input = document.createElement("input");
        input.type = "file";
        input.style.display = "none";
        document.body.appendChild(input);
        Module.quillmateFileInput = input;
        input.addEventListener("change", function() {
            var file = input.files && input.files[0];
            input.value = "";
            if (!file) return;
            var copy = function(text) {
                var size = lengthBytesUTF8(text) + 1;
                var at = _malloc(size);
                stringToUTF8(text, at, size);
                return at;
            };
            file.text().then(function(text) {
                var name = copy(file.name);
                var words = copy(text);
                Module._quillmate_text_file_picked(name, words);
                _free(name);
                _free(words);
            }, function(error) { console.error("the picked file does not read: " + error); });
        });
    }
    input.accept = UTF8ToString(extensions);
    Module.gestureUsed = true;
    input.click();
});
// clang-format on

std::function<void(const std::string&, const std::string&)>& PickedFile() {
    static std::function<void(const std::string&, const std::string&)> picked;
    return picked;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quillmate_text_file_picked(const char* name, const char* text) {
    if (auto& picked = PickedFile()) picked(name, text);
}

bool BrowserServices::OpenLink(const std::string& url) {
    if (!IsWebLink(url)) {
        LogError("not opening \"" + url + "\": only http, https and mailto links are opened");
        return false;
    }
    OpenInNewTab(url.c_str());
    return true;
}

void BrowserServices::WriteClipboard(const std::string& text) { KeepClipboard(text.c_str()); }

std::string BrowserServices::ClipboardText() {
    // Null leaves the kept text alone but makes sure that later pastes are heard.
    KeepClipboard(nullptr);
    char* text = KeptClipboard();
    std::string result = text;
    // The text was allocated by _malloc on the JavaScript side and is already copied into the
    // result.
    std::free(text);
    return result;
}

// True means the share sheet was asked for, not that anything was sent: the user closing it, or a
// later failure, is not reported.
bool BrowserServices::Share(const std::string& subject, const std::string& text, const std::string& filePath) {
    return ShareText(subject.c_str(), text.c_str(), filePath.c_str()) != 0;
}

bool BrowserServices::PickTextFile(const std::string& extensions,
                                   std::function<void(const std::string&, const std::string&)> picked) {
    PickedFile() = std::move(picked);
    OpenFilePicker(extensions.c_str());
    return true;
}

// The returned text is a phrase saying where the file went, not a path.
std::string BrowserServices::Download(const std::string& filePath, const std::string& fileName) {
    if (!DownloadFile(filePath.c_str(), fileName.c_str())) throw std::runtime_error("cannot read " + filePath);
    return "your downloads, as " + fileName;
}

}  // namespace platform::web
