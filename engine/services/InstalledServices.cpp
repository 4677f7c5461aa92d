/*
 * Exchanges the whole set of service pointers in one call, for installing and restoring alike, so
 * nested instances must end in reverse order of creation.
 */
#include "engine/services/InstalledServices.h"

#include "engine/services/Services.h"

namespace engine {

// A null member also replaces what was installed, leaving the built-in default to answer.
InstalledServices::Set InstalledServices::swapIn(const Set& set) {
  Set replaced;
  replaced.sound = Services::setSound(set.sound);
  replaced.store = Services::setStore(set.store);
  replaced.http = Services::setHttp(set.http);
  replaced.host = Services::setHost(set.host);
  replaced.messages = Services::setMessages(set.messages);
  replaced.device = Services::setDevice(set.device);
  return replaced;
}

InstalledServices::InstalledServices(const Set& set) : previous_(swapIn(set)) {}

InstalledServices::~InstalledServices() { swapIn(previous_); }

}  // namespace engine
