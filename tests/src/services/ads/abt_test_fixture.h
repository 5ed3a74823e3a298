#pragma once
// A fresh set of configuration objects over a fake configuration service, with the log captured.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "src/services/ads/tarn_abt_config.h"
#include "tests/src/services/ads/fake_ab_test_source.h"

namespace wordwheel {

class AbtTest : public ::testing::Test {
 protected:
  AbtTest() : lines_(log_.add_sink<engine::CaptureSink>()) {
    TarnAbtConfigBase::ResetAll();
    TarnAbtConfigBase::SetLog(&log_);
    AbTestService::Connect(&service_);
  }
  ~AbtTest() override {
    AbTestService::Connect(nullptr);
    TarnAbtConfigBase::SetLog(nullptr);
    TarnAbtConfigBase::ResetAll();
  }

  FakeAbTestSource service_;
  engine::Log log_;
  engine::CaptureSink& lines_;
};

}  // namespace wordwheel
