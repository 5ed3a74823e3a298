// Fuzzes the meanings file as the meaning card reads it: any text (a damaged or hand-edited
// data/meanings.txt) loads without fault, and a word looked up gets either nothing or a meaning of
// that very word with at least one sense, no field of which reaches past its tab or its line.
#include <algorithm>
#include <cctype>
#include <string>

#include "fuzz/fuzz_check.h"
#include "src/core/meaning_book.h"

using namespace wordwheel;

namespace {

bool HoldsNoBreak(std::string_view field) { return field.find_first_of("\t\n") == std::string_view::npos; }

std::string Lowered(std::string_view word) {
  std::string key(word);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

void CheckLookUp(MeaningBook& book, std::string_view word) {
  const std::optional<Meaning> meaning = book.Find(word);
  if (!meaning) return;
  FUZZ_CHECK(meaning->word == Lowered(word));
  FUZZ_CHECK(!meaning->senses.empty());
  FUZZ_CHECK(HoldsNoBreak(meaning->lemma) && HoldsNoBreak(meaning->part_of_speech));
  for (const std::string& sense : meaning->senses) FUZZ_CHECK(!sense.empty() && HoldsNoBreak(sense));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::AsText(data, size));
  MeaningBook book([&](std::string_view) { return std::optional<std::string>(text); });
  // Every first field of the file is asked for, as the card would ask for a found word, and a word
  // that no line starts with finds nothing.
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    CheckLookUp(book, line.substr(0, line.find('\t')));
  }
  constexpr std::string_view kAbsent = "\x01no line starts so\x01";
  if (text.find(kAbsent) == std::string::npos) FUZZ_CHECK(!book.Find(kAbsent));
  FUZZ_CHECK(book.IsLoaded());
  return 0;
}
