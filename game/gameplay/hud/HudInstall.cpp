/*
 * Ties seven component types to the names by which the engine's registry knows them. Each name is
 * a plain string that equals the class name today; renaming a class does not change it, and data
 * that uses the old name depends on it staying.
 */
#include "game/gameplay/hud/HudInstall.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/gameplay/hud/GameUI.h"
#include "game/gameplay/panels/AnswerPanel.h"
#include "game/gameplay/panels/GameLosePanel.h"
#include "game/gameplay/panels/GameWinPanel.h"
#include "game/gameplay/panels/HudChildView.h"
#include "game/gameplay/panels/PanelLangText.h"
#include "game/gameplay/panels/TipPanel.h"

namespace lockwyn {

void InstallHudPanels() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    r.Register<GameUI>("GameUI");
    r.Register<GameWinPanel>("GameWinPanel");
    r.Register<GameLosePanel>("GameLosePanel");
    r.Register<HudChildView>("HudChildView");
    r.Register<TipPanel>("TipPanel");
    r.Register<AnswerPanel>("AnswerPanel");
    r.Register<PanelLangText>("PanelLangText");
}

}  // namespace lockwyn
