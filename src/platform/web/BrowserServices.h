// The browser's own services behind the platform's seams: links, the clipboard, the share
// sheet and downloads. Each must run in answer to a tap or key (the browser allows popups, clipboard writes
// and the share sheet only shortly after one), which the frame that handles the tap is.
#pragma once

#include <functional>
#include <string>

namespace platform::web {

class BrowserServices {
public:
    // Opens http, https and mailto links in a new tab (never a script: a "javascript:" link
    // would run in the game's page); anything else is refused with a log line, and false. A
    // page cannot tell whether a mail app took a mail link: true.
    static bool OpenLink(const std::string& url);
    // The page keeps the text and hands it to the system clipboard.
    static void WriteClipboard(const std::string& text);
    // What was last copied by the game or pasted into the page (the browser lets a page read
    // the system clipboard only asynchronously and with permission, so it is not read).
    static std::string ClipboardText();
    // The Web Share API, with the file at `filePath` (in the game's file system) attached where
    // the browser shares files; false where the browser has no share sheet (desktop browsers
    // mostly). Without one, or when the browser refuses, the text goes to the clipboard and the
    // page says so.
    static bool Share(const std::string& subject, const std::string& text, const std::string& filePath);
    // The browser's file picker for files named with one of `extensions` (".pgn"); the file's
    // name and text (read as UTF-8) go to `picked` once the player has chosen one, between
    // frames. A newer pick replaces one still open.
    static bool PickTextFile(const std::string& extensions,
                             std::function<void(const std::string& name, const std::string& text)> picked);
    // Offers the file as a download named `fileName`; throws std::runtime_error when it cannot
    // be read.
    static std::string Download(const std::string& filePath, const std::string& fileName);
};

}  // namespace platform::web
