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
#include <utility>
#include <vector>

namespace engine::render {

// Decodes picture files on background threads, each worker taking the oldest waiting file, so
// that decoding ahead holds at most one picture's working memory per worker beside the caller's.
// One worker by default: a step's pictures are decoded within a fraction of a second of the step
// before it opening, long before the child leaves it, and a second worker kept 16-30 MB more (its
// own allocator arena) on the title after each route. A picture taken before its turn is decoded
// by the caller at once instead of after those queued before it. Without worker threads (the web)
// nothing decodes until the caller gives the decoder time between frames (decodeWithin) or takes
// a picture. Known by full path; main thread only, apart from the workers it owns.
class PictureDecoder {
public:
    struct Decoded {
        Image image;
        OpaqueMask opaque;
        std::string error; // "" when the picture decoded
        // Decoded by the caller of take (it was not begun), not ahead.
        bool decodedByCaller = false;
    };

    // With no workers the decoder works as where there are no threads (the web).
    explicit PictureDecoder(int workers = 1);
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    // Drops the decodes still waiting and joins the workers once the running ones end.
    ~PictureDecoder();

    // Queues the file; nothing when it is already known.
    void start(const std::string& fullPath);
    bool has(const std::string& fullPath) const { return jobs_.count(fullPath) != 0; }
    // The file's picture, after which it is unknown; waits while a worker decodes it. The file
    // must be known.
    Decoded take(const std::string& fullPath);
    // The pictures whose decode is over, by path, after which they are unknown.
    std::vector<std::pair<std::string, Decoded>> takeDecoded();
    // Without worker threads: decodes waiting files in turn, on the calling thread, each only when
    // its decode is expected (from the file's size and the decodes so far) to end within `budgetMs`
    // of the call; a file too big for any budget is left to be decoded when taken, as a picture is
    // not decoded in parts. With workers, nothing.
    void decodeWithin(double budgetMs);
    // Returns once every known file is decoded, the files no worker has begun decoded here.
    void waitForAll();
    // A waiting decode is dropped; a running one ends unseen.
    void forget(const std::string& fullPath);
    void forgetAll();

    // Reads and decodes a file; touches nothing shared and logs nothing, so any thread may run it.
    static Decoded decodeFile(const std::string& fullPath);

private:
    struct Job {
        explicit Job(const std::string& fullPath);
        std::string path;
        // Whoever comes first, a worker or the caller of take, decodes; the other skips or waits.
        // True when this call decoded.
        bool runOnce();
        bool isOver() const;
        std::packaged_task<Decoded()> task;
        std::future<Decoded> result;
        std::atomic_flag started;
    };

    void work();
    void startWorkers();

    std::map<std::string, std::shared_ptr<Job>> jobs_;
    const int workerCount_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false; // under mutex_
    // Without workers: milliseconds a megabyte of file has taken to decode here, on average.
    double msPerMegabyte_ = 40.0;
    // Last, so that they stop before the state they work on goes; started with the first picture.
    // Without worker threads there are none.
    std::vector<std::thread> workers_;
};

} // namespace engine::render
