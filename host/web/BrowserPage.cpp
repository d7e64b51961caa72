#include "host/web/BrowserPage.h"

#include <emscripten/emscripten.h>

namespace {

// Each asks the page's object, which may be missing on a page of someone else's (then nothing).
EM_JS(void, pageOfferDownload, (const char* path), {
    if (globalThis.cakeshopPage)
        globalThis.cakeshopPage.offerDownload(UTF8ToString(path));
});
EM_JS(void, pageShare, (const char* path), {
    if (globalThis.cakeshopPage)
        globalThis.cakeshopPage.share(UTF8ToString(path));
});
EM_JS(void, pageGameEnded, (), {
    if (globalThis.cakeshopPage)
        globalThis.cakeshopPage.gameEnded();
});
EM_JS(void, pageGameShown, (), {
    if (globalThis.cakeshopPage)
        globalThis.cakeshopPage.gameShown();
});

EM_JS(int, pageContentPending, (),
      { return globalThis.cakeshopPage && globalThis.cakeshopPage.contentPending() ? 1 : 0; });

} // namespace

namespace host {

void BrowserPage::offerDownload(const std::string& path)
{
    pageOfferDownload(path.c_str());
}

void BrowserPage::share(const std::string& path)
{
    pageShare(path.c_str());
}

void BrowserPage::gameEnded()
{
    pageGameEnded();
}

void BrowserPage::gameShown()
{
    pageGameShown();
}

bool BrowserPage::isContentPending()
{
    return pageContentPending() != 0;
}

} // namespace host
