/*
 * Checks the rules of sending, answering and shutting down without any network, using a client
 * that records requests and lets the test supply the answers. A test sends requests, answers them
 * by index with answer() or fail(), and then calls dispatchResponses(), which runs the callbacks.
 * A separate parameterised test checks how a request bounds its timeouts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/net/HttpClient.h"
#include "engine/net/RecordingHttpClient.h"

using engine::HttpEvent;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::RecordingHttpClient;

namespace {

class HttpClientRules : public ::testing::Test {
 protected:
  // The callback flattens each answer to "tag:status:ok" or "tag:status:error", so a single vector
  // comparison covers both content and order. A 500 for tag "b" becomes "b:500:HTTP status 500".
  HttpRequest* request(const std::string& tag) {
    HttpRequest* r = HttpRequest::create();
    r->setUrl("https://example.invalid/" + tag);
    r->setTag(tag);
    r->setResponseCallback([this](HttpResponse& response) {
      answered.push_back(response.request()->getTag() + ":" + std::to_string(response.status()) + ":" +
                         (response.succeeded() ? "ok" : response.errorText()));
    });
    return r;
  }

  engine::AutoreleasePool pool;
  RecordingHttpClient client;
  std::vector<std::string> answered;
};

TEST_F(HttpClientRules, TheObserverSeesTheRequestWhenSentAndTheResponseBeforeItsCallback) {
  std::vector<std::string> seen;
  client.setObserver([&](const HttpEvent& e) {
    seen.push_back((e.op == HttpEvent::Op::Request ? "request " : "response ") + e.tag + " " +
                   std::to_string(e.status));
  });
  HttpRequest* r = request("POST test1");
  // Replaces the callback set by request(), so the callback and the observer write to the same
  // list and their order can be compared.
  r->setResponseCallback([&](HttpResponse&) { seen.push_back("callback"); });
  client.send(r);
  // The request event comes from send() itself and carries status 0, as there is no answer yet.
  EXPECT_EQ(seen, std::vector<std::string>{"request POST test1 0"});
  client.answer(0, 200, "fine");
  client.dispatchResponses();
  EXPECT_EQ(seen, (std::vector<std::string>{"request POST test1 0", "response POST test1 200", "callback"}));
}

TEST_F(HttpClientRules, StatusesOutsideTwoHundredAreFailuresNamingTheStatus) {
  client.send(request("a"));
  client.send(request("b"));
  client.send(request("c"));
  // The index is the position in sending order. 204 shows that success is not limited to 200, and
  // fail() gives status 0 with its text passed on unchanged.
  client.answer(0, 204, "");
  client.answer(1, 500, "oops");
  client.fail(2, "Connection refused");
  client.dispatchResponses();
  EXPECT_EQ(answered,
            (std::vector<std::string>{"a:204:ok", "b:500:HTTP status 500", "c:0:Connection refused"}));
}

// "second" has its answer ready as soon as it is sent, yet the running dispatch must not pick it
// up. Otherwise a callback that always sends again could keep one dispatch going forever.
TEST_F(HttpClientRules, ARequestSentFromACallbackIsAnsweredAtALaterDispatch) {
  client.answerEveryRequest(200, "");
  HttpRequest* first = request("first");
  first->setResponseCallback([&](HttpResponse&) {
    answered.push_back("first");
    client.send(request("second"));
  });
  client.send(first);
  client.dispatchResponses();
  EXPECT_EQ(answered, std::vector<std::string>{"first"});
  client.dispatchResponses();
  EXPECT_EQ(answered, (std::vector<std::string>{"first", "second:200:ok"}));
}

TEST_F(HttpClientRules, AfterShutdownRequestsFailAtTheNextDispatch) {
  client.send(request("in flight"));
  client.shutdown();
  EXPECT_EQ(client.pendingCount(), 0u);  // dropped without an answer
  client.send(request("late"));
  // The one recorded request is "in flight"; "late" was turned away before being recorded, but it
  // still gets a failed answer at the next dispatch.
  EXPECT_EQ(client.requests().size(), 1u);  // never reached the network
  client.dispatchResponses();
  EXPECT_EQ(answered, std::vector<std::string>{"late:0:HTTP client is shut down"});
}

// The value passed to a setter and the value its getter must then return.
struct TimeoutCase {
  double asked;
  double kept;
};

class Timeouts : public ::testing::TestWithParam<TimeoutCase> {};

// Both timeouts share the same lower and upper bounds: -1.0 becomes kMinTimeout and 1e9 becomes
// kMaxTimeout. Zero must not pass through, because libcurl reads it as no limit.
TEST_P(Timeouts, StayWithinBoundsSoNoneMeansForever) {
  engine::AutoreleasePool pool;
  HttpRequest* r = HttpRequest::create();
  r->setTimeout(GetParam().asked);
  r->setConnectTimeout(GetParam().asked);
  EXPECT_DOUBLE_EQ(r->getTimeout(), GetParam().kept);
  // NaN fails every ordering comparison, so bounds alone cannot be relied on to catch it. It
  // selects the default instead, and the two timeouts have separate defaults.
  EXPECT_DOUBLE_EQ(r->getConnectTimeout(),
                   std::isnan(GetParam().asked) ? HttpRequest::kDefaultConnectTimeout : GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Values, Timeouts,
                         ::testing::Values(TimeoutCase{2.5, 2.5}, TimeoutCase{0.0, HttpRequest::kMinTimeout},
                                           TimeoutCase{-1.0, HttpRequest::kMinTimeout},
                                           TimeoutCase{1e9, HttpRequest::kMaxTimeout},
                                           TimeoutCase{std::nan(""), HttpRequest::kDefaultTimeout}));

}  // namespace
