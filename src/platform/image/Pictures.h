#pragma once
// Downloaded pictures: bytes decoded (stb_image) on a worker thread, off the frame path, checked
// for size before decoding and cut to their lower-left corner of at most 128 x 128. Decoded
// pictures are kept under sprite ids of their own ("net/1", "net/2", ...) that a Picture can show
// and a renderer can draw.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zentharo::platform {

struct PictureLimits {
    size_t maxBytes = 256u << 10;  // the encoded file
    int maxSide = 1024;            // width and height before decoding
    int crop = 128;                // the kept corner
};

struct DecodedPicture {
    int width = 0, height = 0;
    std::string rgba;  // width * height * 4 bytes, rows bottom-up as cut from the picture
};

struct PictureResult {
    std::optional<DecodedPicture> picture;
    std::string error;  // one line when there is no picture
};

// Decodes on the calling thread (what the worker runs).
PictureResult DecodePicture(std::string_view bytes, const PictureLimits& limits = {});

// A 24-bit BMP of w x h (rows bottom-up, as the format stores them), each pixel's colour from
// pixel(x, y) as 0xRRGGBB, y counted from the bottom. For test pictures and benchmarks.
std::string EncodeBmp24(int w, int h, const std::function<uint32_t(int x, int y)>& pixel);

class PictureStore {
  public:
    using Ticket = uint64_t;
    explicit PictureStore(PictureLimits limits = {});
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Queues bytes for the worker; the ticket is asked for the result later.
    Ticket Submit(std::string bytes);
    // The result once the worker is done with it (then forgotten), else none.
    std::optional<PictureResult> Take(Ticket ticket);
    // Keeps a picture and returns its sprite id.
    std::string Keep(DecodedPicture picture);
    const DecodedPicture* Find(std::string_view sprite) const;
    void Forget(std::string_view sprite);
    size_t Kept() const { return kept_.size(); }
    // Waits until every queued job is decoded (tests and benchmarks).
    void Drain();

  private:
    void Work();
    PictureLimits limits_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<Ticket, std::string>> queue_;
    std::map<Ticket, PictureResult> done_;
    bool busy_ = false, stop_ = false;
    Ticket next_ = 1;
    uint64_t nextSprite_ = 1;
    std::map<std::string, DecodedPicture, std::less<>> kept_;  // main thread only
    std::thread worker_;
};

// The process's store of downloaded pictures.
PictureStore& NetPictures();

}  // namespace zentharo::platform
