#pragma once
// NativeReplies: the native side's answers, as text messages to named handlers.
//
// The native side may answer from any thread; Post only queues. The messages are handed to their
// handlers on the main thread between frames — at the start of the next frame, before input and
// any update — in the order they were posted. A bridge component registers its handlers by name
// when it is created and the registration ends with the component:
//
//   handlers_ = NativeReplies::Register("ZunShareSDK_OnShareResult", &OnShareResult);
//   ... native side:  NativeReplies::Post("ZunShareSDK_OnShareResult", "id12|onComplete");
//
// A message to a name nobody handles is logged and dropped. The scene's NativeBridgeHost joins the
// delivery to the frame loop (AttachTo); without it, Deliver() hands the queue over at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace wordwheel {

class NativeReplies {
 public:
  using Handler = std::function<void(std::string_view text)>;

  // Ends the registration when it dies (or when a newer one takes the name).
  class Registration {
   public:
    Registration() = default;
    Registration(std::string name, std::uint64_t serial) : name_(std::move(name)), serial_(serial) {}
    ~Registration() { reset(); }
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    // Copies start empty, so a component copied by the world registers for itself.
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) = delete;
    void reset();

   private:
    std::string name_;
    std::uint64_t serial_ = 0;
  };

  [[nodiscard]] static Registration Register(std::string name, Handler handler);
  static bool HasHandler(std::string_view name);

  // Any thread.
  static void Post(std::string handler, std::string text);
  // Main thread: hands every queued message to its handler; returns how many were handed over.
  static int Deliver();
  static std::size_t QueuedCount();

  // Delivers at the start of each of `world`'s frames while `alive` is not expired.
  static void AttachTo(engine::World& world, std::weak_ptr<void> alive);
  // A new process: no queued messages, no handlers.
  static void ResetForTests();
};

}  // namespace wordwheel
