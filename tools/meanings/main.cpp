// meanings: bakes the meanings of the shipped content's words from WordNet into an assets folder.
//
//   meanings OUT_DIR [--content DIR] [--wordnet DIR] [--own-senses FILE] [--report FILE] [--senses N]
//
// Writes OUT_DIR/data/meanings.txt (format: meanings_file.h) and, beside it, WordNet's licence as
// OUT_DIR/data/WordNet-LICENSE.txt. Prints one line, as it runs in every build: the coverage (the
// share of answers and of extra words that got a meaning) and the run time; --report FILE writes
// the coverage and every word without a meaning there, for review of the content. Exits 1 when WordNet or the
// content cannot be read or a file cannot be written, 2 on a bad command line.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/meanings/card_meanings.h"
#include "tools/meanings/content_words.h"
#include "tools/meanings/meanings_file.h"
#include "tools/meanings/wordnet.h"

namespace {

struct Coverage {
  std::size_t total = 0;
  std::vector<std::string> missing;
  double percent() const {
    return total == 0 ? 100.0
                      : 100.0 * static_cast<double>(total - missing.size()) / static_cast<double>(total);
  }
};

Coverage Resolve(const meanings::CardMeanings& cards, const std::set<std::string>& words, int senses,
                 std::map<std::string, meanings::WordMeaning>& out) {
  Coverage c;
  c.total = words.size();
  for (const std::string& word : words) {
    if (auto m = cards.Meaning(word, senses))
      out.emplace(word, std::move(*m));
    else
      c.missing.push_back(word);
  }
  return c;
}

// "answers with a meaning 3 of 4 (75.00 %, goal 97 %)"; `goal` empty for none.
std::string CoverageText(const char* what, const Coverage& c, const char* goal) {
  char text[160];
  std::snprintf(text, sizeof text, "%s with a meaning %zu of %zu (%.2f %%%s)", what, c.total - c.missing.size(), c.total,
                c.percent(), goal);
  return text;
}

void WriteList(std::FILE* out, const char* title, const std::vector<std::string>& words) {
  std::fprintf(out, "%s (%zu):\n", title, words.size());
  for (const std::string& w : words) std::fprintf(out, "  %s\n", w.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  CLI::App app("bakes the meanings of the game's words from WordNet into an assets folder", "meanings");
  std::string out_dir;
  std::string content_dir = WW_SOURCE_ASSETS "/data";
  std::string wordnet_dir = "/usr/share/wordnet";
  std::string licence = "/usr/share/doc/wordnet-base/copyright";
  std::string report;
  std::string own_senses = WW_OWN_SENSES;
  int senses = 2;
  app.add_option("OUT_DIR", out_dir, "assets folder to write data/meanings.txt into")->required();
  app.add_option("--content", content_dir, "folder of the level data and the dictionary");
  app.add_option("--wordnet", wordnet_dir, "WordNet's database folder (Debian: wordnet-base)");
  app.add_option("--licence", licence, "WordNet's licence text, shipped beside the file");
  app.add_option("--report", report, "also write the coverage and every word without a meaning here");
  app.add_option("--own-senses", own_senses, "our own senses of the words WordNet lacks");
  app.add_option("--senses", senses, "senses kept per word")->check(CLI::Range(1, 5));
  CLI11_PARSE(app, argc, argv);

  meanings::WordNet wordnet;
  meanings::ContentWords words;
  std::string error;
  meanings::CardMeanings cards(wordnet);
  if (!wordnet.Load(wordnet_dir, error) || !cards.LoadOwnSenses(own_senses, error) ||
      !meanings::ReadContentWords(content_dir, words, error)) {
    std::fprintf(stderr, "meanings: %s\n", error.c_str());
    return 1;
  }
  std::map<std::string, meanings::WordMeaning> found;
  const Coverage answers = Resolve(cards, words.answers, senses, found);
  const Coverage extras = Resolve(cards, words.extras, senses, found);

  const std::filesystem::path data = std::filesystem::path(out_dir) / "data";
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  {
    std::ofstream file(data / "meanings.txt", std::ios::binary | std::ios::trunc);
    meanings::WriteMeaningsFile(file, found);
    if (!file.flush()) {
      std::fprintf(stderr, "meanings: cannot write %s\n", (data / "meanings.txt").c_str());
      return 1;
    }
  }
  if (!std::filesystem::copy_file(licence, data / "WordNet-LICENSE.txt",
                                  std::filesystem::copy_options::overwrite_existing, ec)) {
    std::fprintf(stderr, "meanings: cannot copy WordNet's licence %s: %s\n", licence.c_str(),
                 ec.message().c_str());
    return 1;
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::string coverage = CoverageText("answers", answers, ", goal 97 %") + ", " +
                               CoverageText("extra words", extras, "");
  const std::string listed =
      report.empty() ? "--report FILE lists the words without one" : "the words without one are listed in " + report;
  std::printf("meanings: %s; %s; wrote %s in %.2f s\n", coverage.c_str(), listed.c_str(), (data / "meanings.txt").c_str(),
              seconds);
  if (!report.empty()) {
    std::FILE* out = std::fopen(report.c_str(), "w");
    if (!out) {
      std::fprintf(stderr, "meanings: cannot write the report %s\n", report.c_str());
      return 1;
    }
    std::fprintf(out, "%s\n%s\n", CoverageText("answers", answers, ", goal 97 %").c_str(),
                 CoverageText("extra words", extras, "").c_str());
    WriteList(out, "answers without a meaning", answers.missing);
    WriteList(out, "extra words without a meaning", extras.missing);
    std::fclose(out);
  }
  return 0;
}
