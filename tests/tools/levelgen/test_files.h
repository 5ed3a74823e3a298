#pragma once
// File helpers for the levelgen suites: a scratch folder per test, the shipped data and word
// lists of the source tree, and copies of the shipped data with one line changed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelgen/cli.h"
#include "tools/levelgen/word_judge.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen::testing {

inline std::filesystem::path source_dir() {
  const char* dir = std::getenv("WW_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".");
}
inline std::filesystem::path shipped_data_dir() { return source_dir() / "assets" / "data"; }
inline std::filesystem::path word_list_dir() { return source_dir() / "tools" / "levelgen" / "data"; }
inline std::set<std::string> shipped_exclusions() { return read_word_list(word_list_dir() / "excluded_words.txt"); }

// The block list and bonus-only words as `levelgen` reads them: our lists, naughty-words and
// Debian's WordNet, loaded once for the whole suite.
inline const WordJudge& shipped_judge() {
  static const meanings::WordNet* wordnet = [] {
    auto* loaded = new meanings::WordNet;
    std::string error;
    if (!loaded->Load(build_defaults().wordnet_dir, error)) ADD_FAILURE() << error;
    return loaded;
  }();
  static const meanings::CardMeanings* cards = [] {
    auto* loaded = new meanings::CardMeanings(*wordnet);
    std::string error;
    if (!loaded->LoadOwnSenses(build_defaults().own_senses_file, error)) ADD_FAILURE() << error;
    return loaded;
  }();
  static const WordJudge judge = WordJudge::load(judge_files(build_defaults()), *wordnet, cards);
  return judge;
}

// SCOWL as `levelgen` reads it, loaded once for the whole suite.
inline const Lexicon& shipped_lexicon() {
  static const Lexicon lexicon = load_scowl(build_defaults().scowl_dir, 60);
  return lexicon;
}

// A fresh folder under the system's temporary folder, removed when the object dies.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("levelgen_" + std::string(info ? info->name() : "test") + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

inline void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::vector<std::string> read_lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(read_text(file));
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline void write_lines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  write_text(file, text);
}

// Copies the four shipped data files into `dir`.
inline void copy_shipped_data(const std::filesystem::path& dir) {
  for (const char* name : {"WordsGameData.txt", "WordsDailyGameData.txt", "ExtraWords.txt", "chapters.txt"})
    std::filesystem::copy_file(shipped_data_dir() / name, dir / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace levelgen::testing
