#include "host/pointer_queue.h"

#include <gtest/gtest.h>

namespace vantolis {
namespace {

// Polls as a program does: apply what came, read the state.
int Poll(PointerQueue& queue) {
  queue.Apply();
  return queue.Read().buttons;
}

TEST(PointerQueue, AClickThatCameAtOnceIsSeenPressedThenReleased) {
  PointerQueue queue;
  queue.Push({10, 10, 1});
  queue.Push({10, 10, 0});
  EXPECT_EQ(Poll(queue), 1);
  EXPECT_EQ(Poll(queue), 0);
  EXPECT_TRUE(queue.Empty());
}

TEST(PointerQueue, AChangeWaitsUntilTheOneBeforeIsRead) {
  PointerQueue queue;
  queue.Push({0, 0, 1});
  queue.Push({0, 0, 0});
  queue.Push({0, 0, 2});
  // Applying again and again without a read does not skip the press.
  EXPECT_TRUE(queue.Apply());
  EXPECT_FALSE(queue.Apply());
  EXPECT_FALSE(queue.Apply());
  EXPECT_EQ(queue.Read().buttons, 1);
  EXPECT_EQ(Poll(queue), 0);
  EXPECT_EQ(Poll(queue), 2);
}

TEST(PointerQueue, MotionIsMergedAndFollowsAtOnce) {
  PointerQueue queue;
  for (int x = 0; x < 1000; ++x) queue.Push({x, 5, 0});
  queue.Push({7, 7, 1});
  for (int x = 0; x < 1000; ++x) queue.Push({x, 9, 1});
  EXPECT_TRUE(queue.Apply());
  MouseReport now = queue.Read();
  EXPECT_EQ(now.x, 7);  // the press, where it happened
  EXPECT_EQ(now.buttons, 1);
  queue.Apply();
  now = queue.Read();
  EXPECT_EQ(now.x, 999);  // then the drag's last position
  EXPECT_EQ(now.y, 9);
  EXPECT_TRUE(queue.Empty());
  // A drag and its release: the release is read where it happened.
  for (int x = 0; x < 1000; ++x) queue.Push({x, 1, 1});
  queue.Push({3, 3, 0});
  EXPECT_TRUE(queue.Apply());
  now = queue.Read();
  EXPECT_EQ(now.x, 3);
  EXPECT_EQ(now.buttons, 0);
  EXPECT_TRUE(queue.Empty());
}

TEST(PointerQueue, APlacedPointerStaysUntilTheNextReport) {
  PointerQueue queue;
  queue.Place(320, 110);
  EXPECT_FALSE(queue.Apply());
  EXPECT_EQ(queue.Read().x, 320);
  queue.Push({8, 16, 0});
  queue.Apply();
  EXPECT_EQ(queue.Read().y, 16);
}

TEST(PointerQueue, IsBounded) {
  PointerQueue queue;
  for (int i = 0; i < 10000; ++i) queue.Push({0, 0, i % 2});
  int polls = 0;
  while (!queue.Empty() && polls < 20000) {
    Poll(queue);
    ++polls;
  }
  EXPECT_LE(polls, static_cast<int>(PointerQueue::kMaxQueued) + 1);
}

}  // namespace
}  // namespace vantolis
