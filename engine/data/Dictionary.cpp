#include "engine/data/Dictionary.h"

#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"

namespace engine {

Dictionary* Dictionary::createWithContentsOfFile(const std::string& name) {
  PropertyList::Result result = PropertyList::loadAsset(name);
  if (!result) {
    warn("property list unreadable: %s", result.error.c_str());
    return nullptr;
  }
  if (!result.value.isDictionary()) {
    warn("property list unreadable: %s: the top value is not a dictionary", name.c_str());
    return nullptr;
  }
  return create(std::move(result.value));
}

Dictionary* Dictionary::create(Value entries) {
  auto* d = new Dictionary(entries.isDictionary() ? std::move(entries) : Value(Value::Dictionary{}));
  d->autorelease();
  return d;
}

}  // namespace engine
