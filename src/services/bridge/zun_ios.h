#pragma once
// The iPhone app's native entry points, called by these exact names where Android calls Java,
// and ZuniOS, the iPhone-only operations that have no Android twin in another bridge class.
#include <string>
#include <string_view>

namespace wordwheel::ios {

inline constexpr std::string_view kShowMessage = "ZuniOS_ShowMessage";      // text message
inline constexpr std::string_view kReviewApp = "ZuniOS_ReviewApp";          // text store id
inline constexpr std::string_view kNativeShare = "ZuniOS_NativeShare";      // title, image path, url
inline constexpr std::string_view kGetScreenSize = "ZuniOS_GetScreenSize";  // -> text
inline constexpr std::string_view kTarnInit = "ZunTarnAnalysis_Init";       // product, channel, "id"+AppId
inline constexpr std::string_view kTarnSetPlayer = "ZunTarnAnalysis_SetPlayer";          // player id
inline constexpr std::string_view kTarnGuestLogin = "ZunTarnAnalysis_GuestLogin";        //
inline constexpr std::string_view kTarnFacebookLogin = "ZunTarnAnalysis_FacebookLogin";  // open id, token
inline constexpr std::string_view kTarnGAPLog = "ZunTarnAnalysis_GAPLog";                //
inline constexpr std::string_view kTarnLog = "ZunTarnAnalysis_Log";                      // key, value
inline constexpr std::string_view kTarnCount = "ZunTarnAnalysis_Count";                  // key
inline constexpr std::string_view kAppsFlyerInit = "ZunAppsFlyer_Init";                  // app key, app id
inline constexpr std::string_view kNotificationPush = "ZunNotification_Push";  // long delay, title, body

}  // namespace wordwheel::ios

namespace wordwheel {

class ZuniOS {
 public:
  // The system share sheet; iPhone only.
  static void NativeShare(std::string_view title, std::string_view image_path, std::string_view url);
  // The screen size as the native side describes it; "" off iPhone.
  static std::string GetScreenSize();
};

}  // namespace wordwheel
