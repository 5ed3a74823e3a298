/*
 * Prepares the files and link for sharing and opens the platform's share dialog. awake sets the
 * paths, and a routine begun in start sets ShareUrl a frame later and copies the packaged pictures
 * to those paths. Share is static: it uses these shared values and finds the iPhone SDK through
 * share_world, so that routine has to have run before the link and pictures are ready.
 */
#include "src/services/social/zun_share.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/assets.h"
#include "engine/routine/routine_runner.h"
#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"
#include "src/services/bridge/zun_share_sdk.h"
#include "src/services/social/social_sdk.h"

namespace wordwheel {
namespace {

// The social SDK of the running scene, kept where the static Share can reach it.
engine::World* share_world = nullptr;

bool IsPng(const std::filesystem::path& path) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::ifstream in(path, std::ios::binary);
  unsigned char head[8] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // A missing file or one under eight bytes fails the count, so the zeroed rest of head is never
  // compared.
  return in.gcount() == 8 && std::equal(head, head + 8, kSignature);
}

}  // namespace

void ZunShare::awake() {
  share_world = &world();
  const engine::Application* app = NativeBridge::BoundApplication();
  const std::string folder = app ? app->persistent_data_path : std::string();
  // Without an application the folder is empty and these become paths at the root; WritePicture
  // writes nothing in that case.
  IconPath = folder + "/Icon.png";
  ImagePath = folder + "/ShareImage.png";
}

void ZunShare::on_enable() {
  if (!NativeBridge::IsIPhone()) return;
  if (auto* sdk = world().find_service<SocialSdk>()) sdk->Init();
}

void ZunShare::on_destroy() {
  // A component of another world may have set the pointer since, so it is cleared only while it
  // still names this world.
  if (share_world == &world()) share_world = nullptr;
}

void ZunShare::start() { engine::start_routine(*this, WriteShareFiles()); }

engine::Routine ZunShare::WriteShareFiles() {
  co_await engine::next_frame();
  ShareUrl = AppConfig::Get().share_landing_url;
  if (!shareIcon.empty()) WritePicture(shareIcon, IconPath);
  if (!shareImage.empty()) WritePicture(shareImage, ImagePath);
}

void ZunShare::WritePicture(const std::string& key, const std::string& path) {
  engine::Log* log = world().find_service<engine::Log>();
  const engine::Application* app = NativeBridge::BoundApplication();
  if (!app || app->persistent_data_path.empty()) return;  // nowhere to write on this machine
  auto* assets = world().find_service<engine::Assets>();
  const auto source = assets ? assets->resolve(key) : std::nullopt;
  if (!source || !IsPng(*source)) {
    if (log) log->warning("ZunShare = the share picture " + key + " is not a packaged PNG; not written");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // The error_code overloads report instead of throwing. copy_file sets error anew, so the warning
  // speaks of the copy; a folder that could not be made shows up as a failed copy.
  std::filesystem::copy_file(*source, path, std::filesystem::copy_options::overwrite_existing, error);
  if (error && log) log->warning("ZunShare = could not write " + path + ": " + error.message());
}

void ZunShare::Share(std::shared_ptr<CallBackInfo> cbi) {
  // An empty CallBackInfo takes the place of null, so the Run calls below need no test.
  if (!cbi) cbi = std::make_shared<CallBackInfo>();
  if (NativeBridge::IsAndroid()) {
    ZunShareSDK::Share(std::move(cbi), kProductName, "", ImagePath, ShareUrl);
    return;
  }
  if (NativeBridge::IsIPhone()) {
    SocialSdk* sdk = share_world ? share_world->find_service<SocialSdk>() : nullptr;
    if (!sdk) return;
    sdk->ShareLink(ShareUrl, "", "", [cbi](SocialSdk::ShareOutcome outcome) {
      if (!outcome.error.empty()) {
        NativeBridge::Log("ZunShare = " + outcome.error);
        return;
      }
      cbi->Run(outcome.cancelled ? ShareResult::失败 : ShareResult::成功);
    });
    return;
  }
  // Other platforms open no dialog and report success at once.
  cbi->Run(ShareResult::成功);
}

}  // namespace wordwheel
