#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace host {

// The desktop's answer to the game's "send by e-mail": the system's mail composer (xdg-email)
// opened on a new message with the picture attached when its file exists. The command is given
// as a list of arguments to the program itself, never to a shell, and the picture as an absolute
// path, so no file name can become an option or a command. Where no composer may or can be
// opened (headless runs, no xdg-email), the log says where the picture is.
class MailComposer {
public:
    static constexpr const char* PROGRAM = "xdg-email";
    static constexpr const char* SUBJECT = "My cake from Cake Shop";

    // Starts a program from its argument list without waiting; the new process, or -1.
    using Launcher = std::function<pid_t(const std::vector<std::string>& arguments)>;

    // mayLaunch false: only the log line. The launcher defaults to spawning the program.
    explicit MailComposer(bool mayLaunch, Launcher launcher = {});
    ~MailComposer();
    MailComposer(MailComposer&&) = default;
    MailComposer& operator=(MailComposer&&) = default;

    // picturePath as the game gives it; "" or a missing file opens the composer without it.
    void compose(const std::string& picturePath);
    // Collects composers that have finished (call every frame); never blocks.
    void reap();

    // The argument list for a picture (absolute path, or none).
    static std::vector<std::string> commandFor(const std::string& absolutePicture);

private:
    static pid_t spawn(const std::vector<std::string>& arguments);

    bool mayLaunch_;
    Launcher launcher_;
    std::vector<pid_t> running_;
};

} // namespace host
