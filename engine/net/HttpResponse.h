#pragma once
// The answer to one HttpRequest, handed to its callback on the engine thread. `succeeded` means
// the transfer completed and the server answered with a 2xx status; a transfer that failed
// (refused, timed out, cancelled) has status 0 and says why in `errorText`, and an answer with
// another status carries that status, its body and an error text naming it.
#include <string>

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpResponse {
 public:
  HttpResponse(HttpRequest* request, int status, std::string body, std::string errorText, bool succeeded)
      : request_(request),
        status_(status),
        body_(std::move(body)),
        errorText_(std::move(errorText)),
        succeeded_(succeeded) {}

  HttpRequest* request() const { return request_.get(); }
  int status() const { return status_; }
  const std::string& body() const { return body_; }
  const std::string& errorText() const { return errorText_; }
  bool succeeded() const { return succeeded_; }

 private:
  RefPtr<HttpRequest> request_;
  int status_;
  std::string body_;
  std::string errorText_;
  bool succeeded_;
};

}  // namespace engine
