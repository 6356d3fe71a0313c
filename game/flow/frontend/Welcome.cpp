/*
 * Sets up the title screen from the player's saved settings and sends a first-time player to the
 * opening. Start applies the sound setting before it looks at the first-run flag. Later changes of
 * the switch go through onClickSound, which updates the audio, the player's data and the save in
 * one go. Note that IsSound() being true means the sound is off.
 */
#include "game/flow/frontend/Welcome.h"

#include "engine/scene/SceneManager.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVExecuteMgr.h"
#include "game/ads/LWADSManager.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/registries/LWExecuteTag.h"

namespace lockwyn {

namespace {
void loadScene(const std::string& name) {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene(name);
}
}  // namespace

void Welcome::describe(engine::TypeBuilder<Welcome>& b) { b.Name("Welcome").Field("m_SoundToggle", &Welcome::m_SoundToggle); }

void Welcome::ClickStart() { loadScene("StageScene"); }

void Welcome::Opening() {
    // Coming back from a level leaves that level current, and a win in the opening would be
    // recorded for it.
    LevelManager::SP().ForgetCurLevel();
    loadScene("Level0");
}

bool Welcome::OnMessage(std::string_view message, const std::string&) {
    if (message == "ClickStart") {
        ClickStart();
        return true;
    }
    if (message == "Opening") {
        Opening();
        return true;
    }
    return false;
}

void Welcome::Start() {
    LWADSManager::HideBanner(LWADSManager::BannerAdsID);
    LWUserDataManager& user = LWUserDataManager::SP();
    // Off gives volume 0, otherwise the stored volume is used. Only the music is set here.
    if (Jova::JVAudioManager* audio = Jova::JVAudioManager::SP())
        audio->SetMusicVolume(user.IsSound() ? 0 : user.SoundVolume());

    if (Jova::JVButtonToggle* toggle = m_SoundToggle.Get()) {
        // The switch gets its state before the listener is added, so this setting cannot run
        // onClickSound.
        toggle->SetIsDisable(user.IsSound());
        engine::WeakRef<Welcome> self(this);
        toggle->onClick.AddListener([self](bool off) {
            if (Welcome* w = self.Get()) w->onClickSound(off);
        });
    }

    // A scene asked for in this same frame (a deep link, a script) goes first; the opening
    // then waits for the next visit of the title.
    if (user.IsFrist() && !engine::SceneManager::HasPendingLoad()) {
        Opening();
        // Cleared only when the opening is really asked for; if another load is pending, the flag
        // stays set.
        user.SetIsFrist(false);
    }
}

void Welcome::onClickSound(bool b) {
    LWUserDataManager& user = LWUserDataManager::SP();
    user.SetIsSound(b);
    // Switching off stores 0, which overwrites the old volume, so switching on goes to a fixed 60.
    const int v = b ? 0 : 60;
    if (Jova::JVAudioManager* audio = Jova::JVAudioManager::SP()) {
        audio->SetMusicVolume(v);
        audio->SetSoundVolume(v);
    }
    user.SetSoundVolume(v);
    // Comes last, so the new flag and the new volume are both set when the save handler runs.
    Jova::JVExecuteMgr::SP().ExecuteHandler(LWExecuteTag::SaveUserData);
}

}  // namespace lockwyn
