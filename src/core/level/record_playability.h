#pragma once
// Whether a level record read from a data file can be won at all: the loader leaves out a record
// a player could be sent to but never finish.
//
//   if (std::string why = UnplayableReason(level); !why.empty()) log(why);   // "the record has no letters"
//
// A record is unplayable when it has no letter (every wheel entry empty), no answer, an answer of
// no letter or of one (a swipe of one letter is cancelled, never judged), more answers than a
// board holds (GameData::kMaxAnswers), or an answer that cannot be spelled by sliding over the
// wheel's entries, each used at most once. Judging a record takes bounded time whatever its text.
#include <string>

#include "src/core/game_data.h"

namespace wordwheel {

// Why `level` cannot be played, or empty when it can.
std::string UnplayableReason(const GameData& level);

}  // namespace wordwheel
