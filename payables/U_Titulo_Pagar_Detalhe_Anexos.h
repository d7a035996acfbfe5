#pragma once
// The attachment dialog of a title ("Título Pagar Detalhe Anexos"): the
// record editor of the detail's attachment rows. The file is chosen in an
// open-file dialog; the row keeps its name without folder, and the file's
// bytes are written by the detail's after-post, in the same save.
#include <string>

#include "framework/C_DetailGrid5.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Anexos : public framework::TF_DetailGrid5 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(std::string className = "TF_Titulo_Pagar_Detalhe_Anexos");
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    platform::ui::TLabel* Label1 = nullptr;       // "Arquivo"
    platform::ui::TDBEdit* edtArquivo = nullptr;  // NOME_ARQUIVO, read-only
    platform::ui::TSpeedButton* B_Anexo = nullptr;
    platform::ui::TLabel* Label2 = nullptr;         // "Descrição"
    platform::ui::TDBMemo* edtDescricao = nullptr;  // DESCRICAO
    platform::ui::TOpenDialog* OpenDialog1 = nullptr;
    // The full path of the file chosen since the dialog was shown; empty
    // when none was (a save then keeps the stored bytes).
    std::string arquivoAnexado;

    // Binds the data controls to the detail's attachment rows.
    void LigaAosAnexos(platform::db::TDataSource& Fonte);

    void FormShow(platform::ui::TComponent* Sender) override;
    void B_AnexoClick(platform::ui::TComponent* Sender);
    void edtArquivoKeyDown(platform::ui::TComponent* Sender, std::uint16_t& Key, platform::ui::TShiftState Shift);
    void B_NovoClick(platform::ui::TComponent* Sender) override;
};

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;

}  // namespace payables
