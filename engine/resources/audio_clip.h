#pragma once
// A sound as the runtime knows it: the key it was asked by and how long it plays.
//
// Players and mixers compare clips by value (two loads of one key are the same clip). A front end
// that makes sound finds the file again by `key` (Assets::resolve). An invalid clip stands for a
// missing or unreadable sound: playing it plays nothing.
#include <string>

namespace engine {

struct AudioClip {
  std::string key;  // relative to an assets root, '/' separated, e.g. "Sounds/tap.wav"
  double length_sec = 0.0;
  bool valid = false;

  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
