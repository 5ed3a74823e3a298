#pragma once
// ZunShare: the share front end. When created it names the two share files in the app's data
// folder (IconPath ".../Icon.png", ImagePath ".../ShareImage.png"); a frame after it starts it sets
// ShareUrl to the share landing page (a publisher setting) and writes the scene's share pictures
// to those files, each only if the scene gives one. The files are rewritten at every start.
//
// Share(cbi):
//   Android  ZunShareSDK "Share" with the callback set, the product name as title, no text,
//            ImagePath and ShareUrl; the result comes by reply (成功 / 失败).
//   iPhone   the social SDK's share-link dialog for ShareUrl, no title, description or photo;
//            cancelled runs 失败, done runs 成功, an error only writes a log line.
//   other    runs 成功 at once.
// The social SDK is set up on iPhone each time the component becomes active.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "src/services/bridge/callback_manager.h"

namespace wordwheel {

class ZunShare : public engine::Component {
 public:
  static constexpr const char* kProductName = "Wordwheel";

  // Picture keys of the packaged art (empty: none). Only PNG pictures are written.
  std::string shareIcon;
  std::string shareImage;

  static inline std::string IconPath;
  static inline std::string ImagePath;
  static inline std::string ShareUrl;

  static void Share(std::shared_ptr<CallBackInfo> cbi);

 protected:
  void awake() override;
  void on_enable() override;
  void start() override;
  void on_destroy() override;

 private:
  engine::Routine WriteShareFiles();
  void WritePicture(const std::string& key, const std::string& path);
};

}  // namespace wordwheel
