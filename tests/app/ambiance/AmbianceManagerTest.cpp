// The scene's ambiance as global shader values.
#include <gtest/gtest.h>

#include "app/ambiance/AmbianceManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/scene/Shader.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Shader;

// Creates an ambiance manager and reads back the global shader values it writes. Make builds one
// with optional changes to its fields, made before the build ends so that the first write already
// uses them. The tests cover the defaults, the conversions, the order of the writes, and how later
// edits and a later scene replace the values. The globals do not belong to a manager, so the last
// one to write decides what is read.
class AmbianceManagerTest : public testing_support::EngineTest {
  protected:
    // Uses the current engine instead of the fixture's member, so it can be static and be called
    // from a scene's builder. The returned pointer belongs to the scene.
    static ovrel::AmbianceManager* Make(const std::function<void(ovrel::AmbianceManager&)>& author = {}) {
        ovrel::AmbianceManager* manager = nullptr;
        engine::Engine::Current().Build([&] {
            manager = engine::GameObject::Create("Ambiance")->AddComponent<ovrel::AmbianceManager>();
            if (author) author(*manager);
        });
        return manager;
    }
};

TEST_F(AmbianceManagerTest, DefaultsWriteTheFogValues) {
    Make();
    // Compared exactly, as the values are small whole numbers that a float holds without rounding.
    const struct {
        const char* name;
        float value;
    } cases[] = {
        {"_ovrelAmbiance_linearFogStart", 100},  {"_ovrelAmbiance_linearFogDepth", 100},
        {"_ovrelAmbiance_linearFogBlend", 1},    {"_ovrelAmbiance_verticalFogStartHeight", -1},
        {"_ovrelAmbiance_verticalFogDepth", 10}, {"_ovrelAmbiance_verticalFogBlend", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Shader::GetGlobalFloat(c.name), c.value) << c.name;
}

TEST_F(AmbianceManagerTest, ColoursAndShiftAreConvertedAsTheShadersWantThem) {
    Make([](ovrel::AmbianceManager& m) {
        // The sign is turned on the way out, so 2 is read back as -2, while the length beside it
        // goes out unchanged.
        m.horizonShift = 2;
        m.horizonLength = 3;
        m.skyColor = {0.5f, 0.5f, 0.5f, 1};
        m.horizonColor = {0.5f, 0.5f, 0.5f, 0.5f};
        m.fogColor = {1, 0.5f, 0, 0.75f};
        m.groundColor = {0.5f, 0.5f, 0.5f, 1};
        m.shadowColor = {0.2f, 0.3f, 0.4f, 0.6f};
    });
    EXPECT_EQ(Shader::GetGlobalFloat("_ovrelAmbiance_horizonShift"), -2);
    EXPECT_EQ(Shader::GetGlobalFloat("_ovrelAmbiance_horizonLength"), 3);
    const engine::Color sky = Shader::GetGlobalColor("_ovrelAmbiance_skyColor");
    // Sky, horizon and fog colours go from gamma to linear space: 0.5 becomes ((0.5 + 0.055) /
    // 1.055)^2.4, about 0.214. Alpha is not converted.
    EXPECT_NEAR(sky.r, 0.214, 1e-3);
    EXPECT_NEAR(sky.g, 0.214, 1e-3);
    EXPECT_NEAR(sky.b, 0.214, 1e-3);
    EXPECT_EQ(sky.a, 1);
    EXPECT_NEAR(Shader::GetGlobalColor("_ovrelAmbiance_horizonColor").r, 0.214, 1e-3);
    EXPECT_EQ(Shader::GetGlobalColor("_ovrelAmbiance_horizonColor").a, 0.5f);
    const engine::Color fog = Shader::GetGlobalColor("_ovrelAmbiance_fogColor");
    EXPECT_NEAR(fog.g, 0.214, 1e-3);
    // 0 and 1 are the same in both spaces, so this channel can be compared exactly.
    EXPECT_EQ(fog.r, 1);
    EXPECT_EQ(fog.a, 0.75f);
    // Ground and shadow go out as stored.
    EXPECT_EQ(Shader::GetGlobalColor("_ovrelAmbiance_groundColor"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Shader::GetGlobalColor("_ovrelAmbiance_shadowColor"), (engine::Color{0.2f, 0.3f, 0.4f, 0.6f}));
}

TEST_F(AmbianceManagerTest, WritesTheThirteenGlobalsInTableOrder) {
    // The names are read from trace lines written while the manager is created, so tracing must be
    // on before Make.
    engine::Trace::SetEnabled(true);
    Make();
    std::vector<std::string> names;
    for (const auto& m : log->Messages(engine::LogType::Log)) {
        const auto at = m.find("_ovrelAmbiance_");
        // Cuts the name out of the line, from its prefix up to the next space; with no space left,
        // substr takes the rest of the line.
        if (at != std::string::npos) names.push_back(m.substr(at, m.find(' ', at) - at));
    }
    // The list is compared whole, so a global written twice would fail as well as one missing or
    // out of place.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "_ovrelAmbiance_groundColor", "_ovrelAmbiance_shadowColor", "_ovrelAmbiance_horizonColor",
                  "_ovrelAmbiance_skyColor", "_ovrelAmbiance_horizonLength", "_ovrelAmbiance_horizonShift",
                  "_ovrelAmbiance_fogColor", "_ovrelAmbiance_linearFogStart", "_ovrelAmbiance_linearFogDepth",
                  "_ovrelAmbiance_linearFogBlend", "_ovrelAmbiance_verticalFogStartHeight",
                  "_ovrelAmbiance_verticalFogDepth", "_ovrelAmbiance_verticalFogBlend"}));
}

TEST_F(AmbianceManagerTest, AnEditReappliesAndANewScenesManagerReplacesTheValues) {
    ovrel::AmbianceManager* manager = nullptr;
    // The builder runs when the scene is loaded, so manager is still null until LoadScene returns.
    AddScene(0, "First", [&] { manager = Make(); });
    engine->LoadScene(0);
    manager->linearFogStart = 40;
    // Changing the field does not touch the shader by itself; the old value stands until
    // OnValidate writes again.
    EXPECT_EQ(Shader::GetGlobalFloat("_ovrelAmbiance_linearFogStart"), 100);
    manager->OnValidate();
    EXPECT_EQ(Shader::GetGlobalFloat("_ovrelAmbiance_linearFogStart"), 40);

    // The new manager has to overwrite the 40 left by the first scene, and 7 differs from both
    // that and the default of 100. The old pointer is not used from here on.
    AddScene(1, "Next", [] { Make([](ovrel::AmbianceManager& m) { m.linearFogStart = 7; }); });
    engine->LoadScene(1);
    EXPECT_EQ(Shader::GetGlobalFloat("_ovrelAmbiance_linearFogStart"), 7);
}

}  // namespace
