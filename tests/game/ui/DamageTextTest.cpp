// Floating damage numbers: their text, placement, rise, fade and pooling.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "tests/game/ui/DamageTextScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct FormatCase {
    float number;
    const char* text;
};

class DamageTextFormatTest : public ::testing::TestWithParam<FormatCase> {};

// 12.9 gives 12 and -3.7 gives -3, so the fraction is cut and not rounded down. Values beyond
// int32, infinity included, stop at its limits and NaN gives 0; a plain cast of those would be
// undefined behaviour. 2147483520 is 2^31 - 128, the largest float below 2^31, and must pass
// unchanged.
TEST_P(DamageTextFormatTest, TheNumberIsTruncatedTowardZeroToInt32) {
    EXPECT_EQ(game::DamageTextPoolable::Format(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, DamageTextFormatTest,
                         ::testing::Values(FormatCase{12.9f, "12"}, FormatCase{0.4f, "0"},
                                           FormatCase{-3.7f, "-3"},
                                           FormatCase{std::numeric_limits<float>::quiet_NaN(), "0"},
                                           FormatCase{1e20f, "2147483647"}, FormatCase{-1e20f, "-2147483648"},
                                           FormatCase{std::numeric_limits<float>::infinity(), "2147483647"},
                                           FormatCase{2147483520.0f, "2147483520"}));

class DamageTextTest : public testing_support::EngineTest {
  protected:
    DamageTextTest() {
        texts = damage_text_test::MakeDamageTexts(*engine);
        Step();
    }
    // Returns null when nothing is out of the pool. With several texts out, the last one found
    // need not be the one just shown, so tests use it with a single text out.
    game::DamageTextPoolable* ShowOne(float number = 12.9f, Vector3 at = {}, float size = 1) {
        texts.manager->Show(number, at, size);
        auto shown = texts.Shown();
        return shown.empty() ? nullptr : shown.back();
    }
    damage_text_test::DamageTexts texts;
};

TEST_F(DamageTextTest, AShownNumberStaysOpaqueFadesOverItsLastPartAndGoesBackToItsPool) {
    game::DamageTextPoolable* t = ShowOne(12.9f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->counter->text, "12");
    EXPECT_FLOAT_EQ(t->counter->color.a, 1);
    EXPECT_EQ(t->counter->color.r, 1) << "its own colour";
    // The fade takes the last 0.3 s of the 1 s showing, so it starts at 0.7 s, and 41 frames at 60
    // per second fall just short of it.
    Steps(41);  // 0.683 s
    EXPECT_FLOAT_EQ(t->counter->color.a, 1);
    Steps(6);  // 0.783 s: fading
    const float fading = t->counter->color.a;
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    // Alpha is the time left over the fade time: after 47 frames (1 - 0.783) / 0.3 = 0.722. One
    // frame changes it by about 0.056, so the tolerance of 0.02 would catch a fade that is a frame
    // off.
    EXPECT_NEAR(fading, (1 - 47 / 60.0f) / 0.3f, 0.02f);
    Steps(12);  // 0.983 s
    EXPECT_FALSE(t->insidePool);
    Steps(2);  // past 1 s
    EXPECT_TRUE(t->insidePool);
}

TEST_F(DamageTextTest, ANumberIsPlacedAtTheViewportPointAndRisesScaledToItsSize) {
    const Vector3 world{2, 0, 3};
    game::DamageTextPoolable* t = ShowOne(5, world, 1.5f);
    ASSERT_NE(t, nullptr);
    const Vector3 v = texts.camera->WorldToViewportPoint(world);
    const Vector2 size = texts.area->size();
    auto* rect = t->GetComponent<RectTransform>();
    // Read before any frame runs, so the rise has not yet moved the text.
    const Vector3 placed = rect->localPosition();
    // Viewport coordinates run from 0 to 1 and the area's local ones from its centre, hence the
    // minus 0.5: at 0.75 on an area 1000 wide, x is 250 before the offset.
    EXPECT_NEAR(placed.x, (v.x - 0.5f) * size.x + t->offset.x, 1e-2f);
    EXPECT_NEAR(placed.y, (v.y - 0.5f) * size.y + t->offset.y, 1e-2f);
    EXPECT_LE(std::hypot(t->offset.x, t->offset.y), size.y * 0.025f + 1e-3f);
    EXPECT_EQ(t->transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    // Speed is a share of the area's height per second: 0.1 on a height of 1000 is 100 units a
    // second.
    EXPECT_FLOAT_EQ(t->actualSpeed, size.y * 0.1f);

    Steps(30);  // half a second: it rose by half its speed along its own up
    const Vector3 rose = rect->localPosition() - placed;
    // The text climbs along its own tilted up axis, so the length of the move is compared and not
    // its y part.
    EXPECT_NEAR(std::hypot(rose.x, rose.y), t->actualSpeed * 0.5f, t->actualSpeed * 0.02f);
    EXPECT_GT(rose.y, 0);
}

TEST_F(DamageTextTest, TiltFontSizeAndOffsetArePickedOncePerObject) {
    game::DamageTextPoolable* t = ShowOne();
    // The prefab sets no font size, so this is the size a Text starts with; the pick moves it by
    // at most 1 either way.
    const float baseSize = 36;
    Step();  // its first start
    auto* rect = t->GetComponent<RectTransform>();
    const float tilt = rect->localRotation().eulerAngles().z;
    // Euler angles read back from 0 to 360, so a tilt of -10 arrives as 350 and becomes -10 again
    // here.
    const float signedTilt = tilt > 180 ? tilt - 360 : tilt;
    EXPECT_LE(std::fabs(signedTilt), 15.0f + 1e-3f);
    const float font = t->counter->fontSize;
    EXPECT_GE(font, baseSize - 1);
    EXPECT_LT(font, baseSize + 1);
    const Vector3 offset = t->offset;
    // 70 frames pass the 1 s showing, so the text is parked before it is asked for again.
    Steps(70);
    ASSERT_TRUE(t->insidePool);
    texts.manager->Show(3, {}, 1);  // the same object again (the pool hands out its first free one)
    Step();
    EXPECT_FLOAT_EQ(rect->localRotation().eulerAngles().z, tilt);
    EXPECT_FLOAT_EQ(t->counter->fontSize, font);
    EXPECT_EQ(t->offset, offset);
}

TEST_F(DamageTextTest, AFadeTimeNotAboveZeroKeepsFullAlphaUntilDisposal) {
    game::DamageTextPoolable* t = ShowOne();
    // Dividing the time left by a fade time of 0 would give infinity or NaN, which is why alpha is
    // also checked to be finite. The showing still ends after 1 s: out at 59 frames, parked at 62.
    t->fadeTime = 0;
    Steps(59);
    EXPECT_FLOAT_EQ(t->counter->color.a, 1);
    EXPECT_TRUE(std::isfinite(t->counter->color.a));
    Steps(3);
    EXPECT_TRUE(t->insidePool);
}

TEST_F(DamageTextTest, AShowTraceNamesTheTextAndItsCanvasPosition) {
    Trace::SetEnabled(true);
    ShowOne(-3.7f);
    // The position after "at" is not compared, just the truncated number in front of it.
    EXPECT_TRUE(log->Contains("trace: damage number -3 at "));
}

TEST_F(DamageTextTest, ATextWhoseParentIsNoUIRectangleLogsAndGoesBackToItsPool) {
    auto recipe = std::make_shared<ovrel::PoolRecipe>("LooseDamageText");
    recipe->poolablePrefab = "TestDamageText";
    recipe->startingPoolSize = 1;
    ovrel::PoolingManager::instance->CreatePool(recipe, nullptr);  // parked under a plain node
    texts.manager->textRecipe = recipe;
    // Placing needs the parent's rectangle, and this pool has none. The text must go back instead
    // of staying out, and without an exception.
    texts.manager->Show(10, {}, 1);
    EXPECT_TRUE(log->Contains("is not under a UI rectangle; back to its pool"));
    EXPECT_TRUE(texts.Shown().empty());
    EXPECT_EQ(log->CountOf(LogType::Exception), 0);
}

TEST_F(DamageTextTest, WithoutARecipeOrAFreeTextNothingIsShownAndTheErrorNamesTheObject) {
    // The pool still holds its four parked texts, so the recipe alone decides that none is shown.
    texts.manager->textRecipe = nullptr;
    texts.manager->Show(10, {}, 1);
    EXPECT_TRUE(log->Contains("DamageCounter has no damage text recipe"));
    EXPECT_TRUE(texts.Shown().empty());
}

}  // namespace
