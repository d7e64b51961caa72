#include "host/web/WebHostMethods.h"

#include "engine/platform/platform.h"
#include "host/app/DesktopHost.h"
#include "host/web/BrowserPage.h"

#include <filesystem>

namespace host {

namespace {

using Args = std::vector<engine::platform::HostValue>;

std::string pathArgument(const Args& args)
{
    const std::string* path = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    return path != nullptr ? *path : std::string();
}

void replace(const char* name, const char* signature, std::function<void(const std::string& path)> body)
{
    auto& registry = engine::platform::HostMethodRegistry::getInstance();
    registry.unregisterMethod(DesktopHost::activityClass(), name, signature);
    registry.registerMethod(DesktopHost::activityClass(), name, signature, [name, body](const Args& args) {
        const std::string path = pathArgument(args);
        std::error_code ec;
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
            engine::platform::logf("host", "%s: no picture at \"%s\"", name, path.c_str());
        } else {
            body(path);
        }
        return engine::platform::HostValue{};
    });
}

} // namespace

void WebHostMethods::install()
{
    replace("flushCameraEnviroment", "(Ljava/lang/String;)V", BrowserPage::offerDownload);
    replace("sendEmail", "(Ljava/lang/String;)V", BrowserPage::share);
    engine::platform::HostMethodRegistry::getInstance().registerMethod(
        DesktopHost::activityClass(), "isContentPending", "()Z",
        [](const Args&) { return engine::platform::HostValue{BrowserPage::isContentPending()}; });
}

} // namespace host
