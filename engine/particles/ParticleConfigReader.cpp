/*
 * Turns an emitter plist into a ParticleConfig. loadParticleConfig parses the file, finds its
 * folder and hands the root to readParticleConfig, which reads each key through Fields. A missing
 * key takes its default silently; an unusable value is replaced or clamped and adds a warning to a
 * list that Fields shares with its caller. So one bad value does not fail the read: that takes a
 * file that cannot be parsed or a root that is not a dictionary. The loader logs all warnings of a
 * file as one line.
 */
#include "engine/particles/detail/ParticleConfigReader.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Plist.h"

#include <algorithm>
#include <cmath>

namespace engine::particles {

namespace {

// More would only cost frames; a file asking for more gets this many.
constexpr int MAX_PARTICLES = 10000;

// Keeps the trailing slash so that a file name can be appended directly: fx/fire.plist gives fx/,
// and a bare file name gives an empty string.
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Typed reads from the root dictionary. It holds references only, so the dictionary and the
// warning list must outlive it; the const methods can still add warnings because the list belongs
// to the caller.
class Fields {
public:
    Fields(const render::PlistValue& root, std::vector<std::string>& warnings) : root_(root), warnings_(warnings) {}

    float number(const char* key, float fallback) const
    {
        const render::PlistValue* value = root_.find(key);
        if (!value) {
            return fallback;
        }
        // NaN is the default for a value that cannot be converted, so one finite check catches
        // those values as well as stored NaNs and infinities.
        const double number = value->asDouble(std::nan(""));
        if (!std::isfinite(number)) {
            warn(std::string(key) + " is not a number; using " + std::to_string(fallback));
            return fallback;
        }
        return static_cast<float>(number);
    }

    bool has(const char* key) const { return root_.find(key) != nullptr; }

    // Clamped into [low, high] with a warning.
    float bounded(const char* key, float fallback, float low, float high) const
    {
        const float value = number(key, fallback);
        // The fallback passes through the same limits as a value from the file. For maxParticles,
        // 20000 comes back as 10000 and -5 as 0.
        if (value < low || value > high) {
            const float clamped = std::clamp(value, low, high);
            warn(std::string(key) + " " + std::to_string(value) + " is out of range; using " + std::to_string(clamped));
            return clamped;
        }
        return value;
    }

    // Each channel falls back by itself: a file with only startColorRed keeps the default green,
    // blue and alpha.
    Color4F color(const std::string& prefix, Color4F fallback) const
    {
        return {number((prefix + "Red").c_str(), fallback.r), number((prefix + "Green").c_str(), fallback.g),
                number((prefix + "Blue").c_str(), fallback.b), number((prefix + "Alpha").c_str(), fallback.a)};
    }

    std::uint32_t blendFactor(const char* key, std::uint32_t fallback) const
    {
        const float value = number(key, static_cast<float>(fallback));
        // Negative values are raised to 0 first, because converting a negative float to unsigned
        // is undefined. The comparison with the original value below still rejects them.
        const auto factor = static_cast<std::uint32_t>(std::max(0.0f, value));
        // The range test relies on the factors from SRC_COLOR to ONE_MINUS_DST_COLOR having
        // consecutive values.
        const bool known = factor == BlendFunc::ZERO || factor == BlendFunc::ONE ||
                           (factor >= BlendFunc::SRC_COLOR && factor <= BlendFunc::ONE_MINUS_DST_COLOR);
        // Comparing back catches what the conversion changed: 1.5 becomes 1, a known factor, but
        // differs from 1.5 and so gives the fallback; -1 becomes 0 and fails the same way.
        if (!known || static_cast<float>(factor) != value) {
            warn(std::string(key) + " " + std::to_string(value) + " is not a blend factor; using " +
                 std::to_string(fallback));
            return fallback;
        }
        return factor;
    }

    std::string string(const char* key) const { return root_.getString(key); }

    void warn(const std::string& text) const { warnings_.push_back(text); }

private:
    const render::PlistValue& root_;
    std::vector<std::string>& warnings_;
};

} // namespace

// plistFolder must be empty or end in a slash, since the texture name is appended to it as it
// stands. Warnings travel in the result; nothing is logged here.
ReadResult<ParticleConfig> readParticleConfig(const render::PlistValue& root, const std::string& plistFolder)
{
    if (!root.isDict()) {
        return ReadResult<ParticleConfig>::failure({"", "the plist's root is not a dictionary of emitter keys"});
    }
    std::vector<std::string> warnings;
    const Fields f(root, warnings);
    ParticleConfig c;
    // Only exactly 1 selects radius mode; a missing key or another number, such as 2, gives
    // gravity mode without a warning.
    c.mode = f.number("emitterType", 0) == 1.0f ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
    c.duration = f.number("duration", c.duration);
    c.totalParticles =
        static_cast<int>(f.bounded("maxParticles", static_cast<float>(c.totalParticles), 0, MAX_PARTICLES));
    c.life = f.bounded("particleLifespan", c.life, 0, 1e6f);
    c.lifeVar = f.bounded("particleLifespanVariance", c.lifeVar, 0, 1e6f);
    // Files without a rate keep the emitter full: one life's worth of particles a life.
    const float derivedRate =
        c.life > 0.0f ? static_cast<float>(c.totalParticles) / c.life : static_cast<float>(c.totalParticles);
    // 200 particles with a life of 4 seconds give 50 a second. A life of zero uses the particle
    // count itself as the rate, which avoids a division by zero.
    c.emissionRate = f.has("emissionRate") ? f.bounded("emissionRate", derivedRate, 0, 1e6f) : derivedRate;
    c.angle = f.number("angle", c.angle);
    c.angleVar = f.number("angleVariance", c.angleVar);
    c.sourcePosition = {f.number("sourcePositionx", 0), f.number("sourcePositiony", 0)};
    c.positionVar = {f.number("sourcePositionVariancex", 0), f.number("sourcePositionVariancey", 0)};

    c.startColor = f.color("startColor", c.startColor);
    c.startColorVar = f.color("startColorVariance", c.startColorVar);
    c.endColor = f.color("finishColor", c.endColor);
    c.endColorVar = f.color("finishColorVariance", c.endColorVar);
    c.startSize = f.bounded("startParticleSize", c.startSize, 0, 1e5f);
    c.startSizeVar = f.number("startParticleSizeVariance", c.startSizeVar);
    // Only the start size is bounded. The finish size must let negative values through, because -1
    // is SAME_AS_START, which is also its default.
    c.endSize = f.number("finishParticleSize", c.endSize);
    c.endSizeVar = f.number("finishParticleSizeVariance", c.endSizeVar);
    c.startSpin = f.number("rotationStart", c.startSpin);
    c.startSpinVar = f.number("rotationStartVariance", c.startSpinVar);
    c.endSpin = f.number("rotationEnd", c.endSpin);
    c.endSpinVar = f.number("rotationEndVariance", c.endSpinVar);

    c.gravity = {f.number("gravityx", 0), f.number("gravityy", 0)};
    c.speed = f.number("speed", c.speed);
    c.speedVar = f.number("speedVariance", c.speedVar);
    c.radialAccel = f.number("radialAcceleration", c.radialAccel);
    c.radialAccelVar = f.number("radialAccelVariance", c.radialAccelVar);
    c.tangentialAccel = f.number("tangentialAcceleration", c.tangentialAccel);
    c.tangentialAccelVar = f.number("tangentialAccelVariance", c.tangentialAccelVar);

    // The file's maximum is the radius at birth and its minimum the radius at death. They are not
    // put in order, so a minRadius above maxRadius makes the circle grow.
    c.startRadius = f.number("maxRadius", c.startRadius);
    c.startRadiusVar = f.number("maxRadiusVariance", c.startRadiusVar);
    c.endRadius = f.number("minRadius", c.endRadius);
    c.endRadiusVar = f.number("minRadiusVariance", c.endRadiusVar);
    c.rotatePerSecond = f.number("rotatePerSecond", c.rotatePerSecond);
    c.rotatePerSecondVar = f.number("rotatePerSecondVariance", c.rotatePerSecondVar);

    c.blend = {f.blendFactor("blendFuncSource", c.blend.src), f.blendFactor("blendFuncDestination", c.blend.dst)};
    const std::string texture = f.string("textureFileName");
    if (!texture.empty()) {
        // A leading slash marks a full path, used unchanged. Other names are relative to the
        // plist: dot.png named in fx/fire.plist becomes fx/dot.png.
        c.textureFile = texture.front() == '/' ? texture : plistFolder + texture;
    }
    // The list can be moved out here because the last read through f, which still refers to it, is
    // done.
    return ReadResult<ParticleConfig>::success(c, std::move(warnings));
}

ReadResult<ParticleConfig> loadParticleConfig(const std::string& plistFile)
{
    const ReadResult<render::PlistValue> root = render::parsePlistFile(plistFile);
    if (!root) {
        return ReadResult<ParticleConfig>::failure(root.error());
    }
    // The folder comes from the resolved path, not from the argument, so the texture is looked for
    // beside the file that was found.
    const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(plistFile);
    ReadResult<ParticleConfig> config = readParticleConfig(*root, folderOf(fullPath));
    if (!config.warnings().empty()) {
        std::string warnings;
        for (const std::string& warning : config.warnings()) {
            warnings += (warnings.empty() ? "" : "; ") + warning;
        }
        platform::warn("particles", plistFile + ": " + warnings);
    }
    if (!config) {
        platform::warn("particles", plistFile + " skipped: " + config.error().describe());
    }
    return config;
}

} // namespace engine::particles
