#pragma once
// The host's dot-matrix printing component, as the boleto and duplicata
// entries receive it.
#include "platform/printing/DotMatrix.h"

namespace platform::host {

class TRDprint : public platform::printing::TDotMatrix {};

}  // namespace platform::host
