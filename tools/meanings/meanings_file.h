#pragma once
// The meanings file the game reads (data/meanings.txt in the assets): lines starting with '#' are
// notes; every other line is one word,
//
//   word <TAB> lemma <TAB> part of speech <TAB> sense [<TAB> sense]
//
// sorted by word, lower case, the senses short and free of tabs and line ends.
#include <map>
#include <ostream>
#include <string>

#include "tools/meanings/wordnet.h"

namespace meanings {

void WriteMeaningsFile(std::ostream& out, const std::map<std::string, WordMeaning>& meanings);

}  // namespace meanings
