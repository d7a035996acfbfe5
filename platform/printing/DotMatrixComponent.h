#pragma once
// The dot-matrix component dropped on a screen: a component of the form,
// found by its name like any other, so a host can read the jobs of a
// screen it did not build.
#include <string>

#include "platform/printing/DotMatrix.h"
#include "platform/ui/Component.h"

namespace platform::printing {

class TDotMatrixComponent : public platform::ui::TComponent, public TDotMatrix {
public:
    explicit TDotMatrixComponent(std::string className = "TRDprint") : TComponent(std::move(className)) {}
};

}  // namespace platform::printing
