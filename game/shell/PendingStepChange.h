#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListener;
} // namespace engine

// A step change put off until the pictures of the step it leads to are decoded ahead, so that the
// frame that builds the step's windows decodes none of them: the step on screen stays meanwhile (a
// fraction of a second), takes no touch, and keeps the back presses for the new step's windows,
// which hear them as soon as they are shown. Without worker threads (the web) nothing decodes
// ahead of a frame, so the change is made at once.
class PendingStepChange {
public:
    PendingStepChange() = default;
    PendingStepChange(const PendingStepChange&) = delete;
    PendingStepChange& operator=(const PendingStepChange&) = delete;
    ~PendingStepChange();

    // Starts decoding the pictures (paths as the texture cache takes them) and makes the change
    // once each is a texture or has failed: at once when they all are already. Replaces a change
    // not yet made.
    void start(const std::vector<std::string>& pictures, std::function<void()> change);
    // Forgets the change not yet made (another step change came first).
    void cancel();
    bool isPending() const { return static_cast<bool>(change_); }

private:
    bool picturesReady() const;
    void poll();
    void listen();
    void stopListening();
    void makeChange();

    std::vector<std::string> pictures_;
    std::function<void()> change_;
    int framesWaited_ = 0;
    int backPressesHeld_ = 0;
    // Retained by the event dispatcher while they listen.
    engine::EventListener* touches_ = nullptr;
    engine::EventListener* keys_ = nullptr;
};
