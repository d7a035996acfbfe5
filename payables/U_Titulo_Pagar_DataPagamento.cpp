/*
 * Asks for a payment date in a small dialog and prints payment receipts in six layouts. The
 * constructor loads the queries and builds the layouts once; while a receipt prints, its first
 * band copies the current row's amounts and texts into the labels of its copies. The chosen date,
 * the settled-value flag and the day's total are fields shared by the query hooks and the printing
 * code, so date and flag must be set before the receipt query opens. The settlement print runs
 * that whole order: key lists, company rows, layout, date, receipt query, preview.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include <cmath>

#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "framework/GlobaisDaTela.h"
#include "framework/U_Preview.h"
#include "payables/ElementosRelatorio.h"
#include "payables/SqlRecibo.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

// The destructor clears this pointer only while it still refers to the form being destroyed, so
// one form's end doesn't blank out another's entry.
TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

// Two sections: positive amounts get grouped thousands and two decimals, negative ones the same
// with a leading minus. Zero uses the first section and still shows its decimals.
constexpr const char* FormatoValor = "#,0.00;-#,0.00";
// The full discharge is the closing text each copy starts with. Layout F alone replaces it at
// print time, with the plain sentence when BAIXA_LIQUIDADA is "0".
const char* const FraseQuitacao =
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ";
const char* const FraseSimples = "Por ser verdade, firmo o presente recibo. ";

// Lines are appended without clearing the SQL first, so call it once per query; a second call
// would join two statements.
void consulta(db::TQuery& q, const std::vector<std::string>& sql) {
    q.SetDatabaseName("Data_Base");
    for (const auto& linha : sql) q.SQL().Add(linha);
}

// Positions and sizes are in the band's own coordinates, so a shape stays with its band when an
// earlier part of the receipt grows.
rpt::TReportShape& forma(rpt::TReportBand& b, const std::string& nome, rpt::TShapeType tipo, double left, double top,
                         double width, double height) {
    auto& f = b.Add<rpt::TReportShape>(nome);
    f.Shape = tipo;
    f.Left = left;
    f.Top = top;
    f.Width = width;
    f.Height = height;
    return f;
}

// A text that grows to show all its lines, as the designed memos do.
rpt::TReportLabel& memo(rpt::TReportBand& b, const std::string& nome, double left, double top, double width) {
    // The caption starts empty and is filled just before printing; no height is set here because
    // the text decides it.
    auto& l = rotulo(b, nome, "", left, top, width);
    l.WordWrap = true;
    l.Stretch = true;
    return l;
}

// The separator depends on the text built so far, not on the position: {"a", "", "b"} keeps its
// empty middle line, while {"", "x"} gives just "x". An empty list gives an empty string.
std::string juntaLinhas(const std::vector<std::string>& linhas) {
    std::string out;
    for (const auto& l : linhas) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// B to F share one band builder and differ by tests on this value. A is built separately, from
// another query, so its case in the shared print code does nothing.
enum class Leiaute { A, B, C, D, E, F };

// The parts of one receipt copy, each a band of the group so that a growing
// part pushes the rest of the copy down.
struct Via {
    // These pointers don't own the labels, which live in the report's bands. A part the layout
    // lacks stays null, so code that fills a copy must either test it or run only for layouts that
    // have it.
    rpt::TReportLabel* extenso = nullptr;
    rpt::TReportLabel* finalidade = nullptr;
    rpt::TReportLabel* valor1 = nullptr;  // the amount in the box (layouts C and D)
    rpt::TReportLabel* valor2 = nullptr;  // and in the declaration
    rpt::TReportLabel* formas = nullptr;
    rpt::TReportLabel* titulos = nullptr;
    rpt::TReportLabel* observacoes = nullptr;
    rpt::TReportLabel* fecho = nullptr;
};

}  // namespace

// The query hooks and the report closures keep this form's address, and the report fields keep the
// addresses of its queries. The form therefore has to stay where it was created for as long as its
// reports can print.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(std::string className)
    : framework::TFilter(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_DataPagamento", "TFilter");
    SetCaption("Informe a data");
    Label1 = Create<TLabel>(this, "Label1");
    Label1->SetParent(this);
    Label1->SetCaption("Data Pagamento");
    data_pagamento = Create<TCustomDateEdit>(this, "data_pagamento");
    data_pagamento->SetParent(this);
    data_pagamento->SetTabStop(true);
    // "N" is the starting value for both receipt kinds; the settlement print switches it to "S"
    // for layout F. The hooks copy it on opening, so a later change has no effect on a query
    // already open.
    v_lista_valor_liquidado = "N";

    consulta(Q_Empresa_Report, SqlEmpresaReport());
    consulta(Q_Firma, SqlFirma());
    consulta(Q_Recibo, SqlRecibo());
    consulta(Q_Recibo_layoutA, SqlReciboLayoutA());
    consulta(Q_HistoricoPagamento, SqlHistoricoPagamento());
    consulta(Q_FormaPagamento, SqlFormaPagamento());
    consulta(Q_Pagamento, SqlPagamento());
    Q_Recibo.BeforeOpen = [this](db::TDataSet* d) { Q_ReciboBeforeOpen(d); };
    Q_FormaPagamento.BeforeOpen = [this](db::TDataSet* d) { Q_FormaPagamentoBeforeOpen(d); };
    // Comes after the queries are set up, since the layouts bind their fields to them.
    montaRelatorios();
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
    if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

// Text that can't be read as a date raises an exception, which is treated like an empty field. In
// both cases the modal result isn't set, so the dialog stays open for another try.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(TComponent*) {
    bool valida = false;
    try {
        valida = !data_pagamento->Date().isZero();
    } catch (const std::exception&) {
        valida = false;
    }
    if (!valida) {
        MessageDlg("Informe uma data válida !", mtError, mbOK);
        // Focusing a control that can't take focus would raise an error of its own, hence the
        // test.
        if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
        return;
    }
    SetModalResult(mrOk);
}

// ---- data rules ----

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::TDataSet*) {
    // A date outside these bounds is a slip of the keyboard: no date.
    Value data;
    try {
        const DateTime d = data_pagamento->Date();
        // Today without its time. With a clock value of 45000.6 the limit is 45000 + 3650 = 48650,
        // roughly ten years ahead, and a date above it is sent as null.
        const double hoje = std::floor(core::AgoraLocal().days());
        if (!d.isZero() && d.days() >= DateTime::fromDate(1970, 1, 1).days() && d.days() <= hoje + 3650)
            data = Value(DateTime(std::floor(d.days())));
    } catch (const std::exception&) {}
    auto& p = Q_Recibo.ParamByName("data");
    // The type is set before the value, so that even a cleared parameter reaches the database as a
    // date.
    p.SetDataType(platform::DataType::DateTime);
    if (data.isNull())
        p.Clear();
    else
        p.SetAsDateTime(data.asDate());
    Q_Recibo.ParamByName("LISTA_VALOR_LIQUIDADO").SetAsString(v_lista_valor_liquidado);
}

// The supplier comes from the receipt row being printed, so this query must be closed and opened
// again for each receipt. With the receipt query closed the supplier is null.
void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::TDataSet*) {
    Q_FormaPagamento.ParamByName("codigo_fornecedor")
        .SetValue(Q_Recibo.Active() ? Q_Recibo.FieldByName("CODIGO_FORNECEDOR")->Value() : Value());
    Q_FormaPagamento.ParamByName("lista_valor_liquidado").SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::ReabrePagamento(const Value& fornecedor) {
    // An open query would keep the previous supplier's rows, so it is closed before the parameters
    // change. The amount fields of layouts B, E and F are bound to this query and show whatever it
    // was last opened on.
    Q_Pagamento.Close();
    Q_Pagamento.ParamByName("codigo_fornecedor").SetValue(fornecedor);
    Q_Pagamento.ParamByName("lista_valor_liquidado").SetAsString(v_lista_valor_liquidado);
    Q_Pagamento.Open();
}

// Uses a query of its own, so the open receipt queries aren't disturbed. The result is the first
// column of the first row, and null when there is no row; callers must test for that before using
// it as a date.
Value TF_Titulo_Pagar_DataPagamento::UltimaDataPagamento(const Value& titulo, bool daBaixa) {
    db::TQuery q;
    consulta(q, daBaixa ? SqlUltimaDataPagamentoBaixa() : SqlUltimaDataPagamento());
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
    q.Open();
    return q.IsEmpty() ? Value() : q.Fields()[0]->Value();
}

std::string TF_Titulo_Pagar_DataPagamento::ValorExtenso(double valor) {
    // One converter is shared by all calls: the value goes in first and the text is read at once,
    // before another call can replace it.
    Extenso1.SetValor(valor);
    return "(" + Extenso1.Texto() + ")";
}

// Dates are day numbers and a settlement date of 0 means not settled. One payment at 45000.5 with
// settlement at 45000 falls on the same day and gives "total"; three payments with the same dates
// give "final"; a settlement at 45010 or 0 gives "parcial". A count below one gives an empty text.
std::string FinalidadeRecibo(int qtdBaixas, double dataPagamento, double dataBaixa) {
    const bool mesmoDia = dataBaixa != 0 && std::floor(dataBaixa) == std::floor(dataPagamento);
    if (qtdBaixas == 1)
        return mesmoDia ? "referente ao pagamento total do(s):" : "referente ao pagamento parcial do(s):";
    if (qtdBaixas > 1)
        return mesmoDia ? "referente ao pagamento final do(s):" : "referente ao pagamento parcial do(s):";
    return {};
}

TF_Titulo_Pagar_DataPagamento::PagamentosDoDia TF_Titulo_Pagar_DataPagamento::pagamentosDoDia(bool todasAsDescricoes,
                                                                                              bool comObservacoes) {
    PagamentosDoDia out;
    // Besides the returned texts, this method leaves the day's total in this field. It is reset
    // first so that a supplier with no payments shows zero, not the amount of the receipt before.
    v_valor_titulo = 0;
    auto& h = Q_HistoricoPagamento;
    h.Close();
    h.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldByName("CODIGO_FORNECEDOR")->Value());
    auto& pd = h.ParamByName("Data");
    pd.SetDataType(platform::DataType::DateTime);
    // Cleared before the date is read, so an empty or unreadable date leaves null and not the date
    // of an earlier call.
    pd.Clear();
    try {
        const DateTime d = data_pagamento->Date();
        if (!d.isZero()) pd.SetAsDateTime(DateTime(std::floor(d.days())));
    } catch (const std::exception&) {}
    h.Open();
    // The caller then gets empty lists and an empty purpose text, together with the zero total set
    // above.
    if (h.IsEmpty()) return out;
    h.First();
    const db::TField* baixa = h.FieldByName("DATA_BAIXA");
    // A null settlement date is passed as 0, which the purpose rule reads as not settled and so
    // words as a partial payment.
    out.finalidade =
        FinalidadeRecibo(h.FieldByName("QTD_BAIXAS")->AsInteger(), h.FieldByName("DATA_PAGAMENTO")->AsDateTime().days(),
                         baixa->IsNull() ? 0.0 : baixa->AsDateTime().days());
    // The total is taken from the first row, before the loop below moves the cursor, and isn't
    // summed here.
    v_valor_titulo = h.FieldByName("TOTAL_VALOR_LIQUIDO")->AsFloat();
    // Layout D lists every row's description. Layout C stops after four, so six payments show four
    // descriptions while the total is still the one read above.
    for (int n = 0; !h.Eof() && (todasAsDescricoes || n < 4); h.Next(), ++n)
        out.descricoes.push_back(h.FieldByName("DESCRICAO")->AsString());
    if (!comObservacoes) return out;
    std::string ultimo;
    bool algum = false;
    int escritas = 0;
    // A second pass from the top, because the first may have stopped early. The limit of four
    // counts only rows with a note: rows without one are skipped and use up no place.
    for (h.First(); !h.Eof() && escritas < 4; h.Next()) {
        const std::string obs = h.FieldByName("OBSERVACAO")->AsString();
        if (obs.empty()) continue;
        const std::string chave = h.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString();
        // The title number is written once for a run of rows of the same title, then a blank keeps
        // both lists the same length. Notes on keys 7, 7, 9 give number, blank, number. The flag
        // marks the first note, whose key has nothing to be compared with.
        if (!algum || chave != ultimo) {
            out.titulos.push_back(h.FieldByName("NUMERO_TITULO")->AsString());
            ultimo = chave;
            algum = true;
        } else {
            out.titulos.push_back(" ");
        }
        out.observacoes.push_back(obs);
        ++escritas;
    }
    return out;
}

// ---- layouts ----

void TF_Titulo_Pagar_DataPagamento::preencheLogotipos(rpt::TReport& r) {
    // Runs before each print, but each picture is handled once. The logo is read on first need, so
    // building the form doesn't touch it.
    for (const auto& b : r.Bands())
        for (const auto& e : b->Elements()) {
            auto* img = dynamic_cast<rpt::TReportImage*>(e.get());
            // A disabled picture is skipped without being recorded, so it can still be filled in a
            // later print if it is enabled by then.
            if (!img || !img->Enabled || logotiposPreenchidos_.count(img)) continue;
            try {
                if (!logotipoLido_) {
                    logotipo_ = core::LogotipoEmpresa();
                    logotipoLido_ = true;
                }
                if (logotipo_) img->Picture = std::make_shared<rpt::TRgbImage>(*logotipo_);
            } catch (const std::exception&) {}
            // Recorded even when reading failed: the receipt prints without a logo and this
            // picture isn't tried again. The read flag stays off after a failure, so another
            // picture will still try.
            logotiposPreenchidos_.insert(img);
        }
}

// Runs once, from the constructor. Field elements are bound to a query and follow its current row;
// the labels kept in a copy's structure have no source and are filled as the receipt prints.
void TF_Titulo_Pagar_DataPagamento::montaRelatorios() {
    db::TDataSet* emp = &Q_Empresa_Report;
    db::TDataSet* firma = &Q_Firma;
    db::TDataSet* recibo = &Q_Recibo;

    // One copy of the receipt of layouts B to F as bands of the group of
    // Q_Recibo's rows; returns its variable parts.
    auto via = [&](rpt::TReport& r, Leiaute l, int n, bool novaPagina) {
        Via v;
        const bool f = l == Leiaute::F;
        const std::string s = "_" + std::to_string(n);
        auto banda = [&](const std::string& nome, double altura) -> rpt::TReportBand& {
            // The copy number ends every band and element name, so the two copies in one report
            // don't share names.
            auto& b = r.AddBand(rpt::rbGroupHeader, nome + s);
            // All bands of both copies belong to this one group, so a change of its value starts
            // the next receipt with all its parts.
            b.GroupField = "GRUPO";
            b.Height = altura;
            return b;
        };
        auto& topo = banda("ppCabecalho", 210);
        // Set for the first copy only: each receipt begins a page and the second copy follows the
        // first.
        topo.NewPage = novaPagina;
        auto& logo = topo.Add<rpt::TReportImage>("ppLogo" + s);
        logo.Width = 120;
        logo.Height = 50;
        rotulo(topo, "ppTitulo" + s, "  Recibo", 300, 0);
        rotulo(topo, "ppLFone" + s, "Fone/Fax", 130, 16, 60);
        campo(topo, "ppFone" + s, emp, "FAX", 200, 16, 150);
        rotulo(topo, "ppLEmpresa" + s, "Empresa", 130, 32, 60);
        campo(topo, "ppEmpresa" + s, emp, "RAZAO_SOCIAL", 200, 32);
        if (f) {
            rotulo(topo, "ppLFilial" + s, "Endereço", 130, 48, 60);
        } else {
            rotulo(topo, "ppLFilial" + s, "Filial", 130, 48, 60);
        }
        campo(topo, "ppFilial" + s, emp, "Filial", 200, 48);
        campo(topo, "ppEndereco" + s, emp, "Endereço", 200, 62);
        rotulo(topo, "ppLInscricao" + s, f ? "Inscrição Estadual" : "Inscr. Est.", 130, 78, 100);
        campo(topo, "ppInscricao" + s, emp, f ? "INSCRICAO_ESTADUAL_FORMATADO" : "INSCRICAO_ESTADUAL", 240, 78, 150);
        rotulo(topo, "ppLCnpj" + s, "CNPJ", 400, 78, 40);
        campo(topo, "ppCnpj" + s, emp, f ? "CGC_FORMATADO" : "CGC", 440, 78, 150);
        forma(topo, "ppCaixa" + s, rpt::TShapeType::Rectangle, 560, 0, 170, 40);
        rotulo(topo, "ppLValorRecebido" + s, "Valor Recebido", 565, 2, 100);
        rotulo(topo, "ppLRS1" + s, "R$", 565, 20, 20);
        rotulo(topo, "ppLDeclaro" + s,
               f ? "DECLARO, para os devidos fins de direito, ter recebido da empresa "
                 : "DECLARO, para os devidos fins de direito, ter recebido da firma",
               0, 96, 420);
        campo(topo, "ppFirma" + s, firma, "RAZAO_SOCIAL", 420, 96, 300);
        rotulo(topo, "ppLImportancia" + s, "a importância líquida de R$", 0, 112, 170);
        // In layouts C and D the amount is a total worked out at print time, so plain labels hold
        // it. The other layouts bind both places to the payment query, which has to be reopened
        // for each receipt.
        const bool totalDoDia = l == Leiaute::C || l == Leiaute::D;
        if (totalDoDia) {
            v.valor1 = &rotulo(topo, "ppValor1" + s, "", 590, 20, 130);
            v.valor2 = &rotulo(topo, "ppValor2" + s, "", 175, 112, 130);
        } else {
            campo(topo, "ppValor1" + s, &Q_Pagamento, "VALOR_PAGO", 590, 20, 130).DisplayFormat = FormatoValor;
            campo(topo, "ppValor2" + s, &Q_Pagamento, "VALOR_PAGO", 175, 112, 130).DisplayFormat = FormatoValor;
        }
        v.extenso = &rotulo(topo, "ppExtenso" + s, "", 0, 128, 720);
        v.extenso->WordWrap = true;
        v.extenso->Height = 30;
        v.finalidade = &rotulo(topo, "ppFinalidade" + s, "referente ao pagamento do(s):", 0, 160, 300);
        rotulo(topo, "ppLTitulos" + s, "Título(s):", 0, 176, 80);
        campo(topo, "ppTitulos" + s, recibo, "NUMERO_TITULO", 90, 176, 630);
        rotulo(topo, "ppLEmissao" + s, f ? "Data de Emissão:" : "Emissão(ões):", 0, 192, 90);
        campo(topo, "ppEmissao" + s, recibo, "EMISSAO", 100, 192, 620);
        if (l == Leiaute::E) {
            // The due dates need one more line at 208, so the header grows by the usual 16, from
            // 210 to 226. Without it the line would lie at the very end of the band.
            topo.Height = 226;
            rotulo(topo, "ppLVencimento" + s, "Vencimento(s):", 0, 208, 90);
            campo(topo, "ppVencimento" + s, recibo, "VENCIMENTO", 100, 208, 620);
        }
        if (l == Leiaute::C || l == Leiaute::D || f) {
            auto& meio = banda("ppFormas", 36);
            rotulo(meio, "ppLFormas" + s,
                   f ? "Através das formas de Pagamento:" : "Através das formas de pagamento:", 0, 0, 250);
            // Only layouts C, D and F set this pointer, and only their print cases use it without
            // a test.
            v.formas = &memo(meio, "ppFormasMemo" + s, 0, 18, 720);
        }
        if (l == Leiaute::C) {
            auto& obs = banda("ppObservacoes", 36);
            rotulo(obs, "ppLObservacoes" + s, "Observações:", 0, 0, 100);
            // The two texts are read side by side: line n of the titles belongs to line n of the
            // notes, which is why both lists are built with equal length.
            v.titulos = &memo(obs, "ppObsTitulos" + s, 0, 18, 150);
            v.observacoes = &memo(obs, "ppObsMemo" + s, 160, 18, 560);
        }
        if (f) {
            auto& obs = banda("ppObservacao", 36);
            rotulo(obs, "ppLObservacao" + s, "Observação:", 0, 0, 100);
            // Bound to the receipt row itself, so the print step has nothing to fill here, unlike
            // the notes of layout C.
            auto& o = campo(obs, "ppObservacaoMemo" + s, recibo, "OBSERVACAO", 0, 18, 720);
            o.WordWrap = true;
            o.Stretch = true;
        }
        auto& pe = banda("ppRodape", 112);
        // Height is fixed here, not stretched, so a longer closing sentence needs a greater height
        // and room above the line at 34.
        v.fecho = &rotulo(pe, "ppFecho" + s, FraseQuitacao, 0, 0, 720);
        v.fecho->WordWrap = true;
        v.fecho->Height = 30;
        campo(pe, "ppCidade" + s, firma, f ? "CIDADE_UF" : "CIDADE", 300, 34, 150).Alignment = taRightJustify;
        rotulo(pe, "ppVirgula" + s, ",", 452, 34, 8);
        campo(pe, "ppAtualEmissao" + s, recibo, "ATUAL_EMISSAO", 462, 34, 250);
        forma(pe, "ppLinha" + s, rpt::TShapeType::HorizontalLine, 300, 52, 300, 4);
        rotulo(pe, "ppLAssinatura" + s, "Assinatura", 420, 58, 80);
        rotulo(pe, "ppLNome" + s, "Nome", 0, 76, 60);
        campo(pe, "ppNome" + s, recibo, "RAZAO_SOCIAL_FORNECEDOR", 70, 76, 280);
        rotulo(pe, "ppLEnderecoF" + s, "Endereço", 360, 76, 60);
        campo(pe, "ppEnderecoF" + s, recibo, "ENDERECO_FORNECEDOR", 430, 76, 290);
        rotulo(pe, "ppLCidadeF" + s, "Cidade", 0, 92, 60);
        campo(pe, "ppCidadeF" + s, recibo, "CIDADE_FORNECEDOR", 70, 92, 280);
        rotulo(pe, "ppLCgc" + s, "CPF/CNPJ:", 360, 92, 60);
        campo(pe, "ppCgc" + s, recibo, "CGC", 430, 92, 200);
        rotulo(pe, "ppVia" + s, n == 1 ? "1ª Via" : "2ª Via", 660, 92, 60);
        return v;
    };

    auto recibos = [&](rpt::TReport& r, const std::string& nome, Leiaute l, double margem) {
        r.Name = nome;
        r.ReportTitle = "Recibo";
        paginaA4(r, margem);
        r.DataSet = &Q_Recibo;
        r.BeforePrint = [this](rpt::TReport& rel, bool&) { preencheLogotipos(rel); };
        Via v1 = via(r, l, 1, true);
        // Layout D has a single copy. Its second structure stays all null and must not reach the
        // fill loops.
        Via v2 = l == Leiaute::D ? Via{} : via(r, l, 2, false);
        // The header of the first copy comes before the other bands of the receipt, so filling
        // both copies from its hook has every label ready in time.
        auto& primeira = *r.Bands().front();
        primeira.BeforePrint = [this, l, v1, v2](rpt::TReportBand&, bool&) {
            const double valorTitulo = Q_Recibo.FieldByName("VALOR_TITULO")->AsFloat();
            // The hook holds the copies by value, since it runs long after this builder has
            // returned. For layout D the empty second copy is left out, as its null labels would
            // crash the loops.
            const std::vector<Via> vias = l == Leiaute::D ? std::vector<Via>{v1} : std::vector<Via>{v1, v2};
            switch (l) {
            case Leiaute::B:
            case Leiaute::E:
                for (const Via& v : vias) v.extenso->Caption = ValorExtenso(valorTitulo);
                // Moves the payment query to this receipt's supplier before the bound amount
                // fields of the band are drawn.
                ReabrePagamento(Q_Recibo.FieldByName("CODIGO_FORNECEDOR")->Value());
                break;
            case Leiaute::F: {
                const std::string fecho =
                    Q_Recibo.FieldByName("BAIXA_LIQUIDADA")->AsString() != "0" ? FraseQuitacao : FraseSimples;
                // Reopening runs the hook that passes on the supplier of the current receipt row.
                // Left open, the query would repeat the payment forms of the previous one.
                Q_FormaPagamento.Close();
                Q_FormaPagamento.Open();
                std::vector<std::string> linhas;
                // The lines are collected once and then written to both copies, so the query is
                // read through a single time.
                for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next())
                    linhas.push_back(Q_FormaPagamento.FieldByName("TIPO")->AsString() + " " +
                                     Q_FormaPagamento.FieldByName("DOCUMENTO")->AsString() + " " +
                                     Q_FormaPagamento.FieldByName("DATA")->AsString() + " " +
                                     Q_FormaPagamento.FieldByName("VALOR")->AsString());
                for (const Via& v : vias) {
                    v.extenso->Caption = ValorExtenso(valorTitulo);
                    v.fecho->Caption = fecho;
                    v.formas->Caption = juntaLinhas(linhas);
                }
                ReabrePagamento(Q_Recibo.FieldByName("CODIGO_FORNECEDOR")->Value());
                break;
            }
            case Leiaute::C:
            case Leiaute::D: {
                // Layout D asks for all descriptions and no notes, layout C for four descriptions
                // and the notes. This call must come before the total is formatted, because it is
                // what sets that field.
                const PagamentosDoDia p = pagamentosDoDia(l == Leiaute::D, l == Leiaute::C);
                const std::string total = platform::FormatFloat(",0.00", v_valor_titulo);
                for (const Via& v : vias) {
                    v.formas->Caption = juntaLinhas(p.descricoes);
                    // Only layout C has these labels; in layout D both are null.
                    if (v.titulos) v.titulos->Caption = juntaLinhas(p.titulos);
                    if (v.observacoes) v.observacoes->Caption = juntaLinhas(p.observacoes);
                    v.finalidade->Caption = p.finalidade;
                    v.valor1->Caption = total;
                    v.valor2->Caption = total;
                    v.extenso->Caption = ValorExtenso(v_valor_titulo);
                }
                break;
            }
            case Leiaute::A: break;
            }
        };
    };
    // The report numbers don't follow the layout letters: E is in report 5, and report 4 is kept
    // for A. Layout F also has a narrower margin than the rest.
    recibos(ppReport1, "ppReport1", Leiaute::B, 6.35);
    recibos(ppReport2, "ppReport2", Leiaute::C, 6.35);
    recibos(ppReport3, "ppReport3", Leiaute::D, 6.35);
    recibos(ppReport5, "ppReport5", Leiaute::E, 6.35);
    recibos(ppRLayout_F, "ppRLayout_F", Leiaute::F, 5.08);

    // Layout A: one receipt per title.
    rpt::TReport& a = ppReport4;
    a.Name = "ppReport4";
    a.ReportTitle = "Recibo";
    paginaA4(a, 6.35);
    db::TDataSet* ra = &Q_Recibo_layoutA;
    a.DataSet = ra;
    auto& d = a.AddBand(rpt::rbDetail, "ppDetailBand4");
    d.Height = 330;
    rotulo(d, "ppLReciboA", "R E C I B O", 300, 0, 120);
    // The second name serves both as the column to read and as the ending of the element names, so
    // the columns must stay distinct.
    const std::pair<const char*, const char*> valores[] = {{"VALOR .....................", "VALOR"},
                                                           {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                                           {"DESCONTOS...........", "DESCONTOS"},
                                                           {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    // The four amounts stand at 30, 48, 66 and 84, clear of the payer's line at 110. A fifth would
    // land at 102 and run into it.
    double y = 30;
    for (const auto& [texto, coluna] : valores) {
        rotulo(d, std::string("ppL") + coluna, texto, 440, y, 150);
        // "R$" for reais; a title's own currency shows its own symbol.
        campo(d, std::string("ppLRS") + coluna, ra, "CIFRA", 590, y, 20);
        auto& c = campo(d, std::string("pp") + coluna, ra, coluna, 610, y, 110);
        c.DisplayFormat = FormatoValor;
        c.Alignment = taRightJustify;
        y += 18;
    }
    campo(d, "ppRecebemosDe", ra, "RECEBEMOS_DE", 0, 110, 720);
    rotulo(d, "ppLImportanciaA", "A Importância de :", 0, 130, 120);
    auto& extensoA = rotulo(d, "ppExtensoA", "", 120, 130, 600);
    extensoA.WordWrap = true;
    extensoA.Height = 34;
    rotulo(d, "ppLReferenteA", "Referente a:", 0, 166, 120);
    campo(d, "ppNumeroTituloA", ra, "NUMERO_TITULO", 120, 166, 600);
    campo(d, "ppVencimentoDesc", ra, "DATA_VENCIMENTO_DESC", 300, 190, 420);
    rotulo(d, "ppLBanco", "BANCO", 0, 220, 50);
    campo(d, "ppBanco", ra, "CODIGO_BANCO", 50, 220, 60);
    rotulo(d, "ppLAgencia", "AGENCIA", 120, 220, 60);
    campo(d, "ppAgencia", ra, "CODIGO_AGENCIA", 180, 220, 80);
    rotulo(d, "ppLConta", "C/ CORRENTE", 270, 220, 80);
    campo(d, "ppConta", ra, "CONTA_CORRENTE_FORNECEDOR", 350, 220, 120);
    campo(d, "ppRazaoSocialA", ra, "RAZAO_SOCIAL", 0, 250, 400);
    campo(d, "ppEnderecoA", ra, "ENDERECO", 0, 266, 400);
    campo(d, "ppCidadeA", ra, "CIDADE", 0, 282, 300);
    campo(d, "ppUFA", ra, "UF", 310, 282, 30);
    rotulo(d, "ppLCgcA", "CNPJ/CPF:", 0, 298, 70);
    campo(d, "ppCgcA", ra, "CGC", 70, 298, 200);
    rotulo(d, "ppLFoneA", "FONE:", 300, 298, 40);
    campo(d, "ppFoneA", ra, "FONE", 340, 298, 150);
    // The captured reference is to the label held by the band, not to a local variable, so it is
    // still valid when the report prints later.
    d.BeforePrint = [this, &extensoA](rpt::TReportBand&, bool&) {
        // The words are of reais: an amount in another currency is not
        // spelled as reais.
        extensoA.Caption = Q_Recibo_layoutA.FieldByName("EM_REAIS")->AsInteger() == 1
                               ? ValorExtenso(Q_Recibo_layoutA.FieldByName("VALOR")->AsFloat())
                               : std::string();
    };
}

// An unset option gives an empty text, which matches no layout name and so leads to layout A.
std::string TF_Titulo_Pagar_DataPagamento::LeiauteConfigurado() {
    const Value v = core::LeConfiguracao("IMPRIME_RECIBO_PAGAR");
    return v.isNull() ? std::string() : v.toString();
}

// Names are compared exactly; an unknown or empty name falls through to layout A, so there is
// always a report to return.
rpt::TReport& TF_Titulo_Pagar_DataPagamento::RelatorioDoLeiaute(const std::string& leiaute) {
    if (leiaute == "LAYOUT_B") return ppReport1;
    if (leiaute == "LAYOUT_C") return ppReport2;
    if (leiaute == "LAYOUT_D") return ppReport3;
    if (leiaute == "LAYOUT_E") return ppReport5;
    if (leiaute == "LAYOUT_F") return ppRLayout_F;
    return ppReport4;
}

// ---- the settlement's receipt ----

void MostraRecibo(TComponent* Owner, rpt::TReport& relatorio, const std::string& dispositivo) {
    relatorio.AllowPrintToFile = true;
    relatorio.DeviceType = dispositivo;
    auto* previa = Create<framework::TF_Preview>(Owner, "");
    // Frees the preview on leaving the function, also when showing the report raises an exception.
    struct Libera {
        framework::TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{previa};
    previa->Execute(relatorio);
}

void ImprimeReciboPagamento(TComponent* Owner, const std::vector<TituloDaBaixa>& titulos,
                            const std::vector<Value>& transacoes) {
    // Released after its preview: nothing reads it afterwards, and a screen
    // kept per print would pile up until the library is unloaded. A title
    // list open meanwhile has its own screen as the global one again.
    framework::GlobaisDaTela globais;
    TF_Titulo_Pagar_DataPagamento& r =
        *globais.Aponta(F_Titulo_Pagar_DataPagamento, Create<TF_Titulo_Pagar_DataPagamento>(&Application(), ""));
    // The key lists outlast a single print, so they are emptied first; otherwise titles of an
    // earlier receipt would be added to this one.
    for (std::int64_t chave : {0, 99, 12}) core::LimpaClausulaIn(chave);
    // Each title goes into two lists, its own key under 0 and its transaction under 99. The
    // separate transactions of the settlement go under 12.
    for (const TituloDaBaixa& t : titulos) {
        core::InsereClausulaIn(0, Value(t.SequencialTituloPagar.asInt()));
        core::InsereClausulaIn(99, Value(t.IdTransacaoTituloPagar.asInt()));
    }
    for (const Value& id : transacoes) core::InsereClausulaIn(12, Value(id.asInt()));
    // The last title stands for the whole settlement: its company heads the receipt and its date
    // or key decides the payment date. An empty list gives a default title, not a read past the
    // end.
    const TituloDaBaixa ultimo = titulos.empty() ? TituloDaBaixa{} : titulos.back();
    r.Q_Empresa_Report.Close();
    r.Q_Empresa_Report.ParamByName("codigo_empresa").SetValue(ultimo.CodigoEmpresa);
    r.Q_Empresa_Report.Open();
    r.Q_Firma.Close();
    // The declaring firm is the company currently in use, while the heading above uses the title's
    // company; the two can differ.
    r.Q_Firma.ParamByName("codigo_empresa").SetValue(core::EmpresaAtual());
    r.Q_Firma.Open();
    const std::string leiaute = TF_Titulo_Pagar_DataPagamento::LeiauteConfigurado();
    // Query and report must be chosen as a pair. The report starts as layout A's and the query as
    // the one for the other layouts, so the last branch has to switch the query.
    db::TQuery* q = &r.Q_Recibo;
    rpt::TReport* relatorio = &r.ppReport4;
    if (leiaute == "LAYOUT_B") {
        relatorio = &r.ppReport1;
    } else if (leiaute == "LAYOUT_F") {
        // Set before the query is opened below, since its opening hook copies the flag into a
        // parameter.
        r.v_lista_valor_liquidado = "S";
        relatorio = &r.ppRLayout_F;
    } else if (leiaute == "LAYOUT_C" || leiaute == "LAYOUT_D") {
        // These layouts show one day's payments, so they need the title's last payment date.
        // Without one the user is told and the print ends before the receipt query is opened.
        const Value data = r.UltimaDataPagamento(ultimo.SequencialTituloPagar, true);
        if (data.isNull()) {
            MessageDlg("Não existe Pagamento nesta data!", mtWarning, mbOK);
            Abort();
        }
        // The date goes through the form's date field because the receipt and payment history
        // queries both read it from there.
        r.data_pagamento->SetDate(data.asDate());
        relatorio = leiaute == "LAYOUT_C" ? &r.ppReport2 : &r.ppReport3;
    } else {
        q = &r.Q_Recibo_layoutA;
    }
    // Dated by the settlement, which may have been made for another day.
    if (relatorio == &r.ppReport1 || relatorio == &r.ppRLayout_F)
        if (!ultimo.Data.isNull()) r.data_pagamento->SetDate(DateTime(std::floor(ultimo.Data.asDate().days())));
    // Opened last, once the key lists, the flag and the date are all in place. The payment queries
    // aren't opened here: the first band opens them for each receipt.
    q->Close();
    q->Open();
    // The report belongs to the temporary form and its hooks use that form's queries, so the
    // preview has to finish before the form is released.
    MostraRecibo(Owner, *relatorio);
}

}  // namespace payables
