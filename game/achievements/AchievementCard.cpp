/*
 * Presents a pending achievement once and turns a tap on its picture into a change of scene. The
 * record is taken from AchievementMgr on start, and without one the card stays where its scene
 * placed it. The tap handler lives from Start to OnDestroy, while the closing of the panels runs
 * on the director and so outlives the card.
 */
#include "game/achievements/AchievementCard.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"
#include "game/achievements/AchievementMgr.h"

namespace lockwyn {

void AchievementCard::Start() {
    engine::Image* img = m_Img.Get();
    if (img) {
        img->SetRaycastTarget(true);
        Jova::JVEventTriggerListener::Get(img->gameObject()).OnClick +=
            Jova::JVEventTriggerListener::VoidDelegate1::Of<&AchievementCard::onClick>(this);
    }
    std::optional<AchievementVo> vo = AchievementMgr::SP().GetAchievementVo();
    // The tap handler is already attached here, so the picture answers taps even when there is
    // nothing to announce.
    if (!vo) return;
    if (img) {
        std::string error;
        std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Resolve(vo->Path, error);
        // A picture that can't be resolved is only logged; the card still slides in with the image
        // it already had.
        if (sprite) img->SetOverrideSprite(std::move(sprite));
        else engine::Log::Warning("AchievementCard: achievement " + std::to_string(vo->ID) + ": " + error);
    }
    // Starts after 0.05 s and runs for 0.5 s, so the card rests at x = -165 about 0.55 s after
    // this call.
    engine::Tween::LocalMoveX(transform(), kShownX, kSlideTime).SetDelay(kSlideDelay).SetEase(engine::Ease::OutQuart);
}

// The delegate is rebuilt from the same method and object so that it matches the one added in
// Start; a listener left with it would call a destroyed card.
void AchievementCard::OnDestroy() {
    if (engine::Image* img = m_Img.Get())
        if (auto* listener = img->gameObject().GetComponent<Jova::JVEventTriggerListener>())
            listener->OnClick -= Jova::JVEventTriggerListener::VoidDelegate1::Of<&AchievementCard::onClick>(this);
}

void AchievementCard::onClick(engine::GameObject*, engine::PointerEventData&) {
    Jova::JVDirector* director = Jova::JVDirector::SP();
    if (!director) return;
    director->LoadScene("AchievementScene");
    // On the director: this card goes with its scene.
    director->StartRoutine(destroyPanelsAtFrameEnd(), "destroyPanelsAtFrameEnd");
}

// Static, so it holds no pointer to the card. The bus is looked up after the wait, because it may
// have gone by then.
engine::Routine AchievementCard::destroyPanelsAtFrameEnd() {
    co_await engine::EndOfFrame();
    if (auto* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(Jova::JVUIEvent::UIDestoryAll);
}

}  // namespace lockwyn
