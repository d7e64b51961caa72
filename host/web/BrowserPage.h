#pragma once

#include <string>

namespace host {

// What the game tells the page around it (host/web/page/app.js), which does what only a page can:
// offer a file as a download, share it, say the game has ended. Main thread only.
class BrowserPage {
public:
    // The photo at path (in the data folder) as a download named after the file.
    static void offerDownload(const std::string& path);
    // The photo shared with the browser's share sheet where it shares files, else a download.
    static void share(const std::string& path);
    // The game asked to leave; the page says goodbye.
    static void gameEnded();
    // The game's first frame is drawn: the page's own progress goes.
    static void gameShown();
    // True while the page is still fetching the content it fetches after the title.
    static bool isContentPending();
};

} // namespace host
