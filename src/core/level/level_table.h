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
  static constexpr std::uint32_t kEmptySlot = UINT32_MAX;
  void grow_index(std::size_t records);
  void index(std::uint32_t record, std::uint64_t hash);
  // The bits of a slot above the record's place: the same bits of the id's hash.
  std::uint32_t tag_of(std::uint64_t hash) const { return static_cast<std::uint32_t>(hash >> 32) & ~record_mask_; }

  std::vector<std::unique_ptr<std::string>> texts_;
  std::vector<GameData> records_;
  // Open addressing with linear probing: each slot holds a record's place in records_ in its low
  // bits (record_mask_) and the id's hash in the bits above (so a probe reads a record only when
  // those match), or kEmptySlot. Under half full, so no place is all ones; the size a power of two.
  std::vector<std::uint32_t> slots_;
  std::uint32_t record_mask_ = 0;
  std::size_t indexed_ = 0;  // records_ before this place are in slots_
};

}  // namespace wordwheel
