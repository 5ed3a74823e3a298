#include "src/core/level/level_table.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace wordwheel {
namespace {

std::size_t hash_of(std::string_view id) { return std::hash<std::string_view>{}(id); }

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
  std::vector<std::uint32_t> old = std::move(slots_);
  slots_.assign(std::bit_ceil(std::max<std::size_t>(records * 2, 16)), kEmptySlot);
  for (std::uint32_t record : old)
    if (record != kEmptySlot) index(record);
}

void LevelTable::index(std::uint32_t record) {
  const std::string_view id = records_[record].LvID;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash_of(id) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == kEmptySlot) {
      slots_[slot] = record;
      return;
    }
    if (records_[slots_[slot]].LvID == id) return;  // an earlier record keeps the id
  }
}

void LevelTable::append(const GameData& record) {
  records_.push_back(record);
  grow_index(records_.size());
  index(static_cast<std::uint32_t>(records_.size() - 1));
}

const GameData* LevelTable::find(std::string_view id) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash_of(id) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == kEmptySlot) return nullptr;
    const GameData& record = records_[slots_[slot]];
    if (record.LvID == id) return &record;
  }
}

void LevelTable::clear() {
  records_ = {};
  slots_ = {};
  texts_ = decltype(texts_)();
}

}  // namespace wordwheel
