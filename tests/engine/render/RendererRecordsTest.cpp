// The cameras draw from records kept from frame to frame. Whatever changes between frames, the
// picture must be the one a fresh walk of every renderer gives, and a still frame must work
// out nothing again.
#include <cstdint>
#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/SortingLayer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Draws one scene in two ways, from the kept records and by a walk over the renderers, and
// compares the results. Frame picks the way, renders and reads back the whole picture. The first
// test feeds it a scene changed at random through Dice and compares both the pixels and the number
// of renderers drawn. The second leaves the records on and checks, through
// RenderSystem::lastFrame, how many of them a known change makes the next frame work out.
class RendererRecordsTest : public RenderFixture {
protected:
    void TearDown() override {
        // The switch is static and the random test ends on Frame(false), so without this later
        // tests would draw without the records.
        RenderSystem::SetDrawFromRecords(true);
        RenderFixture::TearDown();
    }

    // A null rectangle reads the whole target, and a row pitch of w * 4 bytes packs the rows
    // without gaps, so two frames compare as plain vectors. The chosen way of drawing stays set
    // after the return.
    std::vector<std::uint32_t> Frame(bool fromRecords) {
        RenderSystem::SetDrawFromRecords(fromRecords);
        Render();
        std::vector<std::uint32_t> px(std::size_t(m_Surface->w) * m_Surface->h);
        SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), m_Surface->w * 4);
        return px;
    }
};

// A small random generator of our own, so that the sequence is the same everywhere.
struct Dice {
    std::uint32_t seed;
    // Unsigned arithmetic wraps at 32 bits, which keeps the sequence well defined. The full value
    // is stored as the next state; the shift drops only the result's low 8 bits, which repeat with
    // short periods in a generator of this kind.
    std::uint32_t Next() { return (seed = seed * 1664525u + 1013904223u) >> 8; }
    // Gives 0 to n - 1; n must be above 0, or the remainder divides by zero.
    int Below(int n) { return int(Next() % std::uint32_t(n)); }
    // Moves in thousandths of the range and stops short of hi: Between(0.5, 1.5) gives 0.5 to
    // 1.499.
    float Between(float lo, float hi) { return lo + (hi - lo) * float(Next() % 1000) / 1000.0f; }
};

TEST_F(RendererRecordsTest, EveryKindOfChangeBetweenFramesDrawsWhatAFreshWalkDraws) {
    Camera& cam = MakeCamera(1);
    Camera& second = MakeCamera(1, {0, 0, -10}, Color::black());
    // The second camera draws after the first and does not clear, so its picture is laid over the
    // first one's.
    second.SetClearFlags(CameraClearFlags::Nothing);
    second.SetDepth(1);
    second.SetCullingMask(1 << 3);
    // With these two masks an object on layer 3 is drawn by both cameras and one on layer 4 by
    // neither. Case 9 picks layers 0 to 5, so objects move between these groups.
    cam.SetCullingMask(~(1 << 4));
    // They differ in what shapes a record: size, an off-centre pivot, half transparency, and a
    // rectangle that is only part of its texture.
    std::vector<std::shared_ptr<Sprite>> sprites = {
        Sprite::Create(Solid(30, 20, kRed)),
        Sprite::Create(Quadrants(24, 24, kGreen, kBlue, kYellow, kWhite), {0.2f, 0.7f}),
        Sprite::Create(Solid(16, 40, {90, 160, 220, 128})),
        Sprite::Create(Quadrants(40, 40, kRed, kGreen, kBlue, kYellow), Rect(0, 20, 20, 20), {0.5f, 0.5f}),
    };
    // These five names stand in both lists that case 16 swaps between, so a renderer's layer never
    // drops out of the project.
    const char* layers[] = {"Background", "Default", "Scene", "Item", "Top"};

    // Objects with and without renderers, some under others.
    std::vector<WeakRef<GameObject>> objects;
    // A fixed seed lets a failing step come back when the same build runs again.
    Dice dice{2024};
    auto makeObject = [&](bool withRenderer) {
        GameObject& go = GameObject::Create("o" + std::to_string(objects.size()));
        go.transform().SetLocalPosition({dice.Between(-0.8f, 0.8f), dice.Between(-0.8f, 0.8f), dice.Between(-3, 3)});
        if (withRenderer) {
            auto& sr = go.AddComponent<SpriteRenderer>();
            sr.SetSprite(sprites[std::size_t(dice.Below(int(sprites.size())))]);
            // Only five orders, -2 to 2, for dozens of renderers, so ties are common and the later
            // sorting rules are put to work too.
            sr.SetSortingOrder(dice.Below(5) - 2);
        }
        if (!objects.empty() && dice.Below(2) == 0)
            if (GameObject* parent = objects[std::size_t(dice.Below(int(objects.size())))].Get())
                go.transform().SetParent(&parent->transform(), false);
        // Added after the parent is chosen, so a new object can't be picked as its own parent.
        objects.emplace_back(&go);
    };
    // Objects 0, 5, 10 and so on get no renderer: 6 of the 30, which can still be parents that
    // move or hide others.
    for (int i = 0; i < 30; ++i) makeObject(i % 5 != 0);

    // Answers null once the picked object has been freed; its slot stays in the list.
    auto anyObject = [&]() -> GameObject* { return objects[std::size_t(dice.Below(int(objects.size())))].Get(); };
    auto anyRenderer = [&]() -> SpriteRenderer* {
        GameObject* go = anyObject();
        return go && !go->IsDestroyed() ? go->GetComponent<SpriteRenderer>() : nullptr;
    };

    for (int step = 0; step < 400; ++step) {
        int op = dice.Below(17);
        GameObject* go = anyObject();
        // Rolls the dice again, so sr usually belongs to another object than go.
        SpriteRenderer* sr = anyRenderer();
        Transform* t = go && !go->IsDestroyed() ? &go->transform() : nullptr;
        switch (op) {
            case 0:
                if (t) t->SetLocalPosition({dice.Between(-0.8f, 0.8f), dice.Between(-0.8f, 0.8f), dice.Between(-3, 3)});
                break;
            case 1:
                // A quarter turn with or without 30 degrees more: rolls of 2 and 1 give 2 * 90 +
                // 30 = 210.
                if (t) t->SetLocalEulerAngles({0, 0, float(dice.Below(4) * 90 + dice.Below(2) * 30)});
                break;
            case 2:
                // The y scale can be negative, which mirrors the sprite; x stays positive.
                if (t) t->SetLocalScale({dice.Between(0.5f, 1.5f), dice.Between(-1.5f, 1.5f), 1});
                break;
            case 3:
                // The other object may be the same one or one of its own descendants, so SetParent
                // is also handed parents that would close a loop.
                if (GameObject* other = anyObject(); t && other && !other->IsDestroyed())
                    t->SetParent(dice.Below(4) == 0 ? nullptr : &other->transform(), dice.Below(2) == 0);
                break;
            case 4:
                if (sr) sr->SetSprite(dice.Below(6) == 0 ? nullptr : sprites[std::size_t(dice.Below(int(sprites.size())))]);
                break;
            case 5:
                // Alpha comes out as 0, 0.5 or 1.
                if (sr) sr->SetColor(Color(dice.Between(0, 1), dice.Between(0, 1), 1, float(dice.Below(3)) / 2));
                break;
            case 6:
                if (sr) dice.Below(2) ? sr->SetFlipX(!sr->flipX()) : sr->SetFlipY(!sr->flipY());
                break;
            case 7:
                if (sr) sr->SetSortingOrder(dice.Below(5) - 2);
                break;
            case 8:
                if (sr) sr->SetSortingLayerName(layers[dice.Below(5)]);
                break;
            case 9:
                if (go && !go->IsDestroyed()) go->SetLayer(dice.Below(6));
                break;
            case 10:
                if (go && !go->IsDestroyed()) go->SetActive(!go->activeSelf());
                break;
            case 11:
                if (sr) sr->SetEnabled(!sr->enabled());
                break;
            case 12:
                // Marked now, freed at the end of the frame: drawn by neither until then.
                if (go && dice.Below(3) == 0) Destroy(go);
                else if (sr) Destroy(sr);
                break;
            case 13:
                World::Get().FlushDestroyed();
                break;
            case 14:
                makeObject(true);
                break;
            case 15:
                // The camera moves and turns; the records are in world units and stay.
                cam.transform().SetPosition({dice.Between(-0.3f, 0.3f), dice.Between(-0.3f, 0.3f), -10});
                cam.transform().SetEulerAngles({0, 0, dice.Below(4) == 0 ? 15.0f : 0.0f});
                break;
            case 16:
                // The project's sorting layers change order: every key is worked out again.
                ProjectSettings::SetSortingLayers(dice.Below(2)
                                                      ? std::vector<std::string>{"Background", "Default", "Scene", "Item", "Drag", "JVUILayer", "Top"}
                                                      : std::vector<std::string>{"Top", "Item", "Default", "Scene", "Background"});
                break;
        }
        // Sometimes two changes before a frame, so that changes pile up between sweeps.
        if (dice.Below(3) == 0) continue;
        // The frame from records comes first, and its count is read before the second frame
        // replaces lastFrame.
        std::vector<std::uint32_t> kept = Frame(true);
        int drawnFromRecords = RenderSystem::lastFrame().renderersDrawn;
        std::vector<std::uint32_t> walked = Frame(false);
        ASSERT_EQ(kept, walked) << "after step " << step << " (change " << op << ")";
        // Equal pixels are not enough: a renderer hidden behind others could be drawn in one way
        // and left out in the other.
        ASSERT_EQ(drawnFromRecords, RenderSystem::lastFrame().renderersDrawn) << "after step " << step;
    }
}

TEST_F(RendererRecordsTest, OnlyWhatChangedIsWorkedOutAgain) {
    MakeCamera(1);
    GameObject& parent = GameObject::Create("parent");
    std::vector<SpriteRenderer*> children;
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer& c = MakeSprite("child", Solid(10, 10, kRed), {0.2f * float(i), 0, 0});
        c.transform().SetParent(&parent.transform());
        children.push_back(&c);
    }
    SpriteRenderer& alone = MakeSprite("alone", Solid(10, 10, kGreen), {-0.5f, -0.5f, 0});
    Render();
    // The parent has no renderer, so the first frame works out three children and the lone sprite.
    EXPECT_EQ(RenderSystem::lastFrame().recordsWorkedOut, 4);

    struct Case {
        const char* what;
        std::function<void()> change;
        int workedOut;
    };
    const Case cases[] = {
        {"a still frame", [] {}, 0},
        {"one sprite moved", [&] { alone.transform().SetPosition({-0.4f, -0.5f, 0}); }, 1},
        {"a parent moved: its three children", [&] { parent.transform().SetPosition({0, 0.3f, 0}); }, 3},
        {"a child moved twice", [&] {
             children[0]->transform().SetLocalPosition({0, 0.1f, 0});
             children[0]->transform().SetLocalPosition({0, 0.2f, 0});
         }, 1},
        {"a colour", [&] { children[1]->SetColor(Color(1, 1, 1, 0.5f)); }, 1},
        {"a layer", [&] { alone.gameObject().SetLayer(2); }, 1},
        {"a parent and its child both moved", [&] {
             // The child's own move and its parent's meet in one record, so the count is 3 and not
             // 4.
             children[2]->transform().SetLocalPosition({0.5f, 0, 0});
             parent.transform().SetPosition({0, 0.2f, 0});
         }, 3},
        {"the camera moved", [] { Camera::main()->transform().SetPosition({0.1f, 0, -10}); }, 0},
        {"a still frame again", [] {}, 0},
    };
    // The cases run in order on one scene, so a change starts from what the one before it left
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Render();
        EXPECT_EQ(RenderSystem::lastFrame().recordsWorkedOut, c.workedOut);
        // None of the changes takes a sprite out of view, so all four are still drawn even when no
        // record is worked out.
        EXPECT_EQ(RenderSystem::lastFrame().renderersDrawn, 4);
    }
}

}  // namespace
