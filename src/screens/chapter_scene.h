#pragma once
// ChapterScene: the chapter map. A recycling list of every chapter of the game (entries from the
// ImageRoot pool, only those near the screen alive), which shows which chapters are cleared,
// current or locked, unfolds one unlocked chapter at a time into its levels and replays any
// level already reached. It also owns the progress numbers the level-clear panel advances.
//
// Stored progress: "Chapter" (int, 1) the current chapter, the highest unlocked; "Chapter" + N
// (int, 0) the progress in chapter N: 0 locked, n ≥ 1 levels 1..n−1 cleared and n next, above the
// level count cleared. The table of level counts is the level data's chapter table.
//
// Life: the first time the panel becomes active it makes the ImageRoot pool from the list's
// descendant "Chapter" (the entry template) and starts the list over ChapterCount() chapters.
// Every time it becomes active ShowChapter goes back to 0 and, 0.5 s later, the list is refilled
// with the current chapter at the top.
//
// Stored values that make no sense (a "Chapter" of 0, −3, a huge number or text, a progress below
// 1 in a reached chapter, a table shorter than "Chapter") are read through ShownChapter() and
// ShownProgress(): the map shows the nearest sane state and never writes the store.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/recycling_list.h"
#include "src/screens/chapter_entry.h"
#include "src/screens/scene_ctrl.h"

namespace wordwheel {

class ChapterScene : public SceneCtrl {
 public:
  static constexpr float kRefillDelaySec = 0.5f;
  static constexpr int kLevelsPerTitleChapter = 5;  // title numbers count five levels a chapter

  static inline ChapterScene* instance = nullptr;
  // The chapter unfolded now, 0 = none; the entry last unfolded.
  static inline int ShowChapter = 0;
  static inline engine::Handle<Chapter> lastChapter;

  // Set by the layout.
  engine::Handle<engine::RecyclingList> LSR_Chapter;

  // --- progress (read from the store every time) ------------------------------------------------
  static int CurrentChapter();  // the stored "Chapter", as stored
  static void SetCurrentChapter(int chapter);
  static int ChapterCount();
  // Levels of `chapter` from the chapter table; 0 for a chapter the table does not know.
  static int LevelsOf(int chapter);
  // The stored "Chapter" + N, as stored.
  static int Progress(int chapter);
  // (chapter − 1) × 5 + level: "Level 58" for level 3 of chapter 12.
  static int TitleNumber(int chapter, int level);

  // What the map shows: the current chapter within 1..ChapterCount() (1 with no table).
  static int ShownChapter();
  // The progress the map goes by: a chapter up to the current one has at least its first level
  // open; a value past the level count reads as level count + 1 (all cleared).
  static int ShownProgress(int chapter);
  // The number before "/" for the current chapter: the next level, at most the level count.
  static int ShownProgressText(int chapter);

  // --- buttons ----------------------------------------------------------------------------------
  void Home();
  void Back();

  // The chapter entry showing `chapter` now, or null when it has none (not near the screen).
  Chapter* EntryOf(int chapter) const;

 protected:
  void awake() override;
  void on_enable() override;
  void on_destroy() override;

 private:
  void StartList();
  engine::Routine RefillSoon();

  engine::Handle<engine::GameObject> template_;
};

}  // namespace wordwheel
