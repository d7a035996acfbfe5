#pragma once
// The credit detail of the supplier-credit identification ("Detalhes Crédito
// Fornecedor"): one credit, the settlement rows of the titles identified
// against it and their net total. "&Baixar" settles a title found by key,
// number or barcode against the credit at once; "Baixar(&Detalhes)" opens the
// settlement-row editor on it first. The credit is marked identified while
// the net total equals its value to the cent.
#include <memory>
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

class TF_IdentificacaoCreditoPagarDetalheTitulo;

// An invoice settlement that goes takes its identification links with it;
// each credit it counted towards is then identified or pending again, as
// the detail leaves it after a deletion. Runs in the caller's transaction.
void DesfazIdentificacaoCredito(const platform::Value& IdPagamentoFatura);
// A credit pays no more than it is worth: the net total identified with it,
// read again in the caller's transaction (another session may have used the
// credit since it was shown), is refused with the detail's closing message
// when it passes the credit's value.
void ConfereTotalDoCredito(const platform::Value& IdCreditoPagar);

class TF_IdentificacaoCreditoPagarDetalhe : public framework::TF_DetailGrid2 {
public:
    explicit TF_IdentificacaoCreditoPagarDetalhe(std::string className = "TF_IdentificacaoCreditoPagarDetalhe");
    ~TF_IdentificacaoCreditoPagarDetalhe() override;

    platform::ui::TDBText* DBText_Fornecedor = nullptr;  // RAZAO_SOCIAL_FORNECEDOR
    platform::ui::TDBText* DBText_Documento = nullptr;   // DOCUMENTO
    platform::ui::TDBText* DBText_Valor = nullptr;       // VALOR
    platform::ui::TDBText* DBText_Pendente = nullptr;    // VALOR_PENDENTE
    platform::ui::TDBText* DBText_Situacao = nullptr;    // SITUACAO
    platform::ui::TComboBox* ComboBox1 = nullptr;        // "Chave", "Número Título", "Código Barras"
    platform::ui::TEdit* edPesquisa = nullptr;
    platform::ui::TSpeedButton* b_pesquisa = nullptr;
    platform::ui::TSpeedButton* b_baixar = nullptr;           // "&Baixar"
    platform::ui::TSpeedButton* b_baixar_detalhes = nullptr;  // "Baixar(&Detalhes)"
    platform::ui::TSpeedButton* b_modifica = nullptr;         // "Modifica"
    platform::ui::TSpeedButton* b_exclui = nullptr;           // "Exclui"
    platform::ui::TDBGrid* GridTitulos = nullptr;
    platform::ui::TDBText* DBText_Total = nullptr;  // "Total"

    platform::db::TDataSource DS_Credito;
    platform::db::TQuery Q_Titulo;
    platform::db::TUpdateSQL UpdateTitulo;
    platform::db::TDataSource DS_Titulo;
    platform::db::TQuery Q_Total;
    platform::db::TDataSource DS_Total;

    // The credit list's query, which the showing takes as its main dataset.
    platform::db::TQuery* CreditoDaLista = nullptr;
    TF_IdentificacaoCreditoPagarDetalheTitulo* F_DetalheTitulo = nullptr;

    void AtualizaTotal();
    void AtualizaDataIdentificacao();

    void FormShow(platform::ui::TComponent* Sender) override;
    void FormClose(platform::ui::TComponent* Sender, platform::ui::TCloseAction& Action) override;
    void edPesquisaChange(platform::ui::TComponent* Sender);
    void edPesquisaExit(platform::ui::TComponent* Sender);
    void b_pesquisaClick(platform::ui::TComponent* Sender);
    void b_baixarClick(platform::ui::TComponent* Sender);
    void b_baixar_detalhesClick(platform::ui::TComponent* Sender);
    void b_modificaClick(platform::ui::TComponent* Sender);
    void b_excluiClick(platform::ui::TComponent* Sender);
    void Q_TituloAfterInsert(platform::db::TDataSet* DataSet);
    void Q_TituloBeforePost(platform::db::TDataSet* DataSet);
    void Q_TituloBeforeDelete(platform::db::TDataSet* DataSet);

private:
    platform::db::TDataSet& credito() const;
    void gravaCredito();
    void abreTitulos();
    // The refusal of a new row: the message, the search field emptied and
    // focused, the row removed, the silent abort.
    [[noreturn]] void recusaNovo(const std::string& Mensagem);
    bool emBaixa_ = false;
};

}  // namespace settlement
