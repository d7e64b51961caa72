#include "engine/audio/detail/EffectDecoder.h"

#include "engine/base/Threads.h"

#include <SDL_thread.h>
#include <chrono>
#include <utility>

namespace engine::audio {

EffectDecoder::EffectDecoder()
{
    if (HAS_WORKER_THREADS) {
        worker_ = std::thread([this] { work(); });
    }
}

EffectDecoder::~EffectDecoder()
{
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        cancelRunning_ = true;
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void EffectDecoder::start(const std::string& key, std::unique_ptr<OggEffectSource> source)
{
    std::lock_guard lock(mutex_);
    if (jobs_.contains(key)) {
        return;
    }
    const std::uint64_t id = nextId_++;
    jobs_.emplace(key, Job{id, Stage::WAITING, std::move(source), std::nullopt});
    queue_.emplace_back(key, id);
    changed_.notify_all();
}

bool EffectDecoder::has(const std::string& key) const
{
    std::lock_guard lock(mutex_);
    return jobs_.contains(key);
}

std::optional<EffectDecoder::Samples> EffectDecoder::take(const std::string& key)
{
    std::unique_lock lock(mutex_);
    const auto job = jobs_.find(key);
    if (job == jobs_.end()) {
        return std::nullopt;
    }
    if (job->second.stage == Stage::WAITING) {
        // The worker skips the queued entry once its job is gone.
        std::unique_ptr<OggEffectSource> source = std::move(job->second.source);
        jobs_.erase(job);
        lock.unlock();
        const std::atomic<bool> notCancelled = false;
        return source->decode(notCancelled);
    }
    changed_.wait(lock, [&job] { return job->second.stage == Stage::DECODED; });
    std::optional<Samples> samples = std::move(job->second.samples);
    jobs_.erase(job);
    return samples;
}

void EffectDecoder::forget(const std::string& key)
{
    std::lock_guard lock(mutex_);
    const auto job = jobs_.find(key);
    if (job == jobs_.end()) {
        return;
    }
    if (job->second.stage == Stage::RUNNING) {
        cancelRunning_ = true;
    }
    jobs_.erase(job);
}

void EffectDecoder::decodeWithin(double budgetMs)
{
    if (HAS_WORKER_THREADS) {
        return;
    }
    const auto begun = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double, std::milli>(budgetMs);
    while (!queue_.empty() && std::chrono::steady_clock::now() - begun < budget) {
        const auto [key, id] = queue_.front();
        queue_.pop_front();
        const auto job = jobs_.find(key);
        if (job == jobs_.end() || job->second.id != id || job->second.stage != Stage::WAITING) {
            continue; // forgotten, or taken
        }
        const std::atomic<bool> notCancelled = false;
        job->second.samples = job->second.source->decode(notCancelled);
        job->second.source.reset();
        job->second.stage = Stage::DECODED;
    }
}

void EffectDecoder::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            break;
        }
        const auto [key, id] = queue_.front();
        queue_.pop_front();
        const auto job = jobs_.find(key);
        if (job == jobs_.end() || job->second.id != id) {
            continue; // forgotten, or taken to be decoded on the main thread
        }
        job->second.stage = Stage::RUNNING;
        std::unique_ptr<OggEffectSource> source = std::move(job->second.source);
        cancelRunning_ = false;
        lock.unlock();
        std::optional<Samples> samples = source->decode(cancelRunning_);
        source.reset();
        lock.lock();
        // Forgotten while running (and perhaps started again as a new job): the samples go.
        if (const auto decoded = jobs_.find(key); decoded != jobs_.end() && decoded->second.id == id) {
            decoded->second.stage = Stage::DECODED;
            decoded->second.samples = std::move(samples);
            changed_.notify_all();
        }
    }
    lock.unlock();
    // SDL keeps per-thread data (its error text, set by the converter) that only the threads it
    // starts free on their own; this one is ours.
    SDL_TLSCleanup();
}

} // namespace engine::audio
