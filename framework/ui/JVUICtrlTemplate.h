#pragma once
// A panel controller over its view class. It loads the view on demand from the object template
// at the panel's Url, shows and hides it, and destroys it on request:
//
//   not loaded --UIShow--> shown (loads, places on the canvas)   --UIHide--> loaded, hidden
//   not loaded --UICreate--> loaded, hidden (stays at the scene root until its first show)
//   loaded or shown --UIDestory / UIDestoryAll--> not loaded
//   not loaded --Link--> shown (a view built with a scene)
//
// Panel controllers override the hooks created(), destoryed(), showed() and hided(): wire the
// buttons when the view is created, refresh it on every show, clean up when it is destroyed.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateInstantiate.h"
#include "framework/ui/JVUIBaseCtrl.h"
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/JVUIVo.h"

namespace Jova {

template <class TUIView>
class JVUICtrlTemplate : public JVUIBaseCtrl {
    static_assert(std::is_base_of_v<JVUIBaseView, TUIView>, "a panel's view derives from JVUIBaseView");

public:
    ~JVUICtrlTemplate() override {
        if (TUIView* view = m_view.Get()) view->CtrlDestroy();
    }

    void CreateUI() override {
        if (!m_isLoadingRes && !IsUILoaded()) loadUI();
    }

    void DestoryUI() override {
        TUIView* view = m_view.Get();
        if (!view) return;
        sendUIEvent(JVUIEvent::UIRemoveCanvas, {view});
        view->CtrlDestroy();
        destoryed();
        m_view.Reset();
        m_isShow = false;
        m_isLogicShow = false;
        m_isLoadingRes = false;
        m_userData = JVEventArg();
        engine::Destroy(&view->gameObject());
    }

    bool Show() override {
        m_isLogicShow = true;
        if (m_isLoadingRes || !IsUILoaded()) return false;
        m_isShow = true;
        m_view.Get()->Show();
        showed();
        return true;
    }

    void Hide() override {
        m_isShow = false;
        m_isLogicShow = false;
        hided();
        if (TUIView* view = m_view.Get()) view->Hide();
    }

    void Link(engine::GameObject* go) override {
        if (!go) return;
        TUIView* view = go->GetComponent<TUIView>();
        if (!view) {
            engine::Log::Error("UI " + std::to_string(m_uivo.UIID) + ": \"" + go->Path() +
                               "\" has no view of the panel to link");
            return;
        }
        if (IsUILoaded() && m_view.Get() != view) DestoryUI();
        m_isLoadingRes = false;
        m_isShow = true;
        m_isLogicShow = true;
        m_view = engine::WeakRef<TUIView>(view);
        view->Init(this, m_uivo);
        created();
    }

    bool CompareView(const JVUIBaseView* view) const override { return view && m_view.Get() == view; }

    bool IsUILoaded() const { return m_view.Get() != nullptr; }
    const JVUIVo& UIVo() const { return m_uivo; }
    // The loaded view, or null.
    TUIView* View() const { return m_view.Get(); }

protected:
    explicit JVUICtrlTemplate(JVUIVo vo) : m_uivo(std::move(vo)) { m_isUIRelationShip = true; }

    // For close buttons: asks for this panel to be hidden.
    virtual void clickCloseUI() { sendUIEvent(JVUIEvent::UIHide, {m_uivo.UIID}); }
    virtual void created() {}
    virtual void destoryed() {}
    virtual void showed() {}
    virtual void hided() {}
    // Loads the view's template (synchronously) and builds the view from it.
    virtual void loadUI() {
        m_isLoadingRes = true;
        loadOver(engine::Resources::Load<engine::ObjectTemplate>(m_uivo.Url));
    }

    JVUIVo m_uivo;
    engine::WeakRef<TUIView> m_view;

private:
    void loadOver(const std::shared_ptr<const engine::ObjectTemplate>& tpl) {
        m_isLoadingRes = false;
        const std::string who = "UI " + std::to_string(m_uivo.UIID);
        if (!tpl) {
            engine::Log::Error(who + ": no object template \"" + m_uivo.Url + "\"");
            loadFailed();
            return;
        }
        engine::GameObject* go = engine::Instantiate(tpl, nullptr);
        if (!go) {
            engine::Log::Error(who + ": the object template \"" + m_uivo.Url + "\" could not be built");
            loadFailed();
            return;
        }
        TUIView* view = go->GetComponent<TUIView>();
        if (!view) {
            engine::Log::Error(who + ": the root of the object template \"" + m_uivo.Url +
                               "\" has no view of the panel");
            engine::Destroy(go);
            loadFailed();
            return;
        }
        m_view = engine::WeakRef<TUIView>(view);
        view->Init(this, m_uivo);
        created();
        if (m_isLogicShow) sendUIEvent(JVUIEvent::UIShow, {m_uivo.UIID});
    }

    // Nothing is loaded, so nothing is shown or about to be.
    void loadFailed() { m_isLogicShow = false; }
};

}  // namespace Jova
