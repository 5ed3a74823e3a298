#pragma once
// Meanings WordNet does not list but spells out through a word it does list, for the many
// regular derivations of the broad word lists:
//   re- + verb        "rehires"   rehire, verb: "hire again"
//   adjective + -ly   "rosily"    rosily, adverb: "in a rosy way"
//   adjective + -ness "wryness"   wryness, noun: "the quality of being wry"
//   verb + -er        "taunters"  taunter, noun: "one that taunts"
// Asked only for a word WordNet has no meaning of, so "really" or "driver" keep WordNet's own.
#include <optional>
#include <string_view>

#include "tools/meanings/wordnet.h"

namespace meanings {

std::optional<WordMeaning> DerivedMeaning(const WordNet& wordnet, std::string_view word);

}  // namespace meanings
