#pragma once
// Keeps the words of the regular levels from getting easier: once the running rarity of the
// current hundred chapters (difficulty_table.h) falls behind the hundred before, the next board
// takes its rarer and longer words first, until it has caught up. It looks only at the levels
// already made, so the first N chapters of a longer run come out the same.
//
//   RarityKeeper keeper;
//   const bool rarer = keeper.wants_rarer(chapter);   // before choosing a board's words
//   keeper.add(chapter, answers, lexicon);            // after
#include <string>
#include <vector>

#include "tools/levelgen/difficulty_table.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

class RarityKeeper {
 public:
  bool wants_rarer(int chapter) {
    enter(chapter);
    // A little ahead of the band before, so that the last boards of a band cannot pull it under.
    constexpr double kLead = 0.03;
    return previous_mean_ > 0 && (count_ == 0 || sum_ / static_cast<double>(count_) < previous_mean_ + kLead);
  }

  void add(int chapter, const std::vector<std::string>& answers, const Lexicon& lexicon) {
    enter(chapter);
    for (const std::string& a : answers) {
      sum_ += word_rarity(lexicon.list_size(a), a.size());
      ++count_;
    }
  }

 private:
  void enter(int chapter) {
    const int band = (chapter - 1) / kDifficultyBandChapters;
    if (band == band_) return;
    if (count_ > 0) previous_mean_ = sum_ / static_cast<double>(count_);
    band_ = band;
    sum_ = 0;
    count_ = 0;
  }

  int band_ = -1;
  double previous_mean_ = 0;
  double sum_ = 0;
  std::size_t count_ = 0;
};

}  // namespace levelgen
