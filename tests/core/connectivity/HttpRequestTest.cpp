/*
 * Runs HttpRequest against a local server and checks what a caller sees after Wait(): the status
 * as sent and the headers, or status 0 with an error text when no answer came.
 */
#include "engine/platform/HttpRequest.h"

#include <gtest/gtest.h>

#include "tests/core/connectivity/LocalHttpServer.h"

namespace {

using engine::platform::HttpRequest;

TEST(HttpRequest, StatusesComeBackAsTheyAreAndRedirectsAreNotFollowed) {
    for (int status : {200, 204, 301, 302, 500}) {
        testsupport::LocalHttpServer server(status);
        HttpRequest request(server.Url(), {.timeoutSeconds = 5.0, .maxRedirects = 0});
        request.Wait();
        EXPECT_EQ(request.Status(), status);
        // The server sends "Date" and the lookup asks for "date", so case doesn't matter in header
        // names.
        EXPECT_EQ(request.Header("date"), "Wed, 30 Dec 2026 08:00:00 GMT") << status;
        EXPECT_EQ(server.Requests(), 1) << status;
    }
}

TEST(HttpRequest, AServerThatNeverAnswersTimesOutWithoutAStatus) {
    testsupport::LocalHttpServer server(0);
    // Far shorter than the other limits, since this test has to sit it out.
    HttpRequest request(server.Url(), {.timeoutSeconds = 0.3, .maxRedirects = 0});
    request.Wait();
    EXPECT_EQ(request.Status(), 0);
    EXPECT_FALSE(request.Error().empty());
}

TEST(HttpRequest, OnlyWebAddressesAreRequested) {
    HttpRequest request("file:///etc/hostname", {.timeoutSeconds = 1.0, .maxRedirects = 0});
    request.Wait();
    EXPECT_EQ(request.Status(), 0);
    EXPECT_FALSE(request.Error().empty());
}

}  // namespace
