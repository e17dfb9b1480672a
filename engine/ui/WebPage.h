#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/io/Html.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;

/// How pages look; their own styles are not read.
struct WebStyle {
  float textSize = 30;
  std::string textFont = kSystemFont;
  std::string headingFont = kSystemFont;
  Color ink = kBlack;
  Color linkInk{0, 80, 200};
};

/// The blocks of a page, set one below the other in a column that is as tall as they need.
class WebPage : public Node {
 public:
  /// Each of the blocks' links is shown as one.
  WebPage(const std::vector<HtmlBlock>& blocks, WebStyle style, float width);

  /// The link at `point`, in the page's own coordinates; empty when there is none.
  [[nodiscard]] std::string linkAt(Vec2 point) const;

 private:
  struct Face {
    const std::string& font;
    float size;
  };
  struct Link {
    const Label* label;
    std::string address;
  };

  void addBlock(const HtmlBlock& block);
  void addLines(const HtmlBlock& block, const Face& face, float left);
  Label* addText(std::string text, const Face& face, float left);
  void makeLink(Label* label, const std::string& address);

  WebStyle style_;
  /// Lies at the page's top, with the lines hanging from it.
  Node* column_;
  /// The top of the next line, in the column.
  float penY_ = 0;
  std::vector<Link> links_;
};

}  // namespace engine
