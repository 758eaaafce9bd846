// Global shader values and the sRGB decoding of colours.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/Shader.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(ColorLinear, DecodesRgbOnTheSrgbCurveAndKeepsAlpha) {
    const struct {
        float gamma, linear;
    } cases[] = {
        {0.0f, 0.0f},    {0.04045f, 0.04045f / 12.92f}, {0.5f, 0.21404f},
        {1.0f, 1.0f},    {-0.5f, -0.5f / 12.92f},  // the linear toe: no power of a negative
        {2.0f, 4.9538f},
    };
    for (const auto& c : cases) {
        // One grey level goes through all three channels, so a channel decoded differently would
        // stand out. The input 2.0 gives about 4.95, which shows that values above 1 are not
        // clamped.
        const engine::Color out = engine::Color{c.gamma, c.gamma, c.gamma, 0.25f}.linear();
        EXPECT_NEAR(out.r, c.linear, 1e-4) << c.gamma;
        EXPECT_NEAR(out.g, c.linear, 1e-4) << c.gamma;
        EXPECT_NEAR(out.b, c.linear, 1e-4) << c.gamma;
        // Compared exactly because alpha passes through untouched. Decoded like a colour channel,
        // 0.25 would come out near 0.05.
        EXPECT_EQ(out.a, 0.25f);
        // A negative base with a fractional exponent makes std::pow return NaN, so -0.5 must take
        // the division and give about -0.039.
        EXPECT_FALSE(std::isnan(out.r));
    }
}

class ShaderGlobalsTest : public testing_support::EngineTest {};

TEST_F(ShaderGlobalsTest, ValuesAreKeptByNameAcrossSceneLoads) {
    AddScene(0, "A", [] {});
    AddScene(1, "B", [] {});
    engine->LoadScene(0);
    engine::Shader::SetGlobalFloat("_fogStart", 100);
    engine::Shader::SetGlobalColor("_sky", {0.1f, 0.2f, 0.3f, 1});
    engine::Shader::SetGlobalFloat("_fogStart", 50);  // the last write wins
    engine->LoadScene(1);
    Step();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_fogStart"), 50);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_sky"), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    // Reading a name that was never set is allowed and gives zero, or the clear colour for a
    // colour.
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_unset"), 0);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_unset"), engine::Color::clear());
}

TEST_F(ShaderGlobalsTest, ANewEngineStartsEmpty) {
    engine::Shader::SetGlobalFloat("_fogStart", 100);
    // The setters are static, yet the values belong to the running engine and go away with it.
    Restart();
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_fogStart"), 0);
}

TEST_F(ShaderGlobalsTest, WritesAreTracedWithTheirValue) {
    engine::Trace::SetEnabled(true);
    engine::Shader::SetGlobalFloat("_depth", -2);
    engine::Shader::SetGlobalColor("_tint", {0.5f, 0.25f, 0, 1});
    // The whole list of Log messages is compared, so an extra line would fail the test as well.
    // Whole numbers print without decimals.
    EXPECT_EQ(log->Messages(engine::LogType::Log),
              (std::vector<std::string>{"trace: shader global _depth = -2",
                                        "trace: shader global _tint = (0.5, 0.25, 0, 1)"}));
}

}  // namespace
