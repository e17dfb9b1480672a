/*
 * Asks for a name in a popup and begins a new game with it. init() fills a hidden panel, and
 * delayAction() shows it 0.8 seconds later with its sound and motion. confirm() closes the popup,
 * resets the saved progress under the new name and only then changes to the reading scene, so that
 * the scene starts from the new state.
 */
#include "Classes/Scene/Naming/GiveAName.h"

#include "Classes/Scene/ReadStory/ReadStory.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "Classes/Scene/ReadStory/ScriptData.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

constexpr const char* kHeroine = "Ysolde";
constexpr ByLayout<Fraction> kInputBoxAt{.phone = {0.5f, 0.46f}, .tablet = {0.5f, 0.47f}};
constexpr ByLayout<Fraction> kFieldAt{.phone = {0.5f, 0.51f}, .tablet = {0.5f, 0.53f}};

}  // namespace

Record GiveAName::AnalysisJson(const std::string& code) {
  return firstWithCode(ScriptData::getTable(kNamingTable, {"Code", "Title", "Dialogue_Mark"}),
                       code);
}

bool GiveAName::init() {
  // A code without a row only draws a warning, and the popup still opens, because its question and
  // default name are fixed here.
  if (AnalysisJson(code).empty()) warn("ERROR CODE!");

  addPanel(kPanel, {0.5f, 0.54f});
  panel->setVisible(false);
  scheduleOnce("delayAction", 0.8, [this] { delayAction(); });

  addQuestion("Please Enter Your Name", 0.608f, {0.5f, 0.675f})
      ->setLineHeight(ByLayout<float>{.phone = 70, .tablet = 95});
  Sprite* inputBox = addPicture(panel, "name_input_box.png", kInputBoxAt);
  inputBox->setAnchor(kBottomCentre);
  addNameField(kHeroine, *inputBox, kFieldAt);
  nameBox->setPlaceholderSize(ByLayout<float>{.phone = 60, .tablet = 80});
  return true;
}

void GiveAName::delayAction() {
  panel->setVisible(true);
  playPopupOpen();
  spriteAction(panel);
}

// Not flushed yet: on disk, a story is in progress only together with its chapter and row.
void GiveAName::okPressed() { store().setInt(kStoryInProgressKey, 1); }

void GiveAName::confirm(const std::string& name) {
  globals().isOpenPop = false;
  closeLayer();
  saveNewGame(name);
  playPopupClose();
  progress().setIntoNewGame(true);
  changeScene(ReadStory::createScene, Transition::Cut);
}

void GiveAName::saveNewGame(const std::string& name) {
  // Lives until the function returns, so that the writes below fall into one batch.
  const Store::Batch oneCommit(store());
  ReadStoryAttribute::setGameSelectStatus(ReadStoryAttribute::isNewGame());
  progress().clearStorage();
  // The name is set after clearStorage(), so that the clearing cannot take it away again.
  setUserName(name);
  progress().setIsUpAndDown(false);
  progress().setIsUpAndDown1(false);
  progress().setIsUpAndDown2(false);
  progress().setIsUpAndDown3(false);
}

}  // namespace mirthvale
