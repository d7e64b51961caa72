#pragma once

namespace host {

// The host methods a browser answers in its own way, registered over the desktop host's: a
// saved photo is offered as a download; the parents' email shares the photo (the browser's share
// sheet where it shares files, else a download); the content is pending while the page fetches
// the stations' part. Install after the desktop host's.
class WebHostMethods {
public:
    static void install();
};

} // namespace host
