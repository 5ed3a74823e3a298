#pragma once
// A singular and its plural (or a verb and its third person): "cat" and "cats", "box" and
// "boxes", "city" and "cities". A player who finds one on the board tries the other next, so a
// board holds both or neither. Spelling alone decides, as a player would: "new" and "news" pair.
#include <string>
#include <vector>

namespace levelgen {

// The words that pair with `word` as its plural or as its singular (none may be a real word).
std::vector<std::string> paired_forms(const std::string& word);

}  // namespace levelgen
