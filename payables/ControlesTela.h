#pragma once
// The title detail and its pages build their controls alike: owned by the
// screen, placed on a parent, with a caption where they show one.
#include "platform/ui/Controls.h"

namespace payables {

template <class T>
T* poe(platform::ui::TComponent* dono, platform::ui::TWinControl* pai, const char* nome,
       const char* caption = nullptr) {
    T* c = platform::ui::Create<T>(dono, nome);
    c->SetParent(pai);
    if (caption) c->SetCaption(caption);
    return c;
}

}  // namespace payables
