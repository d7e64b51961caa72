#include "engine/platform/detail/FreedMemory.h"
#include "host/app/CapturePaths.h"
#include "host/app/DesktopHost.h"
#include "host/app/GameHost.h"
#include "host/app/HostAnswers.h"
#include "host/gallery/Gallery.h"
#include "host/runner/Options.h"
#include "host/runner/Runner.h"

#include <iostream>

int main(int argc, char** argv)
{
    engine::platform::allocateFromOnePool();
    host::OptionsResult parsed = host::parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "cakeshop: " << parsed.error << '\n' << host::usageText() << '\n';
        return 2;
    }
    const host::Options& options = *parsed.options;
    if (options.gallery) {
        host::Runner runner(options);
        return runner.run(host::Gallery::makeHooks());
    }

    host::HostAnswers answers;
    std::string error;
    if (!answers.setOverrides(options.hostAnswers, error)) {
        std::cerr << "cakeshop: " << error << '\n' << host::usageText() << '\n';
        return 2;
    }
    // A headless run never opens a mail composer on the desktop it runs on.
    host::DesktopHost desktop(std::move(answers), host::CapturePaths(host::CapturePaths::defaultPicturesDir()),
                              host::MailComposer(!options.headless));
    desktop.install();
    host::Runner runner(options);
    host::GameHost game(runner, desktop);
    return runner.run(game.makeHooks());
}
