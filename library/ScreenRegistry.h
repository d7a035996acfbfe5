#pragma once
// The screens the screen exports create. Each export names its screen's
// maker here; until its subsystem lands the maker is a plain screen of the
// library. A host's test may hand the plain screen to a preparation of its
// own (events, caption) through a set-up entry.
#include <functional>
#include <string>

#include "platform/ui/Forms.h"

namespace library {

using ScreenMaker = std::function<platform::ui::TForm*(platform::ui::TComponent* owner)>;

// The maker registered for an export (the plain screen when none is).
ScreenMaker ScreenMakerFor(const std::string& exportName);
// Replaces an export's maker; an empty maker puts the plain screen back.
void RegisterScreen(const std::string& exportName, ScreenMaker maker);
// Forgets every registration (a new load).
void ResetScreens();

// The global's name, or the first free "<name>_<n>" when a screen of Owner holds it.
std::string FreeScreenName(platform::ui::TComponent* owner, const std::string& globalName);
// A plain screen named after the export's global, owned by Owner.
platform::ui::TForm* PlainScreen(platform::ui::TComponent* owner, const std::string& globalName,
                                 const std::string& caption);

}  // namespace library
