// Form encoding and the scripted server: routing, delays, completion, errors and what was sent.
#include <gtest/gtest.h>

#include <string>

#include "platform/http/Http.h"

namespace zentharo::platform {
namespace {

// Checks the form encoder against exact strings, then FakeHttp, a server scripted by the test.
// Route ties a method and URL pattern to a reply made of status, text, delay in seconds and
// transport error. Get and PostForm return a handle at once, and time passes for a request only in
// Poll, which raises its progress and at last fills in status, text and error. The requests are
// also kept in Sent for later checks. Encoding works on UTF-8 bytes, so one accented letter
// becomes two or three escapes.
TEST(HttpFormEncodingTest, FieldsKeepTheirOrderAndAreEncoded) {
    struct Case {
        FormFields fields;
        std::string body;
    } const cases[] = {
        {{}, ""},
        {{{"table", "useKestrovan"}, {"idUser", "Ab12x"}, {"name", "Tarvo"}},
         "table=useKestrovan&idUser=Ab12x&name=Tarvo"},
        {{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},  // given order, not sorted
        {{{"name", "two words"}}, "name=two%20words"},
        {{{"q", "a&b=c+d%e"}}, "q=a%26b%3Dc%2Bd%25e"},
        {{{"keep", "AZaz09-._~"}}, "keep=AZaz09-._~"},
        {{{"city", "Hà Nội"}}, "city=H%C3%A0%20N%E1%BB%99i"},
        {{{"empty", ""}, {"after", "x"}}, "empty=&after=x"},
        {{{"odd key/?", "#"}}, "odd%20key%2F%3F=%23"},
        {{{"line", "a\r\nb"}}, "line=a%0D%0Ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.body);
}

class HttpFakeServerTest : public ::testing::Test {
  protected:
    // Made anew for each test, so routes and sent requests start out empty.
    FakeHttp http;
};

TEST_F(HttpFakeServerTest, RequestCompletesAfterItsDelayWithProgressOnTheWay) {
    http.Route("POST", "http://host/post.php", {200, "Done", 0.5, ""});
    const HttpHandle r = http.PostForm("http://host/post.php", {{"table", "useKestrovan"}});
    EXPECT_FALSE(r->IsDone()) << "never completes inside the call that starts it";
    EXPECT_EQ(r->progress, 0.0f);

    // Progress is elapsed time over delay: 0.2 / 0.5 = 0.4, then 0.8 after the second poll. The
    // last 0.1 completes the 0.5 s and sets it to exactly 1.
    http.Poll(0.2);
    EXPECT_FALSE(r->IsDone());
    EXPECT_NEAR(r->progress, 0.4f, 1e-5);
    http.Poll(0.2);
    EXPECT_FALSE(r->IsDone());
    EXPECT_NEAR(r->progress, 0.8f, 1e-5);
    http.Poll(0.1);
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->progress, 1.0f);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->text, "Done");
    EXPECT_TRUE(r->error.empty());
}

TEST_F(HttpFakeServerTest, ZeroDelayCompletesAtTheNextPoll) {
    http.Route("GET", "http://host/v", {200, "version: 3", 0, ""});
    const HttpHandle r = http.Get("http://host/v");
    EXPECT_FALSE(r->IsDone());
    // A poll of no time at all is enough to finish a request without delay, but the poll is still
    // needed.
    http.Poll(0);
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->text, "version: 3");
}

// Completion needs a small tolerance: a plain test of elapsed time against the delay would still
// be waiting after ten frames of 0.1 s. The tolerance must stay below one frame, since the request
// may not be done one poll earlier.
TEST_F(HttpFakeServerTest, FrameTimesAddingUpToTheDelayFinishOnTime) {
    // Ten frames of 0.1 s, or thirty of 1/60 s, add up to a hair under the delay in binary.
    struct Case {
        double delay, frame;
        int frames;
    } const cases[] = {{1.0, 0.1, 10}, {0.5, 1.0 / 60.0, 30}, {0.3, 0.05, 6}};
    for (const auto& c : cases) {
        // Routing the same address again replaces the reply, so each round runs with its own
        // delay.
        http.Route("GET", "http://host/slow", {200, "ok", c.delay, ""});
        const HttpHandle r = http.Get("http://host/slow");
        for (int i = 0; i < c.frames - 1; ++i) http.Poll(c.frame);
        EXPECT_FALSE(r->IsDone()) << c.delay;
        http.Poll(c.frame);
        EXPECT_TRUE(r->IsDone()) << c.delay << " s after " << c.frames << " frames";
    }
}

TEST_F(HttpFakeServerTest, RequestsInFlightFinishByDelayNotByStartOrder) {
    http.Route("GET", "http://host/slow", {200, "slow", 1.0, ""});
    http.Route("GET", "http://host/fast", {200, "fast", 0.25, ""});
    const HttpHandle slow = http.Get("http://host/slow");
    const HttpHandle fast = http.Get("http://host/fast");
    // The fast request needs 0.25 s and is done, although it was started second; the slow one is
    // half way through its 1 s.
    http.Poll(0.5);
    EXPECT_TRUE(fast->IsDone());
    EXPECT_FALSE(slow->IsDone());
    http.Poll(0.5);
    EXPECT_TRUE(slow->IsDone());
}

TEST_F(HttpFakeServerTest, NegativeFrameTimeDoesNotAdvance) {
    http.Route("GET", "http://host/a", {200, "a", 0.5, ""});
    const HttpHandle r = http.Get("http://host/a");
    // Time that runs backwards is ignored. Had it been added, the request would now stand ten
    // seconds before its start and its progress would be below zero.
    http.Poll(-10);
    EXPECT_FALSE(r->IsDone());
    EXPECT_EQ(r->progress, 0.0f);
}

// A pattern ending in * matches whatever begins with the text before it; other patterns must equal
// the whole URL. "avatars/3.png" fits two prefixes and the longer one wins, while "avatars/7.png"
// fits those two and an exact route, which wins over both.
TEST_F(HttpFakeServerTest, RoutesMatchByMethodExactUrlOrLongestPrefix) {
    http.Route("GET", "http://host/img/*", {200, "any picture", 0, ""});
    http.Route("GET", "http://host/img/avatars/*", {200, "an avatar", 0, ""});
    http.Route("GET", "http://host/img/avatars/7.png", {200, "avatar seven", 0, ""});
    http.Route("POST", "http://host/form", {200, "posted", 0, ""});

    struct Case {
        const char* method;
        const char* url;
        int status;
        const char* text;
        const char* error;
    } const cases[] = {
        {"GET", "http://host/img/logo.png", 200, "any picture", ""},
        {"GET", "http://host/img/avatars/3.png", 200, "an avatar", ""},
        {"GET", "http://host/img/avatars/7.png", 200, "avatar seven", ""},
        {"GET", "http://host/img/", 200, "any picture", ""},  // the prefix itself matches
        {"GET", "http://host/im", 0, "", "no route"},
        {"GET", "http://host/form", 0, "", "no route"},  // routed for POST only
        {"POST", "http://host/form", 200, "posted", ""},
        {"POST", "http://host/form?x=1", 0, "", "no route"},  // exact means exact
    };
    for (const auto& c : cases) {
        // The method is turned into a std::string because comparing two char pointers with ==
        // would compare addresses and not letters.
        const HttpHandle r = std::string(c.method) == "GET" ? http.Get(c.url) : http.PostForm(c.url, {});
        http.Poll(0);
        ASSERT_TRUE(r->IsDone()) << c.method << " " << c.url;
        EXPECT_EQ(r->status, c.status) << c.method << " " << c.url;
        EXPECT_EQ(r->text, c.text) << c.method << " " << c.url;
        EXPECT_EQ(r->error, c.error) << c.method << " " << c.url;
    }
}

// The key is the method and pattern together, and the last call wins for it.
TEST_F(HttpFakeServerTest, RoutingTheSamePatternAgainReplacesTheReply) {
    http.Route("GET", "http://host/list*", {200, "first", 0, ""});
    http.Route("GET", "http://host/list*", {500, "second", 0, ""});
    const HttpHandle r = http.Get("http://host/list?page=1");
    http.Poll(0);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(r->text, "second");
}

// The failure is reported through the handle like any other result: the call itself returns
// normally and the request is finished by the next poll.
TEST_F(HttpFakeServerTest, UnroutedRequestFailsWithNoRouteAtTheNextPoll) {
    const HttpHandle r = http.PostForm("http://nowhere/x", {{"a", "1"}});
    EXPECT_FALSE(r->IsDone());
    http.Poll(0);
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->error, "no route");
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->text, "");
}

// A reply with an error text counts as a failed transfer, so its status 200 and its body are held
// back and the caller sees 0 and an empty text.
TEST_F(HttpFakeServerTest, TransportErrorCompletesWithAnEmptyReply) {
    http.Route("GET", "http://host/down", {200, "body that never arrives", 0.2, "connection refused"});
    const HttpHandle r = http.Get("http://host/down");
    http.Poll(0.1);
    EXPECT_FALSE(r->IsDone()) << "a failure also takes its time";
    http.Poll(0.1);
    ASSERT_TRUE(r->IsDone());
    EXPECT_EQ(r->error, "connection refused");
    EXPECT_EQ(r->text, "");
    EXPECT_EQ(r->status, 0);
}

// The reply is chosen when the request starts. The first request therefore still gets its "a"
// after 0.5 s though the route is gone, while the second finds none.
TEST_F(HttpFakeServerTest, ClearRoutesAffectsOnlyLaterRequests) {
    http.Route("GET", "http://host/a", {200, "a", 0.5, ""});
    const HttpHandle before = http.Get("http://host/a");
    http.ClearRoutes();
    const HttpHandle after = http.Get("http://host/a");
    http.Poll(0.5);
    EXPECT_EQ(before->text, "a");
    EXPECT_EQ(after->error, "no route");
}

// Nothing is polled here, so a request is recorded when it is sent and not when it completes.
// Those without a matching route are kept too: the only route is for POST, yet both GETs are in
// the list.
TEST_F(HttpFakeServerTest, SentKeepsEveryRequestInOrderWithItsForm) {
    http.Route("POST", "http://host/*", {200, "", 0, ""});
    http.Get("http://host/one");
    http.PostForm("http://host/two", {{"table", "WeeklyReward"}, {"myID", "Ab12x"}});
    http.Get("http://unrouted/three");

    const auto& sent = http.Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]->method, "GET");
    EXPECT_EQ(sent[0]->url, "http://host/one");
    EXPECT_TRUE(sent[0]->form.empty());
    EXPECT_EQ(sent[1]->method, "POST");
    EXPECT_EQ(sent[1]->url, "http://host/two");
    EXPECT_EQ(EncodeForm(sent[1]->form), "table=WeeklyReward&myID=Ab12x");
    EXPECT_EQ(sent[2]->url, "http://unrouted/three");
}

}  // namespace
}  // namespace zentharo::platform
