/*
 * Checks the static logging front, which turns each call into one line of the bound engine log and
 * fills numbered placeholders in format texts. Binding is global state, so a test binds its own
 * log, makes its calls and unbinds again.
 */
#include "src/services/analytics/log_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace wordwheel {
namespace {

TEST(LogSystemTest, EachCallIsOneLineOfItsLevel) {
  engine::Log log;
  auto& lines = log.add_sink<engine::CaptureSink>();
  LogSystem::Bind(&log);
  LogSystem::Log("AwakenAD");
  LogSystem::Log("placed", "ZunAD");
  LogSystem::LogFormat("{0} = {1}", {"placeId", "wakeup_int"});
  LogSystem::LogWarning("careful");
  // Placeholders pick arguments by index, not by position in the text: {1}{0} with b and a gives
  // "ab".
  LogSystem::LogWarningFormat("{1}{0}", {"b", "a"});
  LogSystem::LogError("broken");
  LogSystem::LogError("broken", "ZunBrio");
  LogSystem::LogErrorFormat("{0}", {"x"});
  LogSystem::LogException(std::runtime_error("thrown"));
  // Unbound while the local log still exists. The call after it must be dropped quietly, which the
  // line count below confirms.
  LogSystem::Bind(nullptr);
  LogSystem::Log("dropped");
  using L = engine::LogLevel;
  const std::vector<std::pair<L, std::string>> expected = {
      {L::Log, "AwakenAD"},
      {L::Log, "placed [ZunAD]"},
      {L::Log, "placeId = wakeup_int"},
      {L::Warning, "careful"},
      {L::Warning, "ab"},
      {L::Error, "broken"},
      {L::Error, "broken [ZunBrio]"},
      {L::Error, "x"},
      {L::Exception, "thrown"},
  };
  ASSERT_EQ(lines.lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines.lines()[i].level, expected[i].first) << i;
    EXPECT_EQ(lines.lines()[i].text, expected[i].second);
  }
}

// With the single argument a, index 2 has no match and stays as written. In "}{0}{" the stray
// braces are kept around the filled place, giving "}a{".
TEST(LogSystemTest, OnlyANumberedPlaceWithAnArgumentIsFilledIn) {
  const std::pair<const char*, const char*> cases[] = {
      {"{0}-{0}", "a-a"}, {"{2}", "{2}"},   {"{x}", "{x}"},   {"{}", "{}"},
      {"{0", "{0"},       {"}{0}{", "}a{"}, {"{-1}", "{-1}"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(LogSystem::Format(format, {"a"}), text) << format;
}

}  // namespace
}  // namespace wordwheel
