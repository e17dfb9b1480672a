package org.kavoplay.app;

public final class MyFirebaseAnalytics {
  public static void sendEventParmeters(String event, String parameter) {
    Journal.note("sendEventParmeters", event, parameter);
  }
}
