#pragma once
// Turns a node tree into the JSON the driver's `dump` command writes: one object per node,
//   {"class", "name", "file", "text", "x", "y", "sx", "sy", "rot", "opacity", "visible", "z",
//    "tag", "children"}
// with only the keys that apply (a name when set, a sprite's picture as `file`, a label's `text`,
// a tag when set, children when there are any), positions in the parent's coordinates and the
// children in drawing order. Each node fills its own fields through Node::describe.
#include <string>

namespace engine {

class Node;

// The JSON object of `node` and everything below it ("null" for no node).
std::string dumpNodeTree(const Node* node);
// The JSON array of the children of `node`, each as dumpNodeTree writes it.
std::string dumpChildren(const Node* node);

}  // namespace engine
