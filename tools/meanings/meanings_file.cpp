/*
 * Streams the word map as tab-separated lines, leaving the caller to check the stream for write
 * errors.
 */
#include "tools/meanings/meanings_file.h"

namespace meanings {
namespace {

// A tab left in a sense would split it into two fields, a line end into two entries.
std::string Clean(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

}  // namespace

void WriteMeaningsFile(std::ostream& out, const std::map<std::string, WordMeaning>& meanings) {
  out << "# Meanings of the game's words, from Princeton WordNet 3.0 (licence: WordNet-LICENSE.txt).\n"
      << "# word\tlemma\tpart of speech\tsense\t[sense]\n";
  // The map's key order is what sorts the file by word.
  for (const auto& [word, m] : meanings) {
    out << word << '\t' << m.lemma << '\t' << (m.pos_name.empty() ? std::string(Name(m.pos)) : m.pos_name);
    for (const std::string& sense : m.senses) out << '\t' << Clean(sense);
    out << '\n';
  }
}

}  // namespace meanings
