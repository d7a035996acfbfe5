#pragma once
// Everything is built with hidden symbols, so that the shared library keeps
// its state to itself and unloads cleanly. What its host must see (its entry
// points and the errors the host catches) is marked with this.
#define TORVO_VISIBLE __attribute__((visibility("default")))
