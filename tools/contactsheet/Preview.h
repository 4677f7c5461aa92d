#pragma once
// A preview is a scene put together from generated pictures at the positions, scales and z-orders
// the game gives them, drawn the way the engine draws sprites (design space 768 x 1024, origin
// bottom-left, anchor-relative placement, children by z then by order). It shows whether parts
// meet, overlays land where they should and hit boxes are sensible, without running the game.
//
// Preview tables register themselves like the generator's families:
//   static PreviewSet spa([] { Preview p{"spa"}; p.add("bg.png", 384, 512); ...; addPreview(p); });
#include <string>
#include <vector>

namespace contactsheet {

struct Placement {
  std::string file;
  double x = 0, y = 0;  // design point of the anchor
  double scale = 1;     // uniform scale (scaleX = scaleY)
  int z = 0;            // drawn by z, ties in table order
  double anchorX = 0.5, anchorY = 0.5;
  double opacity = 1;   // 0..1
  double rotation = 0;  // degrees clockwise
  bool box = true;      // outline its bounding box in the boxed variant
  bool flipX = false;
};

struct Preview {
  explicit Preview(std::string previewName) : name(std::move(previewName)) {}

  std::string name;  // output file preview_<name>.png
  std::vector<Placement> items;
  // Offset added to the positions of the items added after it (a parent layer standing at
  // (dx, dy), such as the salon scenes' character layer at (-10, 0)).
  double offsetX = 0, offsetY = 0;
  // A design-space region also written enlarged to preview_<name>_zoom.png (none when zoomW is 0).
  double zoomX = 0, zoomY = 0, zoomW = 0, zoomH = 0;

  Placement& add(const std::string& file, double x, double y, int z = 0, double scale = 1);
};

void addPreview(const Preview& preview);
std::vector<Preview>& previews();

struct PreviewSet {
  explicit PreviewSet(void (*registerPreviews)());
};

}  // namespace contactsheet
