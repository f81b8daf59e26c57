// Downloaded pictures: decoded on the worker, size-checked before decoding, cut to the lower-left
// 128 x 128.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/image/Pictures.h"

namespace zentharo::platform {
namespace {

// A 24-bit BMP, bottom-up rows; the bottom-left pixel red, the others blue.
std::string Bmp(int w, int h) {
    return EncodeBmp24(w, h, [](int x, int y) { return x == 0 && y == 0 ? 0xFF0000u : 0x0000FFu; });
}

TEST(Pictures, CutToTheLowerLeftCorner) {
    const PictureResult r = DecodePicture(Bmp(200, 150));
    ASSERT_TRUE(r.picture) << r.error;
    EXPECT_EQ(r.picture->width, 128);
    EXPECT_EQ(r.picture->height, 128);
    // Row 0 of the kept picture is its bottom row: the red corner comes first.
    EXPECT_EQ(static_cast<uint8_t>(r.picture->rgba[0]), 255);
    EXPECT_EQ(static_cast<uint8_t>(r.picture->rgba[2]), 0);
}

TEST(Pictures, RefusedBeforeDecoding) {
    EXPECT_FALSE(DecodePicture("").picture);
    EXPECT_FALSE(DecodePicture("hello, not a picture").picture);
    EXPECT_FALSE(DecodePicture(Bmp(1100, 2)).picture);  // wider than 1024
    EXPECT_FALSE(DecodePicture(std::string(300u << 10, 'x')).picture);
    const PictureResult small = DecodePicture(Bmp(40, 30));
    ASSERT_TRUE(small.picture);
    EXPECT_EQ(small.picture->width, 40);
}

TEST(Pictures, TheWorkerDecodesAndTheStoreKeepsThem) {
    PictureStore store;
    const PictureStore::Ticket a = store.Submit(Bmp(64, 64));
    const PictureStore::Ticket b = store.Submit("junk");
    store.Drain();
    std::optional<PictureResult> ra = store.Take(a), rb = store.Take(b);
    ASSERT_TRUE(ra && rb);
    ASSERT_TRUE(ra->picture);
    EXPECT_FALSE(rb->picture);
    EXPECT_FALSE(store.Take(a)) << "taken once";
    const std::string sprite = store.Keep(std::move(*ra->picture));
    ASSERT_NE(store.Find(sprite), nullptr);
    store.Forget(sprite);
    EXPECT_EQ(store.Find(sprite), nullptr);
}

}  // namespace
}  // namespace zentharo::platform
