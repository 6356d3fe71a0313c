#pragma once
// The two things every game panel does with the buttons its template references: show or hide
// one, and wire its click. A reference the template left unset is skipped.
#include <functional>
#include <utility>

#include "engine/object/GameObject.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace lockwyn {

inline void ShowButton(const engine::WeakRef<Jova::JVButtonScale>& button, bool shown) {
    if (Jova::JVButtonScale* b = button.Get()) b->gameObject().SetActive(shown);
}

inline void WireButton(const engine::WeakRef<Jova::JVButtonScale>& button, std::function<void()> onClick) {
    if (Jova::JVButtonScale* b = button.Get()) b->onClick.AddListener(std::move(onClick));
}

}  // namespace lockwyn
