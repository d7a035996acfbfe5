#pragma once
// The payment-modality screen: one row of a title's modality query, the
// bank that sends the payment, that bank's payment kind and the data the
// kind needs. One page per bank; the row's bank shows exactly one of them.
// Its controls come from the one table in ControlesModalidade.
#include <string>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TMemTable.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(std::string className = "TF_Titulo_Pagar_Detalhe_Modalidade");
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // The data source every data control of the screen is bound to: the
    // detail's modality rows, or MainTable when there is no detail.
    db::TDataSource* Fonte = nullptr;
    db::TDataSource DS_Modalidade;

    std::string SQL_TipoDocUnb, SQL_FilialCitiBank, SQL_Boleto;
    std::string V_ModalidadePagamento;
    std::string leiaute_pagfor;
    double NovoCodBanco = 0;

    db::TQuery Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto;
    db::TDataSource DS_ModalidadePagFor;

    // A control of the screen by its name in the control table.
    template <class T>
    T& C(std::string_view nome) const {
        return Find<T>(nome);
    }

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void Grava() override;
    void B_GravaClick(ui::TComponent* Sender) override;

    void MostraTabBanco();
    void AbreListasBanco();
    void DBEdit2Exit(ui::TComponent* Sender);
    void SpeedButton6Click(ui::TComponent* Sender);
    // Every "Cadastrar Bancos" button.
    void CadastraBancosClick(ui::TComponent* Sender);
    void DefineModalidadeBB();
    void rgpBanrisulCamaraCompensacaoClick(ui::TComponent* Sender);
    void DBEdit11Exit(ui::TComponent* Sender);

    // The fixed payment-kind lists (one handler per list, by the list's name).
    void ListaFixaChange(const std::string& lista);
    // The lookup lists of Banrisul, Safra, Sofisa and Sicoob.
    void ListaBuscaChange(const std::string& lista);

    // ---- Sub-pages per payment kind and the favoured-party defaults
    // (U_Titulo_Pagar_Detalhe_Modalidade_SubPaginas.cpp).
    void MostraPaginaModalidade();

    // ---- Banrisul, Safra, Sofisa and Sicoob pages
    // (U_Titulo_Pagar_Detalhe_Modalidade_BancosRegionais.cpp).
    void MostraPaginaBanrisul();
    void AjustaCamposBanrisul();
    void MostraPaginaSafra();
    void AjustaCamposSafra();
    void MostraPaginaSofisa();
    void AjustaCamposSofisa();
    void MostraPaginaSicoob();
    void AjustaCamposSicoob();

    // ---- Serial barcode reader (U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp).
    void AbreLeitorCodBar();

    // ---- Boleto code entry and the field-layout split
    // (U_Titulo_Pagar_Detalhe_Modalidade_Boleto.cpp).
    void MontaGridCamposBoleto();
    // Every grid row into the modality row (before it is posted).
    void SetaValorCampoBoleto();
    // Splits the code edit of the row's page into the row by the field layout.
    void SetarCodBarraBoleto();
    // Every grid row (TodosCampos) or the current one into the modality row.
    void SetaValorCampoBoleto(bool TodosCampos);
    // The exit of a page's barcode-type field, by its name (dbtTipoCodBarBB,
    // edtBanrisulTipoCodBarraTT, DBEdTipoCodBarSicoob...): the type's
    // description, then the grid rebuilt. The supplier-bank fields run it
    // after proposing a type.
    void CampoTipoCodBarExit(const std::string& campo);
    // The field grid: the layout's fields with the row's values, in memory
    // only (never written to the database; a new row is refused silently).
    db::TMemTable Q_Grid{{{"DESCRICAO_CAMPO"}, {"VALOR_CAMPO"}, {"NOME_CAMPO"}}};
    db::TDataSource DS_Grid;

    // The boleto controls of one bank page.
    struct PaginaBoleto;

private:
    const PaginaBoleto* paginaBoleto() const;
    void ligaEventosBoleto();
    void codigoBoletoExit(const PaginaBoleto& p);
    void codigoBoletoEnter(const PaginaBoleto& p);
    void tipoLayoutClick(const PaginaBoleto& p);
    void tipoCodBarClick(const PaginaBoleto& p);
    void tipoCodBarExit(const PaginaBoleto& p);
    void gravaLinhaGrid();

public:

    // ---- Supplier bank fields (U_Titulo_Pagar_Detalhe_Modalidade_Fornecedor.cpp).
    // The favoured-bank field exits of the pages (bank name, barcode type).
    void CampoBancoFornecedorExit(const std::string& campo);
    void dbeFilialCitiBankExit(ui::TComponent* Sender);
    void edtBanrisulBancoFornecedorExit(ui::TComponent* Sender);
    void edtBanrisulBancoFornecedorTTExit(ui::TComponent* Sender);
    void edtSafraBancoFornecedorExit(ui::TComponent* Sender);
    void edtSafraBancoFornecedorTTExit(ui::TComponent* Sender);
    void edtSofisaBancoFornecedorExit(ui::TComponent* Sender);
    void edtSofisaBancoFornecedorTTExit(ui::TComponent* Sender);
    void DBEdtCodBancoFornSicoobExit(ui::TComponent* Sender);

    // ---- Tax bills by barcode or typed line
    // (U_Titulo_Pagar_Detalhe_Modalidade_Tributos.cpp).
    // "B" barcode mode, "L" typed-line mode.
    void ConfiguraLayoutTributo(const std::string& modo);

    // ---- PIX keys (U_Titulo_Pagar_Detalhe_Modalidade_Pix.cpp).
    // The exit of the Bradesco CNAB 240 PIX key field.
    void ChavePixBradescoExit();
    void ckb_Banrisul_tipo_chave_pixClick(ui::TComponent* Sender);

private:
    void criaControles();
    void ligaEventos();
    db::TDataSet& linha() const { return *MainTable; }
    bool emEdicao() const;
    bool inserindo() const;
    platform::Value valor(const char* coluna) const;
    std::string texto(const char* coluna) const;
    void poe(const char* coluna, const platform::Value& v);
    void limpa(std::initializer_list<const char*> colunas);
    // The title list's current title.
    platform::Value tituloAtual(const char* coluna) const;
    // The favoured party's bank for the row: the row's own, the supplier's,
    // the supplier entity's first active account's; written with its name.
    void releBancoFavorecido();
    std::string nomeBanco(const platform::Value& codigo) const;
    void mostraSubPaginaPagfor(const std::string& codigo, bool gravaCodigo);
    void mostraSubPaginaHSBC(const std::string& codigo, bool mostrando);
    void restauraTravas();
    void travaFavorecido();

    struct Trava {
        ui::TControl* controle;
        bool enabled, readOnly;
        ui::TColor cor;
    };
    // What the last showing locked for a title with a favoured party.
    std::vector<Trava> travas_;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

}  // namespace payables
