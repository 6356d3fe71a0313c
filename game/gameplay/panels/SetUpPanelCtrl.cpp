/*
 * Keeps the volume slider, the sound-off toggle, the audio manager and the player's record in
 * step. Showing the panel loads the stored volume into the slider; a move of the slider then
 * updates the other three and marks the record dirty. The save waits until the panel is hidden or
 * destroyed, so a drag with many value changes costs one save. The buttons restart the level, load
 * the Welcome scene or open another panel.
 */
#include "game/gameplay/panels/SetUpPanelCtrl.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/ui/JVUIEvent.h"
#include "game/gameplay/panels/PanelScaleIn.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "game/flow/registries/LWUIConfig.h"

namespace lockwyn {

namespace {
void postSetUp(std::string_view tag, const Jova::JVEventArgs& args) {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(tag, args);
}
}  // namespace

// For 0.29 the float times 100 is about 28.999999; the added 0.001 lifts it over 29 before the
// floor, so the result is 29.
int SetUpPanelCtrl::VolumeOf(float sliderValue) {
    // Truncation, as the stored volume always was, but with a margin far below one step for
    // the float's rounding.
    const double v = std::floor(static_cast<double>(sliderValue) * 100.0 + 1e-3);
    // The clamp comes before the cast, since casting a double outside int's range is undefined. A
    // slider value of 1.2 gives 120 and ends as 100.
    return static_cast<int>(std::clamp(v, 0.0, 100.0));
}

void SetUpPanelCtrl::created() {
    SetUpPanel* view = View();
    if (!view) return;
    if (engine::Slider* slider = view->SoundSlider.Get())
        slider->onValueChanged().AddListener([this](float value) { onSoundValueChanged(value); });
    auto wire = [](const engine::WeakRef<Jova::JVButtonScale>& ref, auto fn) {
        if (Jova::JVButtonScale* button = ref.Get()) button->onClick.AddListener(fn);
    };
    wire(view->ReplayBtn, [this] { onClickReplay(); });
    wire(view->HomeBtn, [this] { onClickHome(); });
    wire(view->HelpBtn, [this] { onClickHelp(); });
    wire(view->AnswerBtn, [this] { onClickAnswer(); });
}

void SetUpPanelCtrl::showed() {
    m_soundDirty = false;
    SetUpPanel* view = View();
    if (!view) return;
    LWUserDataManager& user = LWUserDataManager::SP();
    m_volume = user.SoundVolume();
    // The stored flag is true when the sound is off, as onSoundValueChanged writes it, so it goes
    // to SetIsDisable without negation.
    if (Jova::JVButtonToggle* toggle = view->SoundToggle.Get()) toggle->SetIsDisable(user.IsSound());
    // Placing the slider is no change by the player: it must not count as one.
    if (engine::Slider* slider = view->SoundSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(m_volume) / 100.0f);
    PanelScaleIn(view->Box);
}

void SetUpPanelCtrl::onSoundValueChanged(float value) {
    m_soundDirty = true;
    m_volume = VolumeOf(value);
    if (Jova::JVAudioManager* audio = Jova::JVAudioManager::SP()) audio->SetMusicVolume(m_volume);
    SetUpPanel* view = View();
    if (Jova::JVButtonToggle* toggle = view ? view->SoundToggle.Get() : nullptr) toggle->SetIsDisable(m_volume <= 0);
    LWUserDataManager& user = LWUserDataManager::SP();
    user.SetSoundVolume(m_volume);
    user.SetIsSound(m_volume <= 0);
}

void SetUpPanelCtrl::hided() { saveIfDirty(); }
void SetUpPanelCtrl::destoryed() { saveIfDirty(); }

// Hidden and then destroyed with the HUD is still one change: one save.
void SetUpPanelCtrl::saveIfDirty() {
    if (!m_soundDirty) return;
    // Cleared before the handler runs, so a second call finds nothing left to save.
    m_soundDirty = false;
    Jova::JVExecuteMgr::SP().ExecuteHandler(LWExecuteTag::SaveUserData);
}

// The level starts over; the panel goes away with the HUD.
void SetUpPanelCtrl::onClickReplay() { LevelManager::SP().ResetLevel(); }

void SetUpPanelCtrl::onClickHome() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene("Welcome");
}

void SetUpPanelCtrl::onClickHelp() { postSetUp(Jova::JVUIEvent::UIShow, {LWUIConfig::GuidePanel}); }

void SetUpPanelCtrl::onClickAnswer() {
    // Leads to the tip panel, from which the answer is reached, and then hides this one.
    postSetUp(Jova::JVUIEvent::UIShow, {LWUIConfig::TipPanel});
    postSetUp(Jova::JVUIEvent::UIHide, {m_uivo.UIID});
}

}  // namespace lockwyn
