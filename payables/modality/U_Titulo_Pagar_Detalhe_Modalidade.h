#pragma once
// The payment-modality screen: one row of a title's modality query, the
// bank that sends the payment, that bank's payment kind and the data the
// kind needs. One page per bank; the row's bank shows exactly one of them.
// Its controls come from the one table in ControlesModalidade.
#include <memory>
#include <string>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TMemTable.h"
#include "platform/db/TQuery.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/ComLed.h"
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
    void SpeedButton9Click(ui::TComponent* Sender);
    // Bradesco Pagfor DOC/TED: the kind, its purposes, the balance-check time;
    // the tracked boleto's account kind.
    void AdrockRadioGroup2Click(ui::TComponent* Sender);
    void AdrockRadioGroup2Exit(ui::TComponent* Sender);
    void AdrockRadioGroup3Exit(ui::TComponent* Sender);
    void AdrockDBDateTimeEdit4Exit(ui::TComponent* Sender);
    void cxDBRadioGroup10Exit(ui::TComponent* Sender);
    // HSBC: the favoured party's document and account kind (DBEdit5,
    // AdrockDBRadioGroup6).
    void DBEdit5Exit(ui::TComponent* Sender);
    // Every "Pagamento de FGTS" box.
    void PagamentoFGTSClick(ui::TComponent* Sender);
    void DBEdit184Exit(ui::TComponent* Sender);

    // The fixed payment-kind lists (one handler per list, by the list's name).
    void ListaFixaChange(const std::string& lista);
    // The lookup lists of Banrisul, Safra, Sofisa and Sicoob.
    void ListaBuscaChange(const std::string& lista);

    // ---- Sub-pages per payment kind and the favoured-party defaults
    // (U_Titulo_Pagar_Detalhe_Modalidade_SubPaginas.cpp).
    void MostraPaginaModalidade();
    // The title's company, the row's payer.
    struct EmpresaLocal : db::TQuery {
        EmpresaLocal();
    };
    EmpresaLocal Q_EmpresaLocal;
    // Told, by name, of each routine of another part of the screen that the
    // showing of a sub-page runs, just before it runs.
    std::function<void(const std::string&)> AoChamarParte;
    // A bank's sub-page rules, and one thing a rule does.
    struct EfeitoSubPagina;
    struct RegrasBancoSubPagina;

private:
    void aplicaSubPagina(const RegrasBancoSubPagina& banco, const std::string& modalidade);
    void aplicaEfeito(const EfeitoSubPagina& e, const RegrasBancoSubPagina& banco, const std::string& modalidade);
    bool condicaoSubPagina(int condicao) const;
    void chamaParte(const std::string& rotina, const std::string& argumento = {});
    void padroesFavorecido();

public:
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

protected:
    // The supplier-bank exit of the named field of these pages; a bank the
    // register does not know aborts there.
    virtual void SaiBancoFornecedor(const std::string& campo);

private:
    // The same exit while a row is shown: a stored bank the register does
    // not know is shown as unknown and the exit does not run, so the row
    // opens as it is and the refusal comes when the user leaves the field.
    void exibeBancoFornecedor(const std::string& campo);
    enum class BancoRegional { Banrisul, Safra, Sofisa, Sicoob };
    void inicioPaginaRegional(BancoRegional banco);
    void mostraSubPaginaRegional(const char* paginas, const char* aba);
    void paginaTributoRegional(BancoRegional banco, const std::string& modalidade);
    void creditoComCamaraRegional(BancoRegional banco, const std::string& modalidade);
    // The boleto, bills and tax sub-pages; false when the kind has none.
    bool paginasCobrancaRegional(BancoRegional banco, const std::string& modalidade);
    void ajustaCamposRegional(BancoRegional banco);
    // Sets a choice bound to a column: the column while the row is edited,
    // else only what the choice shows.
    void escolhe(const char* grupo, const std::string& valor);
    void gravaSeEditando(const char* coluna, const platform::Value& v);

public:
    // ---- Serial barcode reader (U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp).
    void AbreLeitorCodBar();
    // A code the reader sent, into the barcode field of the row's bank page.
    void ComDataPacketLeitorPacket(ui::TComponent* Sender, const std::string& Packet);
    void B_LeitorClick(ui::TComponent* Sender);
    // The change of every light: the label beside it follows.
    void ComLedChange(ui::TComponent* Sender, ui::TLedState State);

    std::unique_ptr<platform::serial::SerialPort> ComPortLeitor;
    db::TQuery Q_ParametroPerifericos;

private:
    // The port, its packets, the lights and the button, wired once.
    void preparaLeitor();

public:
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
    void psqFilialCitiBankClick(ui::TComponent* Sender);
    // "&Atualizar Fornecedor": the row's account, or its PIX key, into the
    // title's supplier.
    void B_AtualizaCadFornClick(ui::TComponent* Sender);
    void AtualizaContaFornecedor(const platform::Value& fornecedor);

private:
    // Wires the supplier-bank fields, their look-ups and F3 keys.
    void ligaEventosFornecedor();
    // The bank look-up of a supplier-bank field: the code into the row, then
    // the field's exit.
    void pesquisaBancoFornecedor(const std::string& campo);
    // The exit of a boleto page's barcode-type field.
    void saidaTipoCodBar(const std::string& campoTipo);
    // A supplier UPDATE that must change exactly the supplier's row; each
    // parameter takes a column of the row, as text or as a number.
    struct ValorFornecedor {
        const char* parametro;
        const char* coluna;
        bool texto;
    };
    void atualizaFornecedor(const std::string& sets, const std::vector<ValorFornecedor>& valores,
                            const platform::Value& fornecedor);

public:
    // ---- Tax bills by barcode or typed line
    // (U_Titulo_Pagar_Detalhe_Modalidade_Tributos.cpp).
    // "B" barcode mode, "L" typed-line mode.
    void ConfiguraLayoutTributo(const std::string& modo);
    // The barcode edit, a block edit and the layout radio of the tax page
    // the named control belongs to.
    void CodBarraTributoExit(const std::string& campoCodBarra);
    void LinhaDigitavelTributoExit(const std::string& campoBloco);
    void LimpaLinhaDigitavelTributoClick(const std::string& botao);
    // The INSS payment code of the tribute pages, by the code edit's name.
    void PesquisaCodigoPagamentoClick(const std::string& campoCodigo);
    void CodigoPagamentoExit(const std::string& campoCodigo);
    void psqCodPagGPSUnbClick(ui::TComponent* Sender);
    void psqTipoDocUnbClick(ui::TComponent* Sender);

private:
    void ligaEventosTributos();

public:
    // ---- PIX keys (U_Titulo_Pagar_Detalhe_Modalidade_Pix.cpp).
    // The exit of the Bradesco CNAB 240 PIX key field.
    void ChavePixBradescoExit();
    void ckb_Banrisul_tipo_chave_pixClick(ui::TComponent* Sender);
    // The handlers of the PIX pages, by the key kind group's or the key
    // memo's name.
    void TipoChavePixChange(const std::string& grupo);
    void TipoChavePixClick(const std::string& grupo);
    void ChavePixKeyPress(const std::string& memo, char32_t& Key);
    void ChavePixExit(const std::string& memo);

private:
    void ligaEventosPix();

public:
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
    // Read-only fields in the menu colour, editable ones in the window colour;
    // a field the favoured party locked stays locked.
    void pintaEdicao(const char* nome, bool editavel);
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
