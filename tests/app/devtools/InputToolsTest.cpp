// The input test tools: the simple controller and the touch-data canvas.
#include <gtest/gtest.h>

#include "app/devtools/InputTestInfoCanvas.h"
#include "app/devtools/SimpleController.h"
#include "tests/app/input/InputRig.h"

namespace {

using engine::Vector3;

// Adds the two tools to the input rig. They are held by Ref, which turns empty once its object has
// been destroyed.
class InputTools : public input_rig::InputTest {
  protected:
    void Build() {
        // The rig comes first because the tools subscribe to the input manager's events, and
        // without a manager they subscribe to nothing.
        input_rig::InputTest::Build();
        engine->Build([&] {
            controller = engine::GameObject::Create("Character")->AddComponent<ovrel::SimpleController>();
            auto* canvas = engine::GameObject::Create("Info");
            info = canvas->AddComponent<ovrel::InputTestInfoCanvas>();
            info->infoText = canvas->AddComponent<engine::Text>();
        });
        Step();
    }
    // A drag from the middle of the screen by `widths` screen widths to the right.
    void Drag(float widths) {
        const engine::Vector2 from{540, 1000};
        screen().Down(0, from);
        // The press and the move need separate frames, so that the tools see a touch start and
        // then a touch that continues.
        Step();
        screen().Move(0, {from.x + widths * width(), from.y});
        Step();
    }

    engine::Ref<ovrel::SimpleController> controller;
    engine::Ref<ovrel::InputTestInfoCanvas> info;
};

TEST_F(InputTools, DragSetsTheTargetInputUpToATenthOfTheWidth) {
    struct Case {
        float widths;
        float input;
    };
    // The input is the drag divided by a tenth of the screen width, capped at 1: 0.05 / 0.1 gives
    // 0.5, and 0.2 / 0.1 gives 2, which is cut to 1.
    for (const Case c : {Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.2f, 1}}) {
        Build();
        Drag(c.widths);
        EXPECT_NEAR(controller->targetInput.x, c.input, 1e-4) << c.widths;
        EXPECT_NEAR(controller->targetInput.z, 0, 1e-6);
        screen().Up(0);
        Step();
        EXPECT_EQ(controller->targetInput, (Vector3{0, 0, 0})) << "an end sets it to zero";
        // The next case calls Build again and needs an engine without the previous rig and tools.
        Restart();
    }
}

TEST_F(InputTools, UpwardDragIsWorldForward) {
    Build();
    screen().Down(0, {540, 1000});
    Step();
    // The upward distance is measured in screen widths too, so 0.05 of the width gives 0.5 here
    // just as it does sideways.
    screen().Move(0, {540, 1000 + 0.05f * width()});
    Step();
    EXPECT_NEAR(controller->targetInput.z, 0.5f, 1e-4);
}

TEST_F(InputTools, LongDragNeverLeavesTheClampBox) {
    Build();
    const engine::Vector2 directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}};
    screen().Down(0, {540, 1000});
    Step();
    for (const auto d : directions) {
        // A drag of 300 pixels is over a quarter of the width, far beyond the tenth that gives
        // full input. Held for 300 frames, or 5 s, it pushes the character against the limits of
        // the box.
        screen().Move(0, {540 + d.x * 300, 1000 + d.y * 300});
        for (int i = 0; i < 300; ++i) {
            Step();
            const Vector3 p = controller->transform().position();
            ASSERT_GE(p.x, -4);
            ASSERT_LE(p.x, 4);
            ASSERT_GE(p.z, -2);
            ASSERT_LE(p.z, 4);
        }
    }
    const Vector3 p = controller->transform().position();
    // Without this check a controller that never moves would pass all the limits above.
    EXPECT_GT(std::max(std::abs(p.x), std::abs(p.z)), 1.9f) << "it moved";
}

TEST_F(InputTools, InfoCanvasPrintsTheTouchExactly) {
    Build();
    screen().Down(0, {512, 340});
    Step();
    screen().Move(0, {612, 400});
    Step();
    // Both axes are divided by the screen width of 1080: 512 / 1080 is 0.474 and 340 / 1080 is
    // 0.315. The move of (100, 60) gives (0.093, 0.056), and with a single move so far the frame
    // delta equals the absolute one.
    const std::string expected =
        "isLevelActive: False\n\n"
        "touchState:\n    Continue\n"
        "fingerScreenPos:\n    (612, 400, 0)\n"
        "initialPos:\n    (0.474, 0.315, 0.000)\n"
        "currentPos:\n    (0.567, 0.370, 0.000)\n"
        "absoluteDelta:\n    (0.093, 0.056, 0.000)\n"
        "frameDelta:\n    (0.093, 0.056, 0.000)\n";
    EXPECT_EQ(info->infoText->text, expected);
    game->StartGame();
    screen().Up(0);
    Step();
    // A result of 0 from rfind with start position 0 means that the text begins with this string.
    // The remaining lines are left unchecked.
    EXPECT_EQ(info->infoText->text.rfind("isLevelActive: True\n\ntouchState:\n    End\n", 0), 0u)
        << info->infoText->text;
}

TEST_F(InputTools, StartPrintsTheCurrentRecordOnce) {
    Build();
    // No finger has touched the screen yet, so this text can only come from the canvas's own
    // start.
    EXPECT_EQ(info->infoText->text.rfind("isLevelActive: False\n\ntouchState:\n    None\n"
                                         "fingerScreenPos:\n    (0, 0, 0)\n",
                                         0),
              0u);
    screen().Down(0, {512, 340});
    Step();
    EXPECT_NE(info->infoText->text.find("fingerScreenPos:\n    (512, 340, 0)\n"), std::string::npos);
}

TEST_F(InputTools, DestroyedToolsLeaveTheInputEvents) {
    Build();
    // The counts may include other subscribers, so the test compares the differences and not the
    // totals.
    const std::size_t starts = input->TouchStartEvent.size();
    const std::size_t continues = input->TouchContinueEvent.size();
    const std::size_t ends = input->TouchEndEvent.size();
    engine::Destroy(controller->gameObject());
    engine::Destroy(info->gameObject());
    Step();
    EXPECT_EQ(input->TouchStartEvent.size(), starts - 1) << "the info canvas";
    EXPECT_EQ(input->TouchContinueEvent.size(), continues - 2) << "both";
    EXPECT_EQ(input->TouchEndEvent.size(), ends - 2) << "both";
}

using NoInputManager = testing_support::EngineTest;

TEST_F(NoInputManager, ToolsSubscribeNothingAndPrintNothing) {
    auto* canvas = engine::GameObject::Create("Info");
    auto* info = canvas->AddComponent<ovrel::InputTestInfoCanvas>();
    info->infoText = canvas->AddComponent<engine::Text>();
    auto* controller = engine::GameObject::Create("Character")->AddComponent<ovrel::SimpleController>();
    // Both tools must get through their start and several updates without an input manager,
    // leaving the text empty and the character in place.
    Steps(3);
    EXPECT_EQ(info->infoText->text, "");
    EXPECT_EQ(controller->transform().position(), (Vector3{0, 0, 0}));
}

}  // namespace
