#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame. Each action is retained while it runs and
// belongs to one target node; actions of a paused target do not advance.
//
// Targets are stepped in the order they got their first action, each target's actions in the
// order they were added. While update() runs, a callback may stop actions, remove (even
// destroy) the target or add actions: stopped actions do nothing more, added ones start
// stepping on the next frame. A target is kept alive until its action's step returns.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target (Action::startWithTarget); paused = added paused (the
    // target's actions stay paused until resumeTarget); false keeps the target as it is.
    void addAction(Action* action, Node* target, bool paused);
    // Stops and releases the action.
    void removeAction(Action* action);
    // Also forgets the target's pause state: the node may be about to be destroyed.
    void removeAllActionsFromTarget(Node* target);
    // The first action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every action by dt seconds; finished actions are stopped and released.
    void update(float dt);

private:
    struct Entry;
    Entry* findEntry(const Node* target) const;
    void detach(Entry& entry, std::size_t index);
    void stepEntry(Entry& entry, float dt);
    void removeEmptyEntries();

    // Insertion order, for a deterministic stepping order; the map finds a target's entry.
    // Entries of targets whose actions were all removed are dropped at the end of update().
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> entryByTarget_;
    std::unordered_set<const Node*> pausedTargets_;
    // Stopped while update() ran; released when it returns, as one of them may still be executing.
    std::vector<Action*> stoppedDuringUpdate_;
    std::vector<Action*> releasing_;
    bool updating_ = false;
};

} // namespace engine
