/*
 * Sets up a playable game around a temporary folder, in-memory settings and headless input and
 * audio. The constructor writes the data and sound files and binds the class-wide services; Start
 * then clears class-wide state, makes new engine services and builds the scene on them. Tests
 * drive the result through Step, which moves the world and the clock together, and through taps
 * that go in as pointer events. The destructor takes the world down first and then undoes the
 * bindings, since those outlive a single fixture.
 */
#include "tests/src/support/game_fixture.h"

#include <unistd.h>

#include <fstream>

#include "src/core/access_settings.h"
#include "src/screens/audio/audio_manager.h"
#include "src/core/data_manager.h"
#include "src/core/game_manager.h"
#include "src/core/level_id.h"
#include "src/core/util/player_prefs.h"
#include "src/core/util/timer_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "src/screens/scene_manager.h"
#include "src/services/ads/ad_sdk.h"
#include "src/services/ads/banner_abt.h"
#include "src/services/ads/reward_offers.h"
#include "src/services/ads/tarn_abt_config.h"
#include "src/services/ads/zun_brio.h"
#include "src/services/analytics/analytics_records.h"
#include "src/services/analytics/zun_ga.h"
#include "src/services/bridge/callback_manager.h"
#include "src/services/bridge/native_replies.h"
#include "src/services/bridge/zun_google_play.h"
#include "src/services/consent/gdpr.h"

namespace wordwheel::testing {
namespace {

// A small level set whose answers are all spellable from their letters.
constexpr const char* kLevels =
    "1_1\tc;a;t\tact;cat\n"
    "1_2\td;o;g\tdog;god\n"
    "1_3\tt;e;a\teat;tea\n"
    "1_4\tr;a;t\tart;rat\n"
    "1_5\tn;o;w\town;now\n"
    "2_1\tw;o;r;d\trow;word\n";
constexpr const char* kDaily = "4_1\tt;e;a;m\tate;eat;meat;team\n";
constexpr const char* kChapters = "5\n1\n";

// A mono 16-bit WAV of silence, so the headless mixer plays it for its length.
void WriteSilentWav(const std::filesystem::path& path, float seconds) {
  const std::uint32_t rate = 8000;
  // Two bytes a sample: 0.25 s at 8000 samples a second is 2000 samples, so 4000 bytes.
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(path, std::ios::binary);
  // Writes the bytes in the host's own order, which fits the little-endian fields of a WAV file on
  // a little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header make 36.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  // Format 1 is plain PCM; the 1 after it is the channel count.
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree with
  // the rate and the single channel.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  const std::string silence(data_bytes, '\0');
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace

std::optional<std::string> FakeAbTestSource::config_text(std::string_view id) {
  // The map's transparent comparator lets a string_view be looked up without making a string. An
  // id the test has not filled in gives nullopt, which differs from an empty text.
  auto it = configs.find(id);
  if (it == configs.end()) return std::nullopt;
  return it->second;
}

GameFixture::GameFixture()
    : lines(log.add_sink<engine::CaptureSink>()),
      clock(engine::DateTime::from_fields(2026, 3, 15, 11, 0, 0)),
      settings(
          [this] {
            auto backend = std::make_unique<engine::MemorySettingsBackend>();
            // Keeps a raw pointer before ownership goes to `settings`. `stored` is declared ahead
            // of `settings`, so its nullptr initialiser has already run and cannot wipe this
            // value.
            stored = backend.get();
            return backend;
          }(),
          log) {
  // The process id and the test name keep tests that run in parallel processes out of each other's
  // folders.
  dir = std::filesystem::temp_directory_path() /
        ("ww_game_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  WriteData("WordsGameData", kLevels);
  WriteData("WordsDailyGameData", kDaily);
  WriteData("chapters", kChapters);
  std::string words;
  for (const char* w : {"at", "ta", "to",  "on",  "no",  "do",  "go",  "or",  "ow",  "we",  "ad",  "an", "ma",
                        "me", "em", "ten", "net", "ton", "not", "rod", "dot", "cot", "arc", "car", "oat"})
    words += std::string(w) + "\n";
  WriteData("ExtraWords", words);

  std::filesystem::create_directories(dir / "Sounds");
  // Every clip but the notes of a swipe, which a test writes where it listens for them: each letter
  // chosen would otherwise add its note to the sounds every other test expects.
  for (int id = 0; id < AudioManager::kClipCount; ++id) {
    const bool note = id >= AudioManager::kFirstLetterNote && id < AudioManager::kFirstLetterNote + AudioManager::kLetterNotes;
    if (!note) WriteSilentWav(dir / "Sounds" / (std::to_string(id) + ".wav"), 0.25f);
  }
  PlayerPrefs::Bind(&settings);
  ZunGA::BindLog(&log);
  AbTestService::Connect(&abtest);
}

GameFixture::~GameFixture() {
  // The world goes while the services and bindings its objects may use are still there; the folder
  // goes last.
  world.reset();
  AbTestService::Connect(nullptr);
  // A test may have connected its own ad SDK or analytics recorder.
  AdSdk::Connect(nullptr);
  AnalyticsRecords::Connect(nullptr);
  PlayerPrefs::Bind(nullptr);
  ZunGA::BindLog(nullptr);
  std::filesystem::remove_all(dir);
}

void GameFixture::WriteData(const std::string& name, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed by the end of this statement.
  std::ofstream(dir / "data" / (name + ".txt"), std::ios::binary) << text;
}

void GameFixture::ReachLevel(const std::string& lvid) {
  // Stored even when the id does not parse or has a part below 1; in that case the progress keys
  // below stay untouched.
  settings.set_string("CurrentLevel", lvid);
  const std::optional<LevelId> id = ParseLevelId(lvid);
  if (!id || id->chapter < 1 || id->level < 1) return;
  auto raise = [this](const std::string& key, int value) {
    // A missing key reads as 0, so any positive value is stored the first time, and a higher
    // stored value stays.
    if (settings.get_int(key, 0) < value) settings.set_int(key, value);
  };
  raise("Chapter", id->chapter);
  // For "3_2" this sets Chapter1 and Chapter2 to 6, and the next line sets Chapter3 to 2.
  for (int chapter = 1; chapter < id->chapter; ++chapter) raise("Chapter" + std::to_string(chapter), 6);
  raise("Chapter" + std::to_string(id->chapter), id->level);
}

void GameFixture::Start() {
  // The old world must go before the services it is attached to are replaced further down.
  world.reset();
  // A new start is a new process: the class-wide state of the last one goes.
  TimerManager::ResetAll();
  GameManager::ResetForTests();
  AccessSettings::ResetForTests();
  DataManager::Clear();
  TarnAbtConfigBase::ResetAll();
  SceneManager::SceneList.clear();
  CallBackManager::ResetForTests();
  NativeReplies::ResetForTests();
  ZunGooglePlay::ResetForTests();
  GDPR::ResetForTests();
  AdSdk::ResetForTests();
  ZunBrio::ResetForTests();
  BannerAbt::LastBannerId.clear();
  RewardOffers::Clear();
  input = std::make_unique<engine::InputSystem>(pointer);
  keyboard = std::make_unique<engine::Keyboard>(keys);
  input->set_screen_size_px(screen_px);
  audio = std::make_unique<engine::AudioMixer>(audio_backend);
  routines = std::make_unique<engine::RoutineRunner>();
  tweens = std::make_unique<engine::Tweener>();
  assets = std::make_unique<engine::Assets>(dir, log);
  world = std::make_unique<engine::World>();
  world->provide<engine::Log>(log);
  world->provide<engine::LocalClock>(clock);
  world->provide<engine::Assets>(*assets);
  world->provide<engine::Application>(application);
  world->provide<NativeLayer>(native);
  world->provide<engine::Announcer>(announcer);
  input->attach_to(*world);
  keyboard->attach_to(*world);
  audio->attach_to(*world);
  routines->attach(*world);
  tweens->attach(*world);
  settings.attach_to(*world);
  // Built last, so the scene's objects find every service above already provided or attached.
  scene = BuildMainScene(*world);
}

void GameFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The world steps before the clock moves, so a frame sees the time at which it began.
    world->step(kStep);
    clock.advance(kStep);
  }
}

// Adding 0.5 before the cut rounds to the nearest frame: 0.28 s is 16.8 frames and runs 17.
void GameFixture::RunSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

void GameFixture::TapWorld(engine::Vec2 world_position) {
  // Worked out once before the press, so the release lands on the same pixel even if the camera
  // moves during the first frame.
  const engine::Vec2 px = input->camera().world_to_screen(world_position);
  pointer.press(px);
  // Gives the press a frame of its own, so that press and release are not both handled in one
  // step.
  Step();
  pointer.release_at(px);
  Step();
}

engine::GameObject* GameFixture::Find(const std::string& path) {
  engine::GameObject* canvas = scene.canvas.get();
  return canvas ? canvas->find(path) : nullptr;
}

void GameFixture::Tap(const std::string& path) {
  engine::GameObject* target = Find(path);
  // A fatal assertion returns from this function alone; the calling test goes on after a missing
  // target unless it checks for the failure itself.
  ASSERT_NE(target, nullptr) << path;
  const engine::Vec3 p = target->transform().position();
  TapWorld({p.x, p.y});
}

void GameFixture::WriteClip(int id, float seconds) {
  // Replaces the constructor's clip for this id, or adds one of the swipe notes the constructor
  // left out.
  WriteSilentWav(dir / "Sounds" / (std::to_string(id) + ".wav"), seconds);
}

std::string GameFixture::ToastSays() {
  engine::GameObject* toast = Find("Toast");
  engine::GameObject* pill = Find("Toast/Pill");
  if (!toast || !pill || !pill->active_in_hierarchy()) return "";
  const auto* group = pill->get_component<engine::CanvasGroup>();
  if (!group || group->alpha() <= 0) return "";
  // Looks at the last panel in the list. A higher sibling index means the panel is drawn over the
  // toast, so the player cannot read it. With no manager or no such panel, the toast counts as
  // uncovered.
  if (!SceneManager::SceneList.empty())
    if (SceneCtrl* top = SceneManager::instance ? SceneManager::instance->Panel(SceneManager::SceneList.back()) : nullptr)
      if (top->game_object().sibling_index() > toast->sibling_index()) return "";
  engine::GameObject* label = Find("Toast/Pill/Text_Tip");
  const auto* text = label ? label->get_component<engine::Text>() : nullptr;
  return text ? text->text() : "";
}

}  // namespace wordwheel::testing
