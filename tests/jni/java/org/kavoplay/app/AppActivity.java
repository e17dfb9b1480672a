package org.kavoplay.app;

public final class AppActivity {
  public static int getBannerHeight() { return 87; }
  public static int getDevType() { return 1; }

  public static void showMessageOfWebView1(String title, String message) {
    Journal.note("showMessageOfWebView1", title, message);
  }

  public static void showMessageOfWebView2(String title, String message) {
    Journal.note("showMessageOfWebView2", title, message);
  }

  public static void openURl(String address) {
    if (address.isEmpty()) throw new IllegalArgumentException("nothing opens this address");
    Journal.note("openURl", address);
  }

  public static void openRateURl() { Journal.note("openRateURl"); }
  public static void openBookshelfRateURl() { Journal.note("openBookshelfRateURl"); }

  public static void sendEmail(String subject, String recipient, String body) {
    Journal.note("sendEmail", subject, recipient, body);
  }
}
