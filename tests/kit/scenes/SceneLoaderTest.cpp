// The loading screen: fade, mask, progress and the guard against overlapping loads.
#include <gtest/gtest.h>

#include "kit/scenes/CanvasVisibilityController.h"
#include "kit/scenes/SceneLoader.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using ovrel::CanvasVisibilityController;
using ovrel::SceneLoader;
using testing_support::EngineTest;

// Scenes 0 to 3 are registered with empty builders, so index 9 in later tests does not exist. The
// pointers stay null until BuildLoader runs, which a test has to call again after Restart.
class SceneLoading : public EngineTest {
  protected:
    SceneLoading() {
        for (int i = 0; i < 4; ++i) AddScene(i, "Scene" + std::to_string(i), [] {});
    }

    // A loader like the entry scene's: canvas group, mask of 1000 x 2000, fill.
    void BuildLoader() {
        // The loader is added before its mask and fill exist, so both references are set at the
        // end of the same Build callback. The first test expects a captured mask size of 1000 x
        // 2000, which needs the loader to read it after screenMask has been assigned here.
        engine->Build([&] {
            auto* root = engine::GameObject::Create("SceneLoader");
            loader = root->AddComponent<SceneLoader>();
            auto* canvasObject = engine::GameObject::Create("Canvas", &root->transform());
            canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 100;
            canvasObject->AddComponent<engine::RectTransform>()->Stretch();
            group = canvasObject->AddComponent<engine::CanvasGroup>();
            visibility = canvasObject->AddComponent<CanvasVisibilityController>();
            visibility->startHidden = true;
            auto* mask = engine::GameObject::Create("Mask", &canvasObject->transform());
            maskRect = mask->AddComponent<engine::RectTransform>();
            maskRect->sizeDelta = {1000, 2000};
            auto* fillObject = engine::GameObject::Create("Fill", &canvasObject->transform());
            fillObject->AddComponent<engine::RectTransform>();
            fill = fillObject->AddComponent<engine::Image>();
            loader->screenMask = maskRect;
            loader->progressFill = fill;
        });
    }

    SceneLoader* loader = nullptr;
    engine::CanvasGroup* group = nullptr;
    CanvasVisibilityController* visibility = nullptr;
    engine::RectTransform* maskRect = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(SceneLoading, LoaderFindsItsPartsAndPersists) {
    engine->LoadScene(0);
    BuildLoader();
    EXPECT_EQ(loader->initialScreenMaskSize, (engine::Vector2{1000, 2000}));
    // BuildLoader does not assign this reference, so a match shows that the loader found the
    // controller by itself.
    EXPECT_EQ(loader->visibility.get(), visibility);
    EXPECT_TRUE(loader->gameObject()->persistent());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(SceneLoading, FromSceneTwoTheScreenStartsAtOnceElseAfterHalfASecond) {
    struct Case {
        int from;
        int framesBeforeShow;
    };
    // From scene 2 the target alpha is already 1 when LoadScene returns, so the loop below runs
    // zero times. From scene 1 it takes 30 steps, half a second at 60 frames per second.
    for (const Case c : {Case{2, 0}, Case{1, 30}}) {
        Restart();
        for (int i = 0; i < 4; ++i) AddScene(i, "Scene" + std::to_string(i), [] {});
        engine->LoadScene(c.from);
        BuildLoader();
        SceneLoader::LoadScene(3);
        int frames = 0;
        while (visibility->alpha.targetValue < 1) {
            Step();
            ++frames;
            ASSERT_LT(frames, 100);
        }
        EXPECT_EQ(frames, c.framesBeforeShow) << "from scene " << c.from;
    }
}

TEST_F(SceneLoading, FullLoadShowsProgressThenOpensAndFadesOut) {
    engine->LoadScene(2);
    BuildLoader();
    SceneLoader::LoadScene(3);
    EXPECT_TRUE(loader->activeLoadOperation);
    EXPECT_EQ(visibility->alpha.targetValue, 1.0f);
    bool sawClosing = false, sawOpening = false, sawProgress = false;
    float maxAlpha = 0;
    float previousWidth = maskRect->sizeDelta.x;
    int frames = 0;
    // Frames are sorted by how the mask width changed since the frame before: narrower means
    // closing, wider means opening, and an unchanged width with a partly filled image means
    // progress. previousWidth must therefore be updated last in the loop.
    while (loader->activeLoadOperation) {
        Step();
        ++frames;
        ASSERT_LT(frames, 400);
        maxAlpha = std::max(maxAlpha, group->alpha);
        const float w = maskRect->sizeDelta.x;
        // Closing counts only while scene 2 is still active, and the opening branch expects scene
        // 3. Together they require the scene swap to happen behind the closed mask.
        if (w < previousWidth && engine->activeScene().buildIndex == 2) {
            sawClosing = true;
            EXPECT_EQ(fill->fillAmount(), 0.0f) << "the fill reads 0 while the mask closes";
        } else if (w > previousWidth) {
            sawOpening = true;
            EXPECT_EQ(fill->fillAmount(), 1.0f) << "the fill reads 1 while the mask opens";
            EXPECT_EQ(engine->activeScene().buildIndex, 3);
        } else if (fill->fillAmount() > 0 && fill->fillAmount() < 1) {
            sawProgress = true;
        }
        previousWidth = w;
    }
    EXPECT_TRUE(sawClosing && sawProgress && sawOpening);
    EXPECT_EQ(engine->activeScene().buildIndex, 3);
    // The last size update comes one frame before the timer reaches 1.
    EXPECT_NEAR(maskRect->sizeDelta.x, 1000, 1000.0f / 60 + 0.01f);
    // The target is checked instead of the current alpha, so the test does not depend on the fade
    // having finished when the operation ends.
    EXPECT_EQ(visibility->alpha.targetValue, 0.0f);
    EXPECT_GT(maxAlpha, 0.99f);
    EXPECT_EQ(engine->app().unloadUnusedAssetsCalls, 1);
    EXPECT_EQ(engine->app().backgroundLoadingPriority, engine::ThreadPriority::BelowNormal) << "restored";
    // About one second closing and one opening at 60 fps.
    EXPECT_GE(frames, 120);
    // Closing and opening take about 120 frames together, which leaves roughly ten for the load
    // itself and the progress display.
    EXPECT_LE(frames, 130);
}

TEST_F(SceneLoading, SecondRequestWhileLoadingIsIgnoredWithAWarning) {
    engine->LoadScene(2);
    BuildLoader();
    SceneLoader::LoadScene(3);
    SceneLoader::LoadScene(1);
    // The whole list is compared, so a second warning would fail too. The request for scene 1 is
    // dropped and not queued: scene 3 is active once the load ends.
    EXPECT_EQ(log->Messages(engine::LogType::Warning),
              std::vector<std::string>{"There is an active load operation. Ignoring."});
    while (loader->activeLoadOperation) Step();
    EXPECT_EQ(engine->activeScene().buildIndex, 3);
}

TEST_F(SceneLoading, LoadAtTimeScaleZeroStillCompletesAndResumesTime) {
    engine->LoadScene(2);
    BuildLoader();
    engine::Time::SetTimeScale(0);
    SceneLoader::LoadScene(3);
    Steps(30);
    EXPECT_LT(maskRect->sizeDelta.x, 1000) << "the mask animates on unscaled time";
    // The step limit turns a load that hangs at time scale 0 into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 400 && loader->activeLoadOperation; ++i) Step();
    EXPECT_FALSE(loader->activeLoadOperation);
    EXPECT_EQ(engine->activeScene().buildIndex, 3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneLoading, WithoutALoaderTheSceneChangesInTheSameCall) {
    engine->LoadScene(0);
    // Time is stopped first so that the last check can show a successful change setting the scale
    // back to 1. With an index that does not exist, tested further down, it stays at 0.
    engine::Time::SetTimeScale(0);
    SceneLoader::LoadScene(2);
    EXPECT_EQ(engine->activeScene().buildIndex, 2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneLoading, MissingIndexKeepsTheSceneAndNeverSticks) {
    engine->LoadScene(2);
    BuildLoader();
    SceneLoader::LoadScene(9);
    for (int i = 0; i < 400 && loader->activeLoadOperation; ++i) Step();
    EXPECT_FALSE(loader->activeLoadOperation);
    EXPECT_EQ(engine->activeScene().buildIndex, 2);
    // The last size update comes one frame early, at about 1000 - 1000 / 60 = 983.3, so the limit
    // sits a little below that.
    EXPECT_GT(maskRect->sizeDelta.x, 980) << "the mask opened again";
    EXPECT_EQ(visibility->alpha.targetValue, 0.0f);
    EXPECT_EQ(log->Count(engine::LogType::Error, "build index 9"), 1);
    SceneLoader::LoadScene(3);
    EXPECT_TRUE(loader->activeLoadOperation) << "the loader takes the next request";
}

TEST_F(SceneLoading, MissingIndexWithoutALoaderChangesNothing) {
    engine->LoadScene(0);
    engine::Time::SetTimeScale(0);
    SceneLoader::LoadScene(9);
    EXPECT_EQ(engine->activeScene().buildIndex, 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(log->Count(engine::LogType::Error, "build index 9"), 1);
}

using CanvasVisibility = EngineTest;

TEST_F(CanvasVisibility, CatchesInputOnlyAboveNinetyNinePercent) {
    engine::CanvasGroup* group = nullptr;
    CanvasVisibilityController* v = nullptr;
    engine->Build([&] {
        auto* g = engine::GameObject::Create("canvas");
        group = g->AddComponent<engine::CanvasGroup>();
        v = g->AddComponent<CanvasVisibilityController>();
        v->startHidden = true;
    });
    EXPECT_FALSE(group->blocksRaycasts);
    v->Show();
    int frame = 0;
    for (; frame < 200; ++frame) {
        Step();
        // The comparison is strict: at an alpha of exactly 0.99 the canvas still lets input
        // through.
        EXPECT_EQ(group->blocksRaycasts, group->alpha > 0.99f);
        if (group->blocksRaycasts) break;
    }
    EXPECT_LT(frame, 200);
    v->Hide();
    for (frame = 0; frame < 200; ++frame) {
        Step();
        if (group->alpha <= 0.99f) {
            EXPECT_FALSE(group->blocksRaycasts) << "stops as soon as alpha falls to 0.99";
            break;
        }
        EXPECT_TRUE(group->blocksRaycasts);
    }
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(group->alpha, 0.0f) << "snaps to the target within 0.01";
    v->Toggle();
    EXPECT_EQ(v->alpha.targetValue, 1.0f);
    // No Step runs between the two toggles, so alpha is still 0 here. The target returning to 0
    // shows that Toggle goes by the requested state and not by the alpha on screen.
    v->Toggle();
    EXPECT_EQ(v->alpha.targetValue, 0.0f);
}

}  // namespace

namespace {

TEST_F(SceneLoading, AStoppedLoadDoesNotBlockTheNextRequest) {
    engine->LoadScene(2);
    BuildLoader();
    SceneLoader::LoadScene(3);
    loader->StopAllRoutines();  // e.g. its object was switched off mid-load
    // A stopped routine does not reach its normal end, so the handle it left behind has to count
    // as idle. Otherwise this request would be refused with the overlap warning.
    SceneLoader::LoadScene(3);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
    EXPECT_TRUE(loader->activeLoadOperation.running());
}

}  // namespace
