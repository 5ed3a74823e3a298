/*
 * Splits an id at its first '_' and accepts it only when each side is one whole int.
 */
#include "src/core/level_id.h"

#include <charconv>

namespace wordwheel {

std::optional<LevelId> ParseLevelId(std::string_view id) {
  const std::size_t bar = id.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  LevelId parsed;
  const char* end = id.data() + id.size();
  const auto [chapter_end, chapter_error] = std::from_chars(id.data(), id.data() + bar, parsed.chapter);
  const auto [level_end, level_error] = std::from_chars(id.data() + bar + 1, end, parsed.level);
  // from_chars stops at the first character it cannot use, so "1_2_3" ends early; "-1_2" does
  // parse.
  if (chapter_error != std::errc{} || chapter_end != id.data() + bar || level_error != std::errc{} ||
      level_end != end)
    return std::nullopt;
  return parsed;
}

}  // namespace wordwheel
