/*
 * Shows and hides the chapter buttons and leads from the chapter page to the title or the
 * achievements. Buttons reach it by message name through OnMessage, other pages through SP().
 */
#include "game/flow/frontend/StageScene.h"

#include "framework/core/JVDirector.h"

namespace lockwyn {

void StageScene::describe(engine::TypeBuilder<StageScene>& b) { b.Name("StageScene").Field("Box", &StageScene::Box); }

void StageScene::Awake() { s_SP = engine::WeakRef<StageScene>(this); }

void StageScene::OnDestroy() {
    // A page loaded later may already have taken s_SP, and that entry must survive.
    if (s_SP.Get() == this) s_SP.Reset();
}

void StageScene::onClickHome() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene("Welcome");
}

void StageScene::onClickAch() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene("AchievementScene");
}

void StageScene::Hide() {
    // Only Box is switched off; the page's own object is left as it is, and Show turns Box on
    // again.
    if (engine::GameObject* box = Box.Get()) box->SetActive(false);
}

void StageScene::Show() {
    if (engine::GameObject* box = Box.Get()) box->SetActive(true);
}

// Returns false for a name it does not know; the argument is ignored.
bool StageScene::OnMessage(std::string_view message, const std::string&) {
    if (message == "onClickHome") onClickHome();
    else if (message == "onClickAch") onClickAch();
    else if (message == "Hide") Hide();
    else if (message == "Show") Show();
    else return false;
    return true;
}

}  // namespace lockwyn
