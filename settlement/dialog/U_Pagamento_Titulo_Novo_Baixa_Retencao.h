#pragma once
// IVA withholding receipts of a settlement (companies of country 5860): the
// panel "Comp. Retencion" / "Retencion" of the settlement dialog, the
// receipt row it creates, the steps of the confirmation and of the cancel
// that concern the receipt, and the printing of the receipt from a template
// kept in TORVO_FIS.LAYOUT_NOTA_FISCAL.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/base/Value.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/report/Report.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

// The configuration names country 5860 (CODIGO_PAIS_EMPRESA).
bool PaisRetencaoIva();

// The withholding of a part of a title: Lida was read for the row's gross
// as read (BrutoLido); a gross changed to Bruto withholds the same share of
// it, to the cent, so a part of 40 of a title whose 100 withholds 10 keeps
// 4. Lida itself when nothing was read to take the share of.
double RetencaoDaParte(double Lida, double BrutoLido, double Bruto);

// What the panel reads from the settlement dialog and its screen.
struct DadosRetencao {
    std::function<double()> Transacao;  // the payment transaction id
    std::function<platform::DateTime()> DataBase;
    std::function<double()> Empresa;         // the company of Q_Local
    std::function<double()> ExisteRetencao;  // the screen's existe_retencao
};

class TPainelRetencao {
public:
    TPainelRetencao(platform::ui::TWinControl& Dono, DadosRetencao Dados);
    ~TPainelRetencao();

    platform::ui::TPanel* PanelRetencao = nullptr;
    platform::ui::TDBEdit* numero_comprovante_retencao = nullptr;  // "Comp. Retencion"
    platform::ui::TLabel* lblRetencion = nullptr;                  // "Retencion" ... "Gs"
    platform::db::TQuery Q_ComprovanteRetencao;
    platform::db::TUpdateSQL UpdateComprovanteRetencao;
    platform::db::TDataSource DS_ComprovanteRetencao;
    platform::db::TQuery Q_Imprime_Comprovante_Retencao;

    // The dialog shows: with a retention in country 5860 the panel shows and
    // a new receipt row is started.
    void Mostra();
    bool Visivel() const;
    // The receipt dataset opened over a new row (key from its sequence, "D").
    void AbreComprovante();
    // "Retencion": the transaction's retention total on the base date.
    void AtualizaTotalRetencao();
    // The key of the dialog's receipt row (ID_RELACIONAMENTO_RETENCAO_IVA).
    platform::Value ChaveComprovante() const;

    // ---- the confirmation's steps ----
    // Step 2: the number is required while the panel shows; false after the
    // warning (NumeroVazio, then FocaNumero).
    bool ConfereNumero();
    bool NumeroVazio() const;
    void FocaNumero();
    // Step 5: the retention of the selected titles (their DESCONTOS), counted
    // from nothing on every pass so that a second OK counts it once.
    static double ValorRetencao(platform::db::TDataSet& TitulosSelecionados, const std::string& CampoSelecao);
    // The steps below the dialog runs while its panel shows.
    // Step 6: the amount and the supplier on the receipt row (amount above 0).
    void PreparaComprovante(double valor_retencao, double codigo_fornecedor);
    // Step a: the receipt row posted and written, before the transaction.
    void GravaComprovante();
    // Step f (inside the transaction): the link row when the cheque list is
    // hidden, then the server's generator for the transaction of the receipt.
    void VinculaComprovante(bool ListaChequesVisivel, double codigo_fornecedor);
    // The cancel: a receipt row being inserted is dropped (CancelaComprovante);
    // in country 5860 the transaction's receipts and the dialog's own row are
    // deleted (ExcluiComprovantes).
    void CancelaComprovante();
    void ExcluiComprovantes(double IdTransacaoPagamento);
    // The closing question; Yes prints.
    void OfereceImpressao();

    // ---- printing ----
    void ImprimeComprovanteRetencao(platform::db::TQuery& Impressao);
    // The receipt's paper, "Custom" of 18 x 18 cm, registered on the default
    // printer and selected for the print.
    void DefinePapelComprovante();
    void CriaRelatorioComprovante();
    void RemovePipelineComprovante();
    void CriaPipelineComprovante(const platform::Value& Chave);
    std::unique_ptr<platform::report::TReport> ppRelatorio;
    std::unique_ptr<platform::db::TQuery> RBpp_Imprime_Comprovante_Retencao;  // the pipeline's data

    void Q_ComprovanteRetencaoAfterOpen(platform::db::TDataSet* DataSet);
    void Q_ComprovanteRetencaoAfterInsert(platform::db::TDataSet* DataSet);

private:
    DadosRetencao dados_;
};

}  // namespace settlement
