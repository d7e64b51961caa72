#include "engine/core/ActionManager.h"

#include "engine/core/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    // Null once the target's actions were all removed while update() ran (compacted afterwards).
    Node* target = nullptr;
    // Slots of actions stopped during update() are null until the compaction.
    std::vector<Action*> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
    for (Action* action : stoppedDuringUpdate_) {
        action->release();
    }
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const
{
    const auto it = entryByTarget_.find(target);
    return it == entryByTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    if (paused) {
        pauseTarget(target);
    }
    Entry* entry = findEntry(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = isTargetPaused(target);
        entryByTarget_.emplace(target, entry);
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index)
{
    Action* action = entry.actions[index];
    if (updating_) {
        entry.actions[index] = nullptr;
        action->stop();
        stoppedDuringUpdate_.push_back(action);
        return;
    }
    entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) {
        return;
    }
    Entry* entry = findEntry(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    const auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it != entry->actions.end()) {
        detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    pausedTargets_.erase(target);
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    entryByTarget_.erase(target);
    // From the back, so that erasing outside update() does not shift what is left to visit.
    for (std::size_t i = entry->actions.size(); i-- > 0;) {
        if (entry->actions[i]) {
            detach(*entry, i);
        }
    }
    entry->target = nullptr;
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    for (std::size_t i = entry->actions.size(); i-- > 0;) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
        }
    }
}

void ActionManager::removeAllActions()
{
    std::vector<Node*> targets;
    for (const auto& entry : entries_) {
        if (entry->target) {
            targets.push_back(entry->target);
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
    pausedTargets_.clear();
    if (!updating_) {
        entries_.clear();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const Entry* entry = findEntry(target)) {
        for (Action* action : entry->actions) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = findEntry(target);
    if (!entry) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Action* a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t count = 0;
    for (const auto& [target, entry] : entryByTarget_) {
        count += getNumberOfRunningActionsInTarget(target);
    }
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    pausedTargets_.insert(target);
    if (Entry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    pausedTargets_.erase(target);
    if (Entry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    return pausedTargets_.count(target) != 0;
}

void ActionManager::stepEntry(Entry& entry, float dt)
{
    // A callback may remove the target from its parent; it must outlive the step that did it.
    Node* target = entry.target;
    target->retain();
    const std::size_t count = entry.actions.size();
    for (std::size_t i = 0; i < count && entry.target && !entry.paused; ++i) {
        Action* action = entry.actions[i];
        if (!action) {
            continue;
        }
        action->step(dt);
        if (entry.actions[i] == action && action->isDone()) {
            detach(entry, i);
        }
    }
    target->release();
}

void ActionManager::update(float dt)
{
    updating_ = true;
    // Entries added meanwhile (a callback running an action on a new target) wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.target && !entry.paused) {
            stepEntry(entry, dt);
        }
    }
    updating_ = false;

    removeEmptyEntries();
    // Swapped with a scratch list that keeps its capacity: releasing may stop more actions.
    releasing_.swap(stoppedDuringUpdate_);
    for (Action* action : releasing_) {
        action->release();
    }
    releasing_.clear();
}

void ActionManager::removeEmptyEntries()
{
    // A live target keeps its (possibly empty) entry: nodes that run short actions again and again
    // would otherwise pay for a new entry each time. Its removal (cleanup, destruction) drops it.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        std::erase(entry->actions, nullptr);
        return entry->target == nullptr;
    });
}

} // namespace engine
