#pragma once
// Words as multisets of letters. Every word here is lower case a-z; callers check that first
// (`is_plain_word`). A signature is the word's letters in alphabetical order: two words are
// anagrams exactly when their signatures are equal.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace levelgen {

using LetterCounts = std::array<std::uint8_t, 26>;

// True for a non-empty string of the letters a to z only.
bool is_plain_word(std::string_view text);

std::string signature_of(std::string_view word);
LetterCounts counts_of(std::string_view word);

// True when `word` can be spelled with the letters in `available`, each used at most once.
bool can_spell(std::string_view word, const LetterCounts& available);

// Board order: shorter words first, words of one length alphabetically.
bool comes_before_on_board(const std::string& a, const std::string& b);

}  // namespace levelgen
