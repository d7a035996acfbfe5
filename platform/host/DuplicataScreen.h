#pragma once
// The host's duplicata screen, as both duplicata entries receive it: its
// datasets, its amount-in-words and dot-matrix components, and the texts it
// keeps between calls.
#include <string>

#include "platform/db/TDataSet.h"
#include "platform/db/TQuery.h"
#include "platform/host/Printing.h"
#include "platform/io/Cp1252File.h"
#include "platform/ui/Extenso.h"
#include "platform/ui/Forms.h"

namespace platform::host {

using platform::ui::TExtenso;

class TF_Duplicata : public platform::ui::TForm {
public:
    TF_Duplicata() : platform::ui::TForm("TF_Duplicata") {}

    // The shipment dataset; its current row gives SEQUENCIAL_ROMANEIO.
    virtual platform::db::TDataSet& Q_Romaneio() = 0;
    virtual platform::db::TQuery& Q_Duplicata() = 0;
    // Parameter SEQUENCIAL_ROMANEIO, column QUANTIDADE.
    virtual platform::db::TQuery& Q_Verifica_Romaneio() = 0;
    // Only its SQL text is read.
    virtual platform::db::TQuery& Q_Duplicata_Alternativa() = 0;
    virtual platform::db::TQuery& Q_Observacao() = 0;
    virtual TExtenso& Extenso() = 0;
    virtual TRDprint& RDprint() = 0;

    std::string SQLDuplicata;
    std::string TextoExtensoDuplicata;
    std::string LinhaExtenso1, LinhaExtenso2, LinhaExtenso3;
    std::string CondicoesEspeciais;
    bool CondicoesInformadas = false;
    // "Dup.txt": its texts with no control byte, the printer's own codes
    // written apart.
    platform::io::Cp1252Writer ArquivoDuplicata;
};

}  // namespace platform::host
