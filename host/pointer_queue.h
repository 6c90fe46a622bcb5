#pragma once
// The pointer as the presenters report it. Programs poll the pointer, so a
// click whose press and release arrive together (a quick tap, a touchpad, a
// test's synthetic click) would be over before any poll saw it. Reports are
// queued and applied in order, but a change of the buttons waits until the
// change before it has been read: every press and every release is seen by
// at least one poll. Motion with unchanged buttons is merged. Pure.

#include <cstddef>
#include <deque>

#include "common/console_presenter.h"

namespace vantolis {

class PointerQueue {
 public:
  void Push(const MouseReport& report);
  // Applies what may be applied now; answers whether the state changed.
  bool Apply();
  // The state as a poll reads it; a change is then counted as read.
  [[nodiscard]] MouseReport Read() {
    change_unread_ = false;
    return current_;
  }
  // Moves the pointer without a report (the program placed it).
  void Place(int x, int y) {
    current_.x = x;
    current_.y = y;
  }
  [[nodiscard]] bool Empty() const { return queued_.empty(); }

  // At most this many reports wait; beyond it the oldest go.
  static constexpr std::size_t kMaxQueued = 256;

 private:
  MouseReport current_{};
  std::deque<MouseReport> queued_;
  bool change_unread_ = false;
};

}  // namespace vantolis
