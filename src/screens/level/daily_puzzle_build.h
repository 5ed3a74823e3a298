#pragma once
// BuildDailyPuzzle: builds the chosen day's next daily puzzle on the level panel. Both ways into the
// next puzzle call it: the daily screen's Play (DailyScene::BuildDailyGame) and the level-clear
// panel's continue after a cleared puzzle, so it lives beside the level panel it builds on.
//
// Nothing is built past the fifth puzzle or without a level panel. A drawn puzzle the daily table
// does not hold is drawn again among the puzzles of its group that the table holds (one warning
// names it) and that number is kept for the rest of the day, so a gap in the table never leaves an
// empty board; with none at all the id is built as it stands.
namespace wordwheel {

void BuildDailyPuzzle();

}  // namespace wordwheel
