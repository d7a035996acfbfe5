#pragma once
// Switching the data-entry controls of a screen between editable and
// locked, and laying out a toolbar's buttons by their tags. Kinds are
// matched by class name: "is a" includes descendants, "exactly" does not.
#include "platform/ui/Controls.h"

namespace core {

// For each child in container order: a windowed child with children of its
// own is walked first; then edits (TEdit, TDBEdit) become read-only when
// Habilita is false, while other edit boxes, buttons, radio groups, check
// boxes, date edits, lookup combos and grids are disabled. Other kinds
// (combo boxes, most of the pack's editors) stay as they are.
void HabilitaControles(platform::ui::TWinControl* Container, bool Habilita);

// Habilita 1 editable, 0 locked. Only containers with more than one child
// are entered; a container with a single child is treated as a control, and
// its child stays as it was. Edits and the pack's editors go through
// AjustaControleEdicao; buttons, radio groups and check boxes are enabled
// exactly when Habilita is 1.
void HabilitaEdicao(platform::ui::TWinControl* Container, int Habilita);

// Editable (non-zero) or locked (0): enabled, read-only, Tab stop and
// colour of one control that is exactly one of the eleven edit kinds; any
// other control, descendants of those kinds included, is left alone.
void AjustaControleEdicao(platform::ui::TControl* Controle, int Habilita);
void AjustaControleEdicao(platform::ui::TControl* Controle, bool Habilita);

// The first visible control carrying each tag 0 .. N-1 (N controls) goes
// left to right in tag order, each after the widths of those before it.
void OrganizaBotoesBarra(platform::ui::TWinControl* Barra);

}  // namespace core
