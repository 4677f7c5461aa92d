/*
 * Appends each quad and mesh to the current frame's lists, tagged with the innermost open target,
 * or null for the frame itself. The lists outlive endFrame and are emptied by the next beginFrame.
 */
#include "engine/render/recording/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::beginFrame(Color4B clear) {
  quads_.clear();  // keeps the capacity, so a steady frame allocates nothing
  meshes_.clear();
  targetStack_.clear();
  targetsBegun_ = 0;
  clear_ = clear;
  ++framesBegun_;
}

void RecordingRenderer::drawQuad(const Quad& quad) {
  quads_.push_back({quad, targetStack_.empty() ? nullptr : targetStack_.back()});
}

void RecordingRenderer::drawMesh(const Mesh& mesh) {
  meshes_.push_back({mesh, targetStack_.empty() ? nullptr : targetStack_.back()});
}

void RecordingRenderer::beginTarget(Texture& target, Color4B clear) {
  (void)clear;
  targetStack_.push_back(&target);
  ++targetsBegun_;
}

void RecordingRenderer::endTarget() {
  // With nested targets A then B, closing B sends later draws to A; an unmatched call does
  // nothing.
  if (!targetStack_.empty()) targetStack_.pop_back();
}

size_t RecordingRenderer::countQuadsOf(const Texture* texture) const {
  size_t n = 0;
  for (const RecordedQuad& q : quads_) n += q.quad.texture == texture ? 1 : 0;
  return n;
}

}  // namespace engine
