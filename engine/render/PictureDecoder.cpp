#include "engine/render/detail/PictureDecoder.h"

#include "engine/base/Threads.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace engine::render {

PictureDecoder::Job::Job(const std::string& fullPath)
    : path(fullPath), task([fullPath] { return decodeFile(fullPath); }), result(task.get_future())
{
}

bool PictureDecoder::Job::runOnce()
{
    if (started.test_and_set()) {
        return false;
    }
    task();
    return true;
}

bool PictureDecoder::Job::isOver() const
{
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PictureDecoder::PictureDecoder(int workers) : workerCount_(HAS_WORKER_THREADS ? std::max(workers, 0) : 0)
{
}

PictureDecoder::~PictureDecoder()
{
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void PictureDecoder::startWorkers()
{
    while (static_cast<int>(workers_.size()) < workerCount_) {
        workers_.emplace_back([this] { work(); });
    }
}

void PictureDecoder::start(const std::string& fullPath)
{
    if (has(fullPath)) {
        return;
    }
    // Started with the first picture, so a program that never decodes ahead has no thread to stop.
    startWorkers();
    auto job = std::make_shared<Job>(fullPath);
    jobs_[fullPath] = job;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    queued_.notify_one();
}

PictureDecoder::Decoded PictureDecoder::take(const std::string& fullPath)
{
    const std::shared_ptr<Job> job = std::move(jobs_.at(fullPath));
    jobs_.erase(fullPath);
    const bool here = job->runOnce();
    Decoded decoded = job->result.get();
    decoded.decodedByCaller = here;
    return decoded;
}

std::vector<std::pair<std::string, PictureDecoder::Decoded>> PictureDecoder::takeDecoded()
{
    std::vector<std::pair<std::string, Decoded>> decoded;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->second->isOver()) {
            decoded.emplace_back(it->first, it->second->result.get());
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    return decoded;
}

void PictureDecoder::decodeWithin(double budgetMs)
{
    if (workerCount_ > 0 || budgetMs <= 0) {
        return;
    }
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto begun = std::chrono::steady_clock::now();
    for (auto it = queue_.begin(); it != queue_.end();) {
        std::error_code unknown;
        const double megabytes = double(std::filesystem::file_size((*it)->path, unknown)) / (1024.0 * 1024.0);
        const double expectedMs = unknown ? budgetMs : megabytes * msPerMegabyte_;
        const double leftMs = budgetMs - Milliseconds(std::chrono::steady_clock::now() - begun).count();
        if (expectedMs > budgetMs) {
            it = queue_.erase(it); // decoded when taken
            continue;
        }
        if (expectedMs > leftMs) {
            ++it;
            continue;
        }
        const std::shared_ptr<Job> job = *it;
        it = queue_.erase(it);
        const auto started = std::chrono::steady_clock::now();
        if (job->runOnce() && megabytes > 0) {
            const double tookMs = Milliseconds(std::chrono::steady_clock::now() - started).count();
            msPerMegabyte_ = 0.75 * msPerMegabyte_ + 0.25 * tookMs / megabytes;
        }
    }
}

void PictureDecoder::waitForAll()
{
    // The caller decodes the files no worker has begun, beside the workers, instead of idling.
    for (const auto& [path, job] : jobs_) {
        job->runOnce();
    }
    for (const auto& [path, job] : jobs_) {
        job->result.wait();
    }
}

void PictureDecoder::forget(const std::string& fullPath)
{
    if (const auto job = jobs_.find(fullPath); job != jobs_.end()) {
        job->second->started.test_and_set(); // a waiting decode is skipped by the workers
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
