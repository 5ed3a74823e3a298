#include "src/core/level/record_playability.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace wordwheel {
namespace {

// Entries tried while spelling the answers of one record with entries of several letters.
constexpr int kSpellingBudget = 200000;
// The most wheel entries one answer may take when entries have several letters.
constexpr int kMaxSpellingDepth = 64;
// A wheel of single bytes up to this size is judged letter by letter with a mask of used entries.
constexpr std::size_t kMaskedWheelSize = 64;

bool all_single_bytes(const WordList& letters) {
  // n single-byte entries take n bytes and n - 1 separators.
  return letters.text().size() == 2 * letters.size() - 1 &&
         std::all_of(letters.begin(), letters.end(), [](std::string_view l) { return l.size() == 1; });
}

// Entries of several letters ("word" from a letters field without semicolons) are taken whole,
// as the wheel offers them; equal entries are interchangeable, so the search goes over each kind
// of entry with its count. `budget` is shared by the answers of one record; running out counts
// as not spellable.
bool spellable_from_entries(std::string_view answer, const WordList& letters, int& budget) {
  std::vector<std::pair<std::string_view, int>> kinds;
  for (std::string_view entry : letters) {
    if (entry.empty()) continue;
    budget -= static_cast<int>(kinds.size());
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == entry; });
    if (it == kinds.end())
      kinds.emplace_back(entry, 1);
    else
      ++it->second;
    if (--budget < 0) return false;
  }
  // Depth-first over the answer's position; the budget (one unit per kind tried) keeps a hostile
  // record of many long, overlapping entries from taking exponential time, and the depth is kept
  // to what a wheel could offer, so the search never runs deep into the stack.
  auto spell = [&](auto&& self, std::size_t at, int depth) -> bool {
    if (at == answer.size()) return true;
    if (depth == kMaxSpellingDepth) return false;
    for (auto& [entry, left] : kinds) {
      if (--budget < 0) return false;
      if (left == 0 || answer.compare(at, entry.size(), entry) != 0) continue;
      --left;
      const bool spelled = self(self, at + entry.size(), depth + 1);
      ++left;
      if (spelled) return true;
    }
    return false;
  };
  return spell(spell, 0, 0);
}

}  // namespace

std::string UnplayableReason(const GameData& level) {
  const bool any_letter = std::any_of(level.Letters.begin(), level.Letters.end(),
                                      [](std::string_view l) { return !l.empty(); });
  if (!any_letter) return "the record has no letters";
  if (level.Answers.size() > static_cast<std::size_t>(GameData::kMaxAnswers))
    return "the record has " + std::to_string(level.Answers.size()) + " answers, more than the " +
           std::to_string(GameData::kMaxAnswers) + " a board holds";

  const auto cannot_spell = [](std::string_view answer) {
    return "the answer \"" + std::string(answer.substr(0, 40)) + "\" cannot be spelled from the letters";
  };
  if (!all_single_bytes(level.Letters)) {
    int budget = kSpellingBudget;
    for (std::string_view answer : level.Answers)
      if (!spellable_from_entries(answer, level.Letters, budget)) return cannot_spell(answer);
    return {};
  }
  // Every shipped wheel is a handful of single bytes, all of them in the field's even places.
  const std::string_view wheel = level.Letters.text();
  const std::size_t entries = level.Letters.size();
  if (entries > kMaskedWheelSize) {  // not a wheel a player could use, but cheap to judge
    std::array<int, 256> wheel_count{};
    for (std::size_t i = 0; i < wheel.size(); i += 2) ++wheel_count[static_cast<unsigned char>(wheel[i])];
    for (std::string_view answer : level.Answers) {
      std::array<int, 256> left = wheel_count;
      for (char c : answer)
        if (--left[static_cast<unsigned char>(c)] < 0) return cannot_spell(answer);
    }
    return {};
  }
  // Take the first unused equal entry for each letter of the answer.
  for (std::string_view answer : level.Answers) {
    std::uint64_t used_mask = 0;
    for (char c : answer) {
      std::size_t i = 0;
      while (i < entries && (((used_mask >> i) & 1u) || wheel[2 * i] != c)) ++i;
      if (i == entries) return cannot_spell(answer);
      used_mask |= std::uint64_t{1} << i;
    }
  }
  return {};
}

}  // namespace wordwheel
