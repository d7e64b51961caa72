#include "host/runner/StopSignals.h"

#include <csignal>
#include <cstdlib>

namespace host {

namespace {

volatile std::sig_atomic_t received = 0;

void onStopSignal(int signal)
{
    // `timeout` sends its signal to the process and to its group: the first one counts.
    if (received == 0) {
        received = signal;
    }
}

} // namespace

void StopSignals::install()
{
    // SDL leaves the process's own handlers alone when asked to.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

int StopSignals::pending()
{
    return received;
}

} // namespace host
