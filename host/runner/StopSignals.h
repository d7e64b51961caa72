#pragma once

namespace host {

// SIGINT and SIGTERM as a request to stop: a headless run finishes its frame, writes the trace's
// final state and exits. (The audio library would otherwise turn them into window events that a
// headless run never reads.)
class StopSignals {
public:
    // Installs the handlers, once per process; call before the audio library starts.
    static void install();
    // The signal that asked to stop, or 0.
    static int pending();
};

} // namespace host
