#pragma once

#include "engine/audio/detail/OggEffectSource.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine::audio {

// Decodes opened effects on one background thread, in the order they were started, so that
// preloading every effect costs the main thread only the opening of the files; without worker
// threads (the web), in turn between frames (decodeWithin). Each decode is
// known by a key (the file's full path). Main thread only, apart from the worker it owns.
class EffectDecoder {
public:
    using Samples = OggEffectSource::Samples;

    EffectDecoder();
    EffectDecoder(const EffectDecoder&) = delete;
    EffectDecoder& operator=(const EffectDecoder&) = delete;
    // Drops the decodes still waiting, cuts the running one short and joins the worker.
    ~EffectDecoder();

    // Queues the open source for decoding under the key; does nothing when the key is already known.
    void start(const std::string& key, std::unique_ptr<OggEffectSource> source);
    // True from start until take or forget.
    bool has(const std::string& key) const;
    // The key's samples (nullopt when the decode failed), after which the key is unknown. Waits
    // while the worker decodes them; a decode still waiting runs here at once rather than after
    // the ones queued before it. The key must be known.
    std::optional<Samples> take(const std::string& key);
    // Forgets the key's decode: it is dropped when waiting, cut short when running.
    void forget(const std::string& key);
    // Without worker threads: decodes waiting effects in turn, on the calling thread, beginning one
    // only while less than `budgetMs` of wall time has gone since the call. With a worker, nothing.
    void decodeWithin(double budgetMs);

private:
    enum class Stage { WAITING, RUNNING, DECODED };

    struct Job {
        std::uint64_t id = 0;
        Stage stage = Stage::WAITING;
        std::unique_ptr<OggEffectSource> source; // with the worker while running
        std::optional<Samples> samples;
    };

    void work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Job> jobs_;
    // Keys with the job's id: a key forgotten and started again is a new job.
    std::deque<std::pair<std::string, std::uint64_t>> queue_;
    std::uint64_t nextId_ = 1;
    std::atomic<bool> cancelRunning_ = false;
    bool stopping_ = false; // under mutex_
    // Last, so that it stops before the state it works on goes. Without worker threads there is
    // none, and take decodes.
    std::thread worker_;
};

} // namespace engine::audio
