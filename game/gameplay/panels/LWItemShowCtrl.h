#pragma once
// What the item panel's and the pick panel's controllers share: the item comes as a BagItemVo
// in the UI user data posted right before the show; each show plays the view's sound once,
// puts the item's icon on the image, scales the body in and lets go of the data. The OK
// button is the subclass's.
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/gameplay/panels/PanelScaleIn.h"
#include "game/data/records/BagItemVo.h"
#include "game/data/LWAtlasManager.h"

namespace lockwyn {

template <class TView>
class LWItemShowCtrl : public Jova::JVUICtrlTemplate<TView> {
protected:
    explicit LWItemShowCtrl(Jova::JVUIVo vo) : Jova::JVUICtrlTemplate<TView>(std::move(vo)) {}

    virtual void onClickBtn() = 0;

    void created() override {
        TView* view = this->View();
        if (engine::Button* ok = view ? view->okBtn.Get() : nullptr) ok->onClick().AddListener([this] { onClickBtn(); });
    }

    void showed() override {
        TView* view = this->View();
        if (!view) return;
        if (Jova::JVAudioManager* audio = Jova::JVAudioManager::SP(); audio && view->audioClip) audio->PlaySound(view->audioClip, false);
        std::shared_ptr<BagItemVo> otherData = this->UserData().template AsData<BagItemVo>();
        if (engine::Image* image = view->itemImg.Get())
            image->SetSprite(otherData ? LWAtlasManager::SP().GetSprite(otherData->IconUrl) : nullptr);
        PanelScaleIn(view->box);
        this->SetUserData(Jova::JVEventArg());
    }
};

}  // namespace lockwyn
