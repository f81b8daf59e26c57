/*
 * Decodes downloaded image bytes into small RGBA pictures and stores them by sprite id. Submit
 * queues bytes, one worker thread decodes them, and Take hands over the result for its ticket; the
 * caller may then pass the picture to Keep and look it up with Find. The mutex guards the queue,
 * the results and the flags, but not the kept pictures. A BMP encoder supplies input for the
 * decoder.
 */
#include "platform/image/Pictures.h"

#include <algorithm>

#include <stb_image.h>

namespace zentharo::platform {

PictureResult DecodePicture(std::string_view bytes, const PictureLimits& limits) {
    PictureResult out;
    if (bytes.empty()) {
        out.error = "no bytes";
        return out;
    }
    // This check also keeps the cast to int below in range, so maxBytes must not exceed INT_MAX.
    if (bytes.size() > limits.maxBytes) {
        out.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return out;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so a small file that claims huge dimensions is turned down before
    // memory for its pixels is allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        out.error = "not a picture";
        return out;
    }
    if (w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide) {
        out.error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " is too large";
        return out;
    }
    // The final 4 forces RGBA output; channels still receives the count stored in the file.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        out.error = std::string("cannot decode: ") + stbi_failure_reason();
        return out;
    }
    // The lower-left corner: the last rows of the top-down image, kept bottom-up.
    DecodedPicture picture;
    picture.width = std::min(w, limits.crop);
    picture.height = std::min(h, limits.crop);
    picture.rgba.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
    for (int y = 0; y < picture.height; ++y) {
        // For a 200 x 300 image and a crop of 128, y = 0 copies source row 299 and y = 127 copies
        // row 172, columns 0 to 127 each time.
        const stbi_uc* row = pixels + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        std::copy_n(
            row, static_cast<size_t>(picture.width) * 4,
            picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * picture.width * 4));
    }
    stbi_image_free(pixels);
    out.picture = std::move(picture);
    return out;
}

// The thread may enter Work at once, which is why worker_ is the last member declared: all the
// others are constructed by then.
PictureStore::PictureStore(PictureLimits limits) : limits_(limits), worker_([this] { Work(); }) {}

// A decode in progress is finished before join returns; jobs still queued are dropped.
PictureStore::~PictureStore() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

PictureStore::Ticket PictureStore::Submit(std::string bytes) {
    Ticket t;
    {
        std::lock_guard lock(mutex_);
        t = next_++;
        queue_.emplace_back(t, std::move(bytes));
    }
    wake_.notify_one();
    return t;
}

// An empty return covers a ticket still pending, one already taken and one never issued. Results
// nobody takes stay in done_.
std::optional<PictureResult> PictureStore::Take(Ticket ticket) {
    std::lock_guard lock(mutex_);
    const auto it = done_.find(ticket);
    if (it == done_.end()) return std::nullopt;
    PictureResult r = std::move(it->second);
    done_.erase(it);
    return r;
}

// Numbers are not reused, so an id that was forgotten never comes to name another picture.
std::string PictureStore::Keep(DecodedPicture picture) {
    std::string id = "net/" + std::to_string(nextSprite_++);
    kept_.emplace(id, std::move(picture));
    return id;
}

// Map nodes do not move, so the pointer holds until this sprite is forgotten, even if others are
// added.
const DecodedPicture* PictureStore::Find(std::string_view sprite) const {
    const auto it = kept_.find(sprite);
    return it == kept_.end() ? nullptr : &it->second;
}

void PictureStore::Forget(std::string_view sprite) {
    if (const auto it = kept_.find(sprite); it != kept_.end()) kept_.erase(it);
}

void PictureStore::Drain() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job that has left the queue but is still decoding. Its result is stored
    // before the flag clears, so Take finds it after Drain.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void PictureStore::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto [ticket, bytes] = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Decoding runs unlocked so that Submit and Take do not wait for it.
        lock.unlock();
        PictureResult r = DecodePicture(bytes, limits_);
        lock.lock();
        done_.emplace(ticket, std::move(r));
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

PictureStore& NetPictures() {
    static PictureStore store;
    return store;
}

std::string EncodeBmp24(int w, int h, const std::function<uint32_t(int x, int y)>& pixel) {
    // BMP rows are padded to a multiple of 4 bytes: w = 5 needs 15 and gets 16. stride * h must
    // fit an int.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t size = 54 + static_cast<uint32_t>(stride * h);
    std::string b(size, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B', b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    b[26] = 1, b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t rgb = pixel(x, y);
            const size_t at = 54 + static_cast<size_t>(y * stride + x * 3);
            b[at] = static_cast<char>(rgb & 0xFF);              // blue
            b[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);   // green
            b[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);  // red
        }
    return b;
}

}  // namespace zentharo::platform
