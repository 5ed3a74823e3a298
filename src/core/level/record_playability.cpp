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
// A wheel of single bytes up to this size is judged with a bit for each of its places.
constexpr std::size_t kMaskedWheelSize = 64;
bool all_single_bytes(const WordList& letters) {
  // n single-byte entries take n bytes and n - 1 separators, the separators in the odd places.
  const std::string_view text = letters.text();
  if (text.size() != 2 * letters.size() - 1) return false;
  for (std::size_t i = 1; i < text.size(); i += 2)
    if (text[i] != WordList::kSeparator) return false;
  return true;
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

// Letters (code points) of a word, up to two: all that the check below needs to know.
int LettersUpToTwo(std::string_view word) {
  int letters = 0;
  for (char c : word)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++letters == 2) break;
  return letters;
}

// A board with no answer row is never cleared, and a row of no letter or of one is never filled:
// lifting the finger after one letter cancels the swipe instead of judging a word.
std::string UnwinnableAnswer(const WordList& answers) {
  if (answers.text().empty()) return "the record has no answers";
  for (std::string_view answer : answers) {
    const int letters = LettersUpToTwo(answer);
    if (letters == 0) return "the record has an empty answer";
    if (letters == 1)
      return "the answer \"" + std::string(answer) + "\" has one letter; a word takes two or more";
  }
  return {};
}

}  // namespace

std::string UnplayableReason(const GameData& level) {
  const std::string_view wheel = level.Letters.text();
  if (wheel.find_first_not_of(WordList::kSeparator) == std::string_view::npos)
    return "the record has no letters";
  if (level.Answers.size() > static_cast<std::size_t>(GameData::kMaxAnswers))
    return "the record has " + std::to_string(level.Answers.size()) + " answers, more than the " +
           std::to_string(GameData::kMaxAnswers) + " a board holds";

  if (const std::string why = UnwinnableAnswer(level.Answers); !why.empty()) return why;

  const auto cannot_spell = [](std::string_view answer) {
    return "the answer \"" + std::string(answer.substr(0, 40)) + "\" cannot be spelled from the letters";
  };
  if (!all_single_bytes(level.Letters)) {
    int budget = kSpellingBudget;
    for (std::string_view answer : level.Answers)
      if (!spellable_from_entries(answer, level.Letters, budget)) return cannot_spell(answer);
    return {};
  }
  // Every shipped wheel is a handful of single bytes. With each entry one letter, an answer can be
  // spelled exactly when the wheel holds each of its letters as often as the answer does. Only the
  // wheel's own letters are looked at: a record is judged in the time of its bytes.
  std::array<std::uint64_t, 4> on_wheel{};
  const auto is_on_wheel = [&](unsigned char c) { return (on_wheel[c >> 6] >> (c & 63)) & 1u; };
  const auto mark_on_wheel = [&](unsigned char c) {
    const bool first = !is_on_wheel(c);
    on_wheel[c >> 6] |= std::uint64_t{1} << (c & 63);
    return first;
  };
  const std::string_view answers = level.Answers.text();
  const std::size_t entries = level.Letters.size();
  if (entries <= kMaskedWheelSize) {
    // The places of each letter on the wheel as bits; an answer takes the lowest free place of
    // each of its letters.
    std::array<std::uint64_t, 256> places;  // set for the wheel's letters only
    for (std::size_t i = 0; i < entries; ++i) {
      const auto c = static_cast<unsigned char>(wheel[2 * i]);
      if (mark_on_wheel(c)) places[c] = 0;
      places[c] |= std::uint64_t{1} << i;
    }
    std::size_t word_start = 0;
    while (true) {
      std::size_t at = word_start;
      std::uint64_t used = 0;
      bool spelled = true;
      for (; at < answers.size() && answers[at] != WordList::kSeparator; ++at) {
        const auto c = static_cast<unsigned char>(answers[at]);
        const std::uint64_t free_places = is_on_wheel(c) ? places[c] & ~used : 0;
        spelled = spelled && free_places != 0;
        used |= free_places & (~free_places + 1);
      }
      if (!spelled) return cannot_spell(answers.substr(word_start, at - word_start));
      if (at == answers.size()) return {};
      word_start = at + 1;
    }
  }
  // Not a wheel a player could use, but cheap to judge: a count of each letter.
  std::array<int, 256> left;  // set for the wheel's letters only
  for (std::size_t i = 0; i < wheel.size(); i += 2) {
    const auto c = static_cast<unsigned char>(wheel[i]);
    if (mark_on_wheel(c)) left[c] = 0;
    ++left[c];
  }
  std::size_t word_start = 0;
  while (true) {
    std::size_t at = word_start;
    bool spelled = true;
    for (; at < answers.size() && answers[at] != WordList::kSeparator; ++at) {
      const auto c = static_cast<unsigned char>(answers[at]);
      spelled = spelled && is_on_wheel(c) && --left[c] >= 0;
    }
    const std::string_view answer = answers.substr(word_start, at - word_start);
    if (!spelled) return cannot_spell(answer);
    for (char c : answer) ++left[static_cast<unsigned char>(c)];  // the next answer has the whole wheel
    if (at == answers.size()) return {};
    word_start = at + 1;
  }
}

}  // namespace wordwheel
