/*
 * Ties a client to a world; the hook holds only a raw pointer.
 */
#include "engine/net/http_client.h"

#include "engine/core/world.h"

namespace engine {

void HttpClient::attach_to(World& world) {
  world.provide<HttpClient>(*this);
  world.add_stage_hook(FrameStage::Input, [this] { poll(); });
}

}  // namespace engine
