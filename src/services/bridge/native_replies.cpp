/*
 * Queues text messages from any thread and hands them to named handlers on the main thread. Post
 * appends under the mutex; Deliver empties the queue and looks up each name in the handler table,
 * which has no lock. A Registration owns its table entry through a name and serial pair, so ending
 * an old one cannot remove its successor.
 */
#include "src/services/bridge/native_replies.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/world.h"
#include "src/services/bridge/native_bridge.h"

namespace wordwheel {
namespace {

struct Entry {
  std::uint64_t serial;
  NativeReplies::Handler handler;
};

struct Message {
  std::string handler;
  std::string text;
};

// Handlers are touched on the main thread only; the queue is shared with the native side's threads.
std::map<std::string, Entry, std::less<>>& handlers() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}
// Starts at 1 because serial 0 marks a Registration that owns nothing.
std::uint64_t next_serial = 1;

std::mutex queue_mutex;
std::deque<Message>& queue() {
  static std::deque<Message> messages;
  return messages;
}

}  // namespace

NativeReplies::Registration::Registration(Registration&& other) noexcept
    : name_(std::move(other.name_)), serial_(std::exchange(other.serial_, 0)) {}

NativeReplies::Registration& NativeReplies::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    // Ends the registration held so far before its name and serial are overwritten; otherwise its
    // handler would stay in the table with no owner.
    reset();
    name_ = std::move(other.name_);
    serial_ = std::exchange(other.serial_, 0);
  }
  return *this;
}

void NativeReplies::Registration::reset() {
  if (serial_ == 0) return;
  auto it = handlers().find(name_);
  // The serial must match too: if serial 1 registered a name and serial 2 then took it over,
  // resetting the first finds 2 and leaves the newer handler in place.
  if (it != handlers().end() && it->second.serial == serial_) handlers().erase(it);
  serial_ = 0;
}

NativeReplies::Registration NativeReplies::Register(std::string name, Handler handler) {
  const std::uint64_t serial = next_serial++;
  handlers()[name] = Entry{serial, std::move(handler)};
  return Registration(std::move(name), serial);
}

bool NativeReplies::HasHandler(std::string_view name) { return handlers().find(name) != handlers().end(); }

void NativeReplies::Post(std::string handler, std::string text) {
  std::lock_guard lock(queue_mutex);
  queue().push_back({std::move(handler), std::move(text)});
}

std::size_t NativeReplies::QueuedCount() {
  std::lock_guard lock(queue_mutex);
  return queue().size();
}

int NativeReplies::Deliver() {
  std::deque<Message> batch;
  {
    std::lock_guard lock(queue_mutex);
    // Swapping keeps the lock short and leaves it free while handlers run, so a handler may call
    // Post. What it posts waits for the next Deliver.
    batch.swap(queue());
  }
  int delivered = 0;
  for (Message& message : batch) {
    // Looked up per message, since an earlier handler in the batch may have added or removed
    // registrations.
    auto it = handlers().find(message.handler);
    if (it == handlers().end()) {
      NativeBridge::Log("NativeReplies = no receiver for " + message.handler + "; dropped \"" + message.text +
                        "\"");
      continue;
    }
    // A copy: the handler may end its own registration while it runs.
    Handler handler = it->second.handler;
    handler(message.text);
    ++delivered;
  }
  return delivered;
}

void NativeReplies::AttachTo(engine::World& world, std::weak_ptr<void> alive) {
  // The hook owns only a weak reference, so it cannot prolong the host's life and does nothing
  // once that has ended.
  world.add_stage_hook(engine::FrameStage::Input, [alive = std::move(alive)] {
    if (!alive.expired()) Deliver();
  });
}

void NativeReplies::ResetForTests() {
  {
    std::lock_guard lock(queue_mutex);
    queue().clear();
  }
  handlers().clear();
}

}  // namespace wordwheel
