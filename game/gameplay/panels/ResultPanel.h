#pragma once
// What the win and the lose panel share. Showing one: the picture the level handed over as
// user data, the banner swapped for the rectangle ad over the panel's ad box, the sound. The
// home and replay buttons hand the decision to the level manager and destroy the panel at the
// end of the frame. Views of result panels hold HomeBtn, ResetBtn, TagImg, AdsBox, audioClip.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/core/JVEventArgs.h"
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/gameplay/panels/PanelButtons.h"

namespace lockwyn {

struct ResultPanel {
    // The picture is drawn exactly when user data was handed over (a sprite; anything else
    // leaves the image on and empty).
    static void Showed(const Jova::JVEventArg& userData, engine::Image* tagImg, const engine::RectTransform* adsBox,
                       const std::shared_ptr<const engine::AudioClip>& clip);
    // The rectangle ad at the world position (x, y) of the ad box, through the main camera.
    static void ShowRectAds(const engine::RectTransform* adsBox);
    static void HideRectAds();
    // Posts UIDestory for the panel at the end of this frame, from a routine of the director
    // so that it outlives the panel's view.
    static void DelayClose(int uiid);

    // The level manager's moves. Replay and next need a current level, and next a level to go
    // on to (the next of the chain in the level table, or a handler for the chain's end);
    // where that is missing the button leads back to the level select, so that a result panel
    // never leaves the player in a torn-down level.
    static void Home();
    static void Replay();
    static void Next();
};

template <class TView>
class ResultPanelCtrl : public Jova::JVUICtrlTemplate<TView> {
protected:
    explicit ResultPanelCtrl(Jova::JVUIVo vo) : Jova::JVUICtrlTemplate<TView>(std::move(vo)) {}

    void created() override {
        m_Closing = false;
        TView* view = this->View();
        WireButton(view->HomeBtn, [this] { onClickHome(); });
        WireButton(view->ResetBtn, [this] { onClickReset(); });
    }
    void showed() override {
        TView* view = this->View();
        ResultPanel::Showed(this->m_userData, view->TagImg.Get(), view->AdsBox.Get(), view->audioClip);
        this->m_userData = Jova::JVEventArg();
    }

    void onClickHome() { decide(&ResultPanel::Home); }
    void onClickReset() { decide(&ResultPanel::Replay); }
    // The level manager's step, then the panel goes at the end of the frame. A panel already
    // closing ignores further buttons: one decision per panel.
    void decide(void (*step)()) {
        if (m_Closing) return;
        m_Closing = true;
        step();
        ResultPanel::DelayClose(this->m_uivo.UIID);
    }
    bool closing() const { return m_Closing; }

private:
    bool m_Closing = false;
};

}  // namespace lockwyn
