#include "app/sdl/font_cache.h"

#include <gtest/gtest.h>

namespace app::sdl {
namespace {

TEST(DecodeUtf8, TextBecomesCodePointsAndBrokenBytesBecomeReplacementCharacters) {
  struct Case {
    std::string text;
    std::u32string code_points;
  };
  const Case cases[] = {
      {"", U""},
      {"LEVEL 2", U"LEVEL 2"},
      {"caf\xC3\xA9", U"caf\u00E9"},
      {"\xE2\x82\xAC" "5", U"\u20AC5"},
      {"\xF0\x9F\x8E\x81", U"\U0001F381"},
      {"a\xFF" "b", U"a\uFFFD" "b"},           // a byte no UTF-8 text holds
      {"\xC3", U"\uFFFD"},                     // cut off at the end
      {"\xE2\x82" "A", U"\uFFFD\uFFFD" "A"},   // a sequence broken in the middle
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.text), c.code_points) << c.text;
}

}  // namespace
}  // namespace app::sdl
