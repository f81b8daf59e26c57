#pragma once
// Draws the interface tree on top of the scene: every laid-out object under a canvas, in the
// draw list's order (later siblings and children on top). Pictures are drawn as vector shapes in
// their colour: panels and buttons with rounded corners, a small square picture with no sprite as
// a round token with a rim (a counter's coin, an avatar), the icons the game names by sprite
// (IconMagnet, IconSneaker, IconJetpack, IconHoverboard, IconDoubleCoin, ...) as their emblem on a
// disc, the boards' badges (IconBadge1 to IconBadge7), flags (IconFlag + a country code, a look
// made from the code's letters) and the world picture (IconWorld), and a radial fill of a square picture as a
// round ring; with their fill amount (horizontal, vertical, radial); buttons tint their picture (hovered or
// focused lighter, pressed darker, disabled by their disabled colour) and the keyboard's focus draws a ring
// around its button; labels are laid out by the TextRenderer. Elements of a clipped list are scissored to its
// viewport. A picture named like an SVG icon of content/ui/icons is drawn from that icon (SvgIcons.h), a
// texture of its own: a run of icons is one draw call. Everything else shares one texture, so a screen is a
// handful of draw calls; a downloaded picture
// ("net/N", platform/image/Pictures.h) is its own texture and its own call, and a player without one is
// drawn as a head and shoulders. An object turned about z (a spinning wheel) is drawn turned about its
// centre, with everything under it.
#include <string>
#include <unordered_map>
#include <vector>

#include "Gl.h"
#include "SvgIcons.h"
#include "TextRenderer.h"
#include "platform/Engine.h"

namespace zentharo::desktop {

class UiRenderer {
  public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init(std::string& error);
    // The SVG icons of a folder (content/ui/icons), drawn for the pictures named like their files;
    // a picture with no file keeps its drawn shape.
    void LoadIcons(const std::string& folder, std::vector<std::string>& problems);

    // The scene's interface, as the last layout left it.
    void Draw(platform::Engine& engine, int width, int height);

    // Direct drawing for the app's own overlays.
    void Begin(int width, int height);
    void Rect(const platform::UiBox& box, const platform::Color& colour);
    void Text(const std::string& text, const platform::UiBox& box, float sizePixels,
              const platform::Color& colour, platform::TextAlign alignment,
              platform::FontRole role = platform::FontRole::A);
    void End();

    TextRenderer& text() { return text_; }
    int drawCalls() const { return drawCalls_; }

  private:
    struct UiVertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    // Draws what is queued first when the texture changes.
    void UseTexture(GLuint texture);
    void Quad(const platform::UiBox& box, platform::Vec2 uv0, platform::Vec2 uv1,
              const platform::Color& colour);
    void Polygon(const std::vector<platform::Vec2>& fan, const platform::Color& colour);
    void Picture(const platform::UiBox& box, const platform::Picture& picture, const platform::Color& colour);
    void RoundedRect(const platform::UiBox& box, float radius, const platform::Color& colour);
    void Disc(platform::Vec2 centre, float radius, const platform::Color& colour);
    void Ring(platform::Vec2 centre, float inner, float outer, float start, float sweep,
              const platform::Color& colour);
    void Bar(platform::Vec2 a, platform::Vec2 b, float width, const platform::Color& colour);
    // The emblem of an icon the game names; false for a name without one.
    bool Icon(const platform::UiBox& box, const std::string& sprite, const platform::Color& colour);
    // The reward pages' prize icons and scratch-card cells (RewardLooks.cpp); false for other pictures.
    bool RewardPicture(const platform::UiBox& box, const platform::Picture& picture,
                       const platform::Color& colour);
    // The daily records' emblems without a power-up of their own (RewardIcons.cpp): IconKey,
    // IconWheelSpin, IconScratchCard and the mission items (IconMissionBoot, ...), drawn at c in
    // units of u; false for another name.
    bool RewardEmblem(const std::string& name, platform::Vec2 c, float u, const platform::Color& colour);
    // The SVG icon of that name, fitted into the box; false when there is none.
    bool SvgIcon(const platform::UiBox& box, const std::string& sprite, const platform::Color& colour);
    // A downloaded picture ("net/N") as its own texture; false while it is not decoded.
    bool NetPicture(const platform::UiBox& box, const std::string& sprite, const platform::Color& colour);
    // A player with no picture: a head and shoulders on a disc.
    void AvatarToken(const platform::UiBox& box, const platform::Color& colour);
    // Turns the vertices from `first` on by the z turns of the object and its turned ancestors.
    void TurnSince(size_t first, const platform::GameObject& object);
    void FocusRing(const platform::UiBox& box);
    void SetClip(bool clipped, const platform::UiBox& clip);
    void Flush();

    TextRenderer text_;
    GLuint program_ = 0, vao_ = 0;
    GLint screenUniform_ = -1, atlasUniform_ = -1;
    SvgIcons icons_;
    StreamBuffer buffer_;
    std::vector<UiVertex> vertices_;
    std::vector<TextQuad> textQuads_;
    int width_ = 1, height_ = 1;
    bool clipped_ = false;
    platform::UiBox clip_;
    int drawCalls_ = 0;
    GLuint texture_ = 0;  // drawn instead of the atlas (a downloaded picture); 0: the atlas
    std::unordered_map<std::string, GLuint> netTextures_;
    struct Turned {
        const platform::GameObject* object;
        platform::Vec2 centre;
        float radians;
    };
    std::vector<Turned> turned_;  // this frame's turned objects, in draw order
    uint64_t frame_ = 0;
};

}  // namespace zentharo::desktop
