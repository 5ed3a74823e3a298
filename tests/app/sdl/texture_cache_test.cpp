// The window's pictures as the renderer gets them: decoded ahead or on demand, each key once, the
// same pixels whichever way, and a missing or broken file logged once and drawn as nothing.
#include "app/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace app::sdl {
namespace {

namespace fs = std::filesystem;

struct Picture {
  const char* key;
  int w, h;
  Uint32 format;  // RGB24 for a file without alpha, as the art of backgrounds is
  Uint8 r, g, b, a;
};

// Each picture is one flat colour, so a single pixel is enough to recognise it. The tests pick
// some by index, 1 for the light and 2 for the coin, so the order matters.
const Picture kPictures[] = {
    {"Theme1/BG.png", 72, 128, SDL_PIXELFORMAT_RGB24, 30, 90, 200, 255},
    {"Home/Light.png", 70, 70, SDL_PIXELFORMAT_ARGB8888, 250, 240, 10, 128},
    {"Coin.png", 16, 16, SDL_PIXELFORMAT_ARGB8888, 200, 150, 0, 255},
    {"Toast.png", 40, 10, SDL_PIXELFORMAT_RGB24, 0, 0, 0, 255},
};

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IMG_Init(IMG_INIT_PNG);
    root_ = fs::temp_directory_path() / ("ww_textures_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const Picture& p : kPictures) write_png(p);
    fs::create_directories(root_ / "Broken");
    // The PNG signature followed by junk: the file looks like a PNG from its first bytes and fails
    // only when decoded.
    std::ofstream(root_ / "Broken/Half.png") << "\x89PNG\r\n\x1a\n not really";
    // A software renderer drawing into a surface needs no window, and its pixels can be read
    // straight from memory.
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    assets_ = std::make_unique<engine::Assets>(root_, log_);
    cache_ = std::make_unique<TextureCache>(*renderer_, *assets_, log_);
  }
  void TearDown() override {
    // The cache goes first because its textures belong to the renderer, and SDL frees a renderer's
    // textures along with it.
    cache_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    fs::remove_all(root_);
  }

  // The file takes its format from the picture, so an RGB24 one is saved without alpha and the
  // cache meets both kinds.
  void write_png(const Picture& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, SDL_BITSPERPIXEL(p.format), p.format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, p.r, p.g, p.b, p.a));
    fs::create_directories((root_ / p.key).parent_path());
    ASSERT_EQ(IMG_SavePNG(s, (root_ / p.key).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  // The texture copied unblended over black, read back at its middle.
  SDL_Color shown(SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Without this the half-transparent light would be darkened by the black below: 250 at alpha
    // 128 would read as about 125.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // With no rectangles given the picture is stretched over the whole target, so the middle lies
    // inside it whatever its size.
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    // The texture is the cache's own and may be handed out again, so it is left in blending mode.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The pitch is in bytes; divided by 4 it gives pixels per row, and the index is that of the
    // pixel at (64, 64).
    const Uint32 px = static_cast<const Uint32*>(target_->pixels)[64 * (target_->pitch / 4) + 64];
    SDL_Color c;
    SDL_GetRGBA(px, target_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

  // Checks size and colour but not alpha.
  void expect_picture(SDL_Texture* texture, const Picture& p) {
    ASSERT_NE(texture, nullptr) << p.key;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, p.w) << p.key;
    EXPECT_EQ(h, p.h) << p.key;
    const SDL_Color c = shown(texture);
    EXPECT_EQ(c.r, p.r) << p.key;
    EXPECT_EQ(c.g, p.g) << p.key;
    EXPECT_EQ(c.b, p.b) << p.key;
  }

  std::vector<std::string> all_keys() const {
    std::vector<std::string> keys;
    for (const Picture& p : kPictures) keys.emplace_back(p.key);
    return keys;
  }

  fs::path root_;
  engine::Log log_;
  engine::CaptureSink& lines_ = log_.add_sink<engine::CaptureSink>();
  // These start as null because GoogleTest calls TearDown even when an ASSERT in SetUp has failed.
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(TextureCacheTest, PicturesFetchedTogetherAheadOrOneByOneShowTheSamePixels) {
  // The same pictures three ways, each on a cache of its own.
  enum class Way { OneByOne, Prefetched, DecodedAhead };
  for (Way way : {Way::OneByOne, Way::Prefetched, Way::DecodedAhead}) {
    // A new cache starts with nothing held and its count at zero, so no way profits from the one
    // before.
    cache_ = std::make_unique<TextureCache>(*renderer_, *assets_, log_);
    if (way == Way::Prefetched) cache_->prefetch(all_keys());
    if (way == Way::DecodedAhead) cache_->decode_ahead(all_keys());
    for (const Picture& p : kPictures) {
      SCOPED_TRACE(static_cast<int>(way));
      if (way == Way::Prefetched) {
        // After prefetch a picture must be there before anyone gets it; decode_ahead is not held
        // to that here.
        EXPECT_TRUE(cache_->has(p.key));
      }
      expect_picture(cache_->get(p.key), p);
    }
    // Four pictures, four decodes: get must use what was fetched or decoded ahead, not decode it
    // again.
    EXPECT_EQ(cache_->pictures_decoded(), static_cast<int>(std::size(kPictures)));
    // Asked again, nothing is decoded again.
    cache_->prefetch(all_keys());
    for (const Picture& p : kPictures) cache_->get(p.key);
    EXPECT_EQ(cache_->pictures_decoded(), static_cast<int>(std::size(kPictures)));
  }
  EXPECT_EQ(lines_.count(engine::LogLevel::Warning), 0);
}

TEST_F(TextureCacheTest, AMissingOrBrokenPictureIsNothingAndABrokenOneIsLoggedOnce) {
  cache_->decode_ahead({"Broken/Half.png", "Nowhere.png"});
  // The broken key appears twice in one batch and was also decoded ahead, so repeats are tried
  // both within a call and across calls.
  cache_->prefetch({"Broken/Half.png", "Nowhere.png", "Coin.png", "Broken/Half.png"});
  EXPECT_EQ(cache_->get("Broken/Half.png"), nullptr);
  EXPECT_EQ(cache_->get("Nowhere.png"), nullptr);
  EXPECT_EQ(cache_->get(""), nullptr);
  expect_picture(cache_->get("Coin.png"), kPictures[2]);
  // A key known to have no picture counts as held, so true here does not promise a texture; get
  // still returns null.
  EXPECT_TRUE(cache_->has("Nowhere.png"));
  // The broken file was asked for four times and gives one warning; the missing one gives none.
  EXPECT_EQ(lines_.count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(lines_.contains("Half.png"));
}

TEST_F(TextureCacheTest, GuessesNobodyDrawsAreDroppedAndDoNotStandInTheWayOfLaterOnes) {
  // Batch after batch decoded ahead and never drawn: only the latest are kept, and a picture asked
  // for later is still found, decoded once.
  for (const Picture& p : kPictures) cache_->decode_ahead({p.key});
  cache_->decode_ahead(all_keys());
  for (const Picture& p : kPictures) expect_picture(cache_->get(p.key), p);
  // Each picture was decoded ahead twice, alone and in the full batch, and then fetched, yet it
  // counts once.
  EXPECT_EQ(cache_->pictures_decoded(), static_cast<int>(std::size(kPictures)));
}

TEST_F(TextureCacheTest, AFrameThatDoesNotWaitDrawsWithoutAPictureStillDecodingAndALaterFrameFindsIt) {
  // No time at all for new pictures: only what the threads finished between frames is taken.
  cache_->set_waits_for_decodes(false, std::chrono::microseconds(0));
  // The first frame starts them all and takes one at most, if it is decoded already.
  cache_->prefetch(all_keys());
  EXPECT_LE(cache_->pictures_decoded(), 1);
  EXPECT_EQ(cache_->pictures_on_their_way() + static_cast<std::size_t>(cache_->pictures_decoded()), std::size(kPictures));
  EXPECT_EQ(cache_->get("Nowhere.png"), nullptr);
  EXPECT_TRUE(cache_->has("Nowhere.png")) << "no file is known at once";
  // Frame after frame asks again, as the renderer does, until every picture has landed; each is
  // decoded once, whatever the frames in between asked.
  std::vector<SDL_Texture*> landed(std::size(kPictures), nullptr);
  for (int frame = 0; frame < 100000 && std::count(landed.begin(), landed.end(), nullptr) > 0; ++frame) {
    cache_->prefetch(all_keys());
    for (std::size_t i = 0; i < landed.size(); ++i) landed[i] = cache_->get(kPictures[i].key);
    cache_->end_frame();
    if (std::count(landed.begin(), landed.end(), nullptr) > 0) SDL_Delay(1);
  }
  for (std::size_t i = 0; i < landed.size(); ++i) expect_picture(landed[i], kPictures[i]);
  EXPECT_EQ(cache_->pictures_on_their_way(), 0u);
  EXPECT_EQ(cache_->pictures_decoded(), static_cast<int>(std::size(kPictures)));
}

TEST_F(TextureCacheTest, AFramePastItsBudgetTakesOnePictureHoweverOftenItAsks) {
  cache_->set_waits_for_decodes(false, std::chrono::microseconds(0));
  cache_->decode_ahead(all_keys());
  SDL_Delay(100);  // time enough for the threads to decode the small pictures: all there to take
  int landed = 0;
  for (const Picture& p : kPictures) landed += cache_->get(p.key) != nullptr;
  EXPECT_LE(landed, 1) << "each get() of the frame's drawing is not a budget of its own";
  cache_->end_frame();
}

TEST_F(TextureCacheTest, AFrameWithTimeForItsPicturesDrawsThemAtOnceWithoutWaitingForAll) {
  cache_->set_waits_for_decodes(false, std::chrono::seconds(30));
  for (const Picture& p : kPictures) expect_picture(cache_->get(p.key), p);
  EXPECT_EQ(cache_->pictures_on_their_way(), 0u);
}

TEST_F(TextureCacheTest, PicturesAFrameWantedAreNotDroppedByTheGuessesAfterThem) {
  const Picture kGuessed[] = {{"Guess/A.png", 8, 8, SDL_PIXELFORMAT_ARGB8888, 1, 2, 3, 255},
                              {"Guess/B.png", 8, 8, SDL_PIXELFORMAT_ARGB8888, 4, 5, 6, 255},
                              {"Guess/C.png", 8, 8, SDL_PIXELFORMAT_ARGB8888, 7, 8, 9, 255}};
  for (const Picture& p : kGuessed) write_png(p);
  cache_->set_waits_for_decodes(false, std::chrono::microseconds(0));
  cache_->prefetch(all_keys());
  const std::size_t wanted_on_their_way = std::size(kPictures) - static_cast<std::size_t>(cache_->pictures_decoded());
  // Three guesses of one picture each, after them: only the last two guesses are kept, and all of them.
  for (const Picture& p : kGuessed) cache_->decode_ahead({p.key});
  EXPECT_EQ(cache_->pictures_on_their_way(), wanted_on_their_way + 2);
  EXPECT_EQ(cache_->pictures_awaited(), wanted_on_their_way);
  cache_->set_waits_for_decodes(true);  // a frame saved as a picture: waits for what is on its way
  for (const Picture& p : kPictures) expect_picture(cache_->get(p.key), p);
  EXPECT_EQ(cache_->pictures_on_their_way(), 2u);
}

TEST_F(TextureCacheTest, PicturesAFrameWantedAndNoFrameTookForAWhileAreDroppedAndComeBackWhenWanted) {
  cache_->set_waits_for_decodes(false, std::chrono::microseconds(0));
  cache_->prefetch(all_keys());  // a panel shown for one frame, then closed
  ASSERT_GT(cache_->pictures_awaited(), 0u);
  for (std::uint64_t frame = 0; frame < TextureCache::kIdleFrames + 60; ++frame) cache_->end_frame();
  EXPECT_EQ(cache_->pictures_awaited(), 0u) << "their decoded pixels are not held for ever";
  cache_->set_waits_for_decodes(true);
  for (const Picture& p : kPictures) expect_picture(cache_->get(p.key), p);
}

TEST_F(TextureCacheTest, APictureNoFrameUsesForAWhileIsReleasedAndComesBackTheSameWhenWanted) {
  const Picture& coin = kPictures[2];
  const Picture& light = kPictures[1];
  expect_picture(cache_->get(coin.key), coin);
  expect_picture(cache_->get(light.key), light);
  EXPECT_EQ(cache_->get("Nowhere.png"), nullptr);
  // Frames go by using the light only, one by get(), one by keep(), and so on.
  for (std::uint64_t frame = 0; frame < TextureCache::kIdleFrames + 60; ++frame) {
    // Odd frames use get and even ones keep, so either call must count as use. If keep did not
    // renew the picture, or get did not, the gaps would still be one frame long.
    if (frame % 2) cache_->get(light.key);
    else EXPECT_TRUE(cache_->keep(light.key));
    // Idle time is counted in calls to this, not in seconds, and the loop runs 60 frames beyond
    // the limit to leave a margin.
    cache_->end_frame();
  }
  EXPECT_FALSE(cache_->has(coin.key)) << "unused for the idle time: released";
  // keep does not bring a released picture back: it returns false, and the decode count below
  // stays at 2.
  EXPECT_FALSE(cache_->keep(coin.key));
  EXPECT_TRUE(cache_->has(light.key));
  EXPECT_TRUE(cache_->has("Nowhere.png")) << "a miss stays remembered";
  // Only the coin is counted as released; the missing key held no picture and stays known.
  EXPECT_EQ(cache_->pictures_released(), 1);
  EXPECT_EQ(cache_->pictures_decoded(), 2);

  // The caller needs no special step after a release: a plain get decodes the file again.
  expect_picture(cache_->get(coin.key), coin);
  EXPECT_EQ(cache_->pictures_decoded(), 3) << "decoded again when wanted again";
  EXPECT_EQ(lines_.count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace app::sdl
