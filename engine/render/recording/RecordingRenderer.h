#pragma once
// A renderer that draws nothing and remembers what it was asked to draw: the quads and meshes of
// the last frame, in order, each with the render target it went into. Tests read it to check what
// the tree drew; the traversal benchmark uses it to time our side of a frame alone.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RecordingRenderer : public Renderer {
 public:
  // Shows everything: it records whatever it is asked to draw.
  RecordingRenderer() = default;
  // Shows `viewport`, in design points: nodes wholly outside it are not drawn, as on a screen.
  explicit RecordingRenderer(const Rect& viewport) : viewport_(viewport) {}

  struct RecordedQuad {
    Quad quad;
    const Texture* target;  // null: the frame
  };
  struct RecordedMesh {
    Mesh mesh;
    const Texture* target;
  };

  std::string name() const override { return "recording"; }

  void beginFrame(Color4B clear) override;
  void drawQuad(const Quad& quad) override;
  void drawMesh(const Mesh& mesh) override;
  void endFrame() override { ++framesEnded_; }
  bool supportsTargets() const override { return supportsTargets_; }
  void setSupportsTargets(bool on) { supportsTargets_ = on; }
  void beginTarget(Texture& target, Color4B clear) override;
  void endTarget() override;
  Rect viewport() const override { return viewport_; }
  void setViewport(const Rect& r) { viewport_ = r; }

  // The last frame (kept until the next beginFrame).
  const std::vector<RecordedQuad>& quads() const { return quads_; }
  const std::vector<RecordedMesh>& meshes() const { return meshes_; }
  size_t quadCount() const { return quads_.size(); }
  Color4B clearColor() const { return clear_; }
  int framesBegun() const { return framesBegun_; }
  int framesEnded() const { return framesEnded_; }
  int targetsBegun() const { return targetsBegun_; }
  // Quads of the last frame that drew `texture` (null: plain-coloured ones).
  size_t countQuadsOf(const Texture* texture) const;

 private:
  std::vector<RecordedQuad> quads_;
  std::vector<RecordedMesh> meshes_;
  std::vector<const Texture*> targetStack_;
  Color4B clear_;
  static constexpr float kEverywhere = 1e30f;
  Rect viewport_{-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere};
  bool supportsTargets_ = true;
  int framesBegun_ = 0, framesEnded_ = 0, targetsBegun_ = 0;
};

}  // namespace engine
