#pragma once
// One tagged HTTP GET request: where to, what to call with the answer, and which object must stay
// alive until then. The client holds the request (and through it the target) from send() until
// the response has been delivered, so a response callback never meets a dead target.
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class HttpResponse;

class HttpRequest : public Ref {
 public:
  using Callback = std::function<void(HttpResponse& response)>;

  static constexpr double kDefaultConnectTimeout = 5.0;
  static constexpr double kDefaultTimeout = 10.0;
  // Timeouts are kept within these bounds: a zero or negative timeout would mean "wait forever".
  static constexpr double kMinTimeout = 0.05;
  static constexpr double kMaxTimeout = 300.0;

  // A new auto-released request (GET, default timeouts).
  static HttpRequest* create();

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

  // Kept alive (retained) until the response is delivered.
  void setTarget(Ref* target) { target_ = target; }
  Ref* getTarget() const { return target_.get(); }
  void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getResponseCallback() const { return callback_; }

  // Seconds to establish the connection, and for the whole transfer (clamped to the bounds).
  void setConnectTimeout(double seconds);
  void setTimeout(double seconds);
  double getConnectTimeout() const { return connectTimeout_; }
  double getTimeout() const { return timeout_; }

 protected:
  HttpRequest() = default;

 private:
  std::string url_;
  std::string tag_;
  RefPtr<Ref> target_;
  Callback callback_;
  double connectTimeout_ = kDefaultConnectTimeout;
  double timeout_ = kDefaultTimeout;
};

}  // namespace engine
