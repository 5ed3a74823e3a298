#pragma once
// Objects of the scene and the weak handles that refer to them.
//
// Every scene object and component is an `Object`. Its parent (or the World) owns it; everybody
// else keeps a `Handle<T>`, which reads as empty once the target has been destroyed (destruction
// happens at the end of the frame, so a handle stays valid for the rest of the frame in which
// destroy was asked for). A handle never revives: each Object owns a fresh liveness token, and a
// new object in the same memory has a new token.
//
//   Handle<Image> star = cell.add_component<Image>();   // from a pointer or a reference
//   if (Image* img = star.get()) img->enabled = true;    // the check is a real test
//
// Handles held in components are remapped when the tree is copied (World::instantiate): a handle
// that pointed inside the original tree points to the copy's counterpart afterwards; one that
// pointed outside keeps its target. Raw pointers are not remapped; keep handles in components.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object {
 public:
  Object() = default;
  // A copy is a new object: it gets its own token (when it is first asked for).
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  // Made on first use: most objects of a copied tree are never named by a handle, and a board
  // copies hundreds of them, so they should not pay a heap block each for a token nobody watches.
  // An object without a token has no handle that could outlive it.
  const std::shared_ptr<char>& liveness_token() const {
    if (!token_) token_ = std::make_shared<char>(0);
    return token_;
  }

 private:
  mutable std::shared_ptr<char> token_;
};

class HandleBase;

// Collects the handles copied while a tree is being copied, so they can be remapped at the end.
// Only World::instantiate makes one; it is active for the duration of the copy on this thread.
//
// A copy records a few entries per object, so both lists are flat vectors; their storage is kept
// for the next copy on the same thread (a board makes a few hundred copies in a row).
class HandleRemapScope {
 public:
  HandleRemapScope();
  ~HandleRemapScope();
  HandleRemapScope(const HandleRemapScope&) = delete;
  HandleRemapScope& operator=(const HandleRemapScope&) = delete;

  // Each original is mapped once (a tree copy visits every object once).
  void map(const Object* original, Object* copy) { lists_->copies.emplace_back(original, copy); }
  // Points every handle copied in this scope, and still alive, at the copy of its target, where
  // there is one.
  void remap_all();
  // After remap_all: the copy of `original`, or null when it was not copied.
  Object* copy_of(const Object* original) const;

  static HandleRemapScope* current();
  void record(HandleBase* h) { lists_->handles.push_back(h); }
  // A handle copied in the scope that dies before the remap (a temporary of a copy constructor)
  // is struck off; such temporaries are the newest entries, so the search starts at the end.
  void forget(HandleBase* h);

  struct Lists {
    std::vector<std::pair<const Object*, Object*>> copies;
    std::vector<HandleBase*> handles;  // null where a handle was forgotten
    bool in_use = false;
  };

 private:
  HandleRemapScope* previous_;
  Lists own_;       // used when the thread's kept lists are taken (a copy inside a copy)
  Lists* lists_;
};

class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(Object* target) { reset(target); }
  HandleBase(const HandleBase& other) : target_(other.target_), token_(other.token_) { note_copy(); }
  HandleBase& operator=(const HandleBase& other) {
    target_ = other.target_;
    token_ = other.token_;
    return *this;
  }
  ~HandleBase() {
    if (auto* scope = HandleRemapScope::current()) scope->forget(this);
  }

  bool expired() const { return target_ == nullptr || token_.expired(); }
  Object* object() const { return expired() ? nullptr : target_; }
  void reset(Object* target = nullptr) {
    target_ = target;
    token_ = target ? std::weak_ptr<char>(target->liveness_token()) : std::weak_ptr<char>();
  }
  // True when both name the same (possibly destroyed) target.
  bool same_target(const HandleBase& other) const { return target_ == other.target_ && !token_.owner_before(other.token_) && !other.token_.owner_before(token_); }

 private:
  void note_copy() {
    if (auto* scope = HandleRemapScope::current()) scope->record(this);
  }

  Object* target_ = nullptr;
  std::weak_ptr<char> token_;
};

template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : HandleBase(upcast(target)) {}
  Handle(T& target) : HandleBase(upcast(&target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : HandleBase(other) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !expired(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  static Object* upcast(T* p) { return p ? static_cast<Object*>(p) : nullptr; }
};

}  // namespace engine
