// Fuzzes the level data loader with all four of its files at once. The input is cut at its NUL
// bytes into the texts of "WordsGameData", "WordsDailyGameData", "ExtraWords" and "chapters", in
// the order the loader reads them; a file the input does not reach is missing. Whatever loads must
// be found again by its own id in its own table, and every chapter must have at least one level.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "fuzz/fuzz_check.h"
#include "src/core/data_manager.h"
#include "src/daily/daily_scene.h"

namespace {

using namespace wordwheel;

constexpr std::string_view kFiles[] = {DataManager::kLevelFile, DataManager::kDailyLevelFile,
                                       DataManager::kExtraWordsFile, DataManager::kChaptersFile};

bool HasUpperCase(std::string_view s) {
  for (char c : s)
    if (c >= 'A' && c <= 'Z') return true;
  return false;
}

// Every record is reachable by its id: the table gives a record with that id (the first one).
void CheckTable(const std::vector<GameData>& table, bool daily) {
  DailyScene::Bo_DailyChallenge = daily;
  for (const GameData& level : table) {
    const GameData* found = DataManager::GetGameData(level.LvID);
    FUZZ_CHECK(found != nullptr && found->LvID == level.LvID);
    FUZZ_CHECK(!level.Letters.empty() && !level.Answers.empty());
    FUZZ_CHECK(level.MinLength >= 0 && level.MinLength <= GameData::kNoAnswerLength);
    for (const std::string_view letter : level.Letters) FUZZ_CHECK(!HasUpperCase(letter));
    for (const std::string_view answer : level.Answers) FUZZ_CHECK(!HasUpperCase(answer));
    if (!daily) FUZZ_CHECK(!HasUpperCase(level.LvID));
  }
  DailyScene::Bo_DailyChallenge = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Log log;  // no sinks: the error lines are built and dropped
  std::vector<std::string_view> texts;
  std::string_view rest = fuzz::AsText(data, size);
  while (texts.size() < std::size(kFiles)) {
    const std::size_t nul = rest.find('\0');
    texts.push_back(rest.substr(0, nul));
    if (nul == std::string_view::npos) break;
    rest.remove_prefix(nul + 1);
  }

  DataManager::Clear();
  DataManager::Init(
      [&](std::string_view name) -> std::optional<std::string> {
        for (std::size_t i = 0; i < texts.size(); ++i)
          if (kFiles[i] == name) return std::string(texts[i]);
        return std::nullopt;
      },
      log);

  CheckTable(DataManager::List_GameData(), false);
  CheckTable(DataManager::List_DailyGameData(), true);
  for (std::int32_t levels : DataManager::LvCount()) FUZZ_CHECK(levels > 0);
  // A file is read only when every one before it was there.
  if (texts.size() < 3) FUZZ_CHECK(DataManager::Arry_ExtraWords().empty());
  if (texts.size() < 4) FUZZ_CHECK(DataManager::LvCount().empty());
  DataManager::Clear();
  return 0;
}
