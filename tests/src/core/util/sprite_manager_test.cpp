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
    std::ofstream(dir / key, std::ios::binary) << engine::test::png(w, h);
  }
};

TEST_F(SpriteManagerTest, TheTableHoldsThePackagedArtByExactKey) {
  WritePicture("Theme2/Letters/a.png", 96, 96);
  WritePicture("Theme2/Letters2/a.png", 64, 64);
  Start();
  Step();
  EXPECT_EQ(SpriteManager::LettersKey(2, "a"), "Theme2/Letters/a.png");
  EXPECT_EQ(SpriteManager::Letters2Key(2, "A"), "Theme2/Letters2/a.png");
  EXPECT_EQ(SpriteManager::Load(SpriteManager::LettersKey(2, "a")).width_px, 96);
  EXPECT_EQ(SpriteManager::Load(SpriteManager::Letters2Key(2, "a")).width_px, 64);
  EXPECT_FALSE(SpriteManager::Load("theme2/letters/a.png").valid);
  EXPECT_FALSE(SpriteManager::Load("Theme2/Letters/b.png").valid);
}

}  // namespace
}  // namespace wordwheel
