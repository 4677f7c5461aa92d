/*
 * Screens each call before a concrete host acts on it. Static and instance calls must match the
 * signature's argument count and pass the subclass's lookup; then they are reported and handed to
 * the matching invoke method. An invoke method reached this way can therefore count on a known
 * method and the right number of arguments.
 */
#include "engine/host/HostBridge.h"

#include "engine/base/Log.h"

namespace engine {

// Walks the part between the brackets one type at a time: "(Ljava/lang/String;[I)V" gives 2, "()V"
// gives 0, and "(I)" gives -1 for want of a return type.
int HostBridge::argumentCount(const std::string& signature) {
  if (signature.empty() || signature[0] != '(') return -1;
  int count = 0;
  size_t i = 1;
  while (i < signature.size() && signature[i] != ')') {
    while (i < signature.size() && signature[i] == '[') ++i;  // arrays count as one argument
    // Reached when the text ends in array marks, as in "([", which name no element type.
    if (i >= signature.size()) return -1;
    const char c = signature[i];
    if (c == 'L') {
      // A class name may itself contain type letters or ')', so the scan jumps past its ';'
      // instead of reading on.
      const size_t end = signature.find(';', i);
      if (end == std::string::npos) return -1;
      i = end + 1;
    } else if (std::string("ZBCSIJFD").find(c) != std::string::npos) {
      ++i;
    } else {
      return -1;
    }
    ++count;
  }
  if (i >= signature.size() || i + 1 >= signature.size()) return -1;  // no ')' or no return type
  return count;
}

// Looks only at the character after ')' and the last one. An array return such as
// "()[Ljava/lang/String;" is false, because '[' comes first.
bool HostBridge::returnsObject(const std::string& signature) {
  const size_t close = signature.find(')');
  return close != std::string::npos && close + 1 < signature.size() && signature[close + 1] == 'L' &&
         signature.back() == ';';
}

void HostBridge::report(const HostEvent& event) const {
  if (observer_) observer_(event);
}

bool HostBridge::admitStaticCall(const std::string& className, const std::string& method,
                                 const std::string& signature, const std::vector<std::string>& args) const {
  // A malformed signature counts as -1, which no argument list can equal, so it is refused before
  // the subclass is asked. The cast keeps that comparison signed.
  if (argumentCount(signature) != static_cast<int>(args.size()) ||
      !hasStaticMethod(className, method, signature)) {
    log("host: static method %s %s not found on %s, call skipped", method.c_str(), signature.c_str(),
        className.c_str());
    return false;
  }
  // Only built when someone listens: scenes call the host every frame, and the copies would be the
  // only allocations of such a frame.
  if (observer_) {
    report(HostEvent::call(HostEvent::Kind::StaticCall, className, method, signature, args));
  }
  return true;
}

std::optional<HostObject> HostBridge::callStaticMethod(const std::string& className,
                                                       const std::string& method,
                                                       const std::string& signature,
                                                       const std::vector<std::string>& args) {
  // An empty result has two causes: the call was refused here, or the host ran it and had no
  // object to return.
  if (!admitStaticCall(className, method, signature, args)) return std::nullopt;
  return invokeStatic(className, method, signature, args);
}

void HostBridge::callStaticMethodDroppingAnswer(const std::string& className, const std::string& method,
                                                const std::string& signature,
                                                const std::vector<std::string>& args) {
  if (admitStaticCall(className, method, signature, args))
    invokeStaticDroppingAnswer(className, method, signature, args);
}

void HostBridge::invokeStaticDroppingAnswer(const std::string& className, const std::string& method,
                                            const std::string& signature,
                                            const std::vector<std::string>& args) {
  invokeStatic(className, method, signature, args);
}

void HostBridge::callInstanceMethod(const HostObject& object, const std::string& method,
                                    const std::string& signature, const std::vector<std::string>& args) {
  // Handle 0 is the default of HostObject, so an object that no host filled in is turned away
  // before the lookup.
  if (object.handle == 0 || argumentCount(signature) != static_cast<int>(args.size()) ||
      !hasInstanceMethod(object, method, signature)) {
    log("host: instance method %s %s not found on %s, call skipped", method.c_str(), signature.c_str(),
        object.className.c_str());
    return;
  }
  report(HostEvent::call(HostEvent::Kind::InstanceCall, object.className, method, signature, args));
  invokeInstance(object, method, signature, args);
}

void HostBridge::openUrl(const std::string& url) {
  // No lookup applies to URLs: each one, even an empty one, is reported and passed on, and the
  // host decides what to do with it.
  HostEvent e;
  e.kind = HostEvent::Kind::OpenUrl;
  e.url = url;
  report(e);
  invokeOpenUrl(url);
}

}  // namespace engine
