/*
 * Checks text from the breaking of lines to the pixels on the screen. Line breaking is tested
 * alone with a made-up width, while the rest draws labels and measures the box around their ink.
 * Comparisons are mostly between two drawings, so that few numbers depend on the font. The last
 * tests cover glyphs that are shared, crowded out, borrowed from another font or replaced.
 */
#include "engine/gfx/Label.h"

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Font.h"
#include "engine/io/Utf8.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

constexpr const char* kBookFont = "fonts/GOTHIC.TTF";

class Labels : public Stage {
 protected:
  /// Makes it the only thing on the screen.
  Label* show(const std::string& text, const std::string& font = kBookFont, float size = 40) {
    scene->removeAllChildren();
    return put(make<Label>(text, font, size), {20, 20});
  }

  Rect inkOf(const std::string& text, const std::string& font = kBookFont) {
    show(text, font);
    return inkBox();
  }
};

TEST(LineBreaking, BreaksAtFeedsAndAtTheLastSpaceThatFits) {
  struct Case {
    std::u32string text;
    WrapRule rule;
    std::vector<std::string> lines;
  };
  // A limit of zero means none. Blanks at a break vanish, however many. A word that is too long
  // keeps a line to itself, or is cut if the rule's second value is true, and its rest then shares
  // a line with what follows. Even a limit below one character puts one on each line, or the
  // breaking would not end.
  const std::vector<Case> cases{{U"", {5}, {}},
                                {U"no limit at all", {0}, {"no limit at all"}},
                                {U"a\n\nb", {5}, {"a", "", "b"}},
                                {U"ab cd   ef gh", {5}, {"ab cd", "ef gh"}},
                                {U"a abcdefg b", {5}, {"a", "abcdefg", "b"}},
                                {U"a abcdefg b", {5, true}, {"a", "abcde", "fg b"}},
                                {U"ab", {0.5f, true}, {"a", "b"}}};
  for (const auto& [text, rule, expected] : cases) {
    std::vector<std::string> lines;
    // Every character is one unit wide, so the limits above count characters.
    for (const TextLine& line : breakLines(text, rule, [](char32_t) { return 1.0f; })) {
      lines.push_back(encodeUtf8(line.characters));
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(Labels, DrawInTheirColourInsideTheirBox) {
  Label* label = show("I", kSystemFont, 100);
  label->setColor(kPureGreen);
  EXPECT_EQ(colorAt(label->windowBox().centre()), kPureGreen);
  EXPECT_NEAR(inkBox().height, 73, 1) << "the height of the font's capitals";
  // The part of the ink inside the label's box is all of the ink.
  EXPECT_EQ(label->windowBox().intersection(inkBox()), inkBox());
}

TEST_F(Labels, AccentsAndDescendersReachBeyondTheLetters) {
  const Rect plain = inkOf("E");
  // The accent must not push the letter down: both stand on the same line.
  EXPECT_EQ(inkOf("É").y, plain.y);
  EXPECT_GT(inkOf("É").top(), plain.top() + 5);
  EXPECT_LT(inkOf("g").y, plain.y - 5);
}

TEST_F(Labels, CountTheirLinesWhateverTheirHeight) {
  Label* label = show("");
  EXPECT_EQ(label->lineCount(), 0);
  EXPECT_EQ(label->size(), Size{});

  label->setText("one two three");
  // One line at size 40 is 48 high, 1.2 times the size.
  EXPECT_NEAR(label->height(), 48, 0.1);
  label->setMaxLineWidth(180);
  EXPECT_EQ(label->lineCount(), 2);
  EXPECT_LT(label->width(), 180);
  label->setDimensions({120, 10});
  // The width of 120 sets the breaks. The height of 10 has no room for one line, yet drops none,
  // and the size is the one that was set.
  EXPECT_EQ(label->lineCount(), 3);
  EXPECT_EQ(label->size(), (Size{120, 10}));
}

TEST_F(Labels, AlignmentAndLineHeightPlaceTheInk) {
  Label* label = show("H");
  label->setDimensions({160, 160});
  const Rect topLeft = inkBox();
  EXPECT_NEAR(topLeft.x, 20, 5);
  EXPECT_NEAR(topLeft.top(), 170, 5);

  label->setAlign(Align::Centre, VerticalAlign::Centre);
  // The box reaches from 20 to 180, so its middle is at 100.
  EXPECT_NEAR(inkBox().centre().x, 100, 1.5);
  EXPECT_NEAR(inkBox().centre().y, 100, 3);

  label->setText("H\nH");
  label->setLineHeight(70);
  // The line height is the distance from line to line, so a second H adds just that to the ink.
  EXPECT_EQ(inkBox().height, topLeft.height + 70);
}

TEST_F(Labels, AreAsSharpInAScaledWindowAsAtThatSize) {
  show("Sharp", kBookFont, 60);
  const Bitmap direct = game.shot();

  // Each design point now covers four pixels, so size 15 at 5, 5 must give the very pixels of size
  // 60 at 20, 20.
  director().view().setDesignResolution({50, 50}, FitPolicy::ExactFit);
  show("Sharp", kBookFont, 15)->setPosition({5, 5});
  // Two blank screens would be equal as well.
  EXPECT_FALSE(inkBox().isEmpty());
  EXPECT_TRUE(game.shot().pixels == direct.pixels);
}

TEST_F(Labels, ShareCachedGlyphsAndOneBatch) {
  Canvas canvas;
  // The labels stay in the scene, so the single batch has to hold for two and three of them too.
  // The texture's revision tells whether glyphs were added.
  const auto pageAfter = [&](const char* text) {
    put(make<Label>(text, kBookFont, 20));
    director().draw(canvas);
    EXPECT_EQ(canvas.batches().size(), 1);
    return canvas.batches().at(0).state.texture->revision();
  };
  const int first = pageAfter("listen");
  // "silent" has the letters of "listen" and needs no new glyph, while "loud" brings some.
  EXPECT_EQ(pageAfter("silent"), first);
  EXPECT_NE(pageAfter("loud"), first);
}

TEST_F(Labels, GlyphsSurviveTheAtlasFillingUp) {
  show("W");
  const Bitmap before = game.shot();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    show({letter}, kBookFont, 200);
    EXPECT_FALSE(inkBox().isEmpty()) << letter;
  }
  show("W");
  // The first glyph must come back the same after all the large letters in between.
  EXPECT_TRUE(game.shot().pixels == before.pixels);
}

TEST_F(Labels, GlyphThatTheFontLacksComesFromTheSystemFont) {
  const Rect system = inkOf("☂", kSystemFont);
  const Rect borrowed = inkOf("☂");
  // Makes sure that the system font draws something here, or the comparison would prove little.
  EXPECT_GT(system.width, 10);
  EXPECT_EQ(borrowed.width, system.width);
  EXPECT_EQ(borrowed.height, system.height);
}

TEST_F(Labels, MalformedTextDrawsReplacementCharacters) {
  const Rect expected = inkOf("a\uFFFD");
  // The replacement character must have ink of its own, or the cases below could not tell it from
  // nothing.
  EXPECT_GT(expected.width, inkOf("a").width);
  // In turn a byte that UTF-8 does not use, sequences of two and three bytes cut short, a
  // continuation byte alone, a surrogate and an overlong slash. Each gives one replacement
  // character, not one per byte.
  for (const char* text : {"a\xFF", "a\xC3", "a\xE2\x82", "a\x80", "a\xED\xA0\x80", "a\xC0\xAF"}) {
    EXPECT_EQ(inkOf(text), expected) << testing::PrintToString(text);
  }
}

TEST_F(Labels, WithoutTheirFontAreEmptyAndReported) {
  EXPECT_EQ(show("text", "fonts/absent.ttf")->size(), Size{});
  EXPECT_TRUE(inkBox().isEmpty());
  EXPECT_THAT(game.happened().missing, testing::ElementsAre("fonts/absent.ttf"));
}

}  // namespace
}  // namespace mirthvale
