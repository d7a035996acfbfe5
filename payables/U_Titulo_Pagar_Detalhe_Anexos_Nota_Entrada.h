#pragma once
// The attachments of an entry invoice together with those of every title of
// the invoice (its own titles, the titles of its due-date rows and those
// that pay a livestock settlement including it); read-only, a click on a
// file name opens it.
#include <string>

#include "framework/C_Single_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Grids.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public framework::TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(
        std::string className = "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    platform::db::TQuery Q_NotaEntradaAnexos;
    platform::db::TDataSource DS_NotaEntradaAnexos;
    platform::ui::TcxGrid* cxGridAnexos = nullptr;
    platform::ui::TcxGridDBTableView* cxGridAnexosDBTV = nullptr;
    platform::ui::TcxGridColumn* cxGridAnexosDBTVORIGEM = nullptr;
    platform::ui::TcxGridColumn* cxGridAnexosDBTVDESCRICAO = nullptr;
    platform::ui::TcxGridColumn* cxGridAnexosDBTVNOME_ARQUIVO = nullptr;

    // Opens the query for the invoice; true when it has rows.
    bool AbreAnexos(const platform::Value& SequencialNotaEntrada);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(platform::ui::TComponent* Sender);
};

}  // namespace payables
