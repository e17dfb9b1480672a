/*
 * Asks for a name, with the picture, question and default taken from one row of a table. The row
 * is looked up at construction; init() fails without it, and confirm() uses it again to find the
 * key for the name.
 */
#include "Classes/Scene/Naming/GivePresentName.h"

#include "engine/io/Store.h"

namespace mirthvale {
namespace {

constexpr ByLayout<Fraction> kUnderlineAt{.phone = {0.5f, 0.47f}, .tablet = {0.5f, 0.4f}};
constexpr ByLayout<Fraction> kFieldAt{.phone = {0.45f, 0.51f}, .tablet = {0.45f, 0.47f}};

}  // namespace

// FeatureTable is a base and so is built before `record`, whose initialiser searches its rows.
GivePresentName::GivePresentName(const std::string& code)
    : FeatureTable("Naming.json", {{"code", "Code"},
                                   {"pic", "Pic"},
                                   {"dialogue_mark", "Name"},
                                   {"title", "Title"},
                                   {"default_name", "DefaultName"}}),
      record(getCurrentData(code)) {}

Record GivePresentName::getCurrentData(const std::string& code) const {
  return firstWithCode(getData(), code);
}

bool GivePresentName::init() {
  if (record.empty()) return false;

  addPanel(kPanel, kCentre);
  spriteAction(panel);
  // kNull in this column means that the panel goes without a picture.
  if (record["Pic"] != kNull) addPicture(panel, record["Pic"], {0.5f, 1.05f});
  addQuestion(record["Title"], 0.6f, {0.5f, 0.6f});
  Sprite* underline = addPicture(panel, "xiahuaxian.png", kUnderlineAt);
  underline->setColor({222, 222, 222});
  addNameField(record["DefaultName"], *underline, kFieldAt);
  return true;
}

void GivePresentName::confirm(const std::string& name) {
  handBackToReader();
  store().setText(record["Name"], name);
  store().flush();
  playPopupClose();
}

}  // namespace mirthvale
