#pragma once

#include "engine/base/ReadResult.h"
#include "engine/particles/ParticleConfig.h"

#include <optional>
#include <string>

namespace engine::render {
class PlistValue;
}

namespace engine::particles {

// The emitter of a particle plist. textureFileName is resolved against `plistFolder` (ends with
// '/' or is empty). Values a file gets wrong are repaired and reported in the warnings (a negative
// life becomes 0); an error when the root is not a dictionary.
ReadResult<ParticleConfig> readParticleConfig(const render::PlistValue& root, const std::string& plistFolder);

// The emitter of a plist file (through the resource search paths); problems are logged, and a
// missing or broken file gives an error.
ReadResult<ParticleConfig> loadParticleConfig(const std::string& plistFile);

} // namespace engine::particles
