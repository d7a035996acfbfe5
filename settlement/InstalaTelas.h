#pragma once
// Puts the settlement's parts that live in units of their own behind the
// makers through which the screen and its dialog reach them.

namespace settlement {

// Called once by the library's start-up, after the settlement dialog is
// installed; a maker already set (by a test) is replaced.
void InstalaTelasDaLiquidacao();

}  // namespace settlement
