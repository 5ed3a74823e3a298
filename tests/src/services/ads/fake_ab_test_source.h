#pragma once
// A configuration service whose answers a test sets and changes between fetches.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/services/ads/ab_test_source.h"

namespace wordwheel {

class FakeAbTestSource final : public AbTestSource {
 public:
  // The next fetches of `id` answer `json_text`; nullopt: nothing for it.
  void set(std::string id, std::optional<std::string> json_text) {
    if (json_text) {
      texts_[std::move(id)] = std::move(*json_text);
    } else {
      texts_.erase(id);
    }
  }
  std::optional<std::string> config_text(std::string_view id) override {
    ++fetches_;
    auto it = texts_.find(id);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
  }
  int fetches() const { return fetches_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  int fetches_ = 0;
};

}  // namespace wordwheel
