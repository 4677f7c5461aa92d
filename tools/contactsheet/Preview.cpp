/*
 * Collects scenes of placed pictures in one shared list, which PreviewSet objects fill by running
 * their table function on construction.
 */
#include "Preview.h"

namespace contactsheet {

Placement& Preview::add(const std::string& file, double x, double y, int z, double scale) {
  Placement p;
  p.file = file;
  p.x = x + offsetX;
  p.y = y + offsetY;
  p.z = z;
  p.scale = scale;
  items.push_back(p);
  return items.back();
}

std::vector<Preview>& previews() {
  // Built on the first call, so tables registering during static initialisation find it ready in
  // whatever order they run.
  static std::vector<Preview> all;
  return all;
}

void addPreview(const Preview& preview) { previews().push_back(preview); }

PreviewSet::PreviewSet(void (*registerPreviews)()) { registerPreviews(); }

}  // namespace contactsheet
