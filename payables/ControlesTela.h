#pragma once
// The title detail and its pages build their controls alike: owned by the
// screen, placed on a parent, with a caption where they show one.
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

template <class T>
T* poe(platform::ui::TComponent* dono, platform::ui::TWinControl* pai, const char* nome,
       const char* caption = nullptr) {
    T* c = platform::ui::Create<T>(dono, nome);
    c->SetParent(pai);
    if (caption) c->SetCaption(caption);
    return c;
}

// F3 in a field presses the lookup button beside it; some fields only while
// the button is enabled.
inline void F3Pressiona(platform::ui::TWinControl* campo, platform::ui::TSpeedButton* botao, bool soHabilitado) {
    campo->OnKeyDown = [botao, soHabilitado](platform::ui::TComponent*, std::uint16_t& key, platform::ui::TShiftState) {
        if (key != platform::ui::VK_F1 + 2) return;
        if (soHabilitado && !botao->Enabled()) return;
        key = 0;
        botao->Click();
    };
}

// A read-only column of a grid view, named after the view and its field.
inline platform::ui::TcxGridColumn* colunaSomenteLeitura(platform::ui::TcxGridDBTableView& vista,
                                                         const std::string& nomeVista, const char* campo,
                                                         const char* titulo) {
    platform::ui::TcxGridColumn* c = vista.CreateColumn();
    c->SetName(nomeVista + campo);
    c->Caption = titulo;
    c->FieldName = campo;
    c->Editing = false;
    return c;
}

}  // namespace payables
