/*
 * Routes a matching message to a scene load by the director.
 */
#include "game/flow/frontend/test.h"

#include "framework/core/JVDirector.h"

namespace lockwyn {

void test::GOGOGO() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene("StageScene");
}

bool test::OnMessage(std::string_view message, const std::string&) {
    if (message != "GOGOGO") return false;
    GOGOGO();
    // True even when no director existed to load it.
    return true;
}

}  // namespace lockwyn
