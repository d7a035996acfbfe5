/*
 * Carries one withholding receipt through a settlement, from a blank row to the printed form.
 * Showing the dialog starts a cached row whose key comes from a sequence, and that key ties the
 * later steps together. On confirmation the number is checked, the amount and supplier are set,
 * the row is written, and the row is then looked up by its key to find the payment handed to the
 * server's generator. The order matters: the row must be in the table before it is linked.
 * Printing reads the receipt back by the same key and marks it printed, while cancelling drops the
 * unposted row or deletes the written ones.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Retencao.h"

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/ModeloRelatorioTexto.h"
#include "payables/ControlesTela.h"
#include "platform/base/NumberFormat.h"
#include "platform/printing/ChequeDrivers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using payables::poe;
using platform::Value;

namespace {

// The name under which the receipt's query is handed to the template loader.
const char* const kPipeline = "RBpp_Imprime_Comprovante_Retencao";

// Used twice when printing: for the query that walks the receipts and for the one that feeds the
// report, so both take the same two parameters. The left joins keep the receipt row when its
// payment, supplier, parameters or currency is missing; those columns are then null. The currency
// subquery is grouped to one row per transaction, so a payment of several titles does not repeat
// the receipt, and MIN settles on one currency if the titles differ.
std::string sqlImpressao() {
    return "SELECT R.ID_RELACIONAMENTO_RETENCAO_IVA, R.NUMERO_COMPROVANTE_RETENCAO,\n"
           "       TP.DATA_BAIXA DATA_PAGAMENTO_FATURA, F.RAZAO_SOCIAL, F.CGC,\n"
           "       TRUNC(R.DATA_CRIACAO) DATA_COMPROVANTE,\n"
           "       TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(R.ID_RELACIONAMENTO_RETENCAO_IVA)\n"
           "           NUMERO_TITULOS,\n"
           "       R.VALOR_TRANSACAO, R.IVA_INCLUIDO, R.VALOR_TOTAL_TRANSACAO,\n"
           // The parts at 5 % and 10 % are the server generator's; the total
           // is what the dialog withheld.
           "       R.VALOR_RETENCAO5, R.VALOR_RETENCAO10, R.VALOR_TRANSACAO VALOR_TOTAL_RETENCAO,\n"
           "       TORVO.EXTENSO_ESPANHOL(R.VALOR_TRANSACAO, M.CODIGO_INDICE) VALOR_TOTAL_EXTENSO,\n"
           "       P.ID_LAYOUT_COMPROVANTE_RETENCAO, P.RETENCAO_ALIQUOTA_5, P.RETENCAO_ALIQUOTA_10, I.CIFRA\n"
           "  FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA R\n"
           "  LEFT JOIN TORVO_FIN.TRANSACAO_PAGAMENTO TP ON TP.ID_TRANSACAO_PAGAMENTO = R.ID_TRANSACAO_PAGAMENTO\n"
           "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = R.CODIGO_FORNECEDOR\n"
           "  LEFT JOIN TORVO_FIS.PARAMETRO_RETENCAO_IVA P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           // The receipt's currency: that of the transaction's titles.
           "  LEFT JOIN (SELECT W.ID_TRANSACAO_PAGAMENTO, MIN(T.CODIGO_INDICE) CODIGO_INDICE\n"
           "               FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR W\n"
           "               JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR\n"
           "              GROUP BY W.ID_TRANSACAO_PAGAMENTO) M ON M.ID_TRANSACAO_PAGAMENTO = R.ID_TRANSACAO_PAGAMENTO\n"
           "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = M.CODIGO_INDICE\n"
           " WHERE R.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA";
}

}  // namespace

bool PaisRetencaoIva() { return interno::Numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

// Each part is worked out by itself: 10 withheld on 300 gives 10 * 100 / 300 = 3.33 for a part of
// 100.
double RetencaoDaParte(double Lida, double BrutoLido, double Bruto) {
    // Written as a negation so that a gross that is not a number is caught along with zero and
    // negatives; the division below then has a divisor above zero.
    if (!(BrutoLido > 0)) return Lida;
    return platform::roundTo(Lida * Bruto / BrutoLido, 2, platform::Rounding::HalfAway);
}

// The controls and data source receive pointers to members of this object, and the dataset events
// capture this, so the panel object has to outlive their use.
TPainelRetencao::TPainelRetencao(TWinControl& Dono, DadosRetencao Dados) : dados_(std::move(Dados)) {
    PanelRetencao = poe<TPanel>(&Dono, &Dono, "PanelRetencao");
    // Hidden until Mostra decides otherwise. The confirmation's check and the print offer read
    // this visibility as the sign that a receipt is due.
    PanelRetencao->SetVisible(false);
    poe<TLabel>(&Dono, PanelRetencao, "Label_ComprovanteRetencao", "Comp. Retencion");
    numero_comprovante_retencao = poe<TDBEdit>(&Dono, PanelRetencao, "numero_comprovante_retencao");
    numero_comprovante_retencao->SetDataSource(&DS_ComprovanteRetencao);
    numero_comprovante_retencao->SetDataField("NUMERO_COMPROVANTE_RETENCAO");
    poe<TLabel>(&Dono, PanelRetencao, "Label_Retencion", "Retencion");
    lblRetencion = poe<TLabel>(&Dono, PanelRetencao, "lblRetencion");
    poe<TLabel>(&Dono, PanelRetencao, "Label_Gs", "Gs");
    DS_ComprovanteRetencao.SetDataSet(&Q_ComprovanteRetencao);

    Q_ComprovanteRetencao.SetName("Q_ComprovanteRetencao");
    Q_ComprovanteRetencao.SetDatabaseName("Data_Base");
    // The condition that is never true opens the dataset without rows: the query supplies the
    // fields, and the single row comes from the Insert in AbreComprovante.
    Q_ComprovanteRetencao.SQL().SetText(
        "SELECT R.ID_RELACIONAMENTO_RETENCAO_IVA, R.NUMERO_COMPROVANTE_RETENCAO, R.ID_TRANSACAO_PAGAMENTO,\n"
        "       R.DATA_CRIACAO, R.USUARIO_CRIACAO, R.SITUACAO, R.VALOR_TRANSACAO, R.IVA_INCLUIDO,\n"
        "       R.VALOR_TOTAL_TRANSACAO, R.CODIGO_FORNECEDOR, R.DATA_IMPRESSO\n"
        "  FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA R\n"
        " WHERE 1 = 0");
    // The table's own key takes the dialog's key too.
    UpdateComprovanteRetencao.InsertSQL().SetText(
        "INSERT INTO TORVO_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, ID_RELACIONAMENTO_RETENCAO_IVA,"
        " NUMERO_COMPROVANTE_RETENCAO, ID_TRANSACAO_PAGAMENTO, DATA_CRIACAO, USUARIO_CRIACAO, SITUACAO,"
        " VALOR_TRANSACAO, IVA_INCLUIDO, VALOR_TOTAL_TRANSACAO, CODIGO_FORNECEDOR) VALUES"
        " (:ID_RELACIONAMENTO_RETENCAO_IVA, :ID_RELACIONAMENTO_RETENCAO_IVA, :NUMERO_COMPROVANTE_RETENCAO,"
        " :ID_TRANSACAO_PAGAMENTO, SYSDATE, USER, :SITUACAO, :VALOR_TRANSACAO, :IVA_INCLUIDO, :VALOR_TOTAL_TRANSACAO,"
        " :CODIGO_FORNECEDOR)");
    // The OLD_ parameter is the key as it stood before the edit, so the row is found by its stored
    // value. The creation date and user, filled by SYSDATE and USER on insert, are left as they
    // are.
    UpdateComprovanteRetencao.ModifySQL().SetText(
        "UPDATE TORVO_FIS.COMPROVANTE_RETENCAO_IVA SET NUMERO_COMPROVANTE_RETENCAO = :NUMERO_COMPROVANTE_RETENCAO,"
        " ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO, SITUACAO = :SITUACAO, VALOR_TRANSACAO = :VALOR_TRANSACAO,"
        " IVA_INCLUIDO = :IVA_INCLUIDO, VALOR_TOTAL_TRANSACAO = :VALOR_TOTAL_TRANSACAO"
        " WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :OLD_ID_RELACIONAMENTO_RETENCAO_IVA");
    UpdateComprovanteRetencao.DeleteSQL().SetText(
        "DELETE FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA"
        " WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :OLD_ID_RELACIONAMENTO_RETENCAO_IVA");
    // With cached updates a Post stays in memory; the statements above run at ApplyUpdates in
    // GravaComprovante. A dialog abandoned before that leaves no row in the table.
    Q_ComprovanteRetencao.SetCachedUpdates(true);
    Q_ComprovanteRetencao.SetUpdateObject(&UpdateComprovanteRetencao);
    Q_ComprovanteRetencao.AfterOpen = [this](db::TDataSet* d) { Q_ComprovanteRetencaoAfterOpen(d); };
    Q_ComprovanteRetencao.AfterInsert = [this](db::TDataSet* d) { Q_ComprovanteRetencaoAfterInsert(d); };

    Q_Imprime_Comprovante_Retencao.SetName("Q_Imprime_Comprovante_Retencao");
    Q_Imprime_Comprovante_Retencao.SetDatabaseName("Data_Base");
    Q_Imprime_Comprovante_Retencao.SQL().SetText(sqlImpressao());
}

TPainelRetencao::~TPainelRetencao() = default;

bool TPainelRetencao::Visivel() const { return PanelRetencao->Visible(); }

// Null when the dataset is closed or has no row, so callers can pass the result straight on as a
// parameter.
Value TPainelRetencao::ChaveComprovante() const {
    return Q_ComprovanteRetencao.Active() && !Q_ComprovanteRetencao.IsEmpty()
               ? Q_ComprovanteRetencao.FieldByName("ID_RELACIONAMENTO_RETENCAO_IVA")->Value()
               : Value();
}

// The row is started only after the panel is known to show, so a settlement without retention
// draws no key from the sequence.
void TPainelRetencao::Mostra() {
    const bool mostra = PaisRetencaoIva() && dados_.ExisteRetencao() == 1;
    PanelRetencao->SetVisible(mostra);
    if (!mostra) return;
    AbreComprovante();
    AtualizaTotalRetencao();
}

// Closing first discards the row of an earlier showing. Open then runs the event that sets the
// edit mask, and Insert runs the one that gives the new row its key.
void TPainelRetencao::AbreComprovante() {
    Q_ComprovanteRetencao.Close();
    Q_ComprovanteRetencao.Open();
    Q_ComprovanteRetencao.Insert();
}

// The mask for typing the number is kept per company; when none is found the field stays without
// one.
void TPainelRetencao::Q_ComprovanteRetencaoAfterOpen(db::TDataSet* DataSet) {
    const Value mascara = core::BuscaValor("TORVO_MAT.NOTA_ENTRADA_PARAMETROS", "MASCARA_NUMERO_DOCUMENTO",
                                           "CODIGO_EMPRESA", Value(dados_.Empresa()));
    if (!mascara.isNull()) DataSet->FieldByName("NUMERO_COMPROVANTE_RETENCAO")->SetEditMask(mascara.toString());
}

// The key is drawn here rather than by the insert statement because the link, the delete and the
// print all need it on the client. A cancelled row leaves a gap in the sequence. The state "D" set
// here becomes "I" once the receipt is printed.
void TPainelRetencao::Q_ComprovanteRetencaoAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_RELACIONAMENTO_RETENCAO_IVA")
        ->SetAsFloat(core::ProximoSequencial("TORVO_FIS.SQ_COMP_RETENCAO_IVA"));
    DataSet->FieldByName("SITUACAO")->SetAsString("D");
}

// The server works out the amount from the transaction and the base date, so the caption goes
// stale when either changes and this has to run again.
void TPainelRetencao::AtualizaTotalRetencao() {
    if (!PaisRetencaoIva()) return;
    auto q = interno::Abre(
        "SELECT TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.VALOR_LIQUIDACAO_RETENCAO(:TRANSACAO, :DATA_BASE) VALOR FROM DUAL",
        {{"TRANSACAO", Value(dados_.Transacao())}, {"DATA_BASE", Value(dados_.DataBase())}});
    lblRetencion->SetCaption(platform::FormatFloat("#,###,###,##0.00", q->FieldByName("VALOR")->AsFloat()));
}

// Both the control and the field must be blank, since a number just typed may not have reached the
// field yet. Spaces alone count as blank.
bool TPainelRetencao::NumeroVazio() const {
    return core::Trim(numero_comprovante_retencao->Text()).empty() &&
           (!Q_ComprovanteRetencao.Active() || Q_ComprovanteRetencao.IsEmpty() ||
            core::Trim(Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO")->AsString()).empty());
}

void TPainelRetencao::FocaNumero() {
    if (numero_comprovante_retencao->CanFocus()) numero_comprovante_retencao->SetFocus();
}

// A hidden panel passes at once, as no receipt is then required.
bool TPainelRetencao::ConfereNumero() {
    if (!Visivel() || !NumeroVazio()) return true;
    MessageDlg(
        "ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado, portanto é obrigatório "
        "informar o comprovante de retenção!",
        mtWarning, mbOK);
    FocaNumero();
    return false;
}

// An empty CampoSelecao counts every row; otherwise only rows where that field is 1. With
// DESCONTOS of 10, 5 and 2.5 and the second row unselected, the result is 12.5. The walk moves the
// dataset's cursor, so the user's position is bookmarked first and restored if it is still valid.
double TPainelRetencao::ValorRetencao(db::TDataSet& TitulosSelecionados, const std::string& CampoSelecao) {
    double valor = 0;
    const db::TDataSet::TBookmark marca = TitulosSelecionados.GetBookmark();
    for (TitulosSelecionados.First(); !TitulosSelecionados.Eof(); TitulosSelecionados.Next())
        if (CampoSelecao.empty() || TitulosSelecionados.FieldByName(CampoSelecao)->AsFloat() == 1)
            valor += TitulosSelecionados.FieldByName("DESCONTOS")->AsFloat();
    if (TitulosSelecionados.BookmarkValid(marca)) TitulosSelecionados.GotoBookmark(marca);
    return valor;
}

// An amount of zero or less leaves the row untouched. On a second confirmation the row may already
// be posted, so it is put back into edit before its fields are set.
void TPainelRetencao::PreparaComprovante(double valor_retencao, double codigo_fornecedor) {
    if (valor_retencao <= 0 || !Q_ComprovanteRetencao.Active()) return;
    db::TQuery& q = Q_ComprovanteRetencao;
    if (q.State() != db::dsInsert && q.State() != db::dsEdit) q.Edit();
    q.FieldByName("VALOR_TRANSACAO")->SetAsFloat(valor_retencao);
    q.FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(codigo_fornecedor);
}

// Three steps in a fixed order: Post moves the row into the cache, ApplyUpdates runs its SQL, and
// CommitUpdates empties the cache. A repeated call with nothing changed therefore writes nothing.
void TPainelRetencao::GravaComprovante() {
    if (!Q_ComprovanteRetencao.Active()) return;
    db::TQuery& q = Q_ComprovanteRetencao;
    if (q.State() == db::dsInsert || q.State() == db::dsEdit) q.Post();
    if (q.UpdatesPending()) {
        q.ApplyUpdates();
        q.CommitUpdates();
    }
}

// The link row goes in before the lookup, so that the lookup can find it. The generator runs in
// either case, whether or not the cheque list is visible.
void TPainelRetencao::VinculaComprovante(bool ListaChequesVisivel, double codigo_fornecedor) {
    const Value chave = ChaveComprovante();
    const Value transacao(dados_.Transacao());
    if (!ListaChequesVisivel)
        interno::Executa(
            "INSERT INTO TORVO_FIS.RELACIONAMENTO_COMPROVANTE (ID_COMPROVANTE_RETENCAO,"
            " ID_TRANSACAO_PAGAMENTO, ID_RELACIONAMENTO) VALUES (:COMPROVANTE, :TRANSACAO,"
            " TORVO_FIS.SQ_RELACIONAMENTO_COMPROVANTE.NEXTVAL)",
            {{"COMPROVANTE", chave}, {"TRANSACAO", transacao}});
    // The transaction of this very receipt, by its key: a number typed again
    // on another receipt must not lead the generator to that one's payment.
    auto q = interno::Abre(
        "SELECT NVL(RC.ID_TRANSACAO_PAGAMENTO, R.ID_TRANSACAO_PAGAMENTO) ID_TRANSACAO_PAGAMENTO\n"
        "  FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA R\n"
        "  LEFT JOIN TORVO_FIS.RELACIONAMENTO_COMPROVANTE RC ON RC.ID_COMPROVANTE_RETENCAO = R.ID_RELACIONAMENTO_RETENCAO_IVA\n"
        " WHERE R.ID_RELACIONAMENTO_RETENCAO_IVA = :CHAVE\n"
        " ORDER BY RC.ID_RELACIONAMENTO",
        {{"CHAVE", chave}});
    // The first row has the lowest link id. Its transaction is used if there is one, then the
    // receipt's own, and the dialog's transaction when both are null or the receipt is not found.
    const Value daTransacao = q->IsEmpty() ? Value() : q->FieldByName("ID_TRANSACAO_PAGAMENTO")->Value();
    interno::Executa(
        "BEGIN TORVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.GERAR_COMPROVANTE_RETENCAO_IVA(:p_id_transacao_pagamento,"
        " :p_codigo_fornecedor, :p_data_base); END;",
        {{"p_id_transacao_pagamento", daTransacao.isNull() ? transacao : daTransacao},
         {"p_codigo_fornecedor", Value(codigo_fornecedor)},
         {"p_data_base", Value(dados_.DataBase())}});
}

// Affects only a row still being inserted or edited; one already written is left to
// ExcluiComprovantes.
void TPainelRetencao::CancelaComprovante() {
    db::TQuery& q = Q_ComprovanteRetencao;
    if (q.Active() && (q.State() == db::dsInsert || q.State() == db::dsEdit)) q.Cancel();
}

void TPainelRetencao::ExcluiComprovantes(double IdTransacaoPagamento) {
    // The dialog's own receipt is written before the settlement without its
    // transaction: deleted by its key too, none is left behind.
    const Value chave = ChaveComprovante();
    // Without a receipt row the key is null, and an SQL comparison with null matches nothing, so
    // only the transaction's receipts are deleted.
    interno::Executa(
        "DELETE FROM TORVO_FIS.COMPROVANTE_RETENCAO_IVA WHERE ID_TRANSACAO_PAGAMENTO = :TRANSACAO"
        " OR ID_RELACIONAMENTO_RETENCAO_IVA = :CHAVE",
        {{"TRANSACAO", Value(IdTransacaoPagamento)}, {"CHAVE", chave}});
}

void TPainelRetencao::OfereceImpressao() {
    if (!PaisRetencaoIva() || !Visivel()) return;
    if (MessageDlg("Deseja Imprimir o Comprovante de Retenção?", mtConfirmation, mbYesNo) != mrYes) return;
    ImprimeComprovanteRetencao(Q_Imprime_Comprovante_Retencao);
}

void TPainelRetencao::DefinePapelComprovante() { platform::printing::DefineFormularioPapel("Custom", 18, 18); }

// Makes a blank report that only holds the name and the print-to-file setting, which are later
// copied onto the loaded template.
void TPainelRetencao::CriaRelatorioComprovante() {
    ppRelatorio = std::make_unique<platform::report::TReport>();
    ppRelatorio->Name = "ppRelatorio";
    ppRelatorio->AllowPrintToFile = true;
}

void TPainelRetencao::RemovePipelineComprovante() { RBpp_Imprime_Comprovante_Retencao.reset(); }

// The report gets a query of its own, so reading its data does not move the cursor of the loop
// over receipts. It is stored in the member only after Open has succeeded.
void TPainelRetencao::CriaPipelineComprovante(const Value& Chave) {
    auto q = std::make_unique<db::TQuery>();
    q->SetName("DS_Imprime_Componente_Retencao");
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sqlImpressao());
    q->ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").SetValue(Chave);
    q->ParamByName("CODIGO_EMPRESA").SetValue(Value(dados_.Empresa()));
    q->Open();
    RBpp_Imprime_Comprovante_Retencao = std::move(q);
}

// Without a receipt key the query returns no rows and nothing is printed. The query is closed
// first because its parameters are about to change.
void TPainelRetencao::ImprimeComprovanteRetencao(db::TQuery& Impressao) {
    DefinePapelComprovante();
    Impressao.Close();
    Impressao.ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").SetValue(ChaveComprovante());
    Impressao.ParamByName("CODIGO_EMPRESA").SetValue(Value(dados_.Empresa()));
    Impressao.Open();
    for (Impressao.First(); !Impressao.Eof(); Impressao.Next()) {
        const Value chave = Impressao.FieldByName("ID_RELACIONAMENTO_RETENCAO_IVA")->Value();
        // The report of the previous pass was given a raw pointer to the pipeline's query, so it
        // is replaced before that query is freed on the next line.
        CriaRelatorioComprovante();
        RemovePipelineComprovante();
        CriaPipelineComprovante(chave);
        const double layout = Impressao.FieldByName("ID_LAYOUT_COMPROVANTE_RETENCAO")->AsFloat();
        // Also true for a layout that is not a number. Stopping here comes before the print and
        // the update, so the receipt keeps its state.
        if (!(layout > 0)) {
            MessageDlg("Layout não informado no cadastro de parametros de retenção IVA! Por favor, verifique!", mtError,
                       mbOK);
            Abort();
        }
        const Value descricao =
            core::BuscaValor("TORVO_FIS.LAYOUT_NOTA_FISCAL", "DESCRICAO", "ID_LAYOUT_NOTA_FISCAL", Value(layout));
        // The template is fetched by description, not by number, and the lowest id comes first: if
        // layouts 7 and 12 share a description, a parameter of 12 prints the template of 7.
        auto modelo = interno::Abre(
            "SELECT L.LAYOUT FROM TORVO_FIS.LAYOUT_NOTA_FISCAL L WHERE L.DESCRICAO = :DESCRICAO"
            " ORDER BY L.ID_LAYOUT_NOTA_FISCAL",
            {{"DESCRICAO", descricao}});
        if (descricao.isNull() || modelo->IsEmpty()) {
            MessageDlg("Layout " + platform::FormatFloat("0", layout) +
                           " não encontrado no cadastro de layouts! Por favor, verifique!",
                       mtError, mbOK);
            Abort();
        }
        std::unique_ptr<platform::report::TReport> carregado = framework::CarregaModeloRelatorio(
            modelo->FieldByName("LAYOUT")->AsString(), {{kPipeline, RBpp_Imprime_Comprovante_Retencao.get()}});
        // These settings are read from the blank report, so they must be copied before the move
        // below replaces and frees it.
        carregado->Name = ppRelatorio->Name;
        carregado->AllowPrintToFile = ppRelatorio->AllowPrintToFile;
        carregado->ReportTitle =
            "Comprobante de Retención " + Impressao.FieldByName("NUMERO_COMPROVANTE_RETENCAO")->AsString();
        ppRelatorio = std::move(carregado);
        ppRelatorio->DeviceType = "Printer";
        // The update that follows commits, which in Oracle ends the session's whole open
        // transaction; printing therefore belongs after the settlement's own work is finished.
        ppRelatorio->Print();
        // Marked printed only once the print went out.
        interno::Executa(
            "BEGIN UPDATE TORVO_FIS.COMPROVANTE_RETENCAO_IVA SET SITUACAO = 'I', DATA_IMPRESSO = SYSDATE"
            " WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :CHAVE; COMMIT; END;",
            {{"CHAVE", chave}});
    }
}

}  // namespace settlement
