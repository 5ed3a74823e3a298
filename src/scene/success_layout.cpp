#include "src/scene/success_layout.h"

#include "engine/ui/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "src/daily/daily_data.h"
#include "src/scene/daily_layout.h"
#include "src/scene/paint.h"
#include "src/scene/scene_pictures.h"
#include "src/scene/screen_fit.h"
#include "src/scene/ui_builders.h"
#include "src/screens/level_recap.h"
#include "src/screens/success_scene.h"

namespace wordwheel::scene {
namespace {

// The night-blue veil the level clear stands on.
const engine::Color kBackdrop{0.05f, 0.08f, 0.16f, 0.85f};
const engine::Color kGiftBox{0.93f, 0.36f, 0.3f, 1};  // where the art has no gift

// The recap card between the banner and the tip, and its rows in the card's units (top to bottom:
// the chapter and its bar, the words, the bonus words, the coins).
constexpr float kRecapY = -0.45f;
constexpr engine::Vec2 kRecapSize{5.0f, 3.5f};
constexpr float kProgressRowY = 1.2f;
constexpr engine::Vec2 kChapterLabelSize{1.9f, 0.5f};
constexpr float kChapterLabelX = -1.15f;
constexpr engine::Vec2 kRecapBarSize{1.8f, 0.42f};
constexpr float kRecapBarX = 1.15f;
constexpr float kWordsY = 0.2f;
constexpr engine::Vec2 kWordsSize{4.4f, 1.3f};
constexpr float kWordsLeastFontSize = 0.13f;
constexpr float kBonusY = -0.75f;
constexpr engine::Vec2 kBonusSize{4.4f, 0.5f};
constexpr float kCoinsRowY = -1.3f;
constexpr engine::Vec2 kCoinIconSize{0.5f, 0.5f};
constexpr engine::Vec2 kCoinsSize{1.3f, 0.5f};
constexpr engine::Vec2 kCoinsRowSize{2.4f, 0.5f};

constexpr const char* kTitleKey = "Success/LevelClear.png";
constexpr const char* kChapterTitleKey = "Success/ChapterClear.png";
constexpr const char* kDailyTitleKey = "Success/DailyClear.png";
constexpr const char* kGiftKey = "Success/Gift.png";

// The closed gift wobbles in, and shakes open; both end at rest, so the next showing starts clean.
// The opening runs a little past the 0.5 s after which the lucky spin opens, so no tap slips in
// between the two.
engine::AnimationClip GiftAppear() {
  engine::AnimationClip clip("GiftAnim1");
  clip.add_track("GiftObj", engine::AnimatedProperty::RotationZ,
                 {{0, 0}, {0.15f, 10}, {0.3f, -8}, {0.45f, 4}, {0.6f, 0}});
  return clip;
}

engine::AnimationClip GiftOpen() {
  engine::AnimationClip clip("GiftAnim2");
  clip.add_scale_track("GiftObj", {{0, {1, 1, 1}},
                                   {0.15f, {1.2f, 0.85f, 1}},
                                   {0.3f, {0.9f, 1.2f, 1}},
                                   {0.45f, {1.05f, 1.05f, 1}},
                                   {0.6f, {1, 1, 1}}});
  clip.add_track("GiftObj", engine::AnimatedProperty::RotationZ, {{0, 0}, {0.1f, -12}, {0.2f, 12}, {0.3f, -6}, {0.6f, 0}});
  return clip;
}

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       const char* key) {
  engine::Image& image = MakeImage(parent, std::move(name), position, size);
  SetPicture(image, key);
  image.set_raycast_target(false);
  return image;
}

void BuildRecap(engine::GameObject& panel, SuccessScene& success) {
  engine::Image& card = Picture(panel, "Recap", {0, kRecapY}, kRecapSize, "Dialog/Board.png");
  card.set_preserve_aspect(false);
  engine::GameObject& recap_object = card.game_object();
  auto& recap = recap_object.add_component<LevelRecap>();

  engine::Text& chapter = MakeText(recap_object, "Text_Chapter", {kChapterLabelX, kProgressRowY},
                                   kChapterLabelSize, "Chapter 1", 0.34f);
  chapter.set_alignment(engine::Alignment::MiddleLeft);
  Paint(chapter, &Palette::ink);
  engine::Image& track =
      Picture(recap_object, "ProgressBar", {kRecapBarX, kProgressRowY}, kRecapBarSize, "Bar/Track.png");
  track.set_preserve_aspect(false);
  Paint(track, &Palette::shade_track);
  engine::Image& fill = Picture(track.game_object(), "Img_Progress", {0, 0}, kRecapBarSize, "Bar/Fill.png");
  fill.set_preserve_aspect(false);
  Paint(fill, &Palette::gold_fill);
  fill.set_type(engine::ImageType::Filled);
  fill.set_fill_method(engine::FillMethod::Horizontal);
  fill.set_fill_origin(engine::OriginHorizontal::Left);
  engine::Text& progress = MakeText(track.game_object(), "Text_Progress", {0, 0}, {1.2f, 0.36f}, "", 0.28f);
  Paint(progress, &Palette::ink);

  engine::Text& words = MakeText(recap_object, "Text_Words", {0, kWordsY}, kWordsSize, "", 0.36f);
  Paint(words, &Palette::ink);
  // The largest boards (up to 36 answers) still fit, in smaller letters.
  words.set_min_font_size(kWordsLeastFontSize);
  engine::Text& bonus = MakeText(recap_object, "Text_BonusWords", {0, kBonusY}, kBonusSize, "", 0.28f);
  Paint(bonus, &Palette::soft_ink);

  engine::GameObject& coins_row = MakeRect(recap_object, "CoinsRow", {0, kCoinsRowY}, kCoinsRowSize);
  Picture(coins_row, "Coin", {-0.4f, 0}, kCoinIconSize, "Coin.png");
  engine::Text& coins = MakeText(coins_row, "Text_Coins", {0.45f, 0}, kCoinsSize, "", 0.36f);
  coins.set_alignment(engine::Alignment::MiddleLeft);
  Paint(coins, &Palette::ink);

  recap.Text_Chapter = chapter;
  recap.Text_Progress = progress;
  recap.Img_Progress = fill;
  recap.Text_Words = words;
  recap.Text_BonusWords = bonus;
  recap.Text_Coins = coins;
  recap.Tran_Coins = coins_row;
  success.Recap = recap;
  recap_object.set_active(false);
}

}  // namespace

engine::Handle<SuccessScene> BuildSuccess(engine::GameObject& panel) {
  // The whole panel is the tap target: every child hit walks up to this button.
  auto& backdrop = panel.add_component<engine::Image>();
  backdrop.set_color(kBackdrop);
  auto& success = panel.add_component<SuccessScene>();
  engine::Handle<SuccessScene> handle(success);
  panel.add_component<engine::Button>().on_click().add_listener([handle] {
    if (SuccessScene* s = handle.get()) s->Continue();
  });

  engine::GameObject& title = MakeRect(panel, "Title", {0, 0}, {6.4f, 4.0f});
  success.Title = title;
  success.Img_Title = Picture(title, "Img_Title", {0, 2.6f}, {5.6f, 1.6f}, kTitleKey);
  success.Sp_Chapter = ScenePicture(panel, kChapterTitleKey);
  success.Sp_Daily = ScenePicture(panel, kDailyTitleKey);

  BuildRecap(panel, success);

  engine::GameObject& gift = MakeRect(panel, "ChapterGift", {0, -0.6f}, {2.6f, 2.6f});
  success.ChapterGift = gift;
  auto& clips = gift.add_component<engine::Animation>();
  clips.set_play_automatically(false);
  clips.add_clip(GiftAppear());
  clips.add_clip(GiftOpen());
  success.Anim_Gift = clips;
  engine::Image& box = MakeImage(gift, "GiftObj", {0, 0}, {2.2f, 2.2f}, kGiftBox);
  box.set_raycast_target(false);
  SetPicture(box, kGiftKey);
  success.GiftObj = box.game_object();
  success.Text_ChapterReward = MakeText(gift, "Text_ChapterReward", {0, -1.5f}, {3.0f, 0.6f}, "", 0.5f);
  gift.set_active(false);

  // The day's progress block; the level clear refreshes it when it opens in daily play, and the
  // coins of the puzzle just cleared stand under it.
  DailyData& block = BuildDailyBlock(panel, {0, -0.4f}, {5.6f, 2.6f});
  engine::GameObject& daily = block.game_object();
  success.DD = daily;
  success.RefreshDD = [handle = engine::Handle<DailyData>(block)] {
    if (DailyData* day = handle.get()) day->Check();
  };
  engine::Image& coin = MakeImage(daily, "Coin", {-0.6f, -0.85f}, {0.5f, 0.5f});
  coin.set_raycast_target(false);
  SetPicture(coin, "Coin.png");
  engine::Text& reward = MakeText(daily, "Text_Reward", {0.35f, -0.85f}, {1.6f, 0.7f}, "", 0.5f);
  Paint(reward, &Palette::ink);
  success.Text_Reward = reward;
  daily.set_active(false);

  engine::GameObject& coin_tip = MakeRect(panel, "GoldTipObj", {0, 1.2f}, {4.0f, 0.7f});
  coin_tip.add_component<engine::CanvasGroup>();
  MakeText(coin_tip, "Text", {0, 0}, {4.0f, 0.7f}, "", 0.4f);
  coin_tip.set_active(false);
  success.GoldTipObj = coin_tip;

  engine::GameObject& tip = MakeRect(panel, "Tran_Tip", {0, -3.0f}, {5.0f, 0.8f});
  success.Tran_Tip = tip;
  success.Text_Tip = MakeText(tip, "Text_Tip", {0, 0}, {5.0f, 0.8f}, "Tap to continue", 0.45f);
  // The ribbon is as wide as a 9:16 screen allows; narrower screens shrink it to theirs. The gift,
  // the daily block and the tip pop to the dialog scale by themselves.
  auto& fit = panel.add_component<ScreenFit>();
  fit.AddControl(title);
  fit.Refit();
  return handle;
}

}  // namespace wordwheel::scene
