/*
 * Checks that an array of file names becomes an animation that shows one picture per interval, in
 * array order, and leaves the last one up. Elements that are not strings are skipped with a log
 * line, and a null array gives an animation without frames.
 */
#include <gtest/gtest.h>

#include "engine/node/Node.h"
#include "game/GameFixture.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBString.h"

namespace {

using gametest::GameFixture;

class KOBFrameAnimationTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    for (const char* name : {"face_1.png", "face_2.png", "face_3.png"}) writePng(name, 50, 50);
    face = KOBImage::imageAdd(root, "face_1.png", 200, 200);
  }
  KOBImage* face = nullptr;
};

TEST_F(KOBFrameAnimationTest, ShowsTheFilesInArrayOrderOnceAndKeepsTheLast) {
  KOBArray files;
  for (int i : {2, 3}) files.setObject(KOBString::stringWithFormat("face_%d.png", i));
  face->applyAction(KOBFrameAnimation::applyFrame(0.2f, files));
  stepFrames(1);  // the clock starts
  EXPECT_EQ(face->getFile(), "face_2.png");
  // The second picture is due 0.2 s after the clock starts and the action is over at 0.4 s, well
  // within the full second that follows.
  advance(0.2);
  EXPECT_EQ(face->getFile(), "face_3.png");
  advance(1.0);
  EXPECT_EQ(face->getFile(), "face_3.png");
  EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
}

TEST_F(KOBFrameAnimationTest, ElementsThatAreNotNamesAreLeftOut) {
  KOBArray files;
  // A node is a valid array element but no string, so only index 1 yields a frame.
  files.setObject(engine::Node::create());
  files.setObject(KOBString::stringWithFormat("face_3.png"));
  engine::FrameAnimation* animation = KOBFrameAnimation::applyFrame(0.1f, &files);
  EXPECT_EQ(animation->frameCount(), 1u);
  EXPECT_TRUE(log.contains("element 0 is not a file name"));
  EXPECT_EQ(KOBFrameAnimation::applyFrame(0.1f, nullptr)->frameCount(), 0u);
}

}  // namespace
