#pragma once
// The kinds of transition a scene change can go through, in their fixed order (0..33): the number
// of a kind is what a scene names, so the order never changes. The game itself uses only
// ProgressVertical (21), always with 0.5 s.
enum class KOBTransition : int {
  CrossFade = 0,
  FadeThroughBlack = 1,
  FadeTilesBottomLeft = 2,
  FadeTilesDown = 3,
  FadeTilesTopRight = 4,
  FadeTilesUp = 5,
  FlipAngular = 6,
  FlipHorizontal = 7,
  FlipVertical = 8,
  JumpZoom = 9,
  MoveInFromBottom = 10,
  MoveInFromLeft = 11,
  MoveInFromRight = 12,
  MoveInFromTop = 13,
  PageTurn = 14,
  Progress = 15,
  ProgressHorizontal = 16,
  ProgressInOut = 17,
  ProgressOutIn = 18,
  ProgressRadialCounterClockwise = 19,
  ProgressRadialClockwise = 20,
  ProgressVertical = 21,
  RotateZoom = 22,
  ShrinkGrow = 23,
  SlideInFromBottom = 24,
  SlideInFromLeft = 25,
  SlideInFromRight = 26,
  SlideInFromTop = 27,
  SplitColumns = 28,
  SplitRows = 29,
  TurnOffTiles = 30,
  ZoomFlipAngular = 31,
  ZoomFlipHorizontal = 32,
  ZoomFlipVertical = 33,
};

// Number of kinds; a value outside 0..kKOBTransitionCount-1 is not a transition.
inline constexpr int kKOBTransitionCount = 34;
