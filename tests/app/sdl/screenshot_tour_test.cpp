// The screenshot tour as a maintainer runs it: pictures named by view, theme and shape, at the
// shape's size and far from blank, a contact sheet per theme, a last line counting them; and clear
// refusals when it cannot draw or cannot write.
#include "app/sdl/screenshot_tour.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/tour/tour_session.h"

namespace app::sdl {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null `value` removes the variable for the scope instead of setting it. The old value is
  // copied into a string because a later setenv may overwrite what getenv points at. `name` is
  // kept only as a pointer, so it must outlive the object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // An empty `old_` means the variable did not exist before, so it is removed again rather than
  // left as an empty string.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// `colours` counts the distinct colours among sampled pixels, so it is a lower bound for the whole
// picture.
struct TourShot {
  int width = 0, height = 0;
  std::size_t colours = 0;
};

// Reads a picture back from disk; a file that is missing or cannot be decoded gives nullopt.
// Converting to ARGB8888 first makes every pixel one Uint32, whatever format the file was decoded
// to.
std::optional<TourShot> load(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  TourShot p{rgba->w, rgba->h, 0};
  std::set<Uint32> seen;
  // Every third pixel of every third row is enough to tell a drawn picture from a blank one: 540 x
  // 960 takes 180 x 320 = 57,600 lookups instead of 518,400.
  for (int y = 0; y < rgba->h; y += 3) {
    // The pitch is in bytes and may include padding, so the row offset is added before the cast to
    // Uint32.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; x += 3) seen.insert(row[x]);
  }
  p.colours = seen.size();
  SDL_FreeSurface(rgba);
  return p;
}

class ScreenshotTourTest : public ::testing::Test {
 protected:
  // Process id and test name keep parallel runs out of each other's folders. The folder is
  // removed, not created, so the tour has to make it itself.
  ScreenshotTourTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("ww_tour_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        lines_(log_.add_sink<engine::CaptureSink>()) {
    std::filesystem::remove_all(dir_);
  }
  ~ScreenshotTourTest() override { std::filesystem::remove_all(dir_); }

  int Tour(const std::vector<TourView>& views) {
    AppOptions options;
    options.tour_dir = dir_.string();
    return run_tour(options, log_, views);
  }

  std::filesystem::path dir_;
  // Members initialise in declaration order, so `log_` must stay above `lines_`, which is bound to
  // a sink added to it.
  engine::Log log_;
  engine::CaptureSink& lines_;
};

// The quickest view there is: the home screen once it has settled.
const std::vector<TourView> kHomeOnly = {tour_views().front()};

TEST_F(ScreenshotTourTest, EveryThemeAndShapeOfAViewIsSavedAtItsSizeWithASheetPerThemeAndACount) {
  // SDL's dummy drivers let the tour run with no display or sound device.
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScopedEnv sound("SDL_AUDIODRIVER", "dummy");
  ASSERT_EQ(kHomeOnly.front().name, "home");
  ASSERT_EQ(Tour(kHomeOnly), 0);
  IMG_Init(IMG_INIT_PNG);
  for (int theme = 1; theme <= kTourThemeCount; ++theme) {
    for (const TourShape& shape : kTourShapes) {
      const std::string name = tour_picture_name(kHomeOnly.front(), theme, shape);
      SCOPED_TRACE(name);
      const auto picture = load(dir_ / name);
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->width, shape.width_px);
      EXPECT_EQ(picture->height, shape.height_px);
      EXPECT_GT(picture->colours, 200u) << "a drawn home screen has many colours, a blank one a handful";
    }
    const auto sheet = load(dir_ / tour_sheet_name(theme));
    ASSERT_TRUE(sheet) << tour_sheet_name(theme);
    EXPECT_GT(sheet->colours, 200u);
  }
  IMG_Quit();
  // One picture per theme and shape plus one sheet per theme: 5 themes and 3 shapes would give 15
  // + 5 = 20. The exact match below also fails on stray files.
  const int expected = kTourThemeCount * static_cast<int>(kTourShapes.size()) + kTourThemeCount;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator{}),
            expected);
  ASSERT_FALSE(lines_.lines().empty());
  // rfind from position 0 can match only at the start, so this is a prefix check and more text may
  // follow.
  EXPECT_EQ(lines_.lines().back().text.rfind(
                "tour = wrote " + std::to_string(expected) + " pictures to " + dir_.string(), 0),
            0u)
      << lines_.lines().back().text;
}

TEST_F(ScreenshotTourTest, PicturesAreNamedByViewThemeAndShape) {
  const TourView& level_clear = *std::find_if(tour_views().begin(), tour_views().end(),
                                              [](const TourView& v) { return v.name == "level-clear"; });
  EXPECT_EQ(tour_picture_name(level_clear, 3, kTourShapes[1]), "level-clear-theme3-9x19.5.png");
  EXPECT_EQ(tour_sheet_name(5), "contact-sheet-theme5.png");
  std::set<std::string_view> names;
  for (const TourView& view : tour_views())
    EXPECT_TRUE(names.insert(view.name).second) << "twice: " << view.name;
  for (std::string_view wanted : {"home", "level", "mid-swipe", "hint", "big-board", "level-clear",
                                  "chapter-clear", "rate-us", "review", "consent", "store", "prize-box",
                                  "bonus-words", "pause-menu", "settings", "how-to-play"})
    EXPECT_TRUE(names.count(wanted)) << "no view " << wanted;
}

TEST_F(ScreenshotTourTest, WithoutADisplayOrAFolderItWritesNothingAndSaysWhy) {
  {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv video("SDL_VIDEODRIVER", nullptr);
    EXPECT_EQ(Tour(kHomeOnly), kBadOptionsExitCode);
    EXPECT_TRUE(lines_.contains("xvfb-run"));
    EXPECT_FALSE(std::filesystem::exists(dir_));
  }
  // Without this, messages from the first refusal could satisfy the check on the second.
  lines_.clear();
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_.parent_path());
  {
    std::FILE* f = std::fopen(dir_.c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
  }  // a file where the folder goes
  // With a video driver named, the missing display is no longer the obstacle, so the run gets as
  // far as the blocked folder.
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  EXPECT_EQ(Tour(kHomeOnly), kBadOptionsExitCode);
  EXPECT_TRUE(lines_.contains("cannot make the folder")) << "no message naming the folder";
}

}  // namespace
}  // namespace app::sdl
