#pragma once
// A form or component made for one showing is freed when the scope that made
// it ends, also when that scope is left by an exception, so no dialog is left
// behind in its owner.
#include "platform/ui/Component.h"

namespace platform::ui {

class FreeOnExit {
public:
    explicit FreeOnExit(TComponent* component) : component_(component) {}
    ~FreeOnExit() { component_->Free(); }
    FreeOnExit(const FreeOnExit&) = delete;
    FreeOnExit& operator=(const FreeOnExit&) = delete;

private:
    TComponent* component_;
};

}  // namespace platform::ui
