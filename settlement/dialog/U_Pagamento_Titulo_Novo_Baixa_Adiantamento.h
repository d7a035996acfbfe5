#pragma once
// The advance picker of the settlement ("Titulos de Adiantamento"). In
// compensation mode it lists the supplier's advance titles that can still
// settle titles, and "&Adicionar" takes the chosen one; in alert mode it
// lists the settled advances of the suppliers being paid that no one has
// yet marked with the company's advance occurrence, and "&Detalhes" shows
// one read-only.
#include <string>

#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

// The advance titles related to a supplier whose CGC the sub-select
// FonteCgc gives in its column CGC (same CGC, same head office, the head
// office itself or one of its branches) that can still settle titles: origin "A", not tied to an
// invoice or worth more than its instalments paid and its reimbursement,
// not in the session's advances, with an open value above 0. Columns: the
// title's, VALOR_ABERTO, CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC; Condicao (an
// "AND ..." line over the alias A, the advance title) narrows them.
std::string SqlAdiantamentosQualificados(const std::string& FonteCgc, const std::string& Condicao = {});

class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento : public platform::ui::TForm {
public:
    TF_Pagamento_Titulo_Novo_Baixa_Adiantamento();

    // True: compensation mode; false: alert mode.
    bool CompensacaoDeAdiantamentos = true;

    platform::ui::TDBGrid* GridCompensacao = nullptr;
    platform::ui::TDBGrid* GridAlerta = nullptr;
    platform::ui::TSpeedButton* b_adicionar = nullptr;  // "&Adicionar"
    platform::ui::TSpeedButton* b_detalhes = nullptr;   // "&Detalhes"
    platform::ui::TSpeedButton* B_Sair = nullptr;

    platform::db::TQuery Q_TitulosAdiantamento;  // compensation mode: :CGC_FORNECEDOR, :CODIGO_EMPRESA
    platform::db::TDataSource DS_TitulosAdiantamento;
    platform::db::TQuery Q_Titulo;  // alert mode
    platform::db::TDataSource DS_Titulo;

    // Opens the compensation query for a supplier CGC and a company.
    void AbreCompensacao(const std::string& CgcFornecedor, double CodigoEmpresa);

    // Reopens the alert query; true when it has titles.
    bool AbreAlerta();

    void FormShow(platform::ui::TComponent* Sender);
    void b_detalhesClick(platform::ui::TComponent* Sender);
};

}  // namespace settlement
