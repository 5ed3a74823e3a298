#include "tools/levelgen/daily_generator.h"

#include <algorithm>
#include <stdexcept>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/prng.h"
#include "tools/levelgen/word_choice.h"

namespace levelgen {
namespace {

constexpr std::uint64_t kDailyStreamBase = 100;

// A daily puzzle lists its words as they are found, in a scrolling list; past this many the list
// gets long and the rarest words are left to count as extra words.
std::size_t answer_cap(std::size_t letters) { return letters <= 4 ? 16 : letters == 5 ? 24 : 30; }

int points_of(const std::vector<std::string>& answers) {
  int points = 0;
  for (const std::string& a : answers) points += daily_points_for_length(a.size());
  return points;
}

struct Pick {
  Candidate* candidate;
  std::vector<std::string> answers;
  int tier;  // lower is better
};

}  // namespace

DailyPuzzles generate_daily_puzzles(const WordSources& sources, const std::array<int, 3>& counts,
                                    std::uint64_t seed, const std::set<std::string>& regular_signatures,
                                    const Progress& progress) {
  const std::size_t longest = static_cast<std::size_t>(kDailyGroups.back().chapter);
  const AnswerPool pool(sources, kDailyMinAnswerLength, longest);
  DailyPuzzles out;
  std::size_t total = 0;
  for (int n : counts) total += static_cast<std::size_t>(n);

  for (std::size_t g = 0; g < kDailyGroups.size(); ++g) {
    const DailyGroup& group = kDailyGroups[g];
    const auto letters = static_cast<std::size_t>(group.chapter);
    Prng rng(stream_seed(seed, kDailyStreamBase + static_cast<std::uint64_t>(group.chapter)));
    std::vector<Candidate> candidates = collect_candidates(pool, letters, kDailyMinAnswerLength);

    std::vector<Pick> picks;
    for (Candidate& c : candidates) {
      const std::size_t cap = answer_cap(letters);
      std::vector<std::string> answers = choose_answers(c, 2, cap, rng.next());
      if (points_of(answers) < group.highest_target) continue;
      std::vector<std::string> common;
      for (const PoolWord& w : c.words)
        if (w.commonness <= 1) common.push_back(w.text);
      // Best first: a puzzle with points to spare (so a player need not find every word) but not
      // so many that any three words win it, won with everyday words, with letters that no
      // regular level uses.
      const int points = points_of(answers);
      const bool thin = 2 * points < 3 * group.highest_target;
      const bool lavish = points > 4 * group.highest_target || c.words.size() > cap;
      const bool needs_rare_words = points_of(common) < group.highest_target;
      const bool shared = regular_signatures.count(c.signature) > 0;
      picks.push_back({&c, std::move(answers),
                       (thin ? 8 : 0) + (needs_rare_words ? 4 : 0) + (lavish ? 2 : 0) + (shared ? 1 : 0)});
    }
    rng.shuffle(picks);
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) { return a.tier < b.tier; });
    const auto wanted = static_cast<std::size_t>(counts[g]);
    if (picks.size() < wanted)
      throw std::runtime_error("only " + std::to_string(picks.size()) + " winnable " + std::to_string(letters) +
                               "-letter daily puzzles can be made, " + std::to_string(wanted) + " are needed");
    picks.resize(wanted);
    // The best fits came first; numbering them in that order would make the early puzzles easy.
    rng.shuffle(picks);
    for (std::size_t i = 0; i < picks.size(); ++i) {
      if (picks[i].tier % 2 == 1) ++out.shared_with_regular;
      LevelRecord record;
      record.id = {group.chapter, static_cast<int>(i + 1)};
      record.letters = shuffle_wheel(*picks[i].candidate, rng);
      record.answers = std::move(picks[i].answers);
      out.puzzles.push_back(std::move(record));
    }
    if (progress) progress("daily puzzles", out.puzzles.size(), total);
  }
  return out;
}

}  // namespace levelgen
