#pragma once
// LevelTable: one table of level records (the regular levels, or the daily ones) with the texts
// they were read from and an index of the first record of each id.
//
// Call order: keep() a file's text, append() the records that point into it, then index_appended()
// before looking any of them up (find() does not see records appended since). The texts are held
// whole, each in a buffer of its own that never moves, so a record (and every copy of it) stays
// valid until clear(). Lookups are by exact id; the first record appended with an id wins.
//
//   std::string& text = table.keep(std::move(file_text));
//   table.reserve(lines);
//   table.append(record_viewing_text);
//   table.index_appended();
//   const GameData* level = table.find("2_5");
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/game_data.h"

namespace wordwheel {

class LevelTable {
 public:
  // Takes `text` for the rest of the table's life and returns it where it now lies.
  std::string& keep(std::string text);
  // Room for `more` records beyond those held, so appending them allocates nothing.
  void reserve(std::size_t more);
  // `record` must point into a kept text.
  void append(const GameData& record) { records_.push_back(record); }
  // Makes every record appended so far findable by its id. Indexing them together lets the
  // slots be fetched from memory ahead of their use, which is most of the cost on a big table.
  void index_appended();

  const GameData* find(std::string_view id) const;
  const std::vector<GameData>& records() const { return records_; }
  void clear();

 private:
  static constexpr std::uint64_t kEmptySlot = UINT64_MAX;
  void grow_index(std::size_t records);
  void index(std::uint32_t record, std::uint64_t hash);

  std::vector<std::unique_ptr<std::string>> texts_;
  std::vector<GameData> records_;
  // Open addressing with linear probing: each slot holds the high half of an id's hash over the
  // record's place in records_ (so a probe reads a record only when the halves match), or
  // kEmptySlot. At most half full, and the size a power of two.
  std::vector<std::uint64_t> slots_;
  std::size_t indexed_ = 0;  // records_ before this place are in slots_
};

}  // namespace wordwheel
