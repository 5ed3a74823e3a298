/*
 * Playback state is one index into the clip list plus an elapsed time. play() sets both and
 * samples the pose at 0; update() adds scaled game time, maps it through wrap_clip_time and
 * samples again. Lookups are linear searches by name, and add_clip keeps names unique.
 */
#include "engine/ui/animation.h"

#include "engine/core/world.h"

namespace engine {

int Animation::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name() == name) return static_cast<int>(i);
  return -1;
}

void Animation::add_clip(AnimationClip clip) {
  if (const int i = index_of(clip.name()); i >= 0) {
    // Replacing in place keeps the indices, so playing_ stays valid when the clip being played is
    // swapped.
    clips_[static_cast<std::size_t>(i)] = std::move(clip);
    return;
  }
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::clip(std::string_view name) const {
  const int i = index_of(name);
  return i < 0 ? nullptr : &clips_[static_cast<std::size_t>(i)];
}

float Animation::clip_length_sec(std::string_view name) const {
  const AnimationClip* c = clip(name);
  return c ? c->length_sec() : 0;
}

bool Animation::play(std::string_view name) {
  const int i = index_of(name);
  if (i < 0) return false;
  // Captured only from idle: a restart at a pop's peak of 1.2 would otherwise take the enlarged
  // scale as rest, and the object would grow with repeated plays.
  if (playing_ < 0) rest_scale_ = transform().local_scale();
  playing_ = i;
  elapsed_sec_ = 0;
  clips_[static_cast<std::size_t>(i)].sample(game_object(), 0, root_scale());
  return true;
}

void Animation::stop() {
  if (playing_ >= 0 && relative_scale_) transform().set_local_scale(rest_scale_);
  playing_ = -1;
}

void Animation::stop(std::string_view name) {
  if (is_playing(name)) stop();
}

bool Animation::is_playing(std::string_view name) const {
  return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name() == name;
}

std::string_view Animation::playing_clip() const {
  return playing_ >= 0 ? std::string_view(clips_[static_cast<std::size_t>(playing_)].name()) : std::string_view{};
}

void Animation::on_enable() {
  if (play_automatically_ && !default_clip_.empty()) play(default_clip_);
}

void Animation::update() {
  if (playing_ < 0) return;
  const AnimationClip& c = clips_[static_cast<std::size_t>(playing_)];
  elapsed_sec_ += world().time().delta_sec * speed_;
  c.sample(game_object(), wrap_clip_time(c, elapsed_sec_), root_scale());
  // Tested after sampling, so the pose at the full length is applied first. The index is cleared
  // directly because stop() could put the rest scale back over that pose.
  if (c.wrap_mode() == WrapMode::Once && elapsed_sec_ >= c.length_sec()) playing_ = -1;
}

}  // namespace engine
