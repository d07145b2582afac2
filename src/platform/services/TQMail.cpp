/*
 * Passes the subject and the message to the system's mail composer.
 */
#include "platform/services/TQMail.h"

#include "host/device/SystemLinks.h"

namespace TQPlugin {

void TQMailAndroid::SharePost(const std::string& subject, const std::string& message) {
    SystemLinks::ComposeMail("", subject, message);
}

} // namespace TQPlugin
