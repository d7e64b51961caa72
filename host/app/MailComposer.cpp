/*
 * Starts the system's mail program as a child process, with the picture attached if its file
 * exists, and logs the outcome. compose resolves the path, builds the argument list and hands it
 * to the launcher; a process that starts goes into running_. reap has to be called regularly, or
 * finished children linger as zombies.
 */
#include "host/app/MailComposer.h"

#include "engine/platform/platform.h"

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace host {

namespace {

constexpr const char* LOG_TAG = "host";

// The picture as an absolute path when its file exists; "" otherwise.
std::string existingPicture(const std::string& path)
{
    if (path.empty()) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // The error_code overloads report failure instead of throwing; a directory is turned down here
    // as well.
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return {};
    }
    return absolute.string();
}

} // namespace

MailComposer::MailComposer(bool mayLaunch, Launcher launcher)
    : mayLaunch_(mayLaunch), launcher_(launcher ? std::move(launcher) : Launcher(spawn))
{
}

MailComposer::~MailComposer()
{
    reap();
}

std::vector<std::string> MailComposer::commandFor(const std::string& absolutePicture)
{
    std::vector<std::string> command{PROGRAM, "--utf8", "--subject", SUBJECT};
    if (!absolutePicture.empty()) {
        command.insert(command.end(), {"--attach", absolutePicture});
    }
    return command;
}

void MailComposer::compose(const std::string& picturePath)
{
    const std::string picture = existingPicture(picturePath);
    if (mayLaunch_) {
        const pid_t composer = launcher_(commandFor(picture));
        // A failed launch gives -1 and falls through to the same log lines as a run that may not
        // launch.
        if (composer > 0) {
            running_.push_back(composer);
            engine::platform::logf(LOG_TAG, "sendEmail: the mail composer opens %s",
                                   picture.empty() ? "without a picture" : picture.c_str());
            return;
        }
    }
    if (picture.empty()) {
        engine::platform::logf(LOG_TAG, "sendEmail: no picture to send (\"%s\" is no file)", picturePath.c_str());
    } else {
        engine::platform::logf(LOG_TAG, "sendEmail: no mail composer here; the picture is at %s", picture.c_str());
    }
}

void MailComposer::reap()
{
    // With WNOHANG waitpid gives 0 while the child still runs, its pid once it has ended and -1 on
    // an error; the last two leave the list.
    std::erase_if(running_, [](pid_t composer) { return waitpid(composer, nullptr, WNOHANG) != 0; });
}

pid_t MailComposer::spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    // argv borrows the strings' own buffers, so arguments must stay unchanged until the spawn call
    // returns. At least one entry is needed, as argv[0] names the program.
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    // posix_spawnp runs the program itself with this list: no shell sees the arguments.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return child;
}

} // namespace host
