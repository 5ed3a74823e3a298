/*
 * Places the answers on a grid and turns the finished layout into tiles. Create seeds the grid
 * with the longest answer, then offers each other answer to Bind, which tries letter pairs and
 * asks Overlaps whether the trial position is free. The words' `inited` flags and `binded` maps
 * are the shared state: Bind writes them and Overlaps reads them.
 */
#include "tools/crossword/level_creater.h"

#include <algorithm>

namespace crossword {

bool LevelCreater::Create(const LevelData& level) {
  level_.clear();
  words_.clear();
  for (const std::string& answer : level.answers) {
    Words word;
    word.letters = answer;
    words_.push_back(std::move(word));
  }
  if (words_.empty()) return false;

  // max_element keeps the first of equally long answers.
  auto longest = std::max_element(words_.begin(), words_.end(), [](const Words& a, const Words& b) {
    return a.letters.size() < b.letters.size();
  });
  longest->ish = true;
  longest->startPos = {0, 0};
  longest->inited = true;

  for (std::size_t w = 0; w < words_.size(); ++w) {
    if (words_[w].inited) continue;
    for (std::size_t t = 0; t < words_.size(); ++t) {
      // Bind itself refuses a target that is not placed yet, so only the word itself is skipped
      // here.
      if (t != w && Bind(w, t)) break;
    }
  }

  const bool all_placed = std::all_of(words_.begin(), words_.end(), [](const Words& w) { return w.inited; });
  if (all_placed) MakeTiles();
  return all_placed;
}

bool LevelCreater::Bind(std::size_t word, std::size_t target) {
  Words& w = words_[word];
  Words& t = words_[target];
  // The limit is needed only on the target: a word being placed has no crossings yet, because
  // failed trials are undone.
  if (!t.inited || t.binded.size() >= 2) return false;
  auto crossed_at = [&t](std::size_t k) { return t.binded.count(k) > 0; };
  for (std::size_t k = 0; k < t.letters.size(); ++k) {
    for (std::size_t j = 0; j < w.letters.size(); ++j) {
      if (t.letters[k] != w.letters[j]) continue;
      // Crossings on neighbouring letters would put two parallel words side by side.
      if (crossed_at(k) || (k > 0 && crossed_at(k - 1)) || crossed_at(k + 1)) continue;
      if (t.binded.size() >= t.letters.size()) continue;
      w.ish = !t.ish;
      // Steps back from the crossing to the first letter. If t runs right from (0, 0), k = 2 and j
      // = 1, then w runs down and starts at (2, 0) − (0, −1) = (2, 1).
      w.startPos = t.cell(k) - w.direction() * static_cast<float>(j);
      // Recorded before the test because Overlaps finds the crossed word through this entry;
      // without it the shared cell would count as a collision. A failed trial must erase both
      // entries.
      t.binded[k] = word;
      w.binded[j] = target;
      if (Overlaps(word)) {
        t.binded.erase(k);
        w.binded.erase(j);
        continue;
      }
      w.inited = true;
      return true;
    }
  }
  return false;
}

bool LevelCreater::Overlaps(std::size_t word) const {
  const Words& w = words_[word];
  for (std::size_t p = 0; p < words_.size(); ++p) {
    const Words& placed = words_[p];
    if (p == word || !placed.inited) continue;
    // The word it crosses shares exactly the crossing cell, which is meant.
    const bool crosses_w = std::any_of(placed.binded.begin(), placed.binded.end(),
                                       [word](const auto& crossing) { return crossing.second == word; });
    if (crosses_w) continue;
    for (std::size_t i = 0; i < w.letters.size(); ++i) {
      for (std::size_t q = 0; q < placed.letters.size(); ++q) {
        if (w.cell(i) == placed.cell(q)) return true;
      }
    }
  }
  return false;
}

// Appends to level_, so it relies on Create having cleared it and on every word having its final
// start and direction.
void LevelCreater::MakeTiles() {
  for (const Words& w : words_) {
    for (std::size_t i = 0; i < w.letters.size(); ++i) {
      level_.push_back(Tile{w.letters[i], w.cell(i) * kTileSpacingUnits});
    }
  }
}

}  // namespace crossword
