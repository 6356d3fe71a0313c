#pragma once
// The UI events on the event bus. Panels are opened, fed and closed only through these, with the
// panel's UI id as the first argument:
//
//   JVEventManager::SP()->ExecuteEvent(JVUIEvent::UIShow, {uiId});
//   JVEventManager::SP()->ExecuteEvent(JVUIEvent::UIUserData, {uiId, std::make_shared<TipData>(...)});
#include <string>

namespace Jova {

struct JVUIEvent {
    static inline const std::string UICreate = "JVUICreate";          // (ui id) load without showing
    static inline const std::string UIShow = "JVUIShow";              // (ui id) show, loading first
    static inline const std::string UIHide = "JVUIHide";              // (ui id)
    static inline const std::string UIDestory = "JVUIDestory";        // (ui id) destroy the view
    static inline const std::string UIDestoryAll = "UIDestoryAll";    // () every loaded view
    static inline const std::string UIAddCanvas = "JVUIAddCanvas";    // (view) place on the canvas
    static inline const std::string UIRemoveCanvas = "UIRemoveCanvas";  // (view) forget it
    static inline const std::string UIUserData = "JVUIUserData";      // (ui id, data) for the next show
};

}  // namespace Jova
