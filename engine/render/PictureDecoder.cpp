#include "engine/render/detail/PictureDecoder.h"

#include "engine/base/Threads.h"
#include "engine/platform/FileUtils.h"

#include <vector>

namespace engine::render {

PictureDecoder::Job::Job(const std::string& fullPath)
    : task([fullPath] { return decodeFile(fullPath); }), result(task.get_future())
{
}

void PictureDecoder::Job::runOnce()
{
    if (!started.test_and_set()) {
        task();
    }
}

PictureDecoder::PictureDecoder() = default;

PictureDecoder::~PictureDecoder()
{
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void PictureDecoder::start(const std::string& fullPath)
{
    if (has(fullPath)) {
        return;
    }
    // Started with the first picture, so a program that never decodes ahead has no thread to stop.
    if (HAS_WORKER_THREADS && !worker_.joinable()) {
        worker_ = std::thread([this] { work(); });
    }
    auto job = std::make_shared<Job>(fullPath);
    jobs_[fullPath] = job;
    if (!HAS_WORKER_THREADS) {
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    queued_.notify_one();
}

PictureDecoder::Decoded PictureDecoder::take(const std::string& fullPath)
{
    const std::shared_ptr<Job> job = std::move(jobs_.at(fullPath));
    jobs_.erase(fullPath);
    job->runOnce();
    return job->result.get();
}

void PictureDecoder::forget(const std::string& fullPath)
{
    if (const auto job = jobs_.find(fullPath); job != jobs_.end()) {
        job->second->started.test_and_set(); // a waiting decode is skipped by the worker
        jobs_.erase(job);
    }
}

void PictureDecoder::forgetAll()
{
    while (!jobs_.empty()) {
        forget(jobs_.begin()->first);
    }
}

void PictureDecoder::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return;
        }
        const std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        job->runOnce();
        lock.lock();
    }
}

PictureDecoder::Decoded PictureDecoder::decodeFile(const std::string& fullPath)
{
    Decoded decoded;
    std::vector<std::uint8_t> bytes;
    if (const std::string why = platform::FileUtils::readWholeFile(fullPath, bytes); !why.empty()) {
        decoded.error = "cannot read: " + why;
        return decoded;
    }
    decoded.error = decoded.image.decode(bytes);
    if (decoded.error.empty()) {
        decoded.opaque = OpaqueMask(decoded.image.getWidth(), decoded.image.getHeight(), decoded.image.getData());
    }
    return decoded;
}

} // namespace engine::render
