package org.kavoplay.app;

/** The ways in which a host's answer can go wrong. */
final class Faulty {
  static String nothing() { return null; }
  static String halfPairs() { return "\uDF19a\uD83C"; }
  static String throwForText() { throw new IllegalStateException(); }
  static int throwForNumber() { throw new IllegalStateException(); }
}
