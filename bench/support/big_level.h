#pragma once
// The biggest board a level may have, as a level record for the benchmarks' scratch content:
// 36 answers over the seven letters a..g — the seven-letter word first, then 20 of three letters,
// 10 of four and 5 of five. Every answer uses each letter once at most, so the wheel can spell it
// and the level loader keeps the record.
#include <string>
#include <string_view>

namespace wordwheel::bench {

inline constexpr int kBigLevelAnswers = 36;
inline constexpr int kBigLevelLetters = 7;

// The n-th (from 0) word of `length` different letters of a..g, counting in base 7.
inline std::string BigLevelWord(int n, int length) {
  for (int count = 0;; ++count) {
    std::string w;
    int digits = count;
    for (int i = 0; i < length; ++i, digits /= kBigLevelLetters) {
      const char c = static_cast<char>('a' + digits % kBigLevelLetters);
      if (w.find(c) != std::string::npos) break;
      w += c;
    }
    if (static_cast<int>(w.size()) == length && n-- == 0) return w;
  }
}

// One line of "WordsGameData" for `lvid`, ending in a line feed.
inline std::string BigLevelRecord(std::string_view lvid) {
  std::string answers = "abcdefg";
  for (int i = 0; i < 20; ++i) answers += ";" + BigLevelWord(i + 1, 3);
  for (int i = 0; i < 10; ++i) answers += ";" + BigLevelWord(i + 1, 4);
  for (int i = 0; i < 5; ++i) answers += ";" + BigLevelWord(i + 1, 5);
  return std::string(lvid) + "\ta;b;c;d;e;f;g\t" + answers + "\n";
}

}  // namespace wordwheel::bench
