#include "engine/video/VideoDecoder.h"
#include "engine/io/Library.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using VideoDecoding = EngineTest;

TEST_F(VideoDecoding, APictureOfOtherSidesThanTheFirstEndsTheVideoThere) {
    // A second of 64 x 48 pixels, then one of 96 x 64 in the same stream.
    const auto openVideo = libraryFunction<OpenVideo>("video", "openVideo");
    ASSERT_NE(openVideo, nullptr);
    useFixtures("video");
    std::unique_ptr<VideoDecoder> video;
    openVideo((dataDir / "res/resized.mp4").string().c_str(), video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(std::pair(video->width(), video->height()), std::pair(64, 48));
    std::vector<std::uint8_t> pixels(64 * 48 * 4);
    EXPECT_TRUE(video->advanceTo(0.85));
    EXPECT_TRUE(video->takePicture(pixels.data()));
    EXPECT_FALSE(video->advanceTo(1.05));
}

} // namespace
} // namespace engine
