#include "engine/data/Dictionary.h"

#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"

namespace engine {

Dictionary* Dictionary::createWithContentsOfFile(const std::string& name) {
  PropertyList::Loaded loaded = PropertyList::loadAsset(name);
  // A broken file says so the first time it is read, not at every look-up.
  if (!loaded->ok) {
    if (loaded.fresh) warn("property list unreadable: %s", loaded->error.c_str());
    return nullptr;
  }
  if (!loaded->value.isDictionary()) {
    if (loaded.fresh) warn("property list unreadable: %s: the top value is not a dictionary", name.c_str());
    return nullptr;
  }
  // Shares the kept value (the translations are looked up at every label), never copies it.
  std::shared_ptr<const PropertyList::Result> result = loaded.result;
  auto* d = new Dictionary(std::shared_ptr<const Value>(result, &result->value));
  d->autorelease();
  return d;
}

Dictionary* Dictionary::create(Value entries) {
  auto* d = new Dictionary(std::make_shared<const Value>(
      entries.isDictionary() ? std::move(entries) : Value(Value::Dictionary{})));
  d->autorelease();
  return d;
}

}  // namespace engine
