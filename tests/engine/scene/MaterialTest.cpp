// Materials, renderers' shared and own materials, and property blocks laid
// over them.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineTest {
  protected:
    // Tests write through these ids and sometimes read by name, so both ways must reach the same
    // value.
    const int alpha = Shader::PropertyToID("_alpha");
    const int tint = Shader::PropertyToID("_tint");
    const int tex = Shader::PropertyToID("_tex");
};

TEST_F(MaterialTest, UnsetValuesReadAsTheirDefaults) {
    const Material m;
    EXPECT_FLOAT_EQ(m.GetFloat(alpha), 0);
    // An unset float reads 0 just like one set to 0, so only HasFloat can tell them apart.
    EXPECT_FALSE(m.HasFloat(alpha));
    EXPECT_EQ(m.GetInt("_ZWrite"), 0);
    EXPECT_EQ(m.GetColor(tint), Color::clear());
    // An unset texture is the white one and not null, so callers need no null check.
    EXPECT_EQ(m.GetTexture(tex), Texture::white());
    EXPECT_EQ(m.renderQueue(), 2000);
    EXPECT_EQ(m.GetTag("RenderType", "none"), "none");
    EXPECT_FALSE(m.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
}

TEST_F(MaterialTest, ValuesTagsKeywordsAndQueueAreKept) {
    Material m;
    m.SetFloat(alpha, 0.5f);
    m.SetInt("_ZWrite", 1);
    m.SetColor(tint, Color::red());
    const auto stone = std::make_shared<const Texture>("stone");
    m.SetTexture(tex, stone);
    m.SetOverrideTag("RenderType", "Transparent");
    m.EnableKeyword("_SURFACE_TYPE_TRANSPARENT");
    m.SetRenderQueue(3000);
    EXPECT_FLOAT_EQ(m.GetFloat("_alpha"), 0.5f);
    EXPECT_EQ(m.GetInt("_ZWrite"), 1);
    EXPECT_EQ(m.GetColor(tint), Color::red());
    EXPECT_EQ(m.GetTexture(tex), stone);
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    EXPECT_TRUE(m.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
    EXPECT_EQ(m.renderQueue(), 3000);

    m.SetTexture(tex, nullptr);  // none is the white texture
    EXPECT_EQ(m.GetTexture(tex), Texture::white());
    m.SetOverrideTag("RenderType", "");
    EXPECT_EQ(m.GetTag("RenderType"), "");
    m.DisableKeyword("_SURFACE_TYPE_TRANSPARENT");
    // Disabling a keyword that was never enabled does nothing and must not disturb the others.
    m.DisableKeyword("never enabled");
    EXPECT_FALSE(m.IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));
}

// Destroying ends the engine object, not the C++ one. The shared_ptr keeps the memory, which is
// why alive() and a second Destroy can still be called on it afterwards, while the Ref already
// reads as null.
TEST_F(MaterialTest, ADestroyedMaterialReadsAsNullAndDestroyIsIdempotent) {
    auto m = std::make_shared<Material>("toon");
    const Ref<Material> ref(m.get());
    Destroy(m.get());
    EXPECT_TRUE(ref) << "destroy is deferred to the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    Destroy(m.get());  // again: nothing
    Step();
    EXPECT_FALSE(m->alive());
}

TEST_F(MaterialTest, ARenderersInstanceIsItsOwnAndLeavesTheSharedMaterialUntouched) {
    auto shared = std::make_shared<Material>("toon");
    shared->SetFloat(alpha, 1);
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Checked before the first call of material(), since that call creates the instance and the
    // renderer draws with it from then on.
    EXPECT_EQ(a->drawnMaterial(), shared.get());

    Material* own = a->material();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own) << "made once, on first request";
    EXPECT_EQ(own->name(), "toon (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat(alpha), 1) << "a copy of the shared values";
    own->SetFloat(alpha, 0.25f);
    // The renderer reads its own instance, while the shared material and the other renderer keep
    // 1. Changing the shared material instead would change every renderer that draws with it.
    EXPECT_FLOAT_EQ(a->GetEffectiveFloat(alpha), 0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat(alpha), 1);
    EXPECT_FLOAT_EQ(b->GetEffectiveFloat(alpha), 1) << "the instance reaches no other renderer";
    // Making an instance does not replace the shared material; the renderer holds both, which is
    // what makes the fallback below possible.
    EXPECT_EQ(a->sharedMaterial(), shared.get());

    Destroy(own);
    // The instance lives until the end of the frame, so the fallback shows only after a step.
    Step();
    EXPECT_EQ(a->drawnMaterial(), shared.get()) << "a destroyed instance falls back to the shared material";
    EXPECT_NE(a->material(), nullptr);
}

// Order matters: asking for material() creates the instance, so the checks for a bare renderer
// come first. Without a material, effective values read as defaults.
TEST_F(MaterialTest, ARendererWithoutAMaterialGetsADefaultInstance) {
    auto* r = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->drawnMaterial(), nullptr);
    EXPECT_FLOAT_EQ(r->GetEffectiveFloat(alpha), 0);
    ASSERT_NE(r->material(), nullptr);
    EXPECT_EQ(r->drawnMaterial(), r->material());
}

// The block is looked up property by property: a value it holds wins, and one it lacks comes from
// the material. Here the colour is red from the block while alpha stays 1 from the material.
TEST_F(MaterialTest, TheBlockIsLaidOverTheMaterial) {
    auto shared = std::make_shared<Material>("bar");
    shared->SetFloat(alpha, 1);
    shared->SetColor(tint, Color::white());
    auto* r = GameObject::Create("bar")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);

    MaterialPropertyBlock block;
    block.SetColor(tint, Color::green());
    block.SetColor(tint, Color::red());  // a second write replaces the first
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->GetEffectiveColor(tint), Color::red());
    EXPECT_FLOAT_EQ(r->GetEffectiveFloat(alpha), 1) << "no float in the block: the material's";

    // The renderer took a copy when the block was set, so a later write to the block shows only
    // after it is applied again.
    block.SetFloat(alpha, 0.5f);
    EXPECT_FLOAT_EQ(r->GetEffectiveFloat(alpha), 1) << "not applied yet";
    r->SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(r->GetEffectiveFloat(alpha), 0.5f);

    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_TRUE(read.HasColor(tint));
    // Reading from a block does not fall through to the material: a colour it lacks is clear.
    EXPECT_EQ(read.GetColor("_pulseColor"), Color::clear());
    read.Clear();
    EXPECT_TRUE(read.isEmpty());
}

}  // namespace
