#include "tools/levelgen/regular_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/difficulty_curve.h"
#include "tools/levelgen/prng.h"
#include "tools/levelgen/rarity_keeper.h"
#include "tools/levelgen/word_choice.h"

namespace levelgen {
namespace {

constexpr std::uint64_t kRegularStream = 1;
// Candidates this close to the best fit are equally good; the seed picks among them.
constexpr double kEqualFit = 0.5;

// A target loosened step by step, for the rare level whose target no unused letter set meets.
struct Ask {
  std::size_t letters;
  std::size_t min_answers;
  double ideal_answers;
  std::size_t max_answers;
  int max_class;
  double rare_word_cost;
  bool wants_rarer = false;
};
constexpr double kRareWordReward = 1.0;

// Candidates alike in everything the fit looks at: how many words of each commonness they
// spell, and the commonest word using all their letters. Scoring shelves instead of single
// candidates keeps the search per level short.
struct Shelf {
  std::array<int, kCommonnessClasses> count{};
  int seed_class = 0;
  std::vector<Candidate*> unused;  // in signature order
};

std::vector<Shelf> shelve(std::vector<Candidate>& candidates) {
  std::map<std::pair<std::array<int, kCommonnessClasses>, int>, Shelf> by_key;
  for (Candidate& c : candidates) {
    int seed_class = 0;
    while (seed_class < kCommonnessClasses - 1 && c.full_length[static_cast<std::size_t>(seed_class)] == 0) ++seed_class;
    Shelf& shelf = by_key[{c.count, seed_class}];
    shelf.count = c.count;
    shelf.seed_class = seed_class;
    shelf.unused.push_back(&c);
  }
  std::vector<Shelf> shelves;
  for (auto& [key, shelf] : by_key) shelves.push_back(std::move(shelf));
  return shelves;
}

// How badly a shelf's candidates fit; +infinity when they cannot be used at all.
double misfit(const Shelf& shelf, const Ask& ask) {
  int eligible = 0;
  for (int k = 0; k <= ask.max_class; ++k) eligible += shelf.count[static_cast<std::size_t>(k)];
  if (shelf.seed_class > ask.max_class || eligible < static_cast<int>(ask.min_answers))
    return std::numeric_limits<double>::infinity();
  const int kept = std::min(eligible, static_cast<int>(ask.max_answers));
  const int common = shelf.count[0] + (ask.max_class >= 1 ? shelf.count[1] : 0);
  const int kept_rare = ask.max_class >= 2 ? std::max(0, kept - common) : 0;
  const int kept_middling = ask.max_class >= 1 ? std::max(0, std::min(kept, common) - shelf.count[0]) : 0;
  // The word that uses every letter is the one players hunt for; it should be the commonest.
  const double seed_rarity = shelf.seed_class == 0 ? 0.0 : shelf.seed_class == 1 ? 0.5 : 4.0;
  // Common words left off the board still count as extra words, but a board that holds most of
  // what its wheel spells is the fairer puzzle.
  const int hidden = eligible - kept;
  // A level behind on rarity (rarity_keeper.h) seeks the rare words out instead of shunning them.
  const double rare_cost = ask.wants_rarer ? -kRareWordReward : ask.rare_word_cost;
  return 2.0 * std::abs(kept - ask.ideal_answers) + 0.5 * hidden + rare_cost * kept_rare +
         ask.rare_word_cost * seed_rarity +
         0.1 * kept_middling;
}

// Takes one of the best-fitting unused candidates, all of them equally likely; none when no
// shelf can serve the ask.
Candidate* take_best(std::vector<Shelf>& shelves, const Ask& ask, std::vector<double>& costs, Prng& rng) {
  costs.assign(shelves.size(), std::numeric_limits<double>::infinity());
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < shelves.size(); ++i) {
    if (shelves[i].unused.empty()) continue;
    costs[i] = misfit(shelves[i], ask);
    best = std::min(best, costs[i]);
  }
  if (best == std::numeric_limits<double>::infinity()) return nullptr;
  std::size_t equally_good = 0;
  for (std::size_t i = 0; i < shelves.size(); ++i)
    if (costs[i] <= best + kEqualFit) equally_good += shelves[i].unused.size();
  std::size_t pick = static_cast<std::size_t>(rng.below(equally_good));
  for (std::size_t i = 0; i < shelves.size(); ++i) {
    if (costs[i] > best + kEqualFit) continue;
    std::vector<Candidate*>& unused = shelves[i].unused;
    if (pick < unused.size()) {
      Candidate* chosen = unused[pick];
      unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(pick));
      return chosen;
    }
    pick -= unused.size();
  }
  return nullptr;
}

// Eight-letter wheels belong to the chapters past the shipped ones; before them a level never
// reaches for one, so a short run need not collect them and still matches a long one.
std::size_t widest_wheel(int chapter) {
  return chapter < kBroadAnswersFromChapter ? kMaxWheelLetters - 1 : kMaxWheelLetters;
}

// The loosening steps: the target as it stands, then rarer words, then any answer count the
// board allows, then a wheel one letter shorter or longer.
std::vector<Ask> asks_for(LevelId id) {
  const LevelTarget t = target_for(id);
  const Ask exact{t.wheel_letters, t.min_answers, t.ideal_answers, t.max_answers,
                  commonness_class(t.max_list_size), t.rare_word_cost};
  std::vector<Ask> asks{exact};
  Ask rarer = exact;
  rarer.max_class = std::max(exact.max_class, 2);
  asks.push_back(rarer);
  Ask any_count = rarer;
  any_count.min_answers = id.chapter == 1 ? kFirstChapterMinAnswers : kRegularMinAnswers;
  any_count.max_answers = kRegularMaxAnswers;
  asks.push_back(any_count);
  for (std::size_t letters : {t.wheel_letters - 1, t.wheel_letters + 1}) {
    if (letters < kMinWheelLetters || letters > widest_wheel(id.chapter)) continue;
    Ask other = any_count;
    other.letters = letters;
    asks.push_back(other);
  }
  return asks;
}

}  // namespace

RegularLevels generate_regular_levels(const WordSources& sources, int chapters, std::uint64_t seed,
                                      const Progress& progress) {
  // The broad words are in the pool however few chapters are made, so that a short run is the
  // start of a long one; the curve asks for them only past the shipped chapters.
  const AnswerPool pool(sources, kRegularMinAnswerLength, kMaxWheelLetters, kBroadAnswerMaxListSize);
  std::vector<std::vector<Candidate>> candidates(kMaxWheelLetters + 1);
  std::vector<std::vector<Shelf>> shelves(kMaxWheelLetters + 1);
  for (std::size_t n = kMinWheelLetters; n <= widest_wheel(chapters); ++n) {
    candidates[n] = collect_candidates(pool, n, kRegularMinAnswerLength);
    shelves[n] = shelve(candidates[n]);
  }

  Prng rng(stream_seed(seed, kRegularStream));
  RegularLevels out;
  const std::size_t total = static_cast<std::size_t>(chapters) * kRegularLevelsPerChapter;
  out.levels.reserve(total);
  std::vector<double> costs;
  WordUses uses;
  RarityKeeper rarity;
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    for (int level = 1; level <= static_cast<int>(kRegularLevelsPerChapter); ++level) {
      const LevelId id{chapter, level};
      const bool rarer = rarity.wants_rarer(chapter);
      std::vector<Ask> asks = asks_for(id);
      for (Ask& ask : asks) ask.wants_rarer = rarer;
      Candidate* chosen = nullptr;
      const Ask* answered = nullptr;
      for (const Ask& ask : asks) {
        chosen = take_best(shelves[ask.letters], ask, costs, rng);
        if (chosen == nullptr) continue;
        answered = &ask;
        break;
      }
      if (chosen == nullptr)
        throw std::runtime_error("the word lists ran out of letter sets at level " + format_level_id(id));
      if (answered != &asks.front()) out.relaxed.push_back(id);

      LevelRecord record;
      record.id = id;
      // The cap grows with the levels made so far, so the first N chapters of a longer run come
      // out the same, and the whole set keeps it.
      const int max_uses = max_answer_uses(out.levels.size() + 1);
      const std::uint64_t tie_seed = rng.next();
      record.answers =
          choose_answers(*chosen, answered->max_class, answered->max_answers, tie_seed, &uses, max_uses, rarer);
      // Too few fresh words for a board at all: better a familiar one, as little over its share as
      // will do. A board short of its target only is left short: its words count as extras.
      const std::size_t fewest = chapter == 1 ? kFirstChapterMinAnswers : kRegularMinAnswers;
      for (int widened = 2 * max_uses; record.answers.size() < fewest && widened <= 8 * max_uses; widened *= 2)
        record.answers =
            choose_answers(*chosen, answered->max_class, answered->max_answers, tie_seed, &uses, widened, rarer);
      for (const std::string& answer : record.answers) ++uses[answer];
      rarity.add(chapter, record.answers, sources.lexicon);
      record.letters = shuffle_wheel(*chosen, rng);
      out.levels.push_back(std::move(record));
      if (progress && out.levels.size() % 100 == 0) progress("regular levels", out.levels.size(), total);
    }
  }
  if (progress) progress("regular levels", out.levels.size(), total);
  return out;
}

}  // namespace levelgen
