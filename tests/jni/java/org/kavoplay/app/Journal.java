package org.kavoplay.app;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** What the other classes were asked to do, for the tests to read back. */
final class Journal {
  private static final StringBuilder lines = new StringBuilder();
  private static final List<WeakReference<String>> received = new ArrayList<>();

  static void note(String method, String... texts) {
    lines.append(method).append('(').append(String.join("|", texts)).append(");");
    for (String text : texts) received.add(new WeakReference<>(text));
  }

  /** The calls since it was last asked. */
  static String take() {
    String taken = lines.toString();
    lines.setLength(0);
    return taken;
  }

  /** How many of the texts received something still holds on to. */
  static int countLiveTexts() {
    System.gc();
    received.removeIf(text -> text.get() == null);
    return received.size();
  }
}
