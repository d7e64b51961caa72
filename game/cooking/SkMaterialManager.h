#pragma once

#include "engine/base/base.h"
#include "game/data/SkMaterialType.h"
#include "game/util/Singleton.h"

#include <map>

class SkMaterialBase;

// The ingredient actors in use, at most one per kind, always visited in ascending kind order.
// The registry does not own them: the layout a station adds an actor to does. An actor that
// getMaterial creates must be attached in the same frame, or the frame's release pool ends it
// (it then leaves the registry by itself).
class SkMaterialManager : public qor::Singleton<SkMaterialManager, engine::Ref> {
public:
    SkMaterialManager() = default;
    // Its actors may outlive it: they no longer report to it.
    ~SkMaterialManager() override;

    // The registered actor of `type`, or a new one registered. Null for a kind outside 1..10 or
    // a failed init (nothing registered).
    SkMaterialBase* getMaterial(int type);
    // Unregisters the actor and removes it from its parent at once, with cleanup.
    void clearMaterial(int type);
    // Every registered actor pauses its skeleton and removes itself at the next action step;
    // the registry is empty at once.
    void clearAllMaterial();
    // point: world design units. The first registered actor (lowest kind) whose touch polygon
    // contains it; visibility and state are not considered. Null when none does.
    SkMaterialBase* checkTouchSkMaterial(const engine::Vec2& point) const;

    // Called by a registered actor's destructor.
    void forgetMaterial(const SkMaterialBase* material);
    // The registered actor of `type`; never creates one.
    SkMaterialBase* findMaterial(int type) const;

private:
    static SkMaterialBase* createMaterialOfType(int type);

    std::map<int, SkMaterialBase*> materials_;
};
