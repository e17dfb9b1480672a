#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

/// Something that a node does over time. It advances only while the node is on stage.
class Task {
 public:
  explicit Task(Node& owner) : owner_(owner) {}
  virtual ~Task() = default;

  virtual void advance(Seconds elapsed) = 0;
  void stop() { stopped_ = true; }
  [[nodiscard]] bool isStopped() const { return stopped_; }
  [[nodiscard]] bool mayAdvance() const;

 protected:
  [[nodiscard]] Node& owner() const { return owner_; }

 private:
  Node& owner_;
  bool stopped_ = false;
};

class Timer final : public Task {
 public:
  struct Plan {
    Seconds delay;
    Seconds interval;
    bool repeats;
  };

  Timer(Node& owner, std::string key, Plan plan, std::function<void()> step);

  void advance(Seconds elapsed) override;
  [[nodiscard]] const std::string& key() const { return key_; }
  void setInterval(Seconds interval) { plan_.interval = interval; }

 private:
  std::string key_;
  Plan plan_;
  std::function<void()> step_;
  Seconds waited_ = 0;
  bool hasFired_ = false;
};

class RunningAction final : public Task {
 public:
  /// A negative number of `rounds` never ends.
  RunningAction(Node& owner, Action action, int rounds);

  void advance(Seconds elapsed) override;

 private:
  Action action_;
  int roundsLeft_;
  std::size_t phase_ = 0;
  Tween tween_;
  Seconds played_ = 0;
};

/// Advances the tasks of all nodes, in the order in which they were started. The nodes own them.
class Scheduler {
 public:
  void add(const std::shared_ptr<Task>& task) { tasks_.push_back(task); }
  /// A task that is started during this call first advances in the next.
  void advance(Seconds elapsed);
  void stopAllActions();

 private:
  std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace engine
