#pragma once
// One finger on the screen: its id and where it is, was a moment ago and began, all in design
// points (origin bottom-left). The window front end converts window pixels before queueing, so no
// game code ever sees a pixel.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
 public:
  static Touch* create(int id, Vec2 location);  // auto-released

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // The same point with the origin at the top-left of the design area, as a view reports it;
  // Director::convertToGL turns it back.
  Vec2 getLocationInView() const;

  // The finger moved: the current location becomes the previous one.
  void moveTo(Vec2 location);

 private:
  friend class TouchDispatcher;
  // A touch no one holds any more begins again as a new finger (the dispatcher keeps a few, so a
  // finger going down allocates nothing).
  void restart(int id, Vec2 location) {
    id_ = id;
    location_ = previous_ = start_ = location;
  }
  Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
  int id_;
  Vec2 location_, previous_, start_;
};

}  // namespace engine
