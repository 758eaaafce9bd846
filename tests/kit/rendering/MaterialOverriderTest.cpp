// The toon material overrider, the opaque/transparent switch and the fade.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "kit/core/RoutineHost.h"
#include "kit/rendering/OvrelMaterialOverrider.h"
#include "kit/rendering/OvrelShaderExtensions.h"
#include "kit/rendering/OvrelShaderUtilities.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ovrel::OvrelMaterialOverrider;
using ovrel::OvrelShaderExtensions;
using ovrel::OvrelShaderType;
using Toon = ovrel::OvrelShaderUtilities::OvrelToonKeywords;
using Pass = ovrel::OvrelShaderUtilities::OvrelPassKeywords;

namespace {

// Everything the opaque/transparent switch writes.
struct Switch {
    // Read asks for the tag without a fallback. The switch test asks again with the fallback
    // "none", which proves that opaque leaves no tag behind.
    std::string renderType;
    float surface;
    int zWrite, srcBlend, dstBlend;
    bool keyword;
    int queue;
    // The defaulted comparison covers all seven members, so one EXPECT_EQ checks the whole switch.
    // A member added here must also go into Read and both constants, at the same position, because
    // they are filled by position.
    bool operator==(const Switch&) const = default;
};

Switch Read(const Material& m) {
    return {m.GetTag("RenderType"), m.GetFloat("_Surface"), m.GetInt("_ZWrite"),
            m.GetInt("_SrcBlend"),  m.GetInt("_DstBlend"),  m.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"),
            m.renderQueue()};
}

// In member order: surface 1, zWrite 0, blend factors 5 and 10, keyword on, queue 3000. The queue
// is the switch's own; SetAlpha on an overrider ends at the overrider's transparentQueue instead.
const Switch kTransparent{"Transparent", 1, 0, 5, 10, true, 3000};
const Switch kOpaque{"", 0, 1, 1, 0, false, 2000};

class MaterialOverriderTest : public testing_support::EngineTest {
  protected:
    // Alpha 1 and a white tint are the starting values that later tests expect to find again after
    // a refused or skipped write. GoogleTest builds a new fixture for each test, so changes to the
    // shared material do not carry over.
    MaterialOverriderTest() {
        shared->SetFloat(Toon::alpha, 1);
        shared->SetColor(Toon::tint, Color::white());
    }
    // A renderer with the shared toon material and an overrider.
    OvrelMaterialOverrider* Make(const std::string& name = "body") {
        // The renderer and its material must be there before the overrider is added: on an active
        // object the overrider looks for its renderer during AddComponent, and logs an error if
        // there is none.
        GameObject* g = GameObject::Create(name);
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(shared);
        return g->AddComponent<OvrelMaterialOverrider>();
    }
    // The game manager's place: a behaviour that runs the kit's fades.
    MonoBehaviour* Host() {
        // A test that fades must call this first, since Fade does nothing but log when no host is
        // set.
        auto* host = GameObject::Create("GameManager")->AddComponent<MonoBehaviour>();
        ovrel::RoutineHost::Set(host);
        return host;
    }
    std::shared_ptr<Material> shared = std::make_shared<Material>("toon");
};

TEST_F(MaterialOverriderTest, ThePropertyIdsAreTheShadersNames) {
    // Pairs each id constant with the name the shader uses, which is not always the constant's own
    // name: maskColor is "_alphaOverride" and texture is "_tex". A failure prints the name
    // concerned.
    const std::pair<int, const char*> ids[] = {
        {Toon::tint, "_tint"},
        {Toon::texture, "_tex"},
        {Toon::maskColor, "_alphaOverride"},
        {Toon::exposure, "_exposure"},
        {Toon::alpha, "_alpha"},
        {Toon::alphaClip, "_ClipAlpha"},
        {Toon::pulse, "_pulse"},
        {Toon::pulseColor, "_pulseColor"},
        {Toon::tiling, "_Tiling"},
        {Toon::offset, "_Offset"},
        {ovrel::OvrelShaderUtilities::StandardKeywords::baseMap, "_BaseMap"},
        {ovrel::OvrelShaderUtilities::StandardKeywords::baseColor, "_BaseColor"},
        {Pass::outlineColor, "_outlineColor"},
        {Pass::outlineThickness, "_outlineThickness"},
        {Pass::outlineAlpha, "_outlineAlpha"},
    };
    for (const auto& [id, name] : ids) EXPECT_EQ(id, Shader::PropertyToID(name)) << name;
}

TEST_F(MaterialOverriderTest, TheSwitchWritesItsSevenSettingsBothWaysAndOtherValuesNothing) {
    Material m;
    OvrelShaderExtensions::SetOvrelShader(m, OvrelShaderType::Transparent);
    EXPECT_EQ(Read(m), kTransparent);
    // A value outside the two tested types must leave the material as it was. It is tried while
    // the material is transparent, so a fall-through to opaque would show.
    OvrelShaderExtensions::SetOvrelShader(m, static_cast<OvrelShaderType>(7));
    EXPECT_EQ(Read(m), kTransparent);
    OvrelShaderExtensions::SetOvrelShader(m, OvrelShaderType::Opaque);
    EXPECT_EQ(Read(m), kOpaque);
    EXPECT_EQ(m.GetTag("RenderType", "none"), "none") << "opaque clears the tag";
}

TEST_F(MaterialOverriderTest, TheOverriderDrawsWithItsOwnInstanceAndFreesItWhenDestroyed) {
    OvrelMaterialOverrider* o = Make();
    Renderer* r = o->overriddenRenderer.get();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(o->overriddenMaterial);
    EXPECT_NE(o->overriddenMaterial.get(), shared.get());
    EXPECT_EQ(r->drawnMaterial(), o->overriddenMaterial.get());
    o->SetTint(Color::red());
    EXPECT_EQ(shared->GetColor(Toon::tint), Color::white()) << "the shared material is untouched";

    // A Ref turns false once its object is destroyed, so it can be tested after the overrider is
    // gone, where a raw pointer could not.
    const Ref<Material> instance = o->overriddenMaterial;
    Destroy(o);
    // The destruction is checked after a step; by then the instance is freed and the renderer
    // draws with the shared material again.
    Step();
    EXPECT_FALSE(instance);
    EXPECT_EQ(r->drawnMaterial(), shared.get());
}

TEST_F(MaterialOverriderTest, AnOverriderWithoutARendererLogsItsObjectAndIgnoresItsSetters) {
    auto* o = GameObject::Create("bare")->AddComponent<OvrelMaterialOverrider>();
    EXPECT_TRUE(log->Contains("no renderer on bare"));
    // With no renderer there is no material to write to, so the setters return without effect and
    // the getters answer with fixed values: alpha 0 and the white texture.
    o->SetAlpha(0.5f);
    o->SetOutlineAlpha(0.5f);
    EXPECT_FLOAT_EQ(o->GetAlpha(), 0);
    EXPECT_EQ(o->GetTexture(), Texture::white());
}

struct AlphaCase {
    float start;       // alpha set first (on the opaque material)
    float value;       // then this one
    bool transparent;  // the switch's state after it
    int queue;         // the material's queue after it
};

class SetAlphaTest : public MaterialOverriderTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(SetAlphaTest, AlphaBelowOneIsTransparentAtTheAuthoredQueueAndOneOrMoreOpaque) {
    const AlphaCase& c = GetParam();
    OvrelMaterialOverrider* o = Make();
    // Both queues differ from the switch's 2000 and 3000, so finding 2450 or 3150 proves that the
    // overrider's own queue was written and not left at the switch's value.
    o->opaqueQueue = 2450;
    o->transparentQueue = 3150;
    // The first call decides which state the second one starts from: a start of 0.5 makes the
    // material transparent, so the second value meets a transparent material.
    o->SetAlpha(c.start);
    o->SetAlpha(c.value);
    const Material& m = *o->overriddenMaterial;
    EXPECT_EQ(m.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"), c.transparent);
    EXPECT_EQ(m.renderQueue(), c.queue);
    EXPECT_FLOAT_EQ(o->GetAlpha(), c.value);
}

// In float, 1 - 1e-7f becomes about 0.99999988, two steps below 1. It is a different number from 1
// but must still count as opaque, while 0.999 must not.
INSTANTIATE_TEST_SUITE_P(Values, SetAlphaTest,
                         ::testing::Values(AlphaCase{1, 0.5f, true, 3150},      // opaque 0.5: transparent
                                           AlphaCase{0.5f, 1, false, 2450},     // then 1: opaque
                                           AlphaCase{0.5f, 0.3f, true, 3150},   // transparent 0.3: alpha only
                                           AlphaCase{0.5f, 1.5f, false, 2450},  // above 1: opaque
                                           AlphaCase{0.5f, 1 - 1e-7f, false, 2450},  // 1 within rounding
                                           AlphaCase{0.5f, 0.999f, true, 3150}));

TEST_F(MaterialOverriderTest, TransparentAlphaOnlyChangesTheAlpha) {
    OvrelMaterialOverrider* o = Make();
    o->SetAlpha(0.5f);
    Material& m = *o->overriddenMaterial;
    // The switch writes only 0 or 1 here, so a 9 that survives shows that SetAlpha skipped the
    // switch when the material was already transparent.
    m.SetInt("_ZWrite", 9);  // would be rewritten by another switch
    o->SetAlpha(0.3f);
    EXPECT_EQ(m.GetInt("_ZWrite"), 9);
    EXPECT_FLOAT_EQ(o->GetAlpha(), 0.3f);
}

TEST_F(MaterialOverriderTest, NonFiniteValuesAreRefusedAndReachNothing) {
    OvrelMaterialOverrider* o = Make();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Five setters each get one bad value, which gives the five errors counted below. One bad
    // component is enough to refuse a whole colour. Alpha and tint keep the shared material's
    // values, and exposure, never set, reads 0.
    o->SetAlpha(nan);
    o->SetExposure(inf);
    o->SetTint({nan, 0, 0, 1});
    o->SetOutlineThickness(nan);
    o->SetOutlineColor({0, inf, 0, 1});
    EXPECT_FLOAT_EQ(o->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(o->GetExposure(), 0);
    EXPECT_EQ(o->GetTint(), Color::white());
    EXPECT_TRUE(o->outlinePropertyBlock.isEmpty());
    EXPECT_EQ(log->CountOf(LogType::Error), 5);
}

TEST_F(MaterialOverriderTest, TypedValuesGoToTheirProperties) {
    OvrelMaterialOverrider* o = Make();
    o->SetMaskColor(Color::green());
    o->SetPulseColor(Color::red());
    o->SetExposure(2);
    o->SetPulse(0.5f);
    const Material& m = *o->overriddenMaterial;
    EXPECT_EQ(m.GetColor("_alphaOverride"), Color::green());
    EXPECT_EQ(o->GetMaskColor(), Color::green());
    EXPECT_EQ(m.GetColor("_pulseColor"), Color::red());
    EXPECT_EQ(o->GetPulseColor(), Color::red());
    EXPECT_FLOAT_EQ(m.GetFloat("_exposure"), 2);
    EXPECT_FLOAT_EQ(o->GetPulse(), 0.5f);

    const auto stone = std::make_shared<const Texture>("stone");
    o->SetTexture(stone);
    EXPECT_EQ(o->GetTexture(), stone);
    // After a null the property reads as the white texture, so a caller never gets a null texture
    // back.
    o->SetTexture(nullptr);
    EXPECT_EQ(m.GetTexture(Toon::texture), Texture::white());
}

TEST_F(MaterialOverriderTest, OutlineSettersWriteOnlyTheBlockAndApplyIt) {
    OvrelMaterialOverrider* o = Make();
    Renderer& r = *o->overriddenRenderer;
    o->SetOutlineColor(Color::red());
    o->SetOutlineThickness(0.05f);
    o->SetOutlineAlpha(0.4f);
    // The effective value is what the renderer would draw with, including its property block.
    // Together with the HasFloat and HasColor checks on the material, it proves that the values
    // come from the block alone.
    EXPECT_EQ(r.GetEffectiveColor(Pass::outlineColor), Color::red());
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineThickness), 0.05f);
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineAlpha), 0.4f);
    EXPECT_FALSE(o->overriddenMaterial->HasFloat(Pass::outlineThickness)) << "the material is untouched";
    EXPECT_FALSE(o->overriddenMaterial->HasColor(Pass::outlineColor));
}

TEST_F(MaterialOverriderTest, DefaultOutlineValuesApplyAtCreationOnlyWhenAskedAndAfterAnEdit) {
    OvrelMaterialOverrider* plain = Make("plain");
    EXPECT_TRUE(plain->outlinePropertyBlock.isEmpty());

    GameObject* g = GameObject::Create("outlined");
    // While the object is inactive the overrider does not wake, so the fields below are set before
    // it reads them. On an active object AddComponent would wake it with
    // overrideDefaultOutlineProperties still off.
    g->SetActive(false);  // authored before it wakes
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    auto* o = g->AddComponent<OvrelMaterialOverrider>();
    o->overrideDefaultOutlineProperties = true;
    o->outlineThickness = 0.02f;
    g->SetActive(true);
    Renderer& r = *o->overriddenRenderer;
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineThickness), 0.02f);
    // Alpha 1 and black are the fields' own defaults; only the thickness was set above.
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineAlpha), 1);
    EXPECT_EQ(r.GetEffectiveColor(Pass::outlineColor), Color::black());

    // OnValidate clamps the alpha field to 0..1, so 3 becomes 1 and -2 becomes 0, and then applies
    // the fields to the renderer again without any outline setter being called.
    o->outlineAlpha = 3;
    o->OnValidate();
    EXPECT_FLOAT_EQ(o->outlineAlpha, 1);
    o->outlineAlpha = -2;
    o->outlineThickness = 0.03f;
    o->OnValidate();
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineAlpha), 0);
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineThickness), 0.03f);
}

TEST_F(MaterialOverriderTest, AnimationsStartFromTheCurrentValueOnScaledTime) {
    OvrelMaterialOverrider* o = Make();
    o->SetExposure(1);
    auto tween = o->AnimateExposure(3, 1);
    o->SetExposure(2);  // the tween reads its start when it starts
    Step(0.02);
    EXPECT_NEAR(o->GetExposure(), 2, 0.05f);
    // At time scale 0 the thirty steps must not move the tween, so the value stays close to its
    // start of 2. On unscaled time it would have climbed well towards 3.
    Time::SetTimeScale(0);
    Steps(30);
    const float held = o->GetExposure();
    EXPECT_LT(held, 2.2f);
    Time::SetTimeScale(1);
    Steps(70);
    EXPECT_FLOAT_EQ(o->GetExposure(), 3);

    auto alpha = o->AnimateAlpha(0.2f, 1);
    Steps(30);
    // Kill leaves the value where it is: alpha stays between 1 and 0.2 instead of jumping to the
    // end.
    alpha->Kill();
    const float killed = o->GetAlpha();
    Steps(60);
    EXPECT_FLOAT_EQ(o->GetAlpha(), killed);
    EXPECT_GT(killed, 0.2f);
    EXPECT_TRUE(o->overriddenMaterial->IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT")) << "through SetAlpha";
}

TEST_F(MaterialOverriderTest, FromToAnimationsSetTheFromValueFirst) {
    OvrelMaterialOverrider* o = Make();
    Renderer& r = *o->overriddenRenderer;
    o->AnimatePulse(1, 0, 0.5f);
    o->AnimateOutlineThickness(0.1f, 0.3f, 0.5f);
    o->AnimateOutlineAlpha(0, 1, 0.5f);
    // Two tiny steps let the tweens start but hardly move. Neither value was set before, so a
    // pulse near 1 and a thickness near 0.1 can only come from the "from" arguments.
    Step(0.001);
    Step(0.001);
    EXPECT_NEAR(o->GetPulse(), 1, 0.02f);
    EXPECT_NEAR(r.GetEffectiveFloat(Pass::outlineThickness), 0.1f, 0.01f);
    Steps(40);
    EXPECT_FLOAT_EQ(o->GetPulse(), 0);
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineThickness), 0.3f);
    EXPECT_FLOAT_EQ(r.GetEffectiveFloat(Pass::outlineAlpha), 1);
}

TEST_F(MaterialOverriderTest, AnimateTintBlendsFromTheTintAtTheCall) {
    OvrelMaterialOverrider* o = Make();
    o->SetTint({0, 0, 0, 1});
    o->AnimateTint({1, 1, 1, 1}, 1);
    o->SetTint(Color::red());  // changed after the call: not the blend's start
    Step(0.5);
    const Color mid = o->GetTint();
    // Green and blue both run from 0 to 1, so they must stay equal all the way.
    EXPECT_NEAR(mid.g, mid.b, 1e-6f);
    EXPECT_GT(mid.g, 0.3f);
    EXPECT_LT(mid.g, 1.0f);
    Steps(40, 0.05);
    EXPECT_EQ(o->GetTint(), Color::white());
}

TEST_F(MaterialOverriderTest, TweensDieWithTheOverrider) {
    OvrelMaterialOverrider* o = Make();
    auto tween = o->AnimateExposure(3, 1);
    Step();
    // The tween belongs to the overrider: destroying it must end the tween long before its second
    // is over. The test's own handle stays valid for asking.
    Destroy(o);
    Steps(5);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(MaterialOverriderTest, APulseRoutinePulsesCountTimesOverItsDelaysThenClearsItsHandle) {
    OvrelMaterialOverrider* o = Make();
    o->TriggerPulse(5, 0.2f);
    ASSERT_TRUE(o->pulseRoutine);
    EXPECT_FLOAT_EQ(o->GetPulse(), 1);
    // The first pulse is already on when TriggerPulse returns, before the loop can see it rise, so
    // the count starts at 1.
    int rises = 1;
    float last = 1;
    // Each pulse is 0.2 s on and 0.2 s off, so five take 5 * 0.4 = 2 s. The loop stops one step
    // short of that, where the routine must still be running.
    for (int i = 0; i < 99; ++i) {  // 1.98 s
        Step(0.02);
        if (o->GetPulse() == 1 && last == 0) ++rises;
        last = o->GetPulse();
    }
    EXPECT_EQ(rises, 5);
    EXPECT_TRUE(o->pulseRoutine.running());
    Steps(2, 0.02);  // 2 s
    EXPECT_FLOAT_EQ(o->GetPulse(), 0);
    EXPECT_FALSE(o->pulseRoutine);

    // A count of zero starts no routine, and the pulse stays at 0.
    o->TriggerPulse(0, 0.2f);
    EXPECT_FALSE(o->pulseRoutine);
    EXPECT_FLOAT_EQ(o->GetPulse(), 0);
}

TEST_F(MaterialOverriderTest, ANewPulseCutsTheOldOneOffAndPausedTimeHoldsIt) {
    OvrelMaterialOverrider* o = Make();
    o->TriggerPulse(5, 0.2f);
    Steps(15, 0.02);  // 0.3 s: in the first off step
    EXPECT_FLOAT_EQ(o->GetPulse(), 0);
    o->TriggerPulse(1, 0.5f);
    EXPECT_FLOAT_EQ(o->GetPulse(), 1);
    Time::SetTimeScale(0);
    // These steps add up to 1.2 s, longer than the whole 1 s pulse (0.5 s on, 0.5 s off), so it
    // would have ended here if it ignored the time scale.
    Steps(60, 0.02);
    EXPECT_FLOAT_EQ(o->GetPulse(), 1);
    Time::SetTimeScale(1);
    Steps(51, 0.02);  // past 1 s: the single pulse ended
    EXPECT_FLOAT_EQ(o->GetPulse(), 0);
    EXPECT_FALSE(o->pulseRoutine);
}

TEST_F(MaterialOverriderTest, AFadeOfZeroSecondsSetsTheEndAtOnceAndCallsBackAFrameLater) {
    Host();
    OvrelMaterialOverrider* o = Make();
    Renderer* r = o->overriddenRenderer.get();
    int calls = 0;
    OvrelShaderExtensions::Fade(r, 0.25f, 0, [&](Renderer& faded) {
        EXPECT_EQ(&faded, r);
        ++calls;
    });
    // The alpha is written inside the call, while the callback waits for the next step and then
    // runs exactly once.
    EXPECT_FLOAT_EQ(o->GetAlpha(), 0.25f);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Steps(3);
    EXPECT_EQ(calls, 1);
}

struct FadeCase {
    float to;
    bool opaque;
};

class FadeEndTest : public MaterialOverriderTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeEndTest, AFadeMovesFromTheCurrentAlphaAndEndsOpaqueOnlyAtOne) {
    Host();
    OvrelMaterialOverrider* o = Make();
    o->SetAlpha(0.5f);
    o->transparentQueue = 3150;  // the fade uses the switch's own queues
    Renderer* r = o->overriddenRenderer.get();
    OvrelShaderExtensions::Fade(r, GetParam().to, 1);
    const Material& m = *o->overriddenMaterial;
    // The overrider asks for 3150, so 3000 shows that Fade applies the switch directly and not
    // through SetAlpha.
    EXPECT_EQ(m.renderQueue(), 3000);
    Steps(30);
    // Thirty steps move the fade by 29 frames of 1/60 s, or 0.483 of its second. Towards 1 that
    // gives 0.5 + 0.483 * 0.5 = 0.742.
    EXPECT_NEAR(o->GetAlpha(), 0.5f + 0.5f * 29 / 30.0f * (GetParam().to - 0.5f), 0.02f);
    Steps(40);
    EXPECT_FLOAT_EQ(o->GetAlpha(), GetParam().to);
    EXPECT_EQ(Read(m), GetParam().opaque ? kOpaque : kTransparent);
}

INSTANTIATE_TEST_SUITE_P(Ends, FadeEndTest, ::testing::Values(FadeCase{1, true}, FadeCase{0.99f, false}));

TEST_F(MaterialOverriderTest, AFadeWithoutARoutineHostLogsAndChangesNothing) {
    OvrelMaterialOverrider* o = Make();
    OvrelShaderExtensions::Fade(o->overriddenRenderer.get(), 0, 0.5f);
    // The host is checked before anything is written: neither the alpha nor the switch's queue has
    // changed.
    EXPECT_TRUE(log->Contains("Fade needs a routine host"));
    EXPECT_FLOAT_EQ(o->GetAlpha(), 1);
    EXPECT_EQ(o->overriddenMaterial->renderQueue(), 2000);
}

TEST_F(MaterialOverriderTest, AFadeWhoseMaterialOrRendererDiesEndsUntouchedWithoutCallback) {
    Host();
    for (const bool killRenderer : {false, true}) {
        OvrelMaterialOverrider* o = Make();
        Renderer* r = o->overriddenRenderer.get();
        const Ref<Material> m = o->overriddenMaterial;
        int calls = 0;
        OvrelShaderExtensions::Fade(r, 0, 0.5f, [&](Renderer&) { ++calls; });
        Steps(5);
        // Destroying the object takes the renderer and, through the overrider, the material. The
        // other round destroys only the material and leaves the renderer alive, so the fade has to
        // notice either loss.
        if (killRenderer) {
            Destroy(r->gameObject());
        } else {
            Destroy(m.get());
        }
        // Sixty steps last 1 s, twice the fade's length, so a callback that was still going to
        // come would have come by now.
        Steps(60);
        EXPECT_EQ(calls, 0) << killRenderer;
    }
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(MaterialOverriderTest, FadeOutAndDestroyFreesTheObjectAndItsMaterialOnce) {
    Host();
    OvrelMaterialOverrider* o = Make();
    const Ref<GameObject> object = o->gameObject();
    const Ref<Material> m = o->overriddenMaterial;
    OvrelShaderExtensions::FadeOutAndDestroy(o->overriddenRenderer.get(), 0.2f);
    // Half a second covers the 0.2 s fade and the destruction after it. The overrider frees the
    // material along with the object, and the clean log shows that nothing went wrong on the way.
    Steps(30);
    EXPECT_FALSE(object);
    EXPECT_FALSE(m);
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

TEST_F(MaterialOverriderTest, TheRoutineHostSlotEmptiesWhenItsHostIsDestroyed) {
    MonoBehaviour* host = Host();
    auto* other = GameObject::Create("other")->AddComponent<MonoBehaviour>();
    // Clear empties the slot only for the behaviour that holds it, so a component going away
    // cannot remove another one's host.
    ovrel::RoutineHost::Clear(other);  // not the host: no change
    EXPECT_EQ(ovrel::RoutineHost::Get(), host);
    Destroy(host->gameObject());
    Step();
    EXPECT_EQ(ovrel::RoutineHost::Get(), nullptr);
}

}  // namespace
