/*
 * Decides from the stored audio settings whether captions are due, and builds the found-word text.
 */
#include "src/screens/audio/captions.h"

#include <cctype>

#include "src/screens/audio/audio_manager.h"

namespace wordwheel {

bool Captions::Needed() { return AudioManager::SoundVolume() <= 0 || !AudioManager::Switch(); }

std::string Captions::AnswerFound(std::string_view word) {
  std::string shown;
  // Without the cast, a negative char would be undefined behaviour in toupper.
  for (const char c : word) shown += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return shown + " found";
}

}  // namespace wordwheel
