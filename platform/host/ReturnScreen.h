#pragma once
// The host's return-processing screen, reduced to the members the library's
// return readers use. The screen belongs to the host: the readers fill its
// return dataset, set its caption, flag and button, and never free it.
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace platform::host {

//  Edit2               its text is the path of the return file.
//  Q_Retorno           cached dataset over a one-row template; rows are
//                      inserted and posted, never applied by the library.
//  Label8              status caption.
//  b_processa          the "&Processa Retorno" button.
//  ArquivoAgendamento  1 when the file confirms schedulings.
//  Q_LocalizaPagamento the item of a title modality (Pagfor 500 reader).
class TF_Processar_Retorno : public platform::ui::TForm {
public:
    TF_Processar_Retorno() : platform::ui::TForm("TF_Processar_Retorno") {}

    virtual platform::ui::TEdit& Edit2() = 0;
    virtual platform::db::TQuery& Q_Retorno() = 0;
    virtual platform::ui::TLabel& Label8() = 0;
    virtual platform::ui::TSpeedButton& b_processa() = 0;
    virtual platform::db::TQuery& Q_LocalizaPagamento() = 0;
    // Paints the screen again (the readers do so once the lines are counted).
    virtual void Repaint() = 0;

    int ArquivoAgendamento = 0;
};

}  // namespace platform::host
