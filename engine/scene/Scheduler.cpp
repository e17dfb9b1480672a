/*
 * Spends a frame's time on timers and running actions. The scheduler holds weak pointers, so a
 * task that its node has dropped leaves the list by the end of the next pass. Time beyond what was
 * due is carried over, so that long frames cause no drift. A callback may stop its task or take
 * the node off stage, so the loops ask mayAdvance before each step.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Keeps a sum of frame times that is a rounding error short from costing one more frame.
constexpr Seconds kTolerance = 1e-6;

bool takesNoTime(const Action& action) {
  return std::ranges::all_of(action, [](const Phase& phase) { return phase.duration <= 0; });
}

}  // namespace

bool Task::mayAdvance() const { return !stopped_ && owner_.isOnStage(); }

Timer::Timer(Node& owner, std::string key, Plan plan, std::function<void()> step)
    : Task(owner), key_(std::move(key)), plan_(plan), step_(std::move(step)) {}

// With a delay and an interval of 0.5, a frame of 1.2 fires twice and keeps 0.2 for the next.
void Timer::advance(Seconds elapsed) {
  waited_ += elapsed;
  while (mayAdvance()) {
    const Seconds wait = hasFired_ ? plan_.interval : plan_.delay;
    if (waited_ + kTolerance < wait) return;
    waited_ -= wait;
    hasFired_ = true;
    // Stopped first, so that the step can arm its own key again.
    if (!plan_.repeats) stop();
    step_();
    // Without an interval the loop would not end, so such a timer fires once a frame.
    if (plan_.interval <= 0) {
      waited_ = 0;
      return;
    }
  }
}

// The action needs at least one phase, as the first is begun here.
RunningAction::RunningAction(Node& owner, Action action, int rounds)
    : Task(owner),
      action_(std::move(action)),
      roundsLeft_(rounds),
      tween_(action_.front().begin(owner)) {}

// With phases of 0.2 and 0.3, a frame of 0.4 ends the first at exactly 1 and sets the second to
// about 0.67.
void RunningAction::advance(Seconds elapsed) {
  played_ += elapsed;
  while (mayAdvance()) {
    const Seconds duration = action_[phase_].duration;
    if (played_ + kTolerance < duration) {
      tween_(static_cast<float>(played_ / duration));
      return;
    }
    played_ -= duration;
    tween_(1);

    phase_ = (phase_ + 1) % action_.size();
    if (phase_ == 0 && roundsLeft_ > 0 && --roundsLeft_ == 0) stop();
    if (!isStopped()) tween_ = action_[phase_].begin(owner());
    // Rounds that take no time would never use up the frame.
    if (phase_ == 0 && roundsLeft_ < 0 && takesNoTime(action_)) return;
  }
}

void Scheduler::advance(Seconds elapsed) {
  const std::size_t startedBefore = tasks_.size();
  // Goes by index, since a step may add tasks and so move the vector's storage.
  for (std::size_t i = 0; i < startedBefore; ++i) {
    const auto task = tasks_[i].lock();
    if (task && task->mayAdvance()) task->advance(elapsed);
  }
  std::erase_if(tasks_, [](const std::weak_ptr<Task>& entry) {
    const auto task = entry.lock();
    return !task || task->isStopped();
  });
}

void Scheduler::stopAllActions() {
  for (const auto& entry : tasks_) {
    if (const auto action = std::dynamic_pointer_cast<RunningAction>(entry.lock())) action->stop();
  }
}

}  // namespace engine
