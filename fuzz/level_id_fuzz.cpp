// Fuzzes the level-id parser with any stored text (a "CurrentLevel" a damaged or edited store may
// hold) and the board rules that read ids. An id that parses must say the same numbers when
// written back in its plain form; the number a player sees must not overflow.
#include <climits>
#include <string>

#include "fuzz/fuzz_check.h"
#include "src/core/level/board_rules.h"
#include "src/core/level_id.h"

using namespace wordwheel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::optional<LevelId> id = ParseLevelId(text);
  const std::optional<int> level_number = BoardRules::LevelNumber(text);
  const int shown = BoardRules::ShownNumber(text);
  FUZZ_CHECK(id.has_value() == level_number.has_value());
  if (!id) {
    FUZZ_CHECK(shown == 0);
    return 0;
  }
  FUZZ_CHECK(*level_number == id->level);
  const long long wide = id->ShownNumber();
  FUZZ_CHECK(shown == (wide < INT_MIN ? INT_MIN : wide > INT_MAX ? INT_MAX : wide));

  const std::string plain = std::to_string(id->chapter) + "_" + std::to_string(id->level);
  const std::optional<LevelId> again = ParseLevelId(plain);
  FUZZ_CHECK(again && again->chapter == id->chapter && again->level == id->level);
  return 0;
}
