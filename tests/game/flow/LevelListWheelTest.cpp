// The game's level list under a desktop mouse: a notch of the wheel over the list scrolls it by
// a good part of a row, down showing the later levels, and up back to the first.
#include "game/hud/HudFixture.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "framework/core/JVDirector.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace hud_test {
namespace {

using LevelListWheelTest = HudFixture;

TEST_F(LevelListWheelTest, EachNotchScrollsTheListAGoodPartOfARowTheWayTheWheelTurns) {
    // A desktop: no touch screen, so the input module reads the mouse.
    const bool touch = engine::Input::touchSupported();
    engine::Input::SetTouchSupported(false);
    Jova::JVDirector::SP()->LoadScene("StageScene");
    Frames(3);
    engine::GameObject* chapter = engine::GameObject::Find("StageCanvas/ChapterPage/Chapter1", true);
    ASSERT_NE(chapter, nullptr);
    chapter->GetComponent<Jova::JVButtonScale>()->onClick.Invoke();
    Frames(2);
    engine::GameObject* list = engine::GameObject::Find("StageCanvas/LevelPage/Scroll/Content", true);
    ASSERT_TRUE(list && list->activeInHierarchy());
    auto* content = dynamic_cast<engine::RectTransform*>(&list->transform());
    ASSERT_NE(content, nullptr);
    auto scrolled = [&] { return content->anchoredPosition().y; };
    const float top = scrolled();

    // Over the middle of the list (screen pixels from the bottom left of the 640 x 1136 screen).
    engine::Input::Push({engine::InputEvent::Kind::MouseMove, 0, {320, 578}, {}});
    Frames(1);
    auto notch = [&](float y) {
        engine::Input::Push({engine::InputEvent::Kind::Scroll, 0, {}, {0, y, 0}});
        Frames(1);
    };
    notch(-1);  // down, towards the player
    const float one = scrolled() - top;
    EXPECT_GE(one, 40) << "a notch down should bring the later levels up by a good part of a row (150 px)";
    EXPECT_LE(one, 150);
    notch(-1);
    notch(-1);
    EXPECT_GE(scrolled() - top, one + 80) << "each notch goes on";

    for (int i = 0; i < 6; ++i) notch(1);
    Frames(90);  // the elastic edge settles
    EXPECT_NEAR(scrolled(), top, 1);
    engine::Input::SetTouchSupported(touch);
}

}  // namespace
}  // namespace hud_test
