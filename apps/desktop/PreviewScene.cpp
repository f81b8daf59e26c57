/*
 * Builds a moving demonstration scene from plain engine objects: a looping track, three figures,
 * sound and a sample interface. BuildPreviewScene runs once and creates the PreviewMotion
 * behaviour first, because BuildChunk adds its coins and item boxes to that behaviour's spinner
 * list. From then on PreviewMotion::Update does the animation, sliding the chunks past a hero who
 * stays at the origin. Scenery is parented to its chunk, so moving the chunk carries it along.
 */
#include "PreviewScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/world/Looks.h"
#include "platform/Engine.h"
#include "platform/render/Shape.h"

namespace zentharo::desktop {

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

constexpr float kChunkLength = 60;
// The loop is 4 * 60 = 240 units long. BuildChunk has four layouts, so with four chunks each
// appears once.
constexpr int kChunks = 4;
constexpr float kTrackSpeed = 26;  // the track's start speed, u/s

GameObject* Part(Engine& engine, GameObject* parent, const std::string& name, std::string_view look,
                 Vec3 position, Vec3 scale, Vec4 colour, bool isStatic) {
    // Position and scale are relative to the parent. The Shape added here is what MarkItem and
    // PreviewMotion later fetch without a null check.
    GameObject* o = engine.scene().CreateObject(name, parent);
    o->SetLocalPosition(position);
    o->SetLocalScale(scale);
    auto* shape = o->AddComponent<platform::Shape>();
    shape->look = look;
    shape->colour = colour;
    shape->isStatic = isStatic;
    return o;
}

// Moves the chunks towards the camera and lays each one ahead again once it is behind; spins
// the coins and the power-up box. The rules will do all this in the game; here it only keeps
// the preview alive.
class PreviewMotion final : public platform::BehaviourT<PreviewMotion> {
  public:
    // Both lists are filled while the scene is built. They hold references, and Update skips an
    // entry whose object no longer resolves.
    std::vector<platform::ObjectRef> chunks, spinners;
    platform::AudioSource* chime = nullptr;

    void Update() override {
        const float dt = engine().time().deltaTime();
        // A chime for each coin that passes through the hero's lane, as a pick-up would sound.
        for (auto& ref : spinners) {
            // An entry in this list must carry a Shape, as those made through Part do. Coins are
            // told from the other spinners by the look that MarkItem gave them.
            GameObject* s = ref.Get();
            if (!s || !chime || s->GetComponent<platform::Shape>()->look != PickupLook(TypeItems::coin))
                continue;
            const Vec3 p = s->position();
            // The window behind z = 0 is as deep as one frame's travel, so at a steady frame rate
            // a coin falls in it once. At 0.02 s the step is 0.52: a coin at 0.1 moves to -0.42
            // and sounds, then to -0.94 and is out. Lanes are 5 apart, so the limit of 1 on x
            // picks the middle one.
            if (std::fabs(p.x) < 1 && p.z <= 0 && p.z > -kTrackSpeed * dt) chime->Play();
        }
        for (auto& ref : chunks) {
            GameObject* chunk = ref.Get();
            if (!chunk) continue;
            Vec3 p = chunk->localPosition();
            p.z -= kTrackSpeed * dt;
            // Adding the loop's length instead of setting a fixed place keeps the overshoot, so
            // the chunks stay exactly 60 apart: -90.3 becomes 149.7. At -90 a chunk covers -120 to
            // -60, well behind the camera at -10.
            if (p.z < -kChunkLength * 1.5f) p.z += kChunkLength * kChunks;
            chunk->SetLocalPosition(p);
        }
        for (auto& ref : spinners) {
            if (GameObject* s = ref.Get()) {
                Vec3 e = s->localEulerAngles();
                // Half a turn a second, wrapped so the angle stays small. The speed is shared, so
                // the offsets given to neighbouring coins at the start are kept.
                e.y = std::fmod(e.y + 180.0f * dt, 360.0f);
                s->SetLocalEulerAngles(e);
            }
        }
    }
};

// An item is drawn by the look of its kind; the rules of an item do not run in the preview.
void MarkItem(GameObject& object, TypeItems type) {
    // Replaces the look passed to Part, so the object must already have its Shape.
    object.GetComponent<platform::Shape>()->look = PickupLook(type);
}

GameObject* Figure(Engine& engine, GameObject* parent, const std::string& name, std::string_view look,
                   Vec3 position, float height, Vec4 colour, const std::string& clip) {
    // The root stands at the feet and carries the animation, while the shape is a child raised by
    // half the height. For 2.4 the child's centre is at 1.2, which puts its bottom at the root.
    GameObject* root = engine.scene().CreateObject(name, parent);
    root->SetLocalPosition(position);
    auto* anim = root->AddComponent<platform::Animation>();
    anim->SetClip(clip, 0.6f, true);
    anim->Play(clip);
    Part(engine, root, "Model", look, Vec3(0, height / 2, 0), Vec3(1, height, 1), colour, false);
    return root;
}

// Local z runs from -30 to 30 about the chunk's centre, and the road surface is at y = 0. The
// index picks both the layout and the wall colours.
void BuildChunk(Engine& engine, GameObject* chunk, int index, PreviewMotion& motion) {
    const Vec4 asphalt{0.42f, 0.42f, 0.45f, 1}, gravel{0.55f, 0.5f, 0.44f, 1}, line{0.92f, 0.92f, 0.86f, 1};
    const Vec4 walls[2] = {{0.78f, 0.52f, 0.38f, 1}, {0.62f, 0.66f, 0.74f, 1}};
    const float half = kChunkLength / 2;
    // One unit thick and centred at -0.5, so its top is at zero, the level the other heights are
    // measured from.
    Part(engine, chunk, "Ground", "box", {0, -0.5f, 0}, {15, 1, kChunkLength}, asphalt, true);
    // Rails along each lane, and dashed marks between the lanes.
    for (int lane = -1; lane <= 1; ++lane) {
        // The outer lanes are centred on x = -5 and 5, so the left lane's rails lie at -5.9 and
        // -4.1. At 0.16 high and centred at 0.08, they rest on the ground.
        for (float side : {-0.9f, 0.9f})
            Part(engine, chunk, "Rail", "box", {lane * 5.0f + side, 0.08f, 0}, {0.18f, 0.16f, kChunkLength},
                 gravel, true);
    }
    // Marks fall at z = -27, -17 and so on up to 23. The next chunk's first one is at 60 - 27 =
    // 33, so the spacing of 10 carries on across the joint.
    for (float x : {-2.5f, 2.5f})
        for (float z = -half + 3; z < half; z += 10)
            Part(engine, chunk, "Mark", "box", {x, 0.01f, z}, {0.3f, 0.03f, 4}, line, true);
    for (float side : {-1.0f, 1.0f}) {
        // The two sides take opposite colours, and they swap from chunk to chunk. An even number
        // of chunks keeps that pattern unbroken where the loop closes. The walls' inner faces are
        // at 7.5, and the windows reach in to 7.39, so they stand slightly proud.
        const Vec4 wall = walls[(index + (side > 0 ? 1 : 0)) % 2];
        Part(engine, chunk, "Wall", "box", {side * 8.0f, 8, 0}, {1, 16, kChunkLength}, wall, true);
        // Windows on the walls, so the buildings read as buildings.
        for (float z = -half + 5; z < half; z += 10)
            for (float y = 4; y < 16; y += 4.5f)
                Part(engine, chunk, "Window", "box", {side * 7.45f, y, z}, {0.12f, 2, 3},
                     {0.35f, 0.45f, 0.58f, 1}, true);
    }
    // Lays a row along z, 5 units apart, each coin turned 25 degrees further than the last. The
    // lane is -1, 0 or 1, and the coins are registered as spinners.
    auto coins = [&](float lane, float fromZ, int count, float y) {
        for (int i = 0; i < count; ++i) {
            GameObject* coin =
                Part(engine, chunk, "Coin", "coin", {lane * 5, y, fromZ + 5.0f * static_cast<float>(i)},
                     Vec3(1.1f), {1.0f, 0.8f, 0.15f, 1}, false);
            coin->SetLocalEulerAngles({0, static_cast<float>(i) * 25.0f, 0});
            MarkItem(*coin, TypeItems::coin);
            motion.spinners.push_back(coin);
        }
    };
    // The given z is the centre of the first car. Cars are 20 long with centres 21 apart, leaving
    // a gap of 1, so the train covers z - 10 to z + 31.
    auto train = [&](float lane, float z, Vec4 first, Vec4 second) {
        GameObject* t = engine.scene().CreateObject("Train", chunk);
        t->SetTag("GroundTrain");
        t->SetLocalPosition({lane * 5, 0, z});
        Part(engine, t, "Car", "train_car", {0, 3.5f, 0}, {4, 7, 20}, first, false);
        Part(engine, t, "Car", "train_car", {0, 3.5f, 21}, {4, 7, 20}, second, false);
    };
    switch (index % 4) {
        case 0: {
            coins(0, -5, 6, 1.2f);
            GameObject* box = Part(engine, chunk, "PowerUp", "box", {-5, 1.5f, 22}, Vec3(1.6f),
                                   {0.3f, 0.9f, 0.45f, 1}, false);
            MarkItem(*box, TypeItems::sneaker);
            motion.spinners.push_back(box);
            // A key and a row of power-up boxes in the right lane, each drawn by its kind.
            const TypeItems kinds[] = {TypeItems::key, TypeItems::magnet, TypeItems::jetpack,
                                       TypeItems::mysteryBox, TypeItems::doubleCoin};
            // The bound must match the number of kinds. The items stand at z = 2, 8, 14, 20 and
            // 26, so the last is still inside the chunk's end at 30.
            for (int i = 0; i < 5; ++i) {
                GameObject* item =
                    Part(engine, chunk, "Item", "box", {5, 1.5f, 2.0f + 6.0f * static_cast<float>(i)},
                         Vec3(1.6f), {1, 1, 1, 1}, false);
                item->SetLocalEulerAngles({0, 30.0f * static_cast<float>(i), 0});
                MarkItem(*item, kinds[i]);
                motion.spinners.push_back(item);
            }
            break;
        }
        case 1: {
            // A hurdle in the left lane: a striped board on two posts.
            GameObject* hurdle = engine.scene().CreateObject("Hurdle", chunk);
            hurdle->SetTag("Barrier");
            hurdle->SetLocalPosition({-5, 0, -10});
            // The board spans y = 0.9 to 2.0, and the posts reach up to 1.2, so they overlap it.
            Part(engine, hurdle, "Board", "box", {0, 1.45f, 0}, {4, 1.1f, 0.3f}, {0.9f, 0.16f, 0.12f, 1},
                 true);
            // The board's near face is at z = -0.15, and the stripes cover -0.17 to -0.15, so they
            // lie on the face the camera sees.
            for (float x : {-1.0f, 0.0f, 1.0f})
                Part(engine, hurdle, "Stripe", "box", {x, 1.45f, -0.16f}, {0.45f, 1.1f, 0.02f},
                     {0.96f, 0.96f, 0.9f, 1}, true);
            for (float x : {-1.8f, 1.8f})
                Part(engine, hurdle, "Post", "box", {x, 0.6f, 0}, {0.25f, 1.2f, 0.25f},
                     {0.85f, 0.85f, 0.85f, 1}, true);
            // A ramp up to a standing train in the right lane, coins over the hurdle.
            Part(engine, chunk, "Ramp", "ramp", {5, 3.5f, -5.5f}, {4, 7, 21}, {0.62f, 0.55f, 0.42f, 1}, true);
            // This train starts at z = 15 - 10 = 5, just where the ramp ends: it is 21 long and
            // centred at -5.5. The ramp's height of 7 matches the cars' roofs, so the two meet
            // level.
            train(1, 15, {0.2f, 0.45f, 0.85f, 1}, {0.85f, 0.72f, 0.18f, 1});
            coins(-1, -20, 4, 1.2f);
            // A single coin directly above the hurdle, which also stands at z = -10.
            coins(-1, -10, 1, 5.5f);
            break;
        }
        case 2:
            // Both solids are 2 high and centred at y = 1, so they stand on the ground.
            Part(engine, chunk, "Barrel", "cylinder", {-5, 1.0f, 0}, {1.6f, 2, 1.6f}, {0.85f, 0.35f, 0.1f, 1},
                 true);
            Part(engine, chunk, "Ball", "sphere", {0, 1.0f, 12}, Vec3(2), {0.75f, 0.2f, 0.7f, 1}, false);
            coins(1, -20, 8, 1.2f);
            break;
        default: {
            train(-1, 0, {0.8f, 0.22f, 0.2f, 1}, {0.25f, 0.7f, 0.4f, 1});
            // A bar to roll under in the right lane: underside at 2.4.
            GameObject* bar = engine.scene().CreateObject("RollBar", chunk);
            bar->SetTag("Barrier");
            bar->SetLocalPosition({5, 2.4f, 5});
            // Heights are relative to the root at 2.4, so the board covers 2.4 to 5.2 above the
            // road.
            Part(engine, bar, "Board", "box", {0, 1.4f, 0}, {4.4f, 2.8f, 0.5f}, {0.95f, 0.8f, 0.1f, 1}, true);
            for (float x : {-1.2f, 0.0f, 1.2f})
                Part(engine, bar, "Stripe", "box", {x, 1.4f, -0.26f}, {0.5f, 2.8f, 0.02f},
                     {0.12f, 0.12f, 0.12f, 1}, true);
            // The posts are 7.8 long and centred 1.5 above the root, so they run from the road at
            // 0 up to 7.8.
            for (float x : {-2.3f, 2.3f})
                Part(engine, bar, "Post", "box", {x, 1.5f, 0}, {0.3f, 7.8f, 0.3f}, {0.5f, 0.5f, 0.55f, 1},
                     true);
            coins(0, -20, 6, 1.2f);
            break;
        }
    }
}

GameObject* UiPart(Engine& engine, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot,
                   Vec2 position, Vec2 size) {
    // The position is an offset from the anchor: the coin panel uses (1, 1) with (-12, -12), which
    // sets it 12 in from its corner.
    GameObject* o = engine.scene().CreateObject(name, parent);
    auto* rect = o->AddComponent<platform::UiRect>();
    rect->SetAnchor(anchor);
    rect->pivot = pivot;
    rect->position = position;
    rect->size = size;
    return o;
}

platform::Label* AddLabel(GameObject* o, const std::string& text, int size, Vec4 colour,
                          platform::TextAlign align, platform::FontRole role = platform::FontRole::A) {
    auto* label = o->AddComponent<platform::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->alignment = align;
    label->fontRole = role;
    return label;
}

// The texts and the timer are fixed samples, and nothing in the preview updates them.
void BuildInterface(Engine& engine) {
    using platform::TextAlign;
    GameObject* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();

    GameObject* coins = UiPart(engine, canvas, "CoinPanel", {1, 1}, {1, 1}, {-12, -12}, {150, 44});
    coins->AddComponent<platform::Picture>()->color = {0.05f, 0.1f, 0.2f, 0.55f};
    GameObject* coinIcon = UiPart(engine, coins, "Icon", {0, 0.5f}, {0, 0.5f}, {8, 0}, {30, 30});
    coinIcon->AddComponent<platform::Picture>()->color = {1.0f, 0.8f, 0.15f, 1};
    GameObject* count = UiPart(engine, coins, "Count", {1, 0.5f}, {1, 0.5f}, {-10, 0}, {100, 40});
    AddLabel(count, "1250", 28, {1, 1, 1, 1}, TextAlign::MiddleRight, platform::FontRole::B);

    GameObject* score = UiPart(engine, canvas, "Score", {0, 1}, {0, 1}, {14, -10}, {220, 50});
    AddLabel(score, "<color=#FFE680>x2</color> 004210", 30, {1, 1, 1, 1}, TextAlign::MiddleLeft,
             platform::FontRole::B);

    GameObject* bar = UiPart(engine, canvas, "Timer", {0, 1}, {0, 1}, {14, -64}, {170, 14});
    bar->AddComponent<platform::Picture>()->color = {0.05f, 0.1f, 0.2f, 0.55f};
    // At 166 by 10, centred in a bar of 170 by 14, the fill leaves a border of 2 on each side.
    GameObject* fill = UiPart(engine, bar, "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {166, 10});
    auto* fillPicture = fill->AddComponent<platform::Picture>();
    fillPicture->color = {0.3f, 0.9f, 0.45f, 1};
    fillPicture->fillMethod = platform::FillMethod::Horizontal;
    fillPicture->SetFillAmount(0.65f);

    GameObject* pause = UiPart(engine, canvas, "ButtonPause", {0, 0}, {0, 0}, {14, 14}, {64, 64});
    pause->AddComponent<platform::Picture>()->color = {0.95f, 0.6f, 0.15f, 1};
    // No handler is attached, so the button is there for its looks.
    pause->AddComponent<platform::Button>();
    GameObject* pauseText = UiPart(engine, pause, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    AddLabel(pauseText, "II", 30, {1, 1, 1, 1}, TextAlign::MiddleCenter, platform::FontRole::B);

    GameObject* captionPanel =
        UiPart(engine, canvas, "CaptionPanel", {0.5f, 0}, {0.5f, 0}, {0, 100}, {440, 34});
    captionPanel->AddComponent<platform::Picture>()->color = {0.05f, 0.1f, 0.2f, 0.45f};
    GameObject* caption =
        UiPart(engine, captionPanel, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {440, 34});
    AddLabel(caption, "Renderer preview, built by the app: not a run", 17, {1, 1, 1, 0.9f},
             TextAlign::MiddleCenter);
}

}  // namespace

void BuildPreviewScene(Engine& engine) {
    GameObject* camera = engine.scene().CreateObject("MainCamera");
    camera->SetPosition({0, 8, -10});
    camera->SetEulerAngles({18, 0, 0});

    GameObject* driver = engine.scene().CreateObject("PreviewMotion");
    auto* motion = driver->AddComponent<PreviewMotion>();
    // Sound: a looping tune and a coin chime, made by the desktop's synthesiser from their names.
    engine.sound().SetClip("PreviewMusic", 8.0);
    // The clip names must match those given to the audio sources below.
    engine.sound().SetClip("EatCoin", 0.25);
    auto* music = driver->AddComponent<platform::AudioSource>();
    music->clip = "PreviewMusic";
    music->loop = true;
    music->volume = 0.5f;
    music->Play();
    // The chime has its own source, so playing it leaves the looping tune alone. It sits on the
    // same object as the behaviour that keeps the pointer.
    motion->chime = driver->AddComponent<platform::AudioSource>();
    motion->chime->clip = "EatCoin";
    motion->chime->volume = 0.8f;

    // A pool holds the chunks, as the track's pool will: the renderer merges per chunk.
    GameObject* pool = engine.scene().CreateObject("Pool");
    for (int i = 0; i < kChunks; ++i) {
        GameObject* chunk = engine.scene().CreateObject("Chunk" + std::to_string(i), pool);
        // The chunks start at z = -20, 40, 100 and 160. The first covers -50 to 10, so there is
        // road under both the camera and the hero, and the last ends at 190.
        chunk->SetLocalPosition({0, 0, kChunkLength * (static_cast<float>(i) - 0.5f) + 10});
        BuildChunk(engine, chunk, i, *motion);
        motion->chunks.push_back(chunk);
    }

    // The figures are kept out of the pool, so they stay in place while the track moves. The
    // hero's place at the origin is what the chime test in PreviewMotion relies on.
    GameObject* characters = engine.scene().CreateObject("Characters");
    Figure(engine, characters, "Hero", kLookHero, {0, 0, 0}, 2.4f, {0.95f, 0.3f, 0.25f, 1}, "run");
    Figure(engine, characters, "Chaser", kLookChaser, {-2.6f, 0, -3.2f}, 2.5f, {0.25f, 0.35f, 0.65f, 1},
           "run");
    Figure(engine, characters, "Dog", kLookDog, {-4.6f, 0, -2.2f}, 1.3f, {0.72f, 0.5f, 0.3f, 1}, "run");

    BuildInterface(engine);
}

}  // namespace zentharo::desktop
