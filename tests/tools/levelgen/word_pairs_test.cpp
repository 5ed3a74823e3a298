/*
 * Checks that paired_forms gives the singular or plural spellings that go with a word, in both
 * directions. Each case names forms the result must hold and forms it must not; a form in neither
 * list goes unchecked. "hero" expects both "heros" and "heroes", since spelling alone does not
 * settle its plural.
 */
#include "tools/levelgen/word_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace levelgen {
namespace {

TEST(WordPairs, ASingularPairsWithItsPluralAndBackAsSpellingSays) {
  struct Case {
    const char* word;
    std::vector<std::string> pairs_with;
    std::vector<std::string> never;
  };
  const std::vector<Case> cases = {
      {"cat", {"cats"}, {"cates"}},
      {"cats", {"cat"}, {}},
      {"box", {"boxes"}, {"boxs"}},
      {"boxes", {"box"}, {}},
      {"city", {"cities"}, {}},
      {"cities", {"city"}, {}},
      {"toy", {"toys"}, {"toies"}},
      {"hero", {"heros", "heroes"}, {}},
      {"ass", {"asses"}, {"asss"}},
      {"assess", {}, {"asses"}},  // no form of "asses"
      {"spices", {"spice"}, {"spic"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> forms = paired_forms(c.word);
    for (const std::string& f : c.pairs_with)
      EXPECT_NE(std::find(forms.begin(), forms.end(), f), forms.end()) << c.word << " pairs with " << f;
    // An empty list checks nothing here, as for "cats".
    for (const std::string& f : c.never)
      EXPECT_EQ(std::find(forms.begin(), forms.end(), f), forms.end()) << c.word << " does not pair with " << f;
  }
}

}  // namespace
}  // namespace levelgen
