/*
 * Runs the driver program as a child process and talks to it line by line: a text command goes
 * out, one line of JSON comes back and is parsed and checked. A test first writes the scripts it
 * needs, then launches the program, then sends commands. To tap something, it looks it up by text
 * or picture in a fresh listing and taps the centre of its box. Such a lookup is a command too, so
 * it takes with it the happenings that piled up since the answer before.
 */
#include <rapidjson/document.h>

#include <deque>
#include <filesystem>

#include "engine/io/Log.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using Json = rapidjson::Value;

Texts textsOf(const Json& list) {
  Texts texts;
  for (const Json& item : list.GetArray()) texts.emplace_back(item.GetString());
  return texts;
}

/// Talks to the real program, on a data folder where the test can put scripts first.
class Driving : public Playtest {
 protected:
  // A second call replaces the running program by a new one on the same folder, which is how a
  // test checks what outlives a run. Scripts must be in the folder before the call.
  void start(Texts words = {}) {
    // The program and its data folder go in front, so the words of the test follow as further
    // options.
    words.insert(words.begin(), {builtProgram("mirthvale-drive"), "--data-dir", folder.path()});
    driver.emplace(words, Environment{{"DISPLAY", std::nullopt}});
  }

  /// The answer, which stays valid to the end of the test. It must be sound JSON with all the usual
  /// members.
  const Json& send(const std::string& command) {
    driver->writeLine(command);
    // If the program died instead of answering, its error text stands in for the line. That fails
    // to parse, so the exception below carries what the program said.
    const std::string line = driver->readLine().value_or(driver->errors());
    // A document of its own for each answer, since the analyser takes the reuse of one for a use
    // after free inside the library.
    answers.emplace_back().Parse<rapidjson::kParseValidateEncodingFlag>(line.c_str());
    for (const char* name : {"time", "scene", "log", "sounds", "events", "host", "missing"}) {
      // The parse error is asked for first, because a failed parse leaves no object in which to
      // look for members.
      if (answer().HasParseError() || !answer().HasMember(name)) throw std::runtime_error(line);
    }
    return answer();
  }

  /// The topmost node with this text or picture.
  const Json& node(const std::string& thing) {
    const Json* found = nullptr;
    // The loop runs on after a match, so of several fitting nodes the last in the list wins. The
    // command behind it also makes `answer()` mean this listing from now on.
    for (const Json& node : send("look")["nodes"].GetArray()) {
      if (node["text"] == thing.c_str() || node["picture"] == thing.c_str()) found = &node;
    }
    if (!found) throw std::runtime_error("not listed: " + thing);
    return *found;
  }

  // A box is x, y, width and height, so [0, 0, 1536, 2048] gives "768 1024", ready to be put
  // behind "tap ".
  std::string centreOf(const std::string& thing) {
    const Json& box = node(thing)["box"];
    return concat(box[0].GetDouble() + box[2].GetDouble() / 2, " ",
                  box[1].GetDouble() + box[3].GetDouble() / 2);
  }

  // The button is not there at once after the start, hence the second of waiting before the tap.
  void reachTheNameField() {
    send("wait 1");
    send("tap " + centreOf("home_new_game.png"));
    send("wait 10");
  }

  std::optional<ChildProcess> driver;
  [[nodiscard]] const rapidjson::Document& answer() const { return answers.back(); }
  // A deque, because adding at its end leaves references to older answers valid, where a vector
  // would move them.
  std::deque<rapidjson::Document> answers;
};

// The clock must show the sum of all frames so far, not the cost of one command: 30 after the
// first wait, 36 after the second, 49 after the drag. The carriage return checks that lines from
// other systems are read too.
TEST_F(Driving, CommandsTakeTheirFramesAndTheEndOfInputEndsIt) {
  start();
  int frames = 0;
  for (const auto& [command, cost] : {std::pair{"look", 0},
                                      {"wait 0.5", 30},
                                      {"wait 0.1\r", 6},
                                      {"tap 1 1", 1},
                                      {"drag 1 1 -5 9.5", 12},
                                      {"type two words", 0},
                                      {"key return", 1},
                                      {"network off", 0}}) {
    frames += cost;
    EXPECT_DOUBLE_EQ(send(command)["time"].GetDouble(), frames / 60.0) << command;
    EXPECT_FALSE(answer().HasMember("error")) << command;
  }
  EXPECT_THAT(driver->finish(), testing::FieldsAre(0, "", ""));
}

TEST_F(Driving, UnreadableCommandGetsAnErrorAndChangesNothing) {
  start();
  for (const char* command :
       {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "tap 1 y", "drag 1 2 3",
        "key home", "network", "get", "look up", "shot", "shot /nowhere/shot.png", "\xFF\"\\"}) {
    // The last command holds a byte that is not UTF-8, a quote and a backslash. The answer must
    // still parse with its encoding checked, whatever it repeats of them.
    EXPECT_TRUE(send(command).HasMember("error")) << command;
  }
  // Still zero, so even a command with a good beginning, such as "wait 1 2", ran no frame before
  // it was refused.
  EXPECT_EQ(send("look")["time"].GetDouble(), 0);
}

TEST_F(Driving, ListsHoldWhatHappenedSinceTheLastAnswer) {
  start();
  EXPECT_THAT(textsOf(send("wait 0")["log"]), Contains("BEGIN_HOME"));
  EXPECT_STREQ(answer()["scene"].GetString(), "Home");
  const Json& music = answer()["sounds"][answer()["sounds"].Size() - 1];
  EXPECT_STREQ(music["file"].GetString(), "read_between_the_lines.mp3");
  EXPECT_EQ(music["volume"].GetDouble(), 1);
  EXPECT_TRUE(music["loop"].GetBool());
  // The same command again finds both lists empty, since the answer before has already delivered
  // their contents. `send` comes first, so `answer()` means the new answer.
  EXPECT_TRUE(send("wait 0")["log"].Empty() && answer()["sounds"].Empty());

  send("wait 1");
  // The lookup inside `centreOf` is sent before the tap, so the events here are those of the tap
  // alone.
  EXPECT_THAT(textsOf(send("tap " + centreOf("home_new_game.png"))["events"]),
              ElementsAre("new_game"));
  EXPECT_FALSE(answer()["sounds"][0]["loop"].GetBool());
  EXPECT_STREQ(send("wait 0.4")["scene"].GetString(), "transition");
}

TEST_F(Driving, NothingMovesInTheBackground) {
  start();
  send("background");
  send("wait 5");
  send("foreground");
  send("wait 0.1");
  // Had the five seconds in the background counted, the button would be listed by now.
  EXPECT_THROW(node("home_new_game.png"), std::runtime_error);
  send("wait 1");
  EXPECT_STREQ(node("home_new_game.png")["kind"].GetString(), "button");
}

TEST_F(Driving, TypesANameThatTheStoreKeepsAcrossRuns) {
  // The byte E9 alone is not valid UTF-8, so the label further down must show the replacement
  // character in its place.
  writeScript("CH1.json", {say("Caf\xE9")});
  start();
  reachTheNameField();
  // A key that was never stored gives null, not an error.
  EXPECT_TRUE(send("get no such key")["value"].IsNull());
  send("tap " + centreOf("Ysolde"));
  send("type Maraa");
  send("key backspace");
  // Typing has replaced the name that stood there, and the backspace has taken off the second "a".
  EXPECT_STREQ(node("Mara")["kind"].GetString(), "field");
  send("tap " + centreOf("ok_btn.png"));
  EXPECT_STREQ(send("wait 15")["scene"].GetString(), "ReadStory");
  EXPECT_STREQ(node("Caf\uFFFD")["kind"].GetString(), "label");

  start();
  // This is a new program on the old folder, so the value can only come from the file that the
  // first run left.
  EXPECT_STREQ(send("get noStartRead")["value"].GetString(), "1");
}

TEST_F(Driving, HostCallsAreListed) {
  writeScript("CH1.json", {feature("IS_ENDING")});
  start();
  reachTheNameField();
  send("tap " + centreOf("ok_btn.png"));
  send("wait 15");
  send("tap " + centreOf("yes_btn.png"));
  const Json& calls = send("wait 1")["host"];
  // Must stop the test here, as the size minus one would wrap around for an empty list.
  ASSERT_FALSE(calls.Empty());
  EXPECT_STREQ(calls[calls.Size() - 1]["method"].GetString(), "openRateURl");
  EXPECT_THAT(textsOf(calls[calls.Size() - 1]["args"]), IsEmpty());
}

TEST_F(Driving, OptionsChooseScreenLanguageAndDebugBuild) {
  // A file of this name that cannot be decoded is listed as missing, and its path then tells which
  // language and which screen folder were chosen.
  writeFile("qeb/res/language/french/ui_pad/biaoti.png", "no picture");
  start({"--size", "384x512", "--lang", "fr", "--debug"});
  EXPECT_THAT(textsOf(send("wait 1")["missing"]),
              ElementsAre(testing::EndsWith("french/ui_pad/biaoti.png")));
  EXPECT_EQ(node("home_chapters.png")["opacity"].GetInt(), 255);
  // The window has 384 by 512 pixels, yet the centre is at 768, 1024: boxes and taps count in
  // design points, here four to a pixel.
  EXPECT_EQ(centreOf("home_bg.png"), concat(768.0, " ", 1024.0)) << "in design points";

  // The blank in the name checks that the path reaches to the end of the line.
  send("shot " + folder.path() + "a shot.png");
  const Bitmap shot = loadPicture(folder.path() + "a shot.png").value();
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(384, 512));
  EXPECT_NE(shot.at(192, 256), kBlack);
  EXPECT_THAT(driver->finish(), testing::FieldsAre(0, "", testing::_));
}

TEST_F(Driving, ExitsWhenTheGameEndsItselfAndLeavesNoTemporaryFolder) {
  // No data folder is given, so the program has to make one of its own, and TMPDIR brings it to
  // where the test can see it.
  driver.emplace(Texts{builtProgram("mirthvale-drive")}, Environment{{"TMPDIR", folder.path()}});
  send("wait 1");
  EXPECT_FALSE(std::filesystem::is_empty(folder.path()));
  send("key back");
  send("wait 1");
  // Written without waiting for an answer, because the game may end at this tap and the program
  // then reads no further command.
  driver->writeLine("tap " + centreOf("yes_btn.png"));
  driver->writeLine("wait 1");
  EXPECT_EQ(driver->wait().status, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace mirthvale
