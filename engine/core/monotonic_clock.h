#pragma once
// Real elapsed time for the frame loop of the desktop front end. Headless runs and tests use a
// fixed step instead and never read it.
namespace engine {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double now_sec() const = 0;
};

class SystemMonotonicClock final : public MonotonicClock {
 public:
  double now_sec() const override;
};

}  // namespace engine
