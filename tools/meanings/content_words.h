#pragma once
// The words of the shipped content that get a meaning: every answer of the regular and the daily
// levels, and every extra word of the dictionary, read from the level data files.
#include <filesystem>
#include <set>
#include <string>

namespace meanings {

struct ContentWords {
  std::set<std::string> answers;  // lower case, each once
  std::set<std::string> extras;   // the dictionary's words that are no answer anywhere
};

// Reads WordsGameData.txt, WordsDailyGameData.txt and ExtraWords.txt from `data_dir`. False with
// `error` set when one of them cannot be read.
bool ReadContentWords(const std::filesystem::path& data_dir, ContentWords& out, std::string& error);

}  // namespace meanings
