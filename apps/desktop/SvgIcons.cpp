/*
 * Turns a folder of SVG files into one texture of equal cells and answers lookups by name with the
 * part of that texture an icon covers. Load does the work in one pass: it lists and sorts the
 * files, draws them with librsvg onto a Cairo surface, converts the pixels to straight RGBA and
 * uploads them with mipmaps. Find then reads the table Load filled, so it yields nothing before
 * that.
 */
#include "SvgIcons.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace zentharo::desktop {

namespace fs = std::filesystem;

// The GL context that made the texture must still be current here.
SvgIcons::~SvgIcons() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void SvgIcons::Load(const std::string& folder, std::vector<std::string>& problems) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same files the same cells on each run and
    // makes the cut below predictable.
    std::sort(files.begin(), files.end());
    const size_t room = static_cast<size_t>(kColumns) * kRows;
    if (files.size() > room) {
        problems.push_back(folder + ": " + std::to_string(files.size()) + " icons, room for " +
                           std::to_string(room) + "; the rest are left out");
        files.resize(room);
    }
    const int width = kColumns * kCell, height = kRows * kCell;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Each icon keeps a transparent margin in its cell, so the smaller mipmaps do not mix neighbours.
    const double margin = 4, inner = kCell - 2 * margin;
    int slot = 0;
    for (const fs::path& file : files) {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
        if (!handle) {
            problems.push_back(file.string() + ": " + (error ? error->message : "not an SVG file"));
            if (error) g_error_free(error);
            continue;
        }
        double w = 0, h = 0;
        // A file without a usable pixel size is treated as square, which also keeps the division
        // below away from zero.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) w = h = 1;
        const double aspect = w / h;
        // The longer side fills the 120 pixels inside the margins. A 2:1 icon becomes 120 x 60 and
        // sits at (4, 34) within its 128-pixel cell.
        const double drawW = aspect >= 1 ? inner : inner * aspect,
                     drawH = aspect >= 1 ? inner / aspect : inner;
        const int col = slot % kColumns, row = slot / kColumns;
        const double x = col * kCell + (kCell - drawW) / 2, y = row * kCell + (kCell - drawH) / 2;
        const RsvgRectangle viewport{x, y, drawW, drawH};
        if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
            problems.push_back(file.string() + ": " + (error ? error->message : "cannot be drawn"));
            if (error) g_error_free(error);
            g_object_unref(handle);
            continue;
        }
        g_object_unref(handle);
        Entry entry;
        // The uvs frame the drawn rectangle, not the whole cell, so a wide icon is not shown with
        // the empty bands above and below it.
        entry.uv0 = {static_cast<float>(x / width), static_cast<float>(y / height)};
        entry.uv1 = {static_cast<float>((x + drawW) / width), static_cast<float>((y + drawH) / height)};
        entry.aspect = static_cast<float>(aspect);
        entries_[file.stem().string()] = entry;
        ++slot;
    }
    cairo_destroy(cr);
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied BGRA words; the interface blends straight RGBA. Clear texels keep
    // their neighbours' colour, so filtering at an edge does not pull in black.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx) {
            // ARGB32 is a native-endian word, so reading it whole and shifting finds alpha in the
            // top bits on any byte order.
            uint32_t word;
            std::memcpy(&word, data + static_cast<ptrdiff_t>(yy) * stride + xx * 4, 4);
            const uint32_t a = word >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(yy) * width + xx) * 4];
            if (a == 0) {
                out[0] = out[1] = out[2] = 255;
                out[3] = 0;
                continue;
            }
            // Dividing by alpha undoes the premultiplication: a stored 64 at alpha 128 becomes
            // 127. The clamp guards the byte against overflow.
            out[0] = static_cast<uint8_t>(std::min<uint32_t>(255, ((word >> 16) & 255) * 255 / a));
            out[1] = static_cast<uint8_t>(std::min<uint32_t>(255, ((word >> 8) & 255) * 255 / a));
            out[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (word & 255) * 255 / a));
            out[3] = static_cast<uint8_t>(a);
        }
    cairo_surface_destroy(surface);
    // With no icon drawn, the texture name stays 0.
    if (entries_.empty()) return;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const SvgIcons::Entry* SvgIcons::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace zentharo::desktop
