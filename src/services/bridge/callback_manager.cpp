/*
 * Keeps callback sets in one process-wide map keyed by their id text. Set stores a set and hands
 * back its id; Get trades that id for the set and, unless told otherwise, takes it out of the map,
 * so a second reply with the same id gets an empty set.
 */
#include "src/services/bridge/callback_manager.h"

namespace wordwheel {
namespace {

// Numbers are never reused within a process, so an id echoed late can never reach a newer set.
std::uint64_t next_set_number = 1;

}  // namespace

CallBackInfo::CallBackInfo() : id_text_("id" + std::to_string(next_set_number++)) {}

std::map<std::string, std::shared_ptr<CallBackInfo>, std::less<>>& CallBackManager::CallBacks() {
  static std::map<std::string, std::shared_ptr<CallBackInfo>, std::less<>> registry;
  return registry;
}

std::string CallBackManager::Set(std::shared_ptr<CallBackInfo> info) {
  if (!info) info = std::make_shared<CallBackInfo>();
  // Copied before info is moved into the map, because the pointer is null afterwards.
  std::string id = info->IdText();
  CallBacks()[id] = std::move(info);
  return id;
}

std::shared_ptr<CallBackInfo> CallBackManager::Get(std::string_view id, bool clear) {
  auto& registry = CallBacks();
  auto it = registry.find(id);
  if (it == registry.end()) return std::make_shared<CallBackInfo>();
  // Takes a share before the erase, which would otherwise destroy a set that only the registry
  // holds.
  std::shared_ptr<CallBackInfo> info = it->second;
  if (clear) registry.erase(it);
  return info;
}

bool CallBackManager::IsPending(std::string_view id) { return CallBacks().find(id) != CallBacks().end(); }

std::size_t CallBackManager::PendingCount() { return CallBacks().size(); }

void CallBackManager::ResetForTests() { CallBacks().clear(); }

}  // namespace wordwheel
