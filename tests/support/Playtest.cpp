/*
 * Plays the game from a test: scripts are written as JSON into the data folder, the reader is
 * opened on them, and taps go to what `look` finds in the scene. Waiting advances the game frame
 * by frame until a condition holds, and time is the game's own. Most helpers need a launched
 * `game`; `open` launches one itself, after it has written the script.
 */
#include "tests/support/Playtest.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>

#include "Classes/Scene/ReadStory/ReadStory.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

namespace fs = std::filesystem;

/// The text of the topmost label whose parent is a `Parent`.
template <class Parent>
std::string topmostTextIn() {
  std::string text;
  for (const Seen& seen : look()) {
    // Nodes come in drawing order, so the last match is the topmost. Without a match the text
    // stays empty.
    if (dynamic_cast<const Parent*>(seen.node->parent())) text = seen.text;
  }
  return text;
}

bool isTyping() {
  bool typing = false;
  director().runningScene()->visitInDrawingOrder([&typing](const Node& node) {
    const auto* typewriter = dynamic_cast<const Typewriter*>(&node);
    // One busy typewriter is enough; those that are not on stage do not count.
    typing |= typewriter && typewriter->isTyping() && node.isOnStage();
  });
  return typing;
}

}  // namespace

Row Row::with(const std::string& column, const std::string& value) const {
  Row changed = *this;
  changed.cells[column] = value;
  return changed;
}

void Playtest::writeFile(const std::string& path, const std::string& bytes) const {
  const fs::path file = folder.path() + path;
  // A failed assertion here leaves only this function: the test is marked as failed, but its
  // caller goes on.
  ASSERT_TRUE(Files::createFolder(file.parent_path()) && Files::write(file, bytes)) << file;
}

std::string Playtest::scriptPath(const std::string& fileName) const {
  // Any language but "fr" gets the English folder.
  return concat(options.language == "fr" ? kFrenchRoot : kEnglishRoot, "script/", fileName);
}

void Playtest::writeScript(const std::string& fileName, const Rows& rows) const {
  rapidjson::StringBuffer text;
  rapidjson::Writer json(text);
  json.StartArray();
  for (const Row& row : rows) {
    json.StartObject();
    for (const auto& [column, value] : row.cells) {
      json.Key(column.c_str());
      json.String(value.c_str());
    }
    json.EndObject();
  }
  json.EndArray();
  writeFile(scriptPath(fileName), text.GetString());
}

void Playtest::launch() {
  game.emplace(options).launchGame();
  wait(1);
}

void Playtest::killAndRelaunch() {
  const TemporaryFolder snapshot;
  // Copied while the game still runs. Whatever it writes while it is being destroyed is then
  // wiped, and the copy put back, so an orderly end cannot save more than a sudden one would.
  fs::copy(folder.path(), snapshot.path(), fs::copy_options::recursive);
  game.reset();
  fs::remove_all(folder.path());
  fs::copy(snapshot.path(), folder.path(), fs::copy_options::recursive);
  launch();
}

void Playtest::open(const Rows& rows) {
  // The script has to be in place before the reader opens.
  writeScript("CH1.json", rows);
  if (!game) launch();
  store().setInt(kStoryInProgressKey, 1);
  progress().clearStorage();
  progress().setReadStoryName("Ysolde");
  progress().setIntoNewGame(true);
  ReadStoryAttribute::setGameSelectStatus(ReadStoryAttribute::isNewGame());
  // Drops what the launch and the setup brought about, so that `happened` starts with the reader.
  forget();
  changeScene(ReadStory::createScene, Transition::Cut);
  game->frame();
}

void Playtest::read(const Rows& rows) {
  open(rows);
  finishTyping();
}

void Playtest::resume() {
  tap("home_resume.png");
  waitFor("yes_btn.png");
  tap("yes_btn.png");
  waitForScene("ReadStory", 20);
  finishTyping();
}

Seconds Playtest::waitUntil(const std::function<bool()>& isDone, Seconds limit) {
  // The limit is in game time. A condition that already holds returns 0 without a frame.
  const Seconds start = game->time();
  while (!isDone() && game->time() - start < limit) game->frame();
  // A missed limit is a failure that does not stop the test; the caller still gets the time that
  // passed.
  EXPECT_TRUE(isDone()) << "still waiting after " << limit << " s";
  return game->time() - start;
}

Seconds Playtest::waitFor(const std::string& thing, Seconds limit) {
  SCOPED_TRACE("waiting for " + thing);
  // During a change of scene a thing may be visible already, but it does not count until the
  // change is over.
  return waitUntil([&thing] { return shows(thing) && !director().isChangingScene(); }, limit);
}

Seconds Playtest::waitForScene(const std::string& name, Seconds limit) {
  SCOPED_TRACE("waiting for the scene " + name);
  return waitUntil([&name] { return Harness::scene() == name; }, limit);
}

void Playtest::finishTyping() {
  waitUntil([] { return !isTyping(); }, 60);
}

void Playtest::tap(const std::string& thing) {
  const Seen seen = find(thing);
  Vec2 point = seen.box.centre();
  // With the box's top at 100 and text 20 high, the tap lands at 90, even if the box reaches down
  // to 0 and its centre is at 50. A label on a button has the button's centre tapped instead.
  if (const auto* label = dynamic_cast<const Label*>(seen.node)) {
    // A label's box may be taller than its text, which then hangs from the top.
    const bool isOnButton = dynamic_cast<const Button*>(label->parent()) != nullptr;
    point = isOnButton ? label->parent()->windowBox().centre()
                       : Vec2{point.x, seen.box.top() - label->textSize().height / 2};
  }
  game->tap(point);
}

void Playtest::press(const std::string& thing) {
  tap(thing);
  finishTyping();
}

// Measured from the lower left corner, and raised by the banner's height: over a banner of 50 the
// tap is at 110.
void Playtest::tapBand() { game->tap({20, static_cast<float>(platform().getBannerHeight()) + 60}); }

void Playtest::next() {
  tapBand();
  finishTyping();
}

std::vector<Seen> Playtest::findAll(const std::string& thing) {
  const Rect window = director().view().visibleArea();
  std::vector<Seen> found = look();
  std::erase_if(found, [&](const Seen& seen) {
    // The match must be exact, on the text or on the picture's name. What lies wholly outside the
    // visible area is dropped.
    return (seen.text != thing && seen.picture != thing) || window.intersection(seen.box).isEmpty();
  });
  return found;
}

Seen Playtest::find(const std::string& thing) {
  const std::vector<Seen> found = findAll(thing);
  // The exception ends the test, so callers may use the result unchecked.
  if (found.empty()) throw std::runtime_error("not on screen: " + thing);
  return found.back();
}

std::string Playtest::dialogue() { return topmostTextIn<Typewriter>(); }
std::string Playtest::speaker() { return topmostTextIn<NameBox>(); }
std::string Playtest::stored(const std::string& key) { return store().getText(key); }
int Playtest::savedLine() { return store().getInt("storage_chapterCount"); }

Texts Playtest::heard() {
  Texts files;
  for (const Happenings::Sound& sound : happened().sounds) files.push_back(sound.file);
  return files;
}

}  // namespace mirthvale
