#include "host/pointer_queue.h"

namespace vantolis {

void PointerQueue::Push(const MouseReport& report) {
  if (!queued_.empty() && queued_.back().buttons == report.buttons) {
    // The last queued report is a move (not a press or release, whose place
    // counts) when its buttons are those before it: only its latest position
    // matters.
    const int before = queued_.size() >= 2 ? queued_[queued_.size() - 2].buttons : current_.buttons;
    if (before == report.buttons) {
      queued_.back() = report;
      return;
    }
  }
  if (queued_.size() >= kMaxQueued) queued_.pop_front();
  queued_.push_back(report);
}

bool PointerQueue::Apply() {
  // Nothing moves on while a press or release has not been read: it is read
  // where it happened.
  bool applied = false;
  while (!queued_.empty() && !change_unread_) {
    const MouseReport next = queued_.front();
    queued_.pop_front();
    change_unread_ = next.buttons != current_.buttons;
    applied = applied || change_unread_ || next.x != current_.x || next.y != current_.y;
    current_ = next;
  }
  return applied;
}

}  // namespace vantolis
