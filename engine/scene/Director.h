#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"

namespace engine {

/// Runs the scenes: keeps the clock, changes from one scene to the next, and draws them.
class Director {
 public:
  explicit Director(Size screenPixels) : view_(screenPixels) {}

  [[nodiscard]] View& view() { return view_; }
  /// In design points.
  [[nodiscard]] Size windowSize() const { return view_.designSize(); }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }

  /// Makes `scene` the running one as the frame ends, or at once when there is none yet. With a
  /// `fade`, the old scene darkens and the new one, which runs from the start, lightens.
  void replaceScene(Scene* scene, Seconds fade = 0);
  /// During a fade, the incoming scene.
  [[nodiscard]] Scene* runningScene() const { return running_.get(); }
  /// The scene that is drawn: in the first half of a fade, the outgoing one.
  [[nodiscard]] Scene* shownScene() const;
  [[nodiscard]] bool isChangingScene() const { return next_ || fade_; }

  [[nodiscard]] Seconds frameInterval() const { return frameInterval_; }
  void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

  /// While paused, time stands still and input is dropped.
  void pause();
  void resume() { paused_ = false; }
  /// While the frame loop is stopped, nothing is drawn either.
  void stopFrames() { framesStopped_ = true; }
  void startFrames();
  [[nodiscard]] bool areFramesStopped() const { return framesStopped_; }
  /// Asks the main loop to end the program.
  void end() { ended_ = true; }
  [[nodiscard]] bool hasEnded() const { return ended_; }
  [[nodiscard]] bool isAdvancing() const { return !paused_ && !framesStopped_ && !ended_; }

  /// One frame's work: timers and actions, a change of scene, and freeing the nodes out of the
  /// tree.
  void advance(Seconds elapsed);
  /// The time that all frames have advanced by.
  [[nodiscard]] Seconds now() const { return now_; }

  void requestRedraw() { needsRedraw_ = true; }
  [[nodiscard]] bool needsRedraw() const { return needsRedraw_ && !framesStopped_; }
  /// Fills `canvas` with the present frame.
  void draw(Canvas& canvas);

  // For nodes: those out of the tree wait here for a parent or for the end of the frame.
  void keepOrphan(std::unique_ptr<Node> node);
  [[nodiscard]] std::unique_ptr<Node> claimOrphan(const Node& node);

 private:
  struct Fade {
    std::unique_ptr<Scene> outgoing;
    Seconds duration = 0;
    /// From 0 to 1; the screen is black half way.
    double progress = 0;
  };

  void beginNextScene();

  View view_;
  Scheduler scheduler_;
  Input input_{*this};
  std::unordered_map<const Node*, std::unique_ptr<Node>> orphans_;

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> next_;
  Seconds nextFade_ = 0;
  std::optional<Fade> fade_;

  Seconds frameInterval_ = 1.0 / 60;
  Seconds now_ = 0;
  bool paused_ = false;
  bool framesStopped_ = false;
  bool ended_ = false;
  bool needsRedraw_ = true;
};

}  // namespace engine
