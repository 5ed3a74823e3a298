/*
 * Holds records in order of arrival and finds them through slots that pack a record's place with
 * part of its id's hash. Both reserving and indexing first make sure the slots are roomy enough,
 * re-entering what was already indexed when they grow. A lookup walks from the hash's own slot
 * until the id matches or a slot is empty.
 */
#include "src/core/level/level_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <utility>

namespace wordwheel {
namespace {

std::uint64_t hash_of(std::string_view id) { return std::hash<std::string_view>{}(id); }

}  // namespace

// Growing texts_ moves only the pointers; a short string's characters may lie inside the string
// object, so the object itself must stay put.
std::string& LevelTable::keep(std::string text) {
  texts_.push_back(std::make_unique<std::string>(std::move(text)));
  return *texts_.back();
}

void LevelTable::reserve(std::size_t more) {
  records_.reserve(records_.size() + more);
  grow_index(records_.size() + more);
}

void LevelTable::grow_index(std::size_t records) {
  // Keeps the slots under half full: 7 records fit in 16 slots, while 8 ask for 17 and get 32.
  if (records * 2 < slots_.size()) return;
  std::vector<std::uint32_t> old = std::move(slots_);
  const std::uint32_t old_record_mask = record_mask_;
  slots_.assign(std::bit_ceil(std::max<std::size_t>(records * 2 + 1, 16)), kEmptySlot);
  // Fewer records than half the slots: a record's place fits in one bit less than a slot number.
  record_mask_ = static_cast<std::uint32_t>(slots_.size() / 2 - 1);
  for (std::uint32_t slot : old)
    if (slot != kEmptySlot) {
      // The place must be cut out with the old mask, as the new one is wider. The slots hold one
      // record per id, so the order of re-entry cannot change which record wins.
      const std::uint32_t record = slot & old_record_mask;
      index(record, hash_of(records_[record].LvID));
    }
}

void LevelTable::index(std::uint32_t record, std::uint64_t hash) {
  const std::string_view id = records_[record].LvID;
  const std::uint32_t tag = tag_of(hash);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t held = slots_[slot];
    if (held == kEmptySlot) {
      slots_[slot] = tag | record;
      return;
    }
    // An earlier record keeps the id.
    if ((held & ~record_mask_) == tag && records_[held & record_mask_].LvID == id) return;
  }
}

void LevelTable::index_appended() {
  grow_index(records_.size());
  const std::size_t mask = slots_.size() - 1;
  // Hashes of the records a few places ahead, whose first slots are already on their way.
  constexpr std::size_t kAhead = 16;
  std::array<std::uint64_t, kAhead> ahead{};
  const auto fetch = [&](std::size_t record) {
    const std::uint64_t hash = hash_of(records_[record].LvID);
    ahead[record % kAhead] = hash;
    __builtin_prefetch(&slots_[hash & mask]);
  };
  const std::size_t end = records_.size();
  for (std::size_t record = indexed_; record < std::min(end, indexed_ + kAhead); ++record) fetch(record);
  for (std::size_t record = indexed_; record < end; ++record) {
    // Read before the fetch below, which overwrites the same place: record 19 shares place 3 with
    // record 3.
    const std::uint64_t hash = ahead[record % kAhead];
    if (record + kAhead < end) fetch(record + kAhead);
    index(static_cast<std::uint32_t>(record), hash);
  }
  indexed_ = end;
}

// The result points into records_, so an append() that reallocates, or clear(), leaves it
// dangling.
const GameData* LevelTable::find(std::string_view id) const {
  if (slots_.empty()) return nullptr;
  const std::uint64_t hash = hash_of(id);
  const std::uint32_t tag = tag_of(hash);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t held = slots_[slot];
    if (held == kEmptySlot) return nullptr;
    if ((held & ~record_mask_) != tag) continue;
    const GameData& record = records_[held & record_mask_];
    if (record.LvID == id) return &record;
  }
}

void LevelTable::clear() {
  // Emptied by swapping with new ones: `= {}` would keep the capacity.
  records_ = decltype(records_)();
  slots_ = decltype(slots_)();
  texts_ = decltype(texts_)();
  // Left at its old value, this would make the next index_appended() skip new records.
  indexed_ = 0;
  record_mask_ = 0;
}

}  // namespace wordwheel
