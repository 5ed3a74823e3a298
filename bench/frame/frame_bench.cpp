// One frame (World::step) of a busy scene: 2,000 active objects, each with a small component that
// updates, and 500 tweens running (moves, scales, fades, values, looping so they never run out),
// with the routine runner attached as the game has it. Target: well under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;

// Turns its object a little each frame, as a light or a wheel does.
class Spinner : public Component {
 public:
  explicit Spinner(float degrees_per_sec) : degrees_per_sec_(degrees_per_sec) {}

 protected:
  void update() override {
    angle_ += degrees_per_sec_ * world().time().delta_sec;
    transform().set_local_euler_angles({0, 0, angle_});
  }

 private:
  float degrees_per_sec_;
  float angle_ = 0;
};

class Fader : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = a; }

 private:
  float alpha_ = 1;
};

struct Scene {
  Tweener tweens;
  RoutineRunner routines;
  World world;
  float sink = 0;

  Scene(int objects, int tween_count) {
    tweens.attach(world);
    routines.attach(world);
    std::vector<GameObject*> all;
    const int rows = 20;
    for (int r = 0; r < rows; ++r) {
      GameObject& row = world.create("Row");
      row.transform().set_position({0, static_cast<float>(r), 0});
      for (int i = 0; i < objects / rows; ++i) {
        GameObject& o = row.create_child("Cell");
        o.transform().set_local_position({static_cast<float>(i) * 0.1f, 0, 0});
        o.add_component<Spinner>(10.0f + static_cast<float>(i % 7));
        all.push_back(&o);
      }
    }
    for (int t = 0; t < tween_count; ++t) {
      GameObject& o = *all[static_cast<std::size_t>(t * 4) % all.size()];
      const float sec = 0.3f + 0.01f * static_cast<float>(t % 50);
      switch (t % 4) {
        case 0:
          tweens.move_to(o, o.transform().position() + Vec3{0, 1, 0}, sec).loops(-1, LoopType::Yoyo);
          break;
        case 1: tweens.scale_to(o, 1.2f, sec).ease(Ease::OutBack).loops(-1, LoopType::Yoyo); break;
        case 2:
          tweens.fade_to(o.add_component<Fader>(), 0.0f, sec).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
          break;
        default: tweens.value(0, 1, sec, [this](float v) { sink += v; }).loops(-1, LoopType::Restart); break;
      }
    }
    world.step(kStep);  // first frame: starts run, tweens take their start values
  }
};

void BM_FrameOf2000ObjectsAnd500Tweens(benchmark::State& state) {
  auto scene = std::make_unique<Scene>(2000, 500);
  for (auto _ : state) scene->world.step(kStep);
  state.counters["tweens"] = scene->tweens.active_count();
  state.counters["components"] = scene->world.live_component_count();
}
BENCHMARK(BM_FrameOf2000ObjectsAnd500Tweens)->Unit(benchmark::kMicrosecond);

// The two halves apart, to see where a frame goes.
void BM_FrameOf2000ObjectsAlone(benchmark::State& state) {
  auto scene = std::make_unique<Scene>(2000, 0);
  for (auto _ : state) scene->world.step(kStep);
}
BENCHMARK(BM_FrameOf2000ObjectsAlone)->Unit(benchmark::kMicrosecond);

void BM_FrameOf500TweensOnFewObjects(benchmark::State& state) {
  auto scene = std::make_unique<Scene>(200, 500);
  for (auto _ : state) scene->world.step(kStep);
}
BENCHMARK(BM_FrameOf500TweensOnFewObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
