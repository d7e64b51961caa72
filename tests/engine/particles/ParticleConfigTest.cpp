/*
 * Feeds small property lists to the particle config reader and checks the settings that come out.
 * A helper parses the text, runs the reader and can hand back its warnings as one string. The
 * tests cover the keys of both emitter modes, the emission rate derived when the file gives none,
 * and bad values that are replaced and reported. A root of the wrong type is the one input here
 * that must make the reader fail altogether.
 */
#include "engine/particles/detail/ParticleConfigReader.h"
#include "engine/render/Plist.h"
#include "tests/engine/particles/ParticleTestSupport.h"

#include <gtest/gtest.h>

namespace engine::particles::testing {
namespace {

// An empty result means either that the text was no property list, which also fails the test, or
// that the reader refused it. Callers assert has_value() before they look inside.
std::optional<ParticleConfig> read(const std::string& xml, std::string* warningsOut = nullptr)
{
    const ReadResult<render::PlistValue> root = render::parsePlistString(xml);
    if (!root) {
        // ADD_FAILURE records the failure without returning. The ASSERT macros could not be used
        // here, because they need a function that returns void.
        ADD_FAILURE() << "the fixture is not a plist";
        return std::nullopt;
    }
    // The second argument is the folder that texture names are resolved against: "spark.png" comes
    // out as "Particles/spark.png".
    const ReadResult<ParticleConfig> config = readParticleConfig(*root, "Particles/");
    if (warningsOut) {
        // Warnings are copied before success is checked, so a caller gets them even when the
        // reader refuses the input. Clearing first means the string holds this call's warnings
        // alone.
        warningsOut->clear();
        for (const std::string& warning : config.warnings()) {
            *warningsOut += warning + "\n";
        }
    }
    return config ? std::optional<ParticleConfig>(*config) : std::nullopt;
}

TEST(ParticleConfig, ReadsTheEmitterKeys)
{
    const auto config = read(plistOf({{"emitterType", "0"},
                                      {"duration", "0.5"},
                                      {"maxParticles", "80"},
                                      {"emissionRate", "40"},
                                      {"particleLifespan", "1.5"},
                                      {"particleLifespanVariance", "0.25"},
                                      {"angle", "45"},
                                      {"speed", "120"},
                                      {"gravityy", "-300"},
                                      {"sourcePositionVariancex", "12"},
                                      {"startColorRed", "0.5"},
                                      {"startColorAlpha", "0.75"},
                                      {"finishColorGreen", "0.25"},
                                      {"startParticleSize", "24"},
                                      {"finishParticleSize", "-1"},
                                      {"rotationEnd", "180"},
                                      {"blendFuncSource", "770"},
                                      {"blendFuncDestination", "1"},
                                      {"textureFileName", "\"spark.png\""}}));
    // Stops the test here, since reading through an empty optional below would be undefined.
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->mode, EmitterMode::GRAVITY);
    // Exact comparison works because the numbers in this fixture, such as 0.5, 0.25 and 0.75, have
    // exact binary forms.
    EXPECT_EQ(config->duration, 0.5f);
    EXPECT_EQ(config->totalParticles, 80);
    EXPECT_EQ(config->emissionRate, 40.0f);
    EXPECT_EQ(config->lifeVar, 0.25f);
    EXPECT_EQ(config->angle, 45.0f);
    // Just one axis is given in the file for gravity and for the position variance; the other one
    // stays 0.
    EXPECT_EQ(config->gravity, Vec2(0, -300));
    EXPECT_EQ(config->positionVar, Vec2(12, 0));
    EXPECT_EQ(config->startColor.r, 0.5f);
    EXPECT_EQ(config->startColor.a, 0.75f);
    EXPECT_EQ(config->endColor.g, 0.25f);
    // A finish size of -1 is no real size but a marker that the size stays as it started.
    EXPECT_EQ(config->endSize, ParticleConfig::SAME_AS_START);
    EXPECT_EQ(config->endSpin, 180.0f);
    EXPECT_EQ(config->blend, (BlendFunc{BlendFunc::SRC_ALPHA, BlendFunc::ONE}));
    // The texture lies beside the plist.
    EXPECT_EQ(config->textureFile, "Particles/spark.png");
}

TEST(ParticleConfig, RadiusModeKeys)
{
    const auto config = read(plistOf({{"emitterType", "1"},
                                      {"maxRadius", "100"},
                                      {"maxRadiusVariance", "5"},
                                      {"minRadius", "10"},
                                      {"rotatePerSecond", "90"}}));
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->mode, EmitterMode::RADIUS);
    // The larger radius is the start and the smaller one the end, so with these values particles
    // travel inwards from 100 to 10.
    EXPECT_EQ(config->startRadius, 100.0f);
    EXPECT_EQ(config->startRadiusVar, 5.0f);
    EXPECT_EQ(config->endRadius, 10.0f);
    EXPECT_EQ(config->rotatePerSecond, 90.0f);
    // Without a texture key the path must stay empty, not become the bare folder "Particles/".
    EXPECT_TRUE(config->textureFile.empty());
}

// The inputs are strings because they go into the property list as text; the expected rate is a
// number to compare with.
struct RateCase {
    const char* maxParticles;
    const char* life;
    float expectedRate;
};

class DerivedEmissionRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(DerivedEmissionRate, IsMaxParticlesOverLifeWhenTheFileHasNone)
{
    // The file has no emissionRate, so the reader must work it out: 100 particles living 2 s give
    // 50 a second, and 30 living 0.5 s give 60. For a life of 0 the expected 40 equals the
    // particle count itself.
    const auto config =
        read(plistOf({{"maxParticles", GetParam().maxParticles}, {"particleLifespan", GetParam().life}}));
    ASSERT_TRUE(config.has_value());
    EXPECT_FLOAT_EQ(config->emissionRate, GetParam().expectedRate);
}

INSTANTIATE_TEST_SUITE_P(Rates, DerivedEmissionRate,
                         ::testing::Values(RateCase{"100", "2", 50}, RateCase{"30", "0.5", 60},
                                           // A zero life must not divide by zero.
                                           RateCase{"40", "0", 40}));

// One bad entry, plus the text that must appear in the warnings so that a reader of the log can
// tell which key was at fault.
struct RepairCase {
    const char* key;
    const char* value;
    const char* warningNames;
};

class RepairedValue : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairedValue, IsReplacedAndReported)
{
    std::string warnings;
    // The file holds nothing but the bad key, so the other settings come from the reader's
    // defaults and a warning about this key must stem from this value.
    const auto config = read(plistOf({{GetParam().key, GetParam().value}}), &warnings);
    ASSERT_TRUE(config.has_value());
    EXPECT_NE(warnings.find(GetParam().warningNames), std::string::npos) << warnings;
    // These limits are checked for every case, whichever key was bad. For maxParticles the inputs
    // 1e9 and -5 must both end up within 0 to 10000.
    EXPECT_GE(config->totalParticles, 0);
    EXPECT_LE(config->totalParticles, 10000);
    EXPECT_GE(config->life, 0.0f);
    EXPECT_TRUE(config->blend.src == BlendFunc::SRC_ALPHA || config->blend.src == BlendFunc::ONE);
}

// The cases cover different kinds of bad input: too large, negative, an unknown blend factor, a
// fraction where 770 itself would be accepted, and a value that is not a number.
INSTANTIATE_TEST_SUITE_P(Repairs, RepairedValue,
                         ::testing::Values(RepairCase{"maxParticles", "1e9", "maxParticles"},
                                           RepairCase{"maxParticles", "-5", "maxParticles"},
                                           RepairCase{"particleLifespan", "-1", "particleLifespan"},
                                           RepairCase{"blendFuncSource", "12345", "blendFuncSource"},
                                           RepairCase{"blendFuncSource", "770.5", "blendFuncSource"},
                                           RepairCase{"speed", "nan", "speed"}));

TEST(ParticleConfig, ARootThatIsNotADictionaryIsRefused)
{
    // The text is a well-formed property list with an array at its root. Parsing must succeed,
    // which the assertion confirms, so that the refusal can come from the config reader alone.
    const auto root =
        render::parsePlistString("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><real>1</real></array></plist>");
    ASSERT_TRUE(root);
    // Called directly rather than through read(), because that helper drops the error whose reason
    // is checked below.
    const ReadResult<ParticleConfig> config = readParticleConfig(*root, "");
    EXPECT_FALSE(config);
    EXPECT_FALSE(config.error().reason.empty());
}

} // namespace
} // namespace engine::particles::testing
