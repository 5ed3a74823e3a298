#include "src/core/level/level_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <utility>

namespace wordwheel {
namespace {

std::uint64_t hash_of(std::string_view id) { return std::hash<std::string_view>{}(id); }
std::uint64_t tag_of(std::uint64_t hash) { return hash & 0xFFFF'FFFF'0000'0000ull; }
std::uint32_t record_of(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }

}  // namespace

std::string& LevelTable::keep(std::string text) {
  texts_.push_back(std::make_unique<std::string>(std::move(text)));
  return *texts_.back();
}

void LevelTable::reserve(std::size_t more) {
  records_.reserve(records_.size() + more);
  grow_index(records_.size() + more);
}

void LevelTable::grow_index(std::size_t records) {
  if (records * 2 <= slots_.size()) return;
  std::vector<std::uint64_t> old = std::move(slots_);
  slots_.assign(std::bit_ceil(std::max<std::size_t>(records * 2, 16)), kEmptySlot);
  for (std::uint64_t slot : old)
    if (slot != kEmptySlot) index(record_of(slot), hash_of(records_[record_of(slot)].LvID));
}

void LevelTable::index(std::uint32_t record, std::uint64_t hash) {
  const std::string_view id = records_[record].LvID;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == kEmptySlot) {
      slots_[slot] = tag_of(hash) | record;
      return;
    }
    // An earlier record keeps the id.
    if (tag_of(slots_[slot]) == tag_of(hash) && records_[record_of(slots_[slot])].LvID == id) return;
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
    const std::uint64_t hash = ahead[record % kAhead];
    if (record + kAhead < end) fetch(record + kAhead);
    index(static_cast<std::uint32_t>(record), hash);
  }
  indexed_ = end;
}

const GameData* LevelTable::find(std::string_view id) const {
  if (slots_.empty()) return nullptr;
  const std::uint64_t hash = hash_of(id);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == kEmptySlot) return nullptr;
    if (tag_of(slots_[slot]) != tag_of(hash)) continue;
    const GameData& record = records_[record_of(slots_[slot])];
    if (record.LvID == id) return &record;
  }
}

void LevelTable::clear() {
  // Emptied by swapping with new ones: `= {}` would keep the capacity.
  records_ = decltype(records_)();
  slots_ = decltype(slots_)();
  texts_ = decltype(texts_)();
  indexed_ = 0;
}

}  // namespace wordwheel
