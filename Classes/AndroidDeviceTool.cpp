/*
 * Puts one question to the host's device class through a static method without arguments, and logs
 * the answer or its placeholder.
 */
#include "Classes/AndroidDeviceTool.h"

#include "Classes/HostClasses.h"
#include "engine/io/Log.h"

namespace mirthvale {

std::string AndroidDeviceTool::ask(const char* method, const char* placeholder) {
  std::string fact = host()
                         .ask<std::string>({kDeviceToolClass, method, "()Ljava/lang/String;"})
                         .value_or(placeholder);
  log(fact);
  return fact;
}

}  // namespace mirthvale
