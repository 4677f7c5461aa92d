/*
 * Turns each started transfer into an outcome carrying kRefusal, which waits in refused_ until
 * takeFinished collects it.
 */
#include "engine/net/RefusingHttpClient.h"

#include "engine/base/Log.h"

namespace engine {

void RefusingHttpClient::startTransfer(const Transfer& transfer) {
  log("HTTP: %s (\"%s\", tag \"%s\")", kRefusal, transfer.url.c_str(), transfer.tag.c_str());
  Outcome refused;
  refused.id = transfer.id;
  refused.errorText = kRefusal;
  refused_.push_back(refused);
}

std::vector<HttpClient::Outcome> RefusingHttpClient::takeFinished(const std::vector<uint64_t>&,
                                                                  Clock::time_point) {
  std::vector<Outcome> out;
  // The swap empties refused_, so the next call does not return the same refusals again.
  out.swap(refused_);
  return out;
}

}  // namespace engine
