/*
 * Composes the feedback mail's subject and passes the mail to Android as an intent through
 * NativeBridge. Send opens the Java object first, then calls startActivity on it by class name.
 */
#include "src/services/social/feedback_mail.h"

#include "src/services/app_config.h"
#include "src/services/bridge/native_bridge.h"

namespace wordwheel {

std::string FeedbackMail::Subject(std::string_view version, std::string_view device_name,
                                  std::string_view device_type) {
  std::string subject = "PackageName:com.quillmere.free\nVersion:";
  subject += version;
  subject += "\nDeviceName:";
  subject += device_name;
  subject += "\nDeviceType";
  subject += device_type;
  return subject;
}

void FeedbackMail::Send() {
  if (!NativeBridge::IsAndroid()) return;
  const engine::Application* app = NativeBridge::BoundApplication();
  // With no bound application the mail is still started, with version and device name blank and
  // the device type given as Handheld.
  const std::string subject =
      app ? Subject(app->version, app->device_name, engine::to_string(app->device_type))
          : Subject("", "", engine::to_string(engine::DeviceType::Handheld));
  NativeBridge::OpenJavaObject(kIntentClass);
  NativeBridge::CallInstance(kIntentClass, "startActivity",
                             {std::string(kActionSendTo), "mailto:" + AppConfig::Get().feedback_address,
                              subject, std::string(kText)});
}

}  // namespace wordwheel
