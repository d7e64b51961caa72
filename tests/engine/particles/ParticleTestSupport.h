#pragma once

#include "engine/particles/ParticleConfig.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::particles::testing {

// A plist dictionary of the given keys, each value written as a <real> unless it is quoted
// ("\"name.png\"" becomes a <string>).
inline std::string plistOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : entries) {
        xml += "<key>" + key + "</key>";
        if (!value.empty() && value.front() == '"') {
            xml += "<string>" + value.substr(1, value.size() - 2) + "</string>";
        } else {
            xml += "<real>" + value + "</real>";
        }
    }
    return xml + "</dict></plist>";
}

// An emitter without randomness: every particle the same, flying right at 100 units a second.
inline ParticleConfig steadyConfig()
{
    ParticleConfig config;
    config.totalParticles = 50;
    config.emissionRate = 60;
    config.life = 1.0f;
    config.angle = 0;
    config.speed = 100;
    config.startSize = 10;
    return config;
}

} // namespace engine::particles::testing
