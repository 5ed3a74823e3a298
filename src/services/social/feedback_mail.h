#pragma once
// The feedback e-mail of the rate-us dialog. On Android the game builds an ACTION_SENDTO intent
// to "mailto:" + the feedback address (a publisher setting) with a subject naming the package,
// version and device, and starts it from the current activity; the native layer receives a new
// intent object and one call on it:
//
//   android.content.Intent#startActivity("android.intent.action.SENDTO", "mailto:<address>",
//                                        <EXTRA_SUBJECT>, <EXTRA_TEXT>)
//
// Other platforms send nothing.
#include <string>
#include <string_view>

namespace wordwheel {

class FeedbackMail {
 public:
  static constexpr std::string_view kIntentClass = "android.content.Intent";
  static constexpr std::string_view kActionSendTo = "android.intent.action.SENDTO";
  static constexpr std::string_view kText = "We will get your suggestion!";

  // "PackageName:com.quillmere.free\nVersion:<version>\nDeviceName:<name>\nDeviceType<type>" (no
  // colon after DeviceType, as the support desk's filters expect).
  static std::string Subject(std::string_view version, std::string_view device_name,
                             std::string_view device_type);
  static void Send();
};

}  // namespace wordwheel
