/*
 * Flattens the shown scene into a list of things that a viewer could name, sorting each visible
 * node by its class and skipping those of other classes.
 */
#include "tests/harness/Look.h"

#include <optional>

#include "engine/gfx/Label.h"
#include "engine/io/Files.h"
#include "engine/io/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditField.h"
#include "engine/ui/Menu.h"

namespace mirthvale {
namespace {

std::optional<Seen> describe(const Node& node) {
  const auto seen = [&node](Seen::Kind kind, const std::string& path, const std::string& text) {
    return Seen{kind, fileName(path), repairUtf8(text), node.windowBox(), node.opacity(), &node};
  };
  // The first match wins: a node that is both a button and a sprite would be listed once, as a
  // button.
  if (const auto* button = dynamic_cast<const Button*>(&node)) {
    return seen(Seen::Kind::Button, button->picture(),
                button->title() ? button->title()->text() : "");
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    return seen(Seen::Kind::Sprite, sprite->picture(), "");
  }
  if (const auto* field = dynamic_cast<const EditField*>(&node)) {
    return seen(Seen::Kind::Field, "", field->text());
  }
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    // A field's own text is not listed a second time; its placeholder is.
    const auto* field = dynamic_cast<const EditField*>(node.parent());
    // With "Mara" typed, the child label "Mara" is dropped; while the field's text is empty, a
    // label with a hint differs from it and is listed.
    if (!field || field->text() != label->text()) return seen(Seen::Kind::Label, "", label->text());
  }
  return std::nullopt;
}

}  // namespace

std::vector<Seen> look() {
  std::vector<Seen> all;
  // With no scene shown, the list is empty.
  if (Scene* scene = director().shownScene()) {
    scene->visitInDrawingOrder([&all](const Node& node) {
      if (!node.isShown()) return;
      if (auto seen = describe(node)) all.push_back(std::move(*seen));
    });
  }
  return all;
}

}  // namespace mirthvale
