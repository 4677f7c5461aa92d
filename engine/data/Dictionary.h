#pragma once
// A property-list dictionary as an engine object: what a scene loads when it reads
// "MultiLanguage.plist" or a particle file. Auto-released like every engine object, so a scene
// that keeps nothing from it leaves nothing behind.
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/data/Value.h"

namespace engine {

class Dictionary : public Ref {
 public:
  // The dictionary in asset `name`, or nullptr (with a log line naming the file and the fault)
  // when the file is missing, malformed or does not hold a dictionary at its top.
  static Dictionary* createWithContentsOfFile(const std::string& name);
  // A dictionary holding `entries` (a non-dictionary gives an empty one).
  static Dictionary* create(Value entries);

  // The entry under `key`, or a null value.
  const Value& objectForKey(const std::string& key) const { return (*root_)[key]; }
  bool hasKey(const std::string& key) const { return root_->has(key); }
  size_t count() const { return root_->size(); }
  const Value& value() const { return *root_; }

 protected:
  explicit Dictionary(std::shared_ptr<const Value> root) : root_(std::move(root)) {}

 private:
  std::shared_ptr<const Value> root_;  // never null; shared with the kept file
};

}  // namespace engine
