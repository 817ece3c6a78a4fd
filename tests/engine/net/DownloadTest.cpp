/*
 * Runs downloads, unpacking and plain requests against a local server and checks which code, text
 * or file comes of them. Answers arrive through callbacks while frames pass, so each test starts
 * some work and then waits for its outcome. File downloads share one target that already holds
 * "earlier", which shows whether a failure has touched it. Listing the target's folder also
 * reveals partial files left behind. Callbacks are tied to an owner, and replacing that owner ends
 * the work.
 */
#include "engine/net/Download.h"

#include "engine/core/Error.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/ZipArchive.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Download::Code;
using support::HttpServer;
using enum HttpServer::Delivery;
using testing::ElementsAre;
using testing::Pair;

class Downloads : public EngineTest {
protected:
    /// Starts something with a callback, and waits for what the callback is given.
    template <class... Values>
    std::tuple<Values...> answer(auto start) {
        // The values are copied, as the references given to the callback need not outlive it. The
        // callback refers to this local, so it must not be called again once the wait is over.
        std::optional<std::tuple<Values...>> given;
        start([&](const Values&... values) { given.emplace(values...); });
        EXPECT_FALSE(given) << "answered before a frame had passed";
        waitUntil([&] { return given.has_value(); });
        return given.value();
    }

    // Clears the outcome but not the progress. A test that waits on progress after an earlier
    // download has to reset it first, or it would see the old numbers.
    void startFile(const std::string& url, const std::filesystem::path& path, std::size_t sizeLimit = 1 << 20) {
        outcome.reset();
        Download::createDownloadFile(
            url, textOf(path), *owner, [this] { outcome = Code::Success; },
            [this](auto received, auto expected) {
                progress = {received, expected};
            },
            [this](Code code, const std::string&) { outcome = code; }, sizeLimit);
    }

    Code finishFile() {
        waitUntil([&] { return outcome.has_value(); });
        return outcome.value();
    }

    // Lists whatever lies beside the target, in no particular order, so an exact comparison only
    // suits a single entry.
    [[nodiscard]] std::vector<fs::path> folder() const { return {fs::directory_iterator(dataDir / "Download"), {}}; }

    HttpServer server;
    // Optional so that a test can end this lifetime early by putting a new one in its place.
    std::optional<Lifetime> owner{std::in_place};
    // Writing the file also provides the folder that the downloads go to.
    const fs::path target = pathOf(writeFile("Download/1.1.zip", "earlier"));
    std::optional<Code> outcome;
    std::pair<std::int64_t, std::int64_t> progress;
};

TEST_F(Downloads, AFileReplacesTheEarlierOneOnlyOnceItIsWhole) {
    const std::string body(200'000, 'x');
    server.serve("/moved", {.body = "Moved", .status = 302, .location = "/file"});
    server.serve("/file", {.body = body, .delivery = Held});
    startFile(server.url("/moved"), target);
    // The held reply stalls after half of its 200,000 bytes. Waiting for exactly that number also
    // shows that the 5 bytes of the redirect's own body are not counted.
    waitUntil([&] { return progress.first == 100'000; });
    EXPECT_EQ(readFile(target), "earlier");

    server.release("/file");
    EXPECT_EQ(finishFile(), Code::Success);
    EXPECT_THAT(progress, Pair(200'000, 200'000));
    EXPECT_EQ(readFile(target), body);
    EXPECT_THAT(folder(), ElementsAre(target));
}

// Runs every failure against the same target, so each case must leave it fit for the next one. An
// answer with the wrong status is told apart from a transfer that never came to a proper end.
TEST_F(Downloads, AFailureIsReportedAndLeavesTheEarlierFile) {
    HttpServer untrusted(HttpServer::Scheme::Https);
    untrusted.serve("/file", {"secret"});
    const auto local = "file://" + writeFile("local.txt", "local");
    server.serve("/file", {"whole"});
    server.serve("/short", {.body = "half and half", .delivery = CutShort});
    server.serve("/part", {"a part", 206});
    server.serve("/loop", {.status = 302, .location = "/loop"});
    server.serve("/local", {.status = 302, .location = local});

    // A 206 is a bad status although it belongs to the successes, since it carries only a part. A
    // local file is refused both when asked for directly and when a redirect leads to it.
    const std::pair<std::string, Code> cases[] = {
        {server.url("/missing"), Code::BadStatus},
        {server.url("/part"), Code::BadStatus},
        {server.url("/short"), Code::TransferFailed},
        {server.url("/loop"), Code::TransferFailed},
        {server.url("/local"), Code::TransferFailed},
        {local, Code::TransferFailed},
        {untrusted.url("/file"), Code::TransferFailed},
        {"http://127.0.0.1:1/refused", Code::TransferFailed},
        {"", Code::TransferFailed},
    };
    for (const auto& [url, code] : cases) {
        SCOPED_TRACE(url);
        startFile(url, target);
        EXPECT_EQ(finishFile(), code);
        EXPECT_EQ(readFile(target), "earlier");
        EXPECT_THAT(folder(), ElementsAre(target));
    }
    // The first path lacks its parent folders and the second is itself a folder, so neither can
    // become a file even though the server answers properly.
    for (const auto& unwritable : {dataDir / "no/such/folder", dataDir / "Download"}) {
        startFile(server.url("/file"), unwritable);
        EXPECT_EQ(finishFile(), Code::TransferFailed) << unwritable;
    }
}

TEST_F(Downloads, AFailedRequestIsWarnedOfWithTheLibrarysReasonAndWithoutItsQuery) {
    HttpServer untrusted(HttpServer::Scheme::Https);
    untrusted.serve("/file", {"secret"});
    const auto [code, reason] = answer<Code, std::string>([&](auto done) {
        Download::createDownloadFile(
            untrusted.url("/file?token=12345"), textOf(target), *owner, [] {}, {}, done, 1 << 20);
    });
    EXPECT_EQ(code, Code::TransferFailed);
    EXPECT_THAT(reason, testing::HasSubstr(": SSL certificate problem: "));
    // The warning gives the address without the query, which may hold credentials that do not
    // belong in a log.
    EXPECT_THAT(console, ElementsAre(fmt::format("the request for {} failed: {}", untrusted.url("/file"), reason)));
}

TEST_F(Downloads, AFileLongerThanItsLimitIsGivenUpAndNothingOfItIsKept) {
    const std::string body(200'000, 'x');
    // The limit is inclusive: 200,000 bytes pass a limit of 200,000 and fail one of 199,999.
    const std::pair<std::size_t, Code> limits[] = {{body.size() - 1, Code::OutOfBounds}, {body.size(), Code::Success}};
    // A chunked reply does not announce its length, so there the limit can only be kept by
    // counting the bytes as they arrive.
    for (const auto delivery : {Whole, Chunked}) {
        server.serve("/file", {.body = body, .delivery = delivery});
        for (const auto& [limit, code] : limits) {
            SCOPED_TRACE(limit);
            // The case that succeeds replaces the target, so it is put back for the next delivery.
            writeFile(textOf(target), "earlier");
            progress = {};
            startFile(server.url("/file"), target, limit);
            EXPECT_EQ(finishFile(), code);
            EXPECT_LE(progress.first, limit);
            EXPECT_EQ(readFile(target), code == Code::Success ? body : "earlier");
            EXPECT_THAT(folder(), ElementsAre(target));
        }
    }
}

TEST_F(Downloads, WorkEndsWithItsOwnerAndWithTheEngine) {
    server.serve("/file", {.body = "12345678", .delivery = Held});
    // Leaves a download stuck halfway, with its partial file next to the target. Progress is reset
    // so that the wait cannot be met by the previous download.
    const auto startAndStall = [&] {
        progress = {};
        startFile(server.url("/file"), target);
        waitUntil([&] { return progress.first > 0; });
        EXPECT_EQ(folder().size(), 2u);
    };

    startAndStall();
    // Destroys the old lifetime before making the new one. The partial file goes some frames
    // later, and one more frame gives a late callback the chance to show itself.
    owner.emplace();
    waitUntil([&] { return folder().size() == 1; });
    frame();
    EXPECT_FALSE(outcome);

    startAndStall();
    restart();
    // No waiting here: the partial file must be gone by the time the restart returns.
    EXPECT_THAT(folder(), ElementsAre(target));
    EXPECT_EQ(readFile(target), "earlier");
}

TEST_F(Downloads, ATextComesWholeOrNotAtAll) {
    // The bound call takes the callback as its last argument. An Owner is passed because
    // bind_front stores copies of its arguments, and it stands for the lifetime without copying
    // it.
    const auto fetch = [&](HttpServer::Reply reply) {
        server.serve("/text", std::move(reply));
        return answer<Code, std::string>(
            std::bind_front(Download::createDownloadString, server.url("/text"), Owner(*owner)));
    };
    using testing::FieldsAre;
    EXPECT_THAT(fetch({"版本 1.2"}), FieldsAre(Code::Success, "版本 1.2"));
    EXPECT_THAT(fetch({"Sorry", 500}), FieldsAre(Code::BadStatus, ""));
    // One byte over the default limit of a request. As with the other failures, none of the text
    // that did arrive is handed over.
    EXPECT_THAT(fetch({std::string(HttpRequest().sizeLimit + 1, 'x')}), FieldsAre(Code::OutOfBounds, ""));
    EXPECT_THAT(fetch({.body = "half and half", .delivery = CutShort}), FieldsAre(Code::TransferFailed, ""));
}

TEST_F(Downloads, AnImageIsHandedOverDecodedOnlyIfItDecodesWithinItsSize) {
    const auto fetch = [&](std::string bytes, int longestSide = Image::longestSide) {
        server.serve("/a.png", {std::move(bytes)});
        return answer<Code, Download::Image>(
            std::bind_front(Download::createDownloadImage, server.url("/a.png"), Owner(*owner), longestSide));
    };
    const auto picture = files().read("image/zjh.png");
    const auto [code, image] = fetch(picture);
    EXPECT_EQ(code, Code::Success);
    // Saving must give back the very bytes that were downloaded, not a new encoding of the decoded
    // pixels.
    EXPECT_TRUE(image.saveToFile(textOf(target)));
    EXPECT_EQ(readFile(target), picture);
    const auto decoded = Image::decode(picture, "zjh");
    EXPECT_EQ(std::tie(image.picture.width, image.picture.height, image.picture.pixels),
              std::tie(decoded.width, decoded.height, decoded.pixels));

    // The limit applies to the longer side and is inclusive, so one less than that side is already
    // too small.
    const int longer = std::max(decoded.width, decoded.height);
    EXPECT_EQ(get<Code>(fetch(picture, longer)), Code::Success);
    EXPECT_EQ(get<Code>(fetch(picture, longer - 1)), Code::BadImage);
    EXPECT_EQ(get<Code>(fetch("<html>")), Code::BadImage);
    EXPECT_EQ(get<Code>(fetch(picture.substr(0, picture.size() / 2))), Code::BadImage);
}

TEST_F(Downloads, UnpackingAnswersWithACode) {
    const auto unpack = [&] {
        return get<Code>(answer<Code>(
            [&](auto done) { Download::uncompress(textOf(target), textOf(dataDir), *owner, done, {"res"}); }));
    };
    // The target still holds the text "earlier", which is no archive.
    EXPECT_EQ(unpack(), Code::BadArchive);
    writeFile(textOf(target), support::zipArchive({{"res/new.txt", "new"}}));
    EXPECT_EQ(unpack(), Code::Success);
    EXPECT_EQ(readFile(dataDir / "res/new.txt"), "new");
}

TEST_F(Downloads, ARequestTimesOutAndRefusesAHeaderThatWouldBreakItsLine) {
    server.serve("/slow", {.body = "12345678", .delivery = Held});
    const auto [response] = answer<HttpResponse>(
        [&](auto done) { http().send({.url = server.url("/slow"), .timeout = 50ms}, *owner, done); });
    // The server holds back the rest of the body for good, so only the timeout can end this.
    // Status 0 marks a request without a complete answer.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, testing::HasSubstr("Timeout"));

    // The line break would end the token's line and start a second header. The error comes out of
    // the call itself, so no callback is needed.
    EXPECT_ERROR(http().send({.url = server.url("/"), .headers = {{"token", "a\r\nHost: b"}}}, *owner, {}),
                 "control character");
}

} // namespace
} // namespace engine
