#include "src/services/analytics/zun_ga.h"

#include "engine/core/log.h"

namespace wordwheel {

void ZunGA::Event(std::string_view id) {
  if (log_) log_->log("ZunGA Event = " + std::string(id));
}

void ZunGA::T06(std::string_view) {}

void ZunGA::T0C(std::string_view) {}

void ZunGA::T0F() {}

}  // namespace wordwheel
