/*
 * Builds JSON by mutual recursion: each node fills its own fields, then its children's array is
 * attached, down to nodes that have none.
 */
#include "engine/node/NodeDump.h"

#include "engine/node/DumpFields.h"
#include "engine/node/Node.h"

namespace engine {

std::string dumpChildren(const Node* node) {
  std::string out = "[";
  if (node) {
    bool first = true;
    for (const Node* child : node->getChildren()) {
      if (!first) out += ',';
      first = false;
      out += dumpNodeTree(child);
    }
  }
  out += ']';
  return out;
}

std::string dumpNodeTree(const Node* node) {
  if (!node) return "null";
  DumpFields fields;
  node->describe(fields);
  // Added raw because dumpChildren already returns finished JSON.
  if (node->getChildrenCount() > 0) fields.setRaw("children", dumpChildren(node));
  return fields.toJson();
}

}  // namespace engine
