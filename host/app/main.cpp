#include "host/gallery/Gallery.h"
#include "host/runner/Options.h"
#include "host/runner/Runner.h"

#include <iostream>

int main(int argc, char** argv)
{
    host::OptionsResult parsed = host::parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "cakeshop: " << parsed.error << '\n' << host::usageText() << '\n';
        return 2;
    }
    host::Runner runner(*parsed.options);
    return runner.run(host::Gallery::makeHooks());
}
