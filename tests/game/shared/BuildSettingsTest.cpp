/*
 * Pins the compiled-in host class name and identifiers, and checks which URLs may replace the
 * analytics endpoint at run time. A replaced endpoint would outlive its test, so the fixture puts
 * the built-in one back after each case; the refused cases rely on that when they compare with the
 * built-in address.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "shared/BuildSettings.h"

namespace {

using gametest::GameFixture;

TEST(BuildSettingsTest, TheHostClassAndAdUnitsAreTheBuiltInOnes) {
  EXPECT_STREQ(settings::HostActivityClass, "com/velmora/android/lumisalon/lumisalon");
  EXPECT_EQ(std::string(settings::AdUnitMain).rfind("ca-app-pub-", 0), 0u);
  EXPECT_EQ(std::string(settings::AdUnitAlt).rfind("ca-app-pub-", 0), 0u);
  EXPECT_FALSE(std::string(settings::AnalyticsTrackingId).empty());
}

struct EndpointCase {
  const char* url;
  bool taken;
};

class AnalyticsEndpointTest : public GameFixture, public ::testing::WithParamInterface<EndpointCase> {
 protected:
  void TearDown() override {
    settings::resetAnalyticsEndpoint();
    GameFixture::TearDown();
  }
};

TEST_P(AnalyticsEndpointTest, OnlyPlainHttpUrlsReplaceTheEndpoint) {
  const EndpointCase c = GetParam();
  // The return value and the endpoint in force must agree: a refused URL gives false and changes
  // nothing.
  EXPECT_EQ(settings::setAnalyticsEndpoint(c.url), c.taken);
  EXPECT_EQ(settings::analyticsEndpoint(),
            c.taken ? std::string(c.url) : std::string(settings::AnalyticsEndpoint));
}

// The refused URLs have another scheme, no host, a space or line break, a query of their own, or
// no text.
INSTANTIATE_TEST_SUITE_P(
    Urls, AnalyticsEndpointTest,
    ::testing::Values(EndpointCase{"http://127.0.0.1:8080/collect", true},
                      EndpointCase{"https://example.test/collect", true}, EndpointCase{"ftp://host/x", false},
                      EndpointCase{"file:///etc/passwd", false}, EndpointCase{"http://", false},
                      EndpointCase{"http:///path", false}, EndpointCase{"http://host/a b", false},
                      EndpointCase{"http://host/a\r\nX-Injected: 1", false},
                      EndpointCase{"http://host/collect?already=1", false}, EndpointCase{"", false}));

}  // namespace
