#include "src/services/bridge/device_id.h"

#include <random>

#include "engine/core/random.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

std::uint64_t Draw(engine::Random* random) {
  if (random) return random->next_u64();
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

bool LooksLikeAnId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string DeviceId::Get() {
  std::string id = PlayerPrefs::GetString(kKey);
  if (LooksLikeAnId(id)) return id;
  // First start (or a damaged value, which would otherwise be reported as an id): a new one.
  static constexpr char kHex[] = "0123456789abcdef";
  id.clear();
  for (int half = 0; half < 2; ++half) {
    std::uint64_t bits = Draw(random_);
    for (int i = 0; i < 16; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  PlayerPrefs::SetString(kKey, id);
  return id;
}

}  // namespace wordwheel
