package org.kavoplay.app;

/** It lacks android_device_on, to stand for a host that does not know a fact. */
public final class DeviceTool {
  public static String getDebug() { return "1"; }
  public static String getAppName() { return "Vallée 🌙"; }
  public static String getAppVersion() { return "2.5"; }
  public static String getDeviceType() { return "Slate"; }
  public static String getOSVersion() { return "9"; }
}
