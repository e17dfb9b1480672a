/*
 * Follows a path of keys down nested dictionaries to a string. A step that fails yields a null
 * node, which later steps pass along, so the check of the final node's name catches every failed
 * lookup.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

namespace engine {
namespace {

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
  for (const pugi::xml_node key : dictionary.children("key")) {
    if (name == key.child_value()) return key.next_sibling();
  }
  return {};
}

}  // namespace

std::optional<std::string> findInPropertyList(std::string_view document,
                                              std::initializer_list<std::string_view> keys) {
  pugi::xml_document xml;
  // A string of nothing but blanks keeps them, while blanks between elements are still dropped, so
  // the node after a key is its value.
  constexpr unsigned kKeepsBlankStrings = pugi::parse_default | pugi::parse_ws_pcdata_single;
  if (!xml.load_buffer(document.data(), document.size(), kKeepsBlankStrings)) return std::nullopt;

  pugi::xml_node node = xml.child("plist").child("dict");
  for (const std::string_view key : keys) node = valueOf(node, key);
  if (std::string_view(node.name()) != "string") return std::nullopt;
  return node.child_value();
}

}  // namespace engine
