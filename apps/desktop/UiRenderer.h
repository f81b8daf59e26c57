#pragma once
// Draws the interface tree on top of the scene: every laid-out object under a canvas, in the
// draw list's order (later siblings and children on top). Every icon (a picture whose sprite names
// a file of content/ui/icons: the coin, key, power-ups, prizes, mission items, badges, flags, menu
// pictures) is drawn from its SVG (SvgIcons.h), in one texture of its own, so a run of icons is one
// draw call; a board's picture ("IconSkis" + its id) is the neutral board icon multiplied by the
// board's colour (GearIcons.h). The rest is drawn as vector shapes in their colour: panels and
// buttons with rounded corners, a small square picture with no sprite (or an icon named without its
// file) as a round token with a rim, the reward pages' ring, glow and scratch cells
// (RewardLooks.cpp), and a radial fill of a square picture as a round ring; with their fill amount
// (horizontal, vertical, radial). Buttons tint their picture (hovered or focused lighter, pressed
// darker, disabled by their disabled colour) and the keyboard's focus draws a ring around its
// button; labels are laid out by the TextRenderer. Elements of a clipped list are scissored to its
// viewport. Everything but the icons shares one texture, so a screen is a handful of draw calls; a
// downloaded picture ("net/N", platform/image/Pictures.h) is its own texture and its own call, and
// a player without one is drawn as a head and shoulders. An object turned about z (a spinning
// wheel) is drawn turned about its centre, with everything under it.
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
    // an icon name with no file is drawn as a plain token.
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
    // The reward pages' pictures that are not icons: the cooldown ring, the box's glow and the
    // scratch card's cells (RewardLooks.cpp); false for other pictures.
    bool RewardPicture(const platform::UiBox& box, const platform::Picture& picture,
                       const platform::Color& colour);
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
    std::vector<Turned> turned_;                     // this frame's turned objects, in draw order
    const platform::GameObject* turning_ = nullptr;  // the object being drawn, whose vertices
    size_t turnFirst_ = 0;                           // from here on are still to be turned
    uint64_t frame_ = 0;
};

}  // namespace zentharo::desktop
