/*
 * Drives the letter wheel with a simulated finger and checks what it spells, the line it draws,
 * what the release does and how the letters are shuffled. The usual path is to start a level,
 * press and slide over letters, and read the current word from the scene's static state. Pointer
 * moves are followed by a frame step so that the scene can act on them. A release leaves the word
 * pending for 0.12 s, so tests either run 0.2 s to get the result or act at once to meet the
 * pending state. Separate fixtures add straight drags across wheels of several sizes and
 * comparisons of letter places.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/line_renderer.h"
#include "src/rewards/free_tip_tip_scene.h"
#include "tests/src/screens/level/level_fixture.h"

namespace wordwheel::testing {
namespace {

// Needs nothing beyond the level fixture; the name only groups the tests of the swipe itself.
class SwipeTest : public LevelFixture {};

TEST_F(SwipeTest, SlidingBackOntoTheLetterBeforeTheLastTakesTheLastBack) {
  WriteData("WordsGameData", "1_1\ta;b;c;d\tabcd;dcba\n");
  PlayLevel("1_1");
  const std::vector<Letter*> abc = LettersFor("abc");
  PressAndSlide(abc);
  EXPECT_EQ(GameScene::CurrentWords(), "abc");
  // The last letter is c at index 2, so the finger goes back to b at index 1. That drops c and
  // leaves "ab"; the next move, to index 0, drops b in the same way.
  pointer.move_to(ScreenOf(*abc[1]));
  Step();
  EXPECT_EQ(GameScene::CurrentWords(), "ab");
  EXPECT_FALSE(abc[2]->Bo_Choose());
  pointer.move_to(ScreenOf(*abc[0]));
  Step();
  EXPECT_EQ(GameScene::CurrentWords(), "a");
  Release();
  // The word stays current until it is judged 0.12 s after the release, so 0.2 s is enough for it
  // to be cleared.
  RunSeconds(0.2);
  EXPECT_EQ(GameScene::CurrentWords(), "");
}

TEST_F(SwipeTest, SlidingBackOntoALetterTwoStepsBackChangesNothing) {
  // Fields are separated by tabs: the level, its letters, then its answers, with semicolons inside
  // a field. The table has to be written before PlayLevel so that the level is built from it.
  WriteData("WordsGameData", "1_1\ta;b;c;d\tabcd;dcba\n");
  PlayLevel("1_1");
  const std::vector<Letter*> abcd = LettersFor("abcd");
  PressAndSlide(abcd);
  // The chosen letters end with d at index 3, and b at index 1 is two steps behind it. Only c at
  // index 2 would take d back, so all four letters must stay.
  pointer.move_to(ScreenOf(*abcd[1]));
  Step();
  EXPECT_EQ(GameScene::CurrentWords(), "abcd");
  Release();
}

TEST_F(SwipeTest, TheLineRunsThroughTheChosenLettersToTheFingerAndGoesAtTheRelease) {
  PlayLevel("1_1");
  const std::vector<Letter*> ca = LettersFor("ca");
  PressAndSlide(ca);
  auto* line = Find("Game/Wheel/LR_Finger")->get_component<engine::LineRenderer>();
  // Two chosen letters and the finger make at least three points. The assertion stops the test
  // here, because front() and back() below must not be called on an empty list.
  ASSERT_GT(line->point_count(), 2);
  const engine::Vec3 first = line->points().front();
  const engine::Vec3 c = ca[0]->transform().position();
  EXPECT_NEAR(first.x, c.x, 1e-3);
  EXPECT_NEAR(first.y, c.y, 1e-3);
  // The last point belongs to the finger, not to a letter, so its depth is checked against the
  // line's own constant.
  EXPECT_FLOAT_EQ(line->points().back().z, GameScene::kLineDepth);
  Release();
  EXPECT_EQ(line->point_count(), 0);
}

TEST_F(SwipeTest, AReleaseOffTheWheelStillEndsTheSwipeAndJudgesTheWord) {
  PlayLevel("1_1");
  PressAndSlide(LettersFor("cat"));
  pointer.move_to(input->camera().world_to_screen({0, 3.0f}));  // up over the board
  Step();
  Release();
  RunSeconds(0.2);
  // The second answer's row is filled and the first still shows three blanks, which proves that
  // the word was judged although the finger left the letters.
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "cat"}));
}

TEST_F(SwipeTest, APressWhileTheLastWordIsPendingIsCutOffAndJudgedWithIt) {
  PlayLevel("1_1");
  const std::vector<Letter*> cat = LettersFor("cat");
  PressAndSlide(cat);
  Release();
  // No time has run since the release, so "cat" is still waiting for its judgement when this press
  // arrives.
  pointer.press(ScreenOf(*cat[0]));  // at once, again on c
  Step();
  pointer.move_to(ScreenOf(*cat[1]));  // slides do nothing while the word is pending
  Step();
  RunSeconds(0.2);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "cat"}));
  EXPECT_EQ(GameScene::CurrentWords(), "");
  // The finger of the cut-off press is still down. Lifting it must not bring a word back or start
  // another judgement.
  Release();
  RunSeconds(0.2);
  EXPECT_EQ(GameScene::CurrentWords(), "");
}

TEST_F(SwipeTest, ASwipeCutOffByThePanelClosingIsDroppedUnjudged) {
  PlayLevel("1_1");
  PressAndSlide(LettersFor("cat"));
  Release();
  SceneManager::instance->CloseScene(SceneName::Game);  // before the judgement 0.12 s later
  RunSeconds(0.3);
  // The word and both flags are static and outlive the closed panel, so closing has to reset them
  // or the next level would start with a half-finished swipe. The gold still at 0 shows that no
  // reward was paid.
  EXPECT_EQ(GameScene::CurrentWords(), "");
  EXPECT_FALSE(GameScene::Bo_ConnectWords());
  EXPECT_FALSE(Letter::Bo_UpCD);
  EXPECT_EQ(settings.get_int("Gold", 0), 0);
  // Opening the level again and spelling the same word shows that the dropped swipe neither
  // counted as found nor blocks new input.
  SceneManager::instance->ChangeTo(SceneName::Game, [] { GameScene::instance->Build("1_1"); });
  RunSeconds(1.5);
  Spell("cat");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"___", "cat"}));
}

// The wheel's touch areas, met as a finger meets them: a pointer that moves every frame.
class TouchAreaTest : public LevelFixture {
 protected:
  // One level per wheel size, 3 to 7 letters, all letters different.
  void WriteWheels() {
    // Each level's only answer uses all its letters, so the one-letter and two-letter words that
    // the tests expect never solve it, and one wheel can take many drags.
    WriteData("WordsGameData",
              "1_1\ta;b;c\tabc\n1_2\ta;b;c;d\tabcd\n1_3\ta;b;c;d;e\tabcde\n"
              "1_4\ta;b;c;d;e;f\tabcdef\n1_5\ta;b;c;d;e;f;g\tabcdefg\n");
  }
  // Presses at `from`, slides in a straight line to `to` in steps of `step_units` (world units) a
  // frame, and gives the word spelled while the finger is still down; then releases and lets the
  // judgement pass.
  std::string DragStraight(engine::Vec2 from, engine::Vec2 to, float step_units = 0.08f) {
    const engine::Camera& camera = input->camera();
    pointer.press(camera.world_to_screen(from));
    Step();
    // Rounding up keeps each move within step_units: a distance of 1.0 at 0.08 gives 12.5, so 13
    // moves of about 0.077. When both ends are the same point the minimum of 1 still gives one
    // frame with the finger held in place.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / step_units)));
    for (int i = 1; i <= steps; ++i) {
      pointer.move_to(camera.world_to_screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
      Step();
    }
    // Must be read before the release, because the judgement clears the word.
    const std::string word = GameScene::CurrentWords();
    Release();
    RunSeconds(0.2);
    return word;
  }
  static engine::Vec2 Centre(const Letter& letter) { return letter.transform().position().xy(); }
  // Half the width of the letter's picture as drawn, in world units.
  static float PictureHalfWidth(const Letter& letter) {
    // Both the picture's origin and its right edge are taken to world space, so scale counts. The
    // length of the difference is used rather than its x part because the picture may be rotated.
    const engine::Transform& picture = letter.Img_Latter->transform();
    const engine::Vec3 centre = picture.transform_point({0, 0, 0});
    return (picture.transform_point({picture.rect_max().x, 0, 0}) - centre).length();
  }
};

TEST_F(TouchAreaTest, AStraightDragBetweenAnyTwoLettersCatchesExactlyTheTwoEnds) {
  WriteWheels();
  PlayLevel("1_1");
  for (const char* lvid : {"1_1", "1_2", "1_3", "1_4", "1_5"}) {
    // PlayLevel has already opened 1_1; the other wheels are built in the panel that is open.
    if (std::string(lvid) != "1_1") BuildHere(lvid);
    const std::vector<Letter*> letters = Letters();
    ASSERT_GE(letters.size(), 3u) << lvid;
    for (const Letter* from : letters)
      for (const Letter* to : letters) {
        if (from == to) continue;
        // From a to c the word must be "ac"; "abc" would mean that a letter beside the path was
        // caught too. Every ordered pair is tried, which is 42 drags on the wheel of seven.
        EXPECT_EQ(DragStraight(Centre(*from), Centre(*to)), from->Content + to->Content)
            << "a wheel of " << letters.size() << " letters";
      }
  }
}

TEST_F(TouchAreaTest, APressNearALetterButOffItsCentreCatchesIt) {
  WriteWheels();
  PlayLevel("1_1");
  for (const char* lvid : {"1_1", "1_3", "1_5"}) {
    if (std::string(lvid) != "1_1") BuildHere(lvid);
    for (const Letter* letter : Letters()) {
      // Most of the way to the picture's edge, in eight directions (the pictures are tilted).
      const float off = 0.8f * PictureHalfWidth(*letter);
      // Steps of 45 degrees: k = 0 is to the right, k = 2 straight up, k = 4 to the left.
      for (int k = 0; k < 8; ++k) {
        const float angle = static_cast<float>(k) * engine::kPi / 4;
        const engine::Vec2 at = Centre(*letter) + engine::Vec2{std::cos(angle), std::sin(angle)} * off;
        // With equal ends the finger stays where it was pressed, so the word must be this one
        // letter, without a neighbour.
        EXPECT_EQ(DragStraight(at, at), letter->Content) << lvid << " direction " << k;
      }
    }
  }
}

class ShuffleTest : public LevelFixture {
 protected:
  // Gives the places in the order of Letters(), so comparing two results directly also compares
  // which letter stands where.
  std::vector<engine::Vec3> Places() {
    std::vector<engine::Vec3> out;
    for (Letter* l : Letters()) out.push_back(l->transform().local_position());
    return out;
  }
  // Compares the places without regard to who stands on them: sorted by x and then y, {(1,0),
  // (0,0)} equals {(0,0), (1,0)}. The lists are copies, so the caller's order is kept, and the
  // size check keeps b[i] in range.
  static bool SamePlaces(std::vector<engine::Vec3> a, std::vector<engine::Vec3> b) {
    auto order = [](engine::Vec3 p, engine::Vec3 q) { return p.x != q.x ? p.x < q.x : p.y < q.y; };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (distance(a[i], b[i]) > 1e-3f) return false;
    return true;
  }
  // Waits one second so that the letters have arrived and the next tap is not met by a shuffle
  // still running.
  void Shuffle() {
    Tap("Game/Btn_Shuffle");
    RunSeconds(1.0);
  }
};

TEST_F(ShuffleTest, TheLettersEndOnTheOldPlacesInANewOrderAndTakeNoTouchMeanwhile) {
  WriteData("WordsGameData", "1_1\ta;b;c;d;e;f;g\tabcdefg\n");
  PlayLevel("1_1");
  const std::vector<engine::Vec3> before = Places();
  const std::size_t mark = SoundMark();
  Tap("Game/Btn_Shuffle");
  EXPECT_EQ(SoundsSince(mark), (std::vector<int>{7}));
  EXPECT_TRUE(GameScene::Bo_isReorder);
  // The shuffle is still moving the letters, so a press on one must choose nothing.
  PressAndSlide(LettersFor("a"));
  EXPECT_EQ(GameScene::CurrentWords(), "");
  Release();
  RunSeconds(1.0);
  EXPECT_FALSE(GameScene::Bo_isReorder);
  EXPECT_TRUE(SamePlaces(Places(), before));
  EXPECT_NE(Places(), before);  // seven letters: a fixed seed does not draw the same order
}

TEST_F(ShuffleTest, TheShuffleWaitsForTheWordBeingSpelledOrJudged) {
  PlayLevel("1_1");
  const std::vector<engine::Vec3> before = Places();
  PressAndSlide(LettersFor("ca"));
  // Called directly, because the finger is busy holding the swipe and cannot tap the button.
  level().Reorder();
  EXPECT_FALSE(GameScene::Bo_isReorder);
  Release();
  level().Reorder();  // the release is pending its judgement
  EXPECT_FALSE(GameScene::Bo_isReorder);
  RunSeconds(1.0);
  // An exact comparison is possible because a refused shuffle moves nothing; it must not be
  // counted either.
  EXPECT_EQ(Places(), before);
  EXPECT_EQ(level().reorderCount, 0);
}

TEST_F(ShuffleTest, TheShuffleCountOfThePlacementOpensTheFreeHintOfferOnce) {
  // The configuration is set before the level starts. With a count of 3, the first two shuffles
  // leave the level on top and the third opens the offer.
  abtest.configs["shuffle_video"] = R"({"shuffleCount": 3})";
  PlayLevel("1_1");
  Shuffle();
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::FreeTipTip);
  EXPECT_TRUE(FreeTipTipScene::isReorder);
  SceneManager::instance->CloseScene(SceneName::FreeTipTip);
  RunSeconds(0.5);
  // The fourth shuffle is past the count, so the offer must not open a second time.
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
}

TEST_F(ShuffleTest, WithoutViewsLeftTodayTheOfferStaysShut) {
  PlayLevel("1_1");
  settings.set_int("shuffle_videocount", 10);  // after the day's roll-over at the start
  Shuffle();
  Shuffle();
  EXPECT_EQ(SceneManager::CurrentScene(), SceneName::Game);
}

}  // namespace
}  // namespace wordwheel::testing
