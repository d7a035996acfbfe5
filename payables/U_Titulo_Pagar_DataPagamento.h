#pragma once
// The payment-receipt screen: a small modal dialog with the payment date,
// the receipt queries and the six receipt layouts. The layout printed is the
// setting IMPRIME_RECIBO_PAGAR of TORVO.CONFIG_TORVO. The title list prints
// receipts of its selected titles with it; the payables settlement prints the
// receipts of a settlement just made (ImprimeReciboPagamento below).
//
// The titles of a receipt are staged by the caller in TORVO.CLAUSULA_IN:
// key 0 the titles, key 99 the settlement's transaction-title rows and key 12
// its payment transactions (the last two for the settlement only).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/C_Filter.h"
#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Extenso.h"

namespace payables {

namespace ui = platform::ui;
namespace db = platform::db;
namespace rpt = platform::report;

class TF_Titulo_Pagar_DataPagamento : public framework::TFilter {
public:
    explicit TF_Titulo_Pagar_DataPagamento(std::string className = "TF_Titulo_Pagar_DataPagamento");
    ~TF_Titulo_Pagar_DataPagamento() override;

    ui::TLabel* Label1 = nullptr;  // "Data Pagamento"
    ui::TCustomDateEdit* data_pagamento = nullptr;
    // "S" makes the queries take the amounts of the settlement being made.
    std::string v_lista_valor_liquidado = "N";
    // The running total of layouts C and D.
    double v_valor_titulo = 0;
    ui::TExtenso Extenso1;

    db::TQuery Q_Empresa_Report;
    db::TQuery Q_Firma;
    db::TQuery Q_Recibo;
    db::TQuery Q_Recibo_layoutA;
    db::TQuery Q_HistoricoPagamento;
    db::TQuery Q_FormaPagamento;
    db::TQuery Q_Pagamento;

    rpt::TReport ppReport1;    // "LAYOUT_B"
    rpt::TReport ppReport2;    // "LAYOUT_C"
    rpt::TReport ppReport3;    // "LAYOUT_D"
    rpt::TReport ppReport4;    // layout A
    rpt::TReport ppReport5;    // "LAYOUT_E"
    rpt::TReport ppRLayout_F;  // "LAYOUT_F"

    void B_OKClick(ui::TComponent* Sender) override;

    // The installation's layout, IMPRIME_RECIBO_PAGAR ("" when not set).
    static std::string LeiauteConfigurado();
    // The report of a value of IMPRIME_RECIBO_PAGAR (layout A for any other).
    rpt::TReport& RelatorioDoLeiaute(const std::string& leiaute);
    // The latest payment date of a title among its payments of the kinds a
    // receipt lists; null when it has none. For a settlement's receipt
    // (DaBaixa) any of its payments, while such a kind exists.
    platform::Value UltimaDataPagamento(const platform::Value& titulo, bool DaBaixa = false);
    // Q_Pagamento reopened for a supplier with the screen's flag.
    void ReabrePagamento(const platform::Value& fornecedor);
    // The words a receipt prints for an amount: "(" + words + ")".
    std::string ValorExtenso(double valor);

    void Q_ReciboBeforeOpen(db::TDataSet* DataSet);
    void Q_FormaPagamentoBeforeOpen(db::TDataSet* DataSet);

private:
    void montaRelatorios();
    void preencheLogotipos(rpt::TReport& r);
    // Layouts C and D: the day's payments of the current receipt row into
    // the memos; the purpose text and the running total.
    struct PagamentosDoDia {
        std::string finalidade;
        std::vector<std::string> descricoes, titulos, observacoes;
    };
    PagamentosDoDia pagamentosDoDia(bool todasAsDescricoes, bool comObservacoes);

    std::unique_ptr<rpt::TRgbImage> logotipo_;
    bool logotipoLido_ = false;
    std::set<const rpt::TReportImage*> logotiposPreenchidos_;
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

// Shows a receipt report in a new preview owned by Owner, released after
// it, with printing to a file allowed, on the device given.
void MostraRecibo(ui::TComponent* Owner, rpt::TReport& relatorio, const std::string& dispositivo = "Screen");

// The purpose line of layouts C and D from the first payment row of the day:
// n payments of the title on any date, the payment's day and the title's
// settlement day (0 when open).
std::string FinalidadeRecibo(int qtdBaixas, double dataPagamento, double dataBaixa);

// The settlement's receipt: a new receipt screen, keys 0 and 99 staged from
// the settlement's titles, key 12 from its payment transactions, the company
// of the last title and the session's company, then the layout's report in
// a preview owned by Owner. Layouts C and D take the titles' latest payment
// date without asking; "LAYOUT_F" takes the settlement's amounts. The other
// layouts are dated by the settlement's day (Data of the last title), not by
// the day the receipt is printed.
struct TituloDaBaixa {
    platform::Value SequencialTituloPagar;
    platform::Value IdTransacaoTituloPagar;
    platform::Value CodigoEmpresa;
    platform::Value Data;  // the day of the title's settlement
};
void ImprimeReciboPagamento(ui::TComponent* Owner, const std::vector<TituloDaBaixa>& titulos,
                            const std::vector<platform::Value>& transacoes);

}  // namespace payables
