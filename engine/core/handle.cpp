#include "engine/core/handle.h"

namespace engine {
namespace {
thread_local HandleRemapScope* g_current_scope = nullptr;
}

HandleRemapScope::HandleRemapScope() : previous_(g_current_scope) { g_current_scope = this; }
HandleRemapScope::~HandleRemapScope() { g_current_scope = previous_; }
HandleRemapScope* HandleRemapScope::current() { return g_current_scope; }

void HandleRemapScope::remap_all() {
  // Leave the scope first: reset() must not record anything while we walk the set.
  HandleRemapScope* self = g_current_scope;
  g_current_scope = previous_;
  for (HandleBase* h : handles_) {
    Object* target = h->object();
    if (!target) continue;
    if (auto it = copies_.find(target); it != copies_.end()) h->reset(it->second);
  }
  handles_.clear();
  g_current_scope = self;
}

}  // namespace engine
