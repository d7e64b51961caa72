/*
 * Builds the sugar actor's skeleton; each event is tried as a sound first, then as the three-bone
 * effect.
 */
#include "game/cooking/SkSugar.h"

void SkSugar::initSkAni()
{
    createSkeleton(true);
}

void SkSugar::skAniEventListener(int, const engine::skeleton::Event& event)
{
    if (!playSoundEvent(event) && event.name == "effect") {
        addEffectsAtBones(event, {"effect", "effect01", "effect02"});
    }
}
