#include "game/cooking/SkMaterialManager.h"

#include "engine/core/core.h"
#include "game/cooking/SkCandy.h"
#include "game/cooking/SkEgg.h"
#include "game/cooking/SkFlour.h"
#include "game/cooking/SkIcecream.h"
#include "game/cooking/SkJam.h"
#include "game/cooking/SkMango.h"
#include "game/cooking/SkMilk.h"
#include "game/cooking/SkSugar.h"
#include "game/cooking/SkWater.h"
#include "game/cooking/SkYoghourt.h"

SkMaterialManager::~SkMaterialManager()
{
    for (auto& [type, material] : materials_) {
        material->setDestroyedListener(nullptr);
    }
}

SkMaterialBase* SkMaterialManager::createMaterialOfType(int type)
{
    switch (type) {
    case ESKMATERIAL_EGG:
        return SkEgg::create();
    case ESKMATERIAL_SUGAR:
        return SkSugar::create();
    case ESKMATERIAL_JAM:
        return SkJam::create();
    case ESKMATERIAL_YOGHOURT:
        return SkYoghourt::create();
    case ESKMATERIAL_ICECREAM:
        return SkIcecream::create();
    case ESKMATERIAL_MANGO:
        return SkMango::create();
    case ESKMATERIAL_CANDY:
        return SkCandy::create();
    case ESKMATERIAL_MILK:
        return SkMilk::create();
    case ESKMATERIAL_FLOUR:
        return SkFlour::create();
    case ESKMATERIAL_WATER:
        return SkWater::create();
    default:
        return nullptr;
    }
}

SkMaterialBase* SkMaterialManager::getMaterial(int type)
{
    if (SkMaterialBase* registered = findMaterial(type)) {
        return registered;
    }
    SkMaterialBase* material = createMaterialOfType(type);
    if (material != nullptr) {
        materials_[type] = material;
        material->setDestroyedListener([this](const SkMaterialBase* gone) { forgetMaterial(gone); });
    }
    return material;
}

SkMaterialBase* SkMaterialManager::findMaterial(int type) const
{
    const auto found = materials_.find(type);
    return found == materials_.end() ? nullptr : found->second;
}

void SkMaterialManager::clearMaterial(int type)
{
    const auto found = materials_.find(type);
    if (found == materials_.end()) {
        return;
    }
    SkMaterialBase* material = found->second;
    materials_.erase(found);
    material->setDestroyedListener(nullptr);
    material->removeFromParentAndCleanup(true);
}

void SkMaterialManager::clearAllMaterial()
{
    // Taken out first: an actor destroyed below must not find itself still registered.
    std::map<int, SkMaterialBase*> leaving;
    leaving.swap(materials_);
    for (auto& [type, material] : leaving) {
        // It may die after the registry does.
        material->setDestroyedListener(nullptr);
        if (material->getAni() != nullptr) {
            material->getAni()->pause();
        }
        material->runAction(engine::RemoveSelf::create(true));
    }
}

SkMaterialBase* SkMaterialManager::checkTouchSkMaterial(const engine::Vec2& point) const
{
    for (const auto& [type, material] : materials_) {
        engine::skeleton::SkeletonAnimation* ani = material->getAni();
        if (ani != nullptr && material->checkTouchInSkAni(ani->convertToNodeSpace(point))) {
            return material;
        }
    }
    return nullptr;
}

// The pointer is compared as well as the kind. After clearAllMaterial an old egg lives until its
// removal action runs; if getMaterial has registered a new egg by then, the old one's destructor
// must leave the new entry alone.
void SkMaterialManager::forgetMaterial(const SkMaterialBase* material)
{
    const auto found = materials_.find(material->getSkMaterialType());
    if (found != materials_.end() && found->second == material) {
        materials_.erase(found);
    }
}
