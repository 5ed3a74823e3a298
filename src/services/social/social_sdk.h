#pragma once
// SocialSdk: the social network's SDK as the iPhone share path uses it — set up, then a share-link
// dialog. The phone build provides one to the world; without one, the iPhone share does nothing.
//
// The dialog's outcome comes later, on the main thread: cancelled, or an error text (empty when
// the share went through).
#include <functional>
#include <string>
#include <string_view>

namespace wordwheel {

class SocialSdk {
 public:
  struct ShareOutcome {
    bool cancelled = false;
    std::string error;  // empty: no error
  };
  virtual ~SocialSdk() = default;
  virtual void Init() = 0;
  virtual void ShareLink(std::string_view content_url, std::string_view title, std::string_view description,
                         std::function<void(ShareOutcome)> done) = 0;
};

}  // namespace wordwheel
