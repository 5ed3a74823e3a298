/*
 * Gathers the object pairs and handles of a tree copy, then redirects those handles from originals
 * to copies. Scopes form a stack per thread, linked by previous_, and copied handles register with
 * the innermost one. Pairs arrive unsorted; remap_all sorts them once, and copy_of relies on that
 * order.
 */
#include "engine/core/handle.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {
thread_local HandleRemapScope* g_current_scope = nullptr;
// The lists of the outermost copy on this thread, kept with their storage between copies.
thread_local HandleRemapScope::Lists g_kept_lists;
}  // namespace

HandleRemapScope::HandleRemapScope()
    : previous_(g_current_scope), lists_(g_kept_lists.in_use ? &own_ : &g_kept_lists) {
  lists_->in_use = true;
  g_current_scope = this;
}

HandleRemapScope::~HandleRemapScope() {
  g_current_scope = previous_;
  lists_->copies.clear();
  lists_->handles.clear();
  lists_->in_use = false;
}

HandleRemapScope* HandleRemapScope::current() { return g_current_scope; }

void HandleRemapScope::forget(HandleBase* h) {
  auto& handles = lists_->handles;
  for (auto it = handles.rbegin(); it != handles.rend(); ++it)
    if (*it == h) {
      *it = nullptr;
      return;
    }
}

namespace {
bool ByOriginal(const std::pair<const Object*, Object*>& a, const std::pair<const Object*, Object*>& b) {
  // std::less gives a total order even for pointers to unrelated objects, which a plain < does not
  // promise.
  return std::less<const Object*>{}(a.first, b.first);
}
}  // namespace

Object* HandleRemapScope::copy_of(const Object* original) const {
  const auto& copies = lists_->copies;
  const auto it = std::lower_bound(copies.begin(), copies.end(), std::pair<const Object*, Object*>{original, nullptr},
                                   ByOriginal);
  // The search stops at the first entry not below the key, so an original that was never mapped
  // lands on a neighbour or the end.
  return it != copies.end() && it->first == original ? it->second : nullptr;
}

void HandleRemapScope::remap_all() {
  // Leave the scope first: reset() must not record anything while we walk the list.
  HandleRemapScope* self = g_current_scope;
  g_current_scope = previous_;
  std::sort(lists_->copies.begin(), lists_->copies.end(), ByOriginal);
  for (HandleBase* h : lists_->handles) {
    if (!h) continue;
    if (Object* target = h->object())
      if (Object* copy = copy_of(target)) h->reset(copy);
  }
  lists_->handles.clear();
  g_current_scope = self;
}

}  // namespace engine
