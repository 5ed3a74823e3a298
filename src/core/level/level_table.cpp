#include "src/core/level/level_table.h"

#include <algorithm>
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
    if (slot != kEmptySlot) index(record_of(slot));
}

void LevelTable::index(std::uint32_t record) {
  const std::string_view id = records_[record].LvID;
  const std::uint64_t hash = hash_of(id);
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

void LevelTable::append(const GameData& record) {
  records_.push_back(record);
  grow_index(records_.size());
  index(static_cast<std::uint32_t>(records_.size() - 1));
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
}

}  // namespace wordwheel
