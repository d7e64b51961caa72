#pragma once

#include "engine/render/Image.h"
#include "engine/render/detail/OpaqueMask.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine::render {

// Decodes picture files on one background thread, one at a time and in the order they were
// started, so that decoding ahead never holds more than one picture's working memory beside the
// caller's. A picture taken before its turn is decoded by the caller at once instead of after
// those queued before it. Known by full path; main thread only, apart from the worker it owns.
class PictureDecoder {
public:
    struct Decoded {
        Image image;
        OpaqueMask opaque;
        std::string error; // "" when the picture decoded
    };

    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    // Drops the decodes still waiting and joins the worker once the running one ends.
    ~PictureDecoder();

    // Queues the file; nothing when it is already known.
    void start(const std::string& fullPath);
    bool has(const std::string& fullPath) const { return jobs_.count(fullPath) != 0; }
    // The file's picture, after which it is unknown; waits while the worker decodes it. The file
    // must be known.
    Decoded take(const std::string& fullPath);
    // A waiting decode is dropped; a running one ends unseen.
    void forget(const std::string& fullPath);
    void forgetAll();

    // Reads and decodes a file; touches nothing shared and logs nothing, so any thread may run it.
    static Decoded decodeFile(const std::string& fullPath);

private:
    struct Job {
        explicit Job(const std::string& fullPath);
        // Whoever comes first, the worker or the caller of take, decodes; the other skips or waits.
        void runOnce();
        std::packaged_task<Decoded()> task;
        std::future<Decoded> result;
        std::atomic_flag started;
    };

    void work();

    std::map<std::string, std::shared_ptr<Job>> jobs_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false; // under mutex_
    // Last, so that it stops before the state it works on goes; started with the first picture.
    // Without worker threads there is none, and take decodes.
    std::thread worker_;
};

} // namespace engine::render
