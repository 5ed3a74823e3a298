/*
 * Writes small pictures into the fixture's asset folder, starts the game over them and checks what
 * the sprite table returns for a key. Files must be written before the start to be in the table,
 * but their contents are read at the first fetch and the result, good or bad, is then kept. The
 * tests tell pictures apart by their pixel sizes.
 */
#include "src/core/util/sprite_manager.h"

#include <fstream>

#include "tests/engine/resources/asset_files.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel {
namespace {

class SpriteManagerTest : public testing::GameFixture {
 protected:
  void WritePicture(const std::string& key, int w, int h) {
    std::filesystem::create_directories((dir / key).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts or fetches it.
    std::ofstream(dir / key, std::ios::binary) << engine::test::png(w, h);
  }
};

TEST_F(SpriteManagerTest, TheTableHoldsThePackagedArtByExactKey) {
  WritePicture("Theme2/Letters/a.png", 96, 96);
  WritePicture("Theme2/Letters2/a.png", 64, 64);
  Start();
  Step();
  EXPECT_EQ(SpriteManager::LettersKey(2, "a"), "Theme2/Letters/a.png");
  // The letter may come in upper case, but the key is built in lower case, since the table matches
  // keys by exact case.
  EXPECT_EQ(SpriteManager::Letters2Key(2, "A"), "Theme2/Letters2/a.png");
  EXPECT_EQ(SpriteManager::Load(SpriteManager::LettersKey(2, "a")).width_px, 96);
  EXPECT_EQ(SpriteManager::Load(SpriteManager::Letters2Key(2, "a")).width_px, 64);
  EXPECT_FALSE(SpriteManager::Load("theme2/letters/a.png").valid);
  EXPECT_FALSE(SpriteManager::Load("Theme2/Letters/b.png").valid);
}

TEST_F(SpriteManagerTest, APictureIsReadWhenFirstFetchedAndABrokenOneNamedThenOnce) {
  WritePicture("Theme1/Empty.png", 40, 40);
  WritePicture("Theme1/Letters/a.png", 96, 96);
  std::filesystem::create_directories(dir / "Theme3");
  // A GIF signature under a .png name: the file is listed in the table but can't be read as a
  // picture.
  std::ofstream(dir / "Theme3/Empty.png", std::ios::binary) << "GIF89a";
  Start();
  Step();
  EXPECT_FALSE(lines.contains("Theme3/Empty.png")) << "no picture is read before it is asked for";

  // Redrawn before its first fetch: the table gives the file as it is now.
  WritePicture("Theme1/Letters/a.png", 48, 50);
  const engine::Sprite& letter = SpriteManager::Load("Theme1/Letters/a.png");
  EXPECT_EQ(letter, (engine::Sprite{"Theme1/Letters/a.png", 48, 50, true}));
  EXPECT_EQ(&SpriteManager::Load("Theme1/Letters/a.png"), &letter) << "a second fetch is the stored picture";

  for (int fetch = 0; fetch < 3; ++fetch) EXPECT_FALSE(SpriteManager::Load("Theme3/Empty.png").valid);
  // Three failed fetches leave one error line, so the failure is stored like a picture and the
  // file isn't tried again.
  EXPECT_EQ(lines.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains((dir / "Theme3/Empty.png").string()));
}

TEST_F(SpriteManagerTest, PicturesNotYetReadWhenTheSceneGoesReadAsNone) {
  WritePicture("Theme1/Empty.png", 40, 40);
  WritePicture("Theme1/Letters/a.png", 96, 96);
  Start();
  Step();
  EXPECT_TRUE(SpriteManager::Load("Theme1/Empty.png").valid);
  world.reset();
  assets.reset();  // the picture source goes with the world it served
  EXPECT_EQ(SpriteManager::Load("Theme1/Empty.png").width_px, 40) << "what was read stays";
  EXPECT_FALSE(SpriteManager::Load("Theme1/Letters/a.png").valid);
}

}  // namespace
}  // namespace wordwheel
