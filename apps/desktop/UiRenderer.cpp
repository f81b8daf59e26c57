/*
 * Turns the engine's list of interface nodes into coloured, textured triangles and draws them with
 * one small shader. Shapes, icons, downloaded pictures and text are queued into one vertex list,
 * which Flush sends to the GPU when the texture or the clip changes, when the text atlas is about
 * to be cleared, and at the end. Untextured shapes sample a white texel of the text atlas, so they
 * share a batch with text. Draw walks the list and sets the clip, then queues picture, focus ring
 * and label, and last rotates the object's vertices on the CPU. Init must succeed before anything
 * is drawn, and Begin and End bracket a frame.
 */
#include "UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "GearIcons.h"
#include "platform/image/Pictures.h"
#include "platform/ui/Ui.h"

namespace zentharo::desktop {

namespace {

using platform::Color;
using platform::UiBox;
using platform::Vec2;

// Maps pixels, with y down, to clip space, with y up. On a screen 800 wide, x = 200 becomes -0.5,
// and y = 0 becomes 1, the top edge.
const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One shader serves every batch: where the texel is white, the vertex colour passes through
// unchanged.
const char* kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uAtlas;
out vec4 outColour;
void main() {
    outColour = texture(uAtlas, vUv) * vColour;
}
)";

// Clamps before rounding, since a highlighted colour can exceed 1 and would otherwise wrap in the
// byte. 0.5 gives 127.5, which rounds to 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Where the ray from c along d leaves the box.
Vec2 ToEdge(const UiBox& box, Vec2 c, Vec2 d) {
    // Each axis offers the distance to the side the ray faces, and the nearest side wins. In a
    // 100x50 box from its centre (50, 25) along (0.6, 0.8), x gives 83.3 and y gives 31.25, so the
    // ray leaves at (68.75, 50). A component near zero is skipped, which avoids dividing by it. c
    // must lie inside the box or on its edge.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (box.max().x - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (box.min.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (box.max().y - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (box.min.y - c.y) / d.y);
    return c + d * t;
}

// Brightens or darkens without touching alpha; channels are capped at 1, so strong brightening
// shifts a saturated colour towards white.
Color Scaled(const Color& c, float k) {
    return Color(std::min(c.x * k, 1.0f), std::min(c.y * k, 1.0f), std::min(c.z * k, 1.0f), c.w);
}

}  // namespace

// Deletes GL objects, so the context must still be current. The checks cover an Init that failed
// before creating the program or the vertex array.
UiRenderer::~UiRenderer() {
    for (auto& [sprite, texture] : netTextures_) glDeleteTextures(1, &texture);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

bool UiRenderer::Init(std::string& error) {
    if (!text_.Init(error)) return false;
    program_ = BuildProgram(kUiVertex, kUiFragment, error);
    if (!program_) return false;
    screenUniform_ = glGetUniformLocation(program_, "uScreen");
    atlasUniform_ = glGetUniformLocation(program_, "uAtlas");
    glGenVertexArrays(1, &vao_);
    // Queued text vertices hold coordinates into the atlas, so they have to be drawn before it is
    // cleared. The callback keeps this pointer, so the renderer must stay at the same address
    // after Init.
    text_.SetBeforeReset([this] { Flush(); });
    return true;
}

void UiRenderer::Begin(int width, int height) {
    // The shader divides by the screen size, so a minimised window of 0x0 is treated as 1x1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    vertices_.clear();
    clipped_ = false;
    drawCalls_ = 0;
}

// Selects the texture of the next batch; 0 stands for the text atlas. A batch has a single
// texture, bound when it is flushed, so what is queued must go out before the switch.
void UiRenderer::UseTexture(GLuint texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

void UiRenderer::Quad(const UiBox& box, Vec2 uv0, Vec2 uv1, const Color& colour) {
    const uint8_t r = Byte(colour.x), g = Byte(colour.y), b = Byte(colour.z), a = Byte(colour.w);
    // Leaves before choosing a texture, so an invisible quad does not split the batch.
    if (a == 0) return;
    // Icons (their u from 2 on) come from the icons' texture; the rest from the atlas, or from the
    // downloaded picture being drawn. A run of icons, or of anything else, stays one draw call.
    if (uv0.x >= 2) {
        // The offset of 2 is a marker, not a position: u = 2.25 means 0.25 in the icons' texture.
        UseTexture(icons_.texture());
        uv0.x -= 2;
        uv1.x -= 2;
    } else if (texture_ == icons_.texture() && texture_ != 0) {
        // Goes back to the atlas from the icons' texture alone. A downloaded picture's texture
        // stays selected, because NetPicture sets it just before calling here.
        UseTexture(0);
    }
    const Vec2 p0 = box.min, p1 = box.max();
    const UiVertex v00{p0.x, p0.y, uv0.x, uv0.y, r, g, b, a}, v10{p1.x, p0.y, uv1.x, uv0.y, r, g, b, a};
    const UiVertex v11{p1.x, p1.y, uv1.x, uv1.y, r, g, b, a}, v01{p0.x, p1.y, uv0.x, uv1.y, r, g, b, a};
    // Two triangles that share the diagonal from top left to bottom right.
    vertices_.insert(vertices_.end(), {v00, v10, v11, v00, v11, v01});
}

// Queues a triangle fan around fan[0]; n points give n - 2 triangles, and fewer than three give
// none. The outline is not closed here, so a full shape must repeat its first rim point at the
// end. The white texel lies in the atlas, hence the switch to texture 0.
void UiRenderer::Polygon(const std::vector<Vec2>& fan, const Color& colour) {
    if (texture_ != 0) UseTexture(0);
    const uint8_t r = Byte(colour.x), g = Byte(colour.y), b = Byte(colour.z), a = Byte(colour.w);
    const Vec2 uv = text_.whiteUv();
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        for (const Vec2& p : {fan[0], fan[i], fan[i + 1]})
            vertices_.push_back({p.x, p.y, uv.x, uv.y, r, g, b, a});
}

void UiRenderer::Rect(const UiBox& box, const Color& colour) {
    Quad(box, text_.whiteUv(), text_.whiteUv(), colour);
}

void UiRenderer::RoundedRect(const UiBox& box, float radius, const Color& colour) {
    // At most half the shorter side, so opposite corners cannot overlap: a 40x10 box asked for
    // radius 14 gets 5 and has fully round ends.
    radius = std::min({radius, box.size.x / 2, box.size.y / 2});
    if (radius < 1.5f) {
        Rect(box, colour);
        return;
    }
    const float pi = std::numbers::pi_v<float>;
    const Vec2 lo = box.min + Vec2(radius), hi = box.max() - Vec2(radius);
    // Arc centres in the order of the angles below. With y down, angles from 0 to 90 degrees point
    // right and down, so the bottom right corner comes first, then bottom left, top left and top
    // right. Changing one order without the other would cross the outline.
    const Vec2 corners[4] = {{hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}};
    std::vector<Vec2> fan{box.centre()};
    const int steps = 5;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
            const float a = (static_cast<float>(c) + static_cast<float>(i) / steps) * pi / 2;
            fan.push_back(corners[c] + Vec2(std::cos(a), std::sin(a)) * radius);
        }
    // Closes the outline back to the first rim point.
    fan.push_back(fan[1]);
    Polygon(fan, colour);
}

void UiRenderer::Disc(Vec2 centre, float radius, const Color& colour) {
    const float pi = std::numbers::pi_v<float>;
    // Segments grow with the radius within limits: radius 20 or less gives 16, radius 60 or more
    // gives 48.
    const int steps = std::clamp(static_cast<int>(radius * 0.8f), 16, 48);
    std::vector<Vec2> fan{centre};
    for (int i = 0; i <= steps; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(steps);
        fan.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    Polygon(fan, colour);
}

// Queues an annular sector as a strip of quads, starting at angle start and covering sweep
// radians. With y down a positive sweep runs clockwise on the screen, and a negative one the other
// way; the winding does not matter because Flush turns culling off. An inner radius of 0 gives a
// filled slice.
void UiRenderer::Ring(Vec2 centre, float inner, float outer, float start, float sweep, const Color& colour) {
    const uint8_t r = Byte(colour.x), g = Byte(colour.y), b = Byte(colour.z), a = Byte(colour.w);
    if (a == 0) return;
    if (texture_ != 0) UseTexture(0);
    const Vec2 uv = text_.whiteUv();
    // About 57 segments for a full turn and proportionally fewer for a part, but at least two, so
    // short arcs stay cheap and still bend.
    const int steps =
        std::max(2, static_cast<int>(56 * std::fabs(sweep) / (2 * std::numbers::pi_v<float>)) + 1);
    for (int i = 0; i < steps; ++i) {
        const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        const Vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        const Vec2 p[4] = {centre + d0 * inner, centre + d0 * outer, centre + d1 * outer,
                           centre + d1 * inner};
        for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back({p[k].x, p[k].y, uv.x, uv.y, r, g, b, a});
    }
}

void UiRenderer::LoadIcons(const std::string& folder, std::vector<std::string>& problems) {
    icons_.Load(folder, problems);
}

bool UiRenderer::SvgIcon(const UiBox& box, const std::string& sprite, const Color& colour) {
    const SvgIcons::Entry* icon = icons_.Find(sprite);
    if (!icon) return false;
    // The whole icon, as large as fits the box and centred in it.
    Vec2 size = box.size;
    // The aspect is width over height. In a 100x50 box, aspect 1 gives 50x50, and aspect 4 keeps
    // the width and gives 100x25.
    if (size.x > size.y * icon->aspect)
        size.x = size.y * icon->aspect;
    else
        size.y = size.x / icon->aspect;
    // Adding 2 to u is what tells Quad to take the icons' texture.
    Quad({box.centre() - size * 0.5f, size}, icon->uv0 + Vec2(2, 0), icon->uv1 + Vec2(2, 0), colour);
    return true;
}

// Draws a downloaded picture stretched over the box. Returns false, with nothing queued, for other
// sprite names and for pictures not available yet, so that Picture can go on to a placeholder.
bool UiRenderer::NetPicture(const UiBox& box, const std::string& sprite, const Color& colour) {
    if (sprite.rfind("net/", 0) != 0) return false;
    const platform::DecodedPicture* picture = platform::NetPictures().Find(sprite);
    // The upload reads width * height * 4 bytes, so a shorter buffer is refused here rather than
    // read past its end.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->rgba.size() < static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4)
        return false;
    GLuint& texture = netTextures_[sprite];
    // Uploaded on first use and kept under the sprite's name until the sweep in Draw finds the
    // picture gone.
    if (!texture) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture->rgba.data());
    }
    // Sends out what belongs to the previous texture, then draws this quad as a batch of its own
    // and returns to the atlas.
    Flush();
    texture_ = texture;
    // Rows run bottom-up: the first row is the picture's bottom.
    Quad(box, {0, 1}, {1, 0}, colour);
    Flush();
    texture_ = 0;
    return true;
}

void UiRenderer::AvatarToken(const UiBox& box, const Color& colour) {
    const Vec2 c = box.centre();
    const float r = std::min(box.size.x, box.size.y) / 2;
    const Color rim = Scaled(colour, 0.7f), back{0.32f, 0.42f, 0.62f, colour.w},
                figure{0.9f, 0.93f, 1, colour.w};
    Disc(c, r, rim);
    Disc(c, r * 0.88f, back);
    Disc(c + Vec2(0, -r * 0.22f), r * 0.3f, figure);
    // The shoulders are the upper half of a disc: with y down, angles from pi to 2 pi run left, up
    // and right. They start 0.10 r below the centre, just under the head, which ends at 0.08 r.
    Ring(c + Vec2(0, r * 0.62f), 0, r * 0.52f, std::numbers::pi_v<float>, std::numbers::pi_v<float>, figure);
}

// Rotates the vertices queued from first onwards by the object's own turn and then by those of its
// ancestors, as recorded in turned_. Positions change in place, so calling it twice on the same
// vertices would turn them twice.
void UiRenderer::TurnSince(size_t first, const platform::GameObject& object) {
    if (turned_.empty() || first >= vertices_.size()) return;
    // Innermost first: each turn is about its object's unturned centre.
    for (const platform::GameObject* o = &object; o; o = o->parent()) {
        auto it =
            std::find_if(turned_.rbegin(), turned_.rend(), [o](const Turned& t) { return t.object == o; });
        // No recorded turn: this ancestor is upright, or has not come up in the draw list this
        // frame.
        if (it == turned_.rend()) continue;
        // Screen y runs down: a turn counter-clockwise on the screen.
        const float cs = std::cos(it->radians), sn = std::sin(it->radians);
        for (size_t i = first; i < vertices_.size(); ++i) {
            const float dx = vertices_[i].x - it->centre.x, dy = vertices_[i].y - it->centre.y;
            // Check with a quarter turn, cs = 0 and sn = 1: a point one pixel right of the centre,
            // dx = 1, moves to one pixel above it.
            vertices_[i].x = it->centre.x + dx * cs + dy * sn;
            vertices_[i].y = it->centre.y - dx * sn + dy * cs;
        }
    }
}

void UiRenderer::Picture(const UiBox& box, const platform::Picture& picture, const Color& colour) {
    using platform::FillMethod;
    // The first drawer that accepts the picture ends the call. Whole pictures then try an icon, a
    // downloaded picture, the avatar token and plain shapes, in that order; partial fills skip all
    // of these and are drawn in the plain colour.
    if (RewardPicture(box, picture, colour)) return;
    const float amount = picture.fillAmount();
    const bool square = std::fabs(box.size.x - box.size.y) < 1.5f;
    const float small = std::min(box.size.x, box.size.y);
    if (picture.fillMethod == FillMethod::None || amount >= 1.0f) {
        // An icon keeps its own colours: a grey tint (a pressed or disabled button, a dimmed
        // picture) and the alpha carry over, the placeholder hue of the layout does not.
        const bool grey = std::fabs(colour.x - colour.y) < 0.02f && std::fabs(colour.y - colour.z) < 0.02f;
        // A grey tint of 0.78 darkens the icon to 78 percent, while a tint such as (0.2, 0.6, 0.9)
        // leaves k at 1. Brightened greys are capped at 1.
        const float k = grey ? std::min(colour.x, 1.0f) : 1.0f;
        // A board's picture is the neutral board icon multiplied by the board's own colour.
        std::string sprite = picture.sprite;
        Color tint(1, 1, 1, colour.w);
        BoardIcon(sprite, tint);
        if (SvgIcon(box, sprite, Color(tint.x * k, tint.y * k, tint.z * k, colour.w))) return;
        if (NetPicture(box, picture.sprite, colour)) return;
        // Also stands in for a square downloaded picture that NetPicture could not draw.
        if (square && (picture.sprite == "AvatarNull" || picture.sprite.rfind("net/", 0) == 0)) {
            AvatarToken(box, colour);
            return;
        }
        // Whole-screen pictures (dimmers, flashes) stay square-cornered; a small square one is a round token.
        if (box.size.x >= static_cast<float>(width_) * 0.95f ||
            box.size.y >= static_cast<float>(height_) * 0.95f) {
            Rect(box, colour);
        } else if (square && small <= 64 &&
                   (picture.sprite.empty() || picture.sprite.rfind("Icon", 0) == 0)) {
            // A counter's coin, or an icon named without its file: a round token.
            Disc(box.centre(), small / 2, Scaled(colour, 0.86f));
            // The inner disc has 78 percent of the outer radius, which leaves the darker colour
            // showing as a rim.
            Disc(box.centre(), small * 0.39f, colour);
        } else {
            RoundedRect(box, std::min(small * 0.22f, 14.0f), colour);
        }
        return;
    }
    if (amount <= 0) return;
    if (picture.fillMethod == FillMethod::Horizontal) {
        UiBox part = box;
        // A 200 wide bar at 0.25 becomes 50 wide; filled from the right, it starts at 150 instead
        // of 0.
        part.size.x *= amount;
        if (picture.fillOrigin == 1) part.min.x = box.max().x - part.size.x;  // from the right
        RoundedRect(part, std::min(part.size.y * 0.5f, 8.0f), colour);
        return;
    }
    if (picture.fillMethod == FillMethod::Vertical) {
        UiBox part = box;
        part.size.y *= amount;
        if (picture.fillOrigin == 0) part.min.y = box.max().y - part.size.y;  // from the bottom (y down)
        Rect(part, colour);
        return;
    }
    // Radial fills sweep from an edge or corner about the centre, a corner or an edge's middle.
    const float pi = std::numbers::pi_v<float>;
    Vec2 centre = box.centre();
    float range = 2 * pi, start = pi / 2;  // Radial360 from the bottom (screen y down: +pi/2 is down)
    const int origin = picture.fillOrigin;
    if (picture.fillMethod == FillMethod::Radial360) {
        static const float starts[4] = {pi / 2, 0, -pi / 2, pi};  // bottom, right, top, left
        // Clamped so that an origin outside 0 to 3 cannot index past the table.
        start = starts[std::clamp(origin, 0, 3)];
        if (square) {
            // A countdown ring: a faint full track and the part left in the picture's colour.
            const float sweep = range * amount * (picture.fillClockwise ? 1.0f : -1.0f);
            Ring(centre, small * 0.36f, small * 0.5f, 0, 2 * pi,
                 Color(colour.x, colour.y, colour.z, colour.w * 0.25f));
            Ring(centre, small * 0.36f, small * 0.5f, start, sweep, colour);
            return;
        }
    } else if (picture.fillMethod == FillMethod::Radial180) {
        range = pi;
        // Pivot and starting angle go together by origin. For a clockwise fill from the bottom,
        // the pivot is the middle of the bottom edge and the sweep runs from left over the top to
        // the right.
        static const Vec2 pivots[4] = {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
        static const float starts[4] = {pi, -pi / 2, 0, pi / 2};
        const int o = std::clamp(origin, 0, 3);
        centre = box.min + box.size * pivots[o];
        start = starts[o];
    } else {
        range = pi / 2;
        static const Vec2 pivots[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        static const float starts[4] = {-pi / 2, 0, pi / 2, pi};
        const int o = std::clamp(origin, 0, 3);
        centre = box.min + box.size * pivots[o];
        start = starts[o];
    }
    const float sweep = range * amount * (picture.fillClockwise ? 1.0f : -1.0f);
    std::vector<Vec2> fan{centre};
    const int steps = std::max(2, static_cast<int>(48 * std::fabs(sweep) / (2 * pi)) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        // Rim points sit on the box's edge rather than on a circle, so the wedge fills the
        // rectangle.
        fan.push_back(ToEdge(box, centre, Vec2(std::cos(a), std::sin(a))));
    }
    Polygon(fan, colour);
}

void UiRenderer::FocusRing(const UiBox& box) {
    // A white band with a dark edge outside it reads on light and dark pictures alike.
    const float t = std::max(3.0f, std::round(static_cast<float>(std::min(width_, height_)) * 0.009f));
    // The side strips stop short of the top and bottom ones, so a translucent colour is not
    // blended twice in the corners.
    auto frame = [this](const UiBox& b, float w, const Color& c) {
        Rect({b.min, {b.size.x, w}}, c);
        Rect({{b.min.x, b.max().y - w}, {b.size.x, w}}, c);
        Rect({{b.min.x, b.min.y + w}, {w, b.size.y - 2 * w}}, c);
        Rect({{b.max().x - w, b.min.y + w}, {w, b.size.y - 2 * w}}, c);
    };
    const UiBox outer{box.min - Vec2(t * 1.5f), box.size + Vec2(t * 3)};
    frame(outer, t * 0.6f, {0.05f, 0.07f, 0.15f, 0.85f});
    frame({outer.min + Vec2(t * 0.6f), outer.size - Vec2(t * 1.2f)}, t, {1, 1, 1, 1});
}

// Lays out a single plain run and queues it at once. textQuads_ is scratch space shared with Draw,
// so its contents last only until the next layout.
void UiRenderer::Text(const std::string& text, const UiBox& box, float sizePixels, const Color& colour,
                      platform::TextAlign alignment, platform::FontRole role) {
    TextRequest request;
    request.runs.push_back(platform::RichRun{text, std::nullopt, false, false, 0});
    request.role = role;
    request.sizePixels = sizePixels;
    request.colour = colour;
    request.alignment = alignment;
    textQuads_.clear();
    text_.Layout(request, box, textQuads_);
    for (const TextQuad& q : textQuads_) Quad(q.box, q.uv0, q.uv1, q.colour);
}

void UiRenderer::SetClip(bool clipped, const UiBox& clip) {
    // The box matters only while clipping is on; ignoring it otherwise avoids needless flushes.
    if (clipped == clipped_ && (!clipped || clip == clip_)) return;
    // The scissor applies to a whole batch, so earlier vertices must go out under the old clip.
    Flush();
    clipped_ = clipped;
    clip_ = clip;
}

void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    // The vertices are about to be sent and cleared, so the current object's part is turned now;
    // the object's later vertices will start at index 0.
    if (turning_) {
        TurnSince(turnFirst_, *turning_);
        turnFirst_ = 0;  // what the object queues after this flush starts the next batch
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clipped_) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor is measured from the bottom of the screen: at height 720, a clip from y =
        // 100 to 300 starts at 420. Sizes are kept at 0 or more because GL rejects negative ones.
        glScissor(static_cast<GLint>(clip_.min.x),
                  static_cast<GLint>(static_cast<float>(height_) - clip_.max().y),
                  static_cast<GLsizei>(std::max(clip_.size.x, 0.0f)),
                  static_cast<GLsizei>(std::max(clip_.size.y, 0.0f)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glUseProgram(program_);
    glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : text_.atlas());
    glUniform1i(atlasUniform_, 0);
    glBindVertexArray(vao_);
    // The attribute pointers below capture the buffer bound to GL_ARRAY_BUFFER, so the write comes
    // first and must leave its buffer bound.
    buffer_.Write(GL_ARRAY_BUFFER, vertices_.data(), vertices_.size() * sizeof(UiVertex));
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    // Scissoring also limits clears, so it must not stay on for whoever draws next.
    glDisable(GL_SCISSOR_TEST);
    ++drawCalls_;
    vertices_.clear();
}

void UiRenderer::End() {
    Flush();
    text_.EndFrame();
}

void UiRenderer::Draw(platform::Engine& engine, int width, int height) {
    Begin(width, height);
    turned_.clear();
    // Textures of pictures forgotten since are freed now and then.
    if (++frame_ % 120 == 0)
        for (auto it = netTextures_.begin(); it != netTextures_.end();) {
            if (platform::NetPictures().Find(it->first)) {
                ++it;
                continue;
            }
            glDeleteTextures(1, &it->second);
            it = netTextures_.erase(it);
        }
    for (const platform::UiNode& node : engine.ui().DrawList()) {
        platform::GameObject* object = node.object;
        if (!object || !object->activeInHierarchy() || object->destroyed()) continue;
        // Comes before turning_ and turnFirst_ are set: it may flush, and the previous object's
        // vertices, already turned, must not be turned again.
        SetClip(node.clipped, node.clip);
        // The z turn of the object (a quaternion about z alone: 2 atan2(z, w)).
        const platform::Quat& turn = object->localRotation();
        // For example z = w = 0.7071 gives 2 * atan2 = pi / 2, a quarter turn.
        const float radians = 2 * std::atan2(turn.z, turn.w);
        // Recorded even if the object draws nothing itself, since its children look the turn up in
        // TurnSince.
        if (std::fabs(radians) > 1e-4f) turned_.push_back({object, node.screen.centre(), radians});
        // An icon switches textures and so flushes mid-object: Flush turns what is queued first.
        turning_ = object;
        turnFirst_ = vertices_.size();
        const platform::Button* button = object->GetComponent<platform::Button>();
        if (const auto* picture = object->GetComponent<platform::Picture>(); picture && picture->enabled()) {
            Color colour = picture->color;
            if (button && button->enabled()) {
                colour *= button->CurrentColor();
                // Pressed wins over hovered or focused, and a button that is not interactable gets
                // neither effect. The small amount added for the highlight lifts even black, which
                // scaling alone would not.
                if (button->interactable && button->pressed())
                    colour = Scaled(colour, 0.78f);
                else if (button->interactable && (button->hovered() || button->focused()))
                    colour = Scaled(colour, 1.12f) + Color(0.04f, 0.04f, 0.04f, 0);
            }
            Picture(node.screen, *picture, colour);
        }
        // Queued between picture and label, so it covers the picture's edge but not the text, and
        // it turns with the object.
        if (button && button->focused()) FocusRing(node.screen);
        if (const auto* label = object->GetComponent<platform::Label>();
            label && label->enabled() && !label->text.empty()) {
            TextRequest request;
            request.runs = label->Runs();
            request.role = label->fontRole;
            request.family = label->font;
            request.pixelsPerUnit = node.pixelsPerUnit;
            request.sizePixels = static_cast<float>(label->fontSize) * node.pixelsPerUnit;
            request.colour = label->color;
            request.alignment = label->alignment;
            textQuads_.clear();
            text_.Layout(request, node.screen, textQuads_);
            // Light text gets a thin dark outline and a drop shadow, so it reads where it stands on
            // a pale sky as well as on the road.
            const Color& c = label->color;
            // The weights add up to 1: white scores 1 and yellow 0.85, so both get the outline,
            // while mid grey at 0.5 does not.
            if (0.3f * c.x + 0.55f * c.y + 0.15f * c.z > 0.6f) {
                const float drop = std::max(1.0f, std::round(request.sizePixels * 0.07f));
                const float edge = std::max(1.0f, std::round(request.sizePixels * 0.045f));
                // One copy down and right as the shadow, two up and to the sides as the outline.
                // At 28 pixels drop is 2 and edge is 1. They are queued before the text so that it
                // lies on top.
                const Vec2 offsets[3] = {{drop, drop}, {-edge, -edge}, {edge, -edge}};
                const float alphas[3] = {0.55f, 0.45f, 0.45f};
                for (int k = 0; k < 3; ++k)
                    for (const TextQuad& q : textQuads_)
                        Quad({q.box.min + offsets[k], q.box.size}, q.uv0, q.uv1,
                             Color(0.02f, 0.03f, 0.08f, q.colour.w * alphas[k]));
            }
            for (const TextQuad& q : textQuads_) Quad(q.box, q.uv0, q.uv1, q.colour);
        }
        // Turns what is still queued of this object; parts flushed earlier were turned in Flush.
        // Clearing turning_ afterwards keeps the next flush from turning them again.
        TurnSince(turnFirst_, *object);
        turning_ = nullptr;
    }
    End();
}

}  // namespace zentharo::desktop
