/*
 * Checks asset lookup by key over two temp folders, a shipped and a generated root, with the
 * shipped one searched first. A test writes small files with the shared builders, asks for them
 * through the Assets object, then compares the result and the lines a capture sink took from the
 * log. Bad keys and files are expected to come back as an empty optional or an invalid value, with
 * the reason in the log.
 */
#include "engine/resources/assets.h"

#include <gtest/gtest.h>

#include "tests/engine/resources/asset_files.h"

namespace engine {
namespace {

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() : lines(log.add_sink<CaptureSink>()) {}

  Log log;
  CaptureSink& lines;
  test::TempFolder shipped;
  test::TempFolder generated;
  // Declared last because it needs both folder paths and the log; it is therefore destroyed first,
  // while the folders still exist.
  Assets assets{std::vector<std::filesystem::path>{shipped.path(), generated.path()}, log};
};

TEST_F(AssetsTest, TextComesFromTheDataFolderWithoutAByteOrderMark) {
  // The literal is split after the mark because A is a hex digit and would be read as part of the
  // \xBF escape. The CRLF has to survive.
  shipped.write("data/levels.txt",
                "\xEF\xBB\xBF"
                "A|cat\r\nB|dog\n");
  shipped.write("data/chapters/one.txt", "1");
  EXPECT_EQ(assets.load_text("levels"), "A|cat\r\nB|dog\n");
  EXPECT_EQ(assets.load_text("chapters/one"), "1");
  EXPECT_TRUE(lines.lines().empty());
}

TEST_F(AssetsTest, ALargeTextAndAnEmptyOneComeBackByteForByte) {
  // Every byte value, over several megabytes: a text is read whole whatever its size.
  std::string large;
  // Seven is odd, so each run of 256 steps yields every byte value once, and i / 256 shifts the
  // next run by one, which makes neighbouring blocks differ.
  for (int i = 0; i < 3 * 1024 * 1024; ++i) large += static_cast<char>((i * 7 + i / 256) % 256);
  shipped.write("data/large.txt", large);
  shipped.write("data/empty.txt", "");
  EXPECT_EQ(assets.load_text("large"), large);
  EXPECT_EQ(assets.load_text("empty"), "");
}

TEST_F(AssetsTest, MissingTextIsEmptyAndTheLogSaysWhereItLooked) {
  shipped.write("levels.txt", "beside data/, not in it");
  EXPECT_EQ(assets.load_text("levels"), std::nullopt);
  ASSERT_EQ(lines.count(LogLevel::Warning), 1);
  EXPECT_TRUE(lines.contains("\"levels\""));
  EXPECT_TRUE(lines.contains("data/levels.txt"));
  EXPECT_TRUE(lines.contains(shipped.path().string()));
}

TEST_F(AssetsTest, PicturesKnowTheirNativeSizeFromTheFile) {
  shipped.write("Theme1/Letters/a.png", test::png(96, 104));
  shipped.write("Theme1/1.jpg", test::jpeg_soi() + test::jfif_app0() + test::jpeg_frame(0xC0, 1080, 1920));
  EXPECT_EQ(assets.sprite("Theme1/Letters/a.png"), (Sprite{"Theme1/Letters/a.png", 96, 104, true}));
  EXPECT_EQ(assets.sprite("Theme1/1.jpg"), (Sprite{"Theme1/1.jpg", 1080, 1920, true}));
}

TEST_F(AssetsTest, RootsAreSearchedInOrder) {
  shipped.write("Empty_Star.png", test::png(10, 10));
  generated.write("Empty_Star.png", test::png(20, 20));
  generated.write("Explanation/1.png", test::png(30, 40));
  EXPECT_EQ(assets.sprite("Empty_Star.png").width_px, 10);
  EXPECT_EQ(assets.sprite("Explanation/1.png").height_px, 40);
  EXPECT_EQ(assets.resolve("Explanation/1.png"), generated.path() / "Explanation/1.png");
  test::TempFolder late;
  late.write("Theme9/Empty.png", test::png(7, 8));
  EXPECT_FALSE(assets.sprite("Theme9/Empty.png").valid);
  assets.add_root(late.path());
  EXPECT_EQ(assets.resolve("Theme9/Empty.png"), late.path() / "Theme9/Empty.png");
}

TEST_F(AssetsTest, PictureKeysListEveryPictureOfEveryRootOnce) {
  shipped.write("Empty_Star.png", test::png(10, 10));
  shipped.write("data/levels.txt", "not a picture");
  generated.write("Empty_Star.png", test::png(20, 20));
  generated.write("Theme2/Letters/a.png", test::png(8, 8));
  generated.write("Theme1/Bg.jpg", test::jpeg_soi());
  generated.write("Sounds/1.wav", test::wav({}));
  // The star is in both roots but listed once, and the keys come out sorted. Bg.jpg holds just a
  // start marker, so a key is listed even without a readable size.
  EXPECT_EQ(assets.picture_keys(),
            (std::vector<std::string>{"Empty_Star.png", "Theme1/Bg.jpg", "Theme2/Letters/a.png"}));
}

TEST_F(AssetsTest, AMissingPictureIsInvalidAndLoggedOnlyOnce) {
  for (int frame = 0; frame < 3; ++frame) {
    const Sprite missing = assets.sprite("Theme2/Letters/q.png");
    EXPECT_FALSE(missing.valid);
    EXPECT_EQ(missing.key, "Theme2/Letters/q.png");
    EXPECT_EQ(missing.width_px, 0);
  }
  EXPECT_EQ(lines.lines().size(), 1u);
  EXPECT_TRUE(lines.contains("\"Theme2/Letters/q.png\""));
}

TEST_F(AssetsTest, AFileThatIsNoPictureIsInvalidAndNamed) {
  shipped.write("Theme1/Letters/b.png", "GIF89a");
  EXPECT_FALSE(assets.sprite("Theme1/Letters/b.png").valid);
  EXPECT_EQ(lines.count(LogLevel::Error), 1);
  EXPECT_TRUE(lines.contains((shipped.path() / "Theme1/Letters/b.png").string()));
}

TEST_F(AssetsTest, KeysThatLeaveTheRootsAreRefused) {
  // A file right beside the roots, which a careless join would reach.
  shipped.write("Theme1/a.png", test::png(1, 1));
  // Both folders share a parent, so going up one level and down again reaches a real file from
  // either root. The absolute key is a separate danger: joining an absolute path with
  // std::filesystem drops the root on its left.
  const std::string outside = "../" + shipped.path().filename().string() + "/Theme1/a.png";
  for (const std::string& key : {outside, (shipped.path() / "Theme1/a.png").string(),
                                 std::string("Theme1/../../x.png"), std::string()}) {
    lines.clear();
    EXPECT_FALSE(assets.sprite(key).valid) << key;
    EXPECT_EQ(assets.resolve(key), std::nullopt) << key;
    // sprite and resolve both refuse the key, yet one error is expected for the two calls
    // together.
    EXPECT_EQ(lines.count(LogLevel::Error), 1) << key;
  }
  EXPECT_EQ(assets.load_text("../data/levels"), std::nullopt);
  EXPECT_TRUE(assets.sprite("Theme1/a.png").valid) << "a name merely containing dots is fine";
}

TEST_F(AssetsTest, SoundsKnowTheirLength) {
  // 22050 * 4 / 5 is 17640 bytes; at 4 bytes per stereo frame that is 4410 frames, or 0.2 s at
  // 22050 Hz.
  shipped.write("Sounds/tap.wav", test::wav({.channels = 2, .rate_hz = 22050, .data_bytes = 22050 * 4 / 5}));
  EXPECT_EQ(assets.audio_clip("Sounds/tap.wav"), (AudioClip{"Sounds/tap.wav", 0.2, true}));
  shipped.write("Sounds/music.ogg", "OggS");
  for (const char* key : {"Sounds/music.ogg", "Sounds/none.wav"}) {
    const AudioClip clip = assets.audio_clip(key);
    EXPECT_FALSE(clip.valid) << key;
    EXPECT_EQ(clip.key, key);
    EXPECT_EQ(clip.length_sec, 0.0) << key;
  }
  assets.audio_clip("Sounds/none.wav");
  EXPECT_EQ(lines.lines().size(), 2u) << "each bad sound is reported once";
}

}  // namespace
}  // namespace engine
