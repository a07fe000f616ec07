// How stage numbers are written in GameRoot's frame map and on the stage select.
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "shell/numbering.h"

namespace {

// The 44 stage frames as the frame map lists them.
constexpr int kFrames[44] = {45,  53,  61,  69,  77,  85,  92,  99,  106, 113, 120, 127, 134, 141, 148,
                             155, 162, 170, 177, 184, 191, 198, 205, 212, 219, 226, 233, 240, 247, 254,
                             261, 268, 275, 282, 289, 296, 303, 310, 317, 324, 331, 338, 345, 352};

// The stages are not evenly spaced. They lie 8 frames apart up to stage 6 (45 to 85) and 7 apart
// after that, except for one more step of 8 from stage 17 (162) to stage 18 (170).
TEST(StageFrames, FormulaMatchesTheFrameMap) {
    for (int n = 1; n <= 44; ++n) EXPECT_EQ(game::stageFrame(n), kFrames[n - 1]) << "stage " << n;
}

TEST(StageFrames, GameRootCarriesEveryLabel) {
    auto lib = rt::loadAssetDirectory(MS_ASSETS_DIR);
    const rt::ClassDef* root = lib.find("GameRoot");
    ASSERT_NE(root, nullptr);
    // The last frame of GameRoot is also the frame of stage 44.
    EXPECT_EQ(root->frames, 352);
    // The labels in the assets are held against the same table as the formula, so the two must
    // agree with each other.
    for (int n = 1; n <= 44; ++n) EXPECT_EQ(root->labelFrame(game::stageLabel(n)), kFrames[n - 1]) << n;
    struct Screen {
        const char* label;
        int frame;
    };
    for (Screen s : {Screen{"splash", 8}, {"menu", 17}, {"monkeychoice", 30}, {"hatchoice", 35}})
        EXPECT_EQ(root->labelFrame(s.label), s.frame) << s.label;
    // Only a range is required here: the label has to lie after the menu on 17 and before
    // monkeychoice on 30.
    auto reset = root->labelFrame("reset01");
    ASSERT_TRUE(reset.has_value());
    EXPECT_GE(*reset, 18);
    EXPECT_LE(*reset, 29);
}

TEST(StageSelect, SafeCircleAndButtonOfAStage) {
    struct Case {
        int stage;
        const char* circle;
        const char* button;
    };
    // Each safe holds four circles, and the cases sit on both sides of its edges. Stage 39 has 38
    // stages before it, which fill nine safes and leave two over, hence safe10 and circle03.
    // Buttons count straight through with three digits.
    const Case cases[] = {
        {1, "menubuttons.safe01.circle01", "menubuttons.buttons.button001"},
        {4, "menubuttons.safe01.circle04", "menubuttons.buttons.button004"},
        {5, "menubuttons.safe02.circle01", "menubuttons.buttons.button005"},
        {8, "menubuttons.safe02.circle04", "menubuttons.buttons.button008"},
        {9, "menubuttons.safe03.circle01", "menubuttons.buttons.button009"},
        {39, "menubuttons.safe10.circle03", "menubuttons.buttons.button039"},
        {44, "menubuttons.safe11.circle04", "menubuttons.buttons.button044"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::circlePath(c.stage), c.circle);
        EXPECT_EQ(game::stageButtonPath(c.stage), c.button);
    }
}

TEST(Numbering, LabelsPagesAndHatFlags) {
    struct Case {
        int n;
        const char* label;
        const char* page;
        const char* hat;
    };
    // Labels and hat flags are padded to two digits and pages to four; 9 and 10 cover the change
    // of width. The 75 shows that the numbering is not cut off at the 44 stages.
    const Case cases[] = {
        {1, "scene01", "0001.html", "hat01"},
        {9, "scene09", "0009.html", "hat09"},
        {10, "scene10", "0010.html", "hat10"},
        {44, "scene44", "0044.html", "hat44"},
        {75, "scene75", "0075.html", "hat75"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::stageLabel(c.n), c.label);
        EXPECT_EQ(game::hintPage(c.n), c.page);
        EXPECT_EQ(game::hatFlag(c.n), c.hat);
    }
}

}  // namespace
