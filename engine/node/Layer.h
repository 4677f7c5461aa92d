#pragma once
// A window-sized node that can take touches and the back key: what every screen of the game is.
// Its position names its bottom-left corner; it scales and rotates about its centre.
//
// The switches are plain flags read by the dispatchers at each event (nothing to register or
// unregister, so nothing can be left behind when a layer dies). Touches and the back key reach a
// layer only while it is in the running scene; see TouchDispatcher and KeypadDispatcher for the
// order among layers.
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace engine {

class Menu;
class Touch;

class Layer : public Node {
 public:
  static Layer* create();  // auto-released

  // Screens are layers: each reports its own class ("Start_Screen", "Phase1") without having to
  // say so, which is what the trace's scene lines and dumps name.
  std::string className() const override { return dynamicTypeName(); }

  // Multi-touch callbacks: every touch no menu claimed, one event at a time.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void onTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
  virtual void onTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
  virtual void onTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
  virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }

  // The back key.
  void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void onBackKey() {}

  Layer* asLayer() override { return this; }
  // This layer as a menu, or nullptr.
  virtual Menu* asMenu() { return nullptr; }

 protected:
  Layer();
  bool init() override;

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
};

}  // namespace engine
