/*
 * Edits one title of a settlement on the current row of Tela.Q_Pagamento_Titulo, a query shared
 * with the settlement screen. AlteraTrabalho opens a row already there; IncluiTitulo starts a new
 * one that Edt_CriterioExit fills from a title found by key or number. Leaving an amount box
 * checks it, recalculates the net and settles the bucket accounts; leaving the gross also proposes
 * the buckets anew. The tag carries the mode: 9 for adding, 8 while a lookup is unfinished, 1
 * after a save, 0 on leaving. Grava, B_GravaClick and FormShow act on it, so the moment it changes
 * matters.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"

#include <cmath>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "payables/ControlesTela.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "settlement/Cambio.h"
#include "settlement/PreparaTrabalho.h"
#include "settlement/RegrasLiquidacao.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Retencao.h"

namespace settlement {

using namespace platform::ui;
using payables::poe;
using platform::DateTime;
using platform::Value;

TF_Pagamento_Titulo_Novo_Baixa_Detalhe* F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;

namespace {

// Ties one bucket to its caption in messages, its amount, account and description columns in the
// row, the two PARAMETROS columns that say whether account and amount may be typed, and the text
// Grava shows when the account is missing.
struct ColunasBalde {
    const char* nome;
    const char* valor;
    const char* conta;
    const char* descricao;
    const char* permiteConta;
    const char* permiteValor;
    const char* falta;
};
// The index is the Balde value: loops cast it to Balde, and the box arrays and the nomes list in
// the constructor follow the same order. Moving an entry here alone would bind a box to another
// bucket's column.
const ColunasBalde kBaldes[4] = {
    {"Acréscimo 1", "ACRESCIMO1", "CONTA_CA1", "DESCRICAO_CONTA_CA1", "PAG_ACRESCIMO1_PERMITE_CONTA",
     "PAG_ACRESCIMO1_PERMITE_VALOR", "Falta Conta Acréscimo 1 !"},
    {"Acréscimo 2", "ACRESCIMO2", "CONTA_CA2", "DESCRICAO_CONTA_CA2", "PAG_ACRESCIMO2_PERMITE_CONTA",
     "PAG_ACRESCIMO2_PERMITE_VALOR", "Falta Conta Acréscimo 2 !"},
    {"Desconto 1", "DESCONTO1", "CONTA_CD1", "DESCRICAO_CONTA_CD1", "PAG_DESCONTO1_PERMITE_CONTA",
     "PAG_DESCONTO1_PERMITE_VALOR", "Falta Conta Desconto 1 !"},
    {"Desconto 2", "DESCONTO2", "CONTA_CD2", "DESCRICAO_CONTA_CD2", "PAG_DESCONTO2_PERMITE_CONTA",
     "PAG_DESCONTO2_PERMITE_VALOR", "Falta Conta Desconto 2 !"},
};

// An amount the settlement rows keep as NUMBER(15,2): at most 13 integer
// digits. One beyond them is refused as typed, never rounded into a value.
constexpr double kLimiteValor = 1e13;

// The accounts of a company: its own and those of the companies it is a
// branch of.
const char* const kContasDaEmpresa =
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F\n"
    "         WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

const char* const kInexistente = "Título pagar inexistente nesta empresa !\r";
const char* const kNaoAutorizado = " Já liquidado, ou não autorizado para pagamento!";

// An account box holding no account: empty, or the number 0 that the
// posting of the row also takes for none.
bool semConta(const std::string& conta) {
    // Text made of nothing but zeros, dots and commas counts as no account: "0" and "0,00" give
    // true, while "1.01" starts with a 1 and gives false.
    const std::string t = core::Trim(conta);
    return t.empty() || t.find_first_not_of("0.,") == std::string::npos;
}

void cor(TWinControl* c, bool habilitado) {
    c->SetEnabled(habilitado);
    c->SetColor(habilitado ? clWindow : clBtnFace);
}

}  // namespace

TF_Pagamento_Titulo_Novo_Baixa_Detalhe::TF_Pagamento_Titulo_Novo_Baixa_Detalhe(TF_Pagamento_Titulo_Novo& Tela_,
                                                                               std::string className)
    : framework::TF_DetailGrid2(std::move(className)), Tela(Tela_) {
    RegisterClass("TF_Pagamento_Titulo_Novo_Baixa_Detalhe", "TF_DetailGrid2");
    F_Pagamento_Titulo_Novo_Baixa_Detalhe = this;
    SetCaption("Detalhes Pagamento Título");
    Pn_Criterio = poe<TPanel>(this, this, "Pn_Criterio");
    Pn_Criterio->SetHeight(31);
    CBox_Criterio = poe<TComboBox>(this, Pn_Criterio, "CBox_Criterio");
    CBox_Criterio->Items().Add("Chave");
    CBox_Criterio->Items().Add("Número Título");
    Edt_Criterio = poe<TEdit>(this, Pn_Criterio, "Edt_Criterio");

    poe<TLabel>(this, this, "Label_Titulo", "Título");
    DBText_Especie = poe<TDBText>(this, this, "DBText_Especie");
    DBText_Especie->SetDataField("CODIGO_ESPECIE");
    DBText_Titulo = poe<TDBText>(this, this, "DBText_Titulo");
    DBText_Titulo->SetDataField("NUMERO_TITULO");
    poe<TLabel>(this, this, "Label_Favorecido", "Favorecido");
    DBText_Favorecido = poe<TDBText>(this, this, "DBText_Favorecido");
    DBText_Favorecido->SetDataField("DESCRICAO_TITULO");
    poe<TLabel>(this, this, "Label_Vencimento", "Vencimento");
    DBText_Vencimento = poe<TDBText>(this, this, "DBText_Vencimento");
    DBText_Vencimento->SetDataField("DATA_VENCIMENTO");
    poe<TLabel>(this, this, "Label_Valor", "Valor");
    DBEdit_Valor = poe<TDBEdit>(this, this, "DBEdit_Valor");
    DBEdit_Valor->SetDataField("VALOR");
    poe<TLabel>(this, this, "Label_ValorAberto", "Valor em Aberto");
    DBEdit_ValorAberto = poe<TDBEdit>(this, this, "DBEdit_ValorAberto");
    DBEdit_ValorAberto->SetDataField("VALOR_ABERTO");
    poe<TLabel>(this, this, "Label_Bruto", "Bruto");
    DBEdit_Bruto = poe<TDBEdit>(this, this, "DBEdit_Bruto");
    DBEdit_Bruto->SetDataField("VALOR_BRUTO");
    poe<TLabel>(this, this, "Label_Acrescimo", "Acréscimo");
    poe<TLabel>(this, this, "Label_Desconto", "Desconto");
    const char* nomes[4] = {"Acrescimo1", "Acrescimo2", "Desconto1", "Desconto2"};
    for (int b = 0; b < 4; ++b) {
        const std::string n = nomes[b];
        DBEdit_Valores[b] = poe<TDBEdit>(this, this, ("DBEdit_" + n).c_str());
        DBEdit_Valores[b]->SetDataField(kBaldes[b].valor);
        DBEdit_Contas[b] = poe<TDBEdit>(this, this, ("DBEdit_Conta" + n).c_str());
        DBEdit_Contas[b]->SetDataField(kBaldes[b].conta);
        b_Contas[b] = poe<TSpeedButton>(this, this, ("b_Conta" + n).c_str());
        DBText_Descricoes[b] = poe<TDBText>(this, this, ("DBText_Conta" + n).c_str());
        DBText_Descricoes[b]->SetDataField(kBaldes[b].descricao);
        const Balde balde = static_cast<Balde>(b);
        DBEdit_Valores[b]->OnExit = [this](TComponent*) { Atualiza_Valor(); };
        DBEdit_Contas[b]->OnExit = [this, balde](TComponent*) { AtualizaDescricaoConta(balde); };
        b_Contas[b]->OnClick = [this, balde](TComponent*) { PesquisaConta(balde); };
        payables::F3Pressiona(DBEdit_Contas[b], b_Contas[b], true);
    }
    poe<TLabel>(this, this, "Label_Liquido", "Líquido");
    DBEdit_Liquido = poe<TDBEdit>(this, this, "DBEdit_Liquido");
    DBEdit_Liquido->SetDataField("VALOR_LIQUIDO");
    poe<TLabel>(this, this, "Label_Data", "Data");
    DBDateEdit_Data = poe<TDBDateEdit>(this, this, "DBDateEdit_Data");
    DBDateEdit_Data->SetDataField("DATA");
    poe<TLabel>(this, this, "Label_Documento", "Documento");
    DBEdit_Documento = poe<TDBEdit>(this, this, "DBEdit_Documento");
    DBEdit_Documento->SetDataField("NUMERO_RECIBO");
    poe<TLabel>(this, this, "Label_Observacao", "Observações");
    DBMemo_Observacao = poe<TDBMemo>(this, this, "DBMemo_Observacao");
    DBMemo_Observacao->SetDataField("OBSERVACAO");
    DBMemo_Observacao->SetMaxLength(128);
    Label_Cotacao = poe<TLabel>(this, this, "Label_Cotacao", "Cotação Dia");
    Label_ValorCotacao = poe<TLabel>(this, this, "Label_ValorCotacao");
    for (TDBEdit* e : {DBEdit_Valor, DBEdit_ValorAberto, DBEdit_Liquido}) {
        e->SetReadOnly(true);
        e->SetColor(clBtnFace);
    }
    for (TDataBound* d : std::initializer_list<TDataBound*>{
             DBText_Especie, DBText_Titulo, DBText_Favorecido, DBText_Vencimento, DBEdit_Valor, DBEdit_ValorAberto,
             DBEdit_Bruto, DBEdit_Liquido, DBDateEdit_Data, DBEdit_Documento, DBMemo_Observacao})
        d->SetDataSource(&Tela.DS_Pagamento_Titulo);
    for (int b = 0; b < 4; ++b)
        for (TDataBound* d :
             std::initializer_list<TDataBound*>{DBEdit_Valores[b], DBEdit_Contas[b], DBText_Descricoes[b]})
            d->SetDataSource(&Tela.DS_Pagamento_Titulo);
    for (TWinControl* c : std::initializer_list<TWinControl*>{CBox_Criterio, Edt_Criterio, DBEdit_Bruto,
                                                              DBDateEdit_Data, DBEdit_Documento, DBMemo_Observacao})
        c->SetTabStop(true);

    DBEdit_Bruto->OnExit = [this](TComponent* s) { ValorBrutoExit(s); };
    // Leaving the document box repeats the checks of the gross. With the gross unchanged
    // propoeBaldes returns early and proposes nothing.
    DBEdit_Documento->OnExit = [this](TComponent* s) { ValorBrutoExit(s); };
    CBox_Criterio->OnChange = [this](TComponent* s) { CBox_CriterioChange(s); };
    Edt_Criterio->OnKeyPress = [this](TComponent* s, char32_t& k) { Edt_CriterioKeyPress(s, k); };
    Edt_Criterio->OnExit = [this](TComponent* s) { Edt_CriterioExit(s); };
}

TF_Pagamento_Titulo_Novo_Baixa_Detalhe::~TF_Pagamento_Titulo_Novo_Baixa_Detalhe() {
    // A later dialog may have taken the global pointer; destroying an earlier one must not clear
    // it.
    if (F_Pagamento_Titulo_Novo_Baixa_Detalhe == this) F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;
}

platform::db::TQuery& TF_Pagamento_Titulo_Novo_Baixa_Detalhe::linha() const { return Tela.Q_Pagamento_Titulo; }

bool TF_Pagamento_Titulo_Novo_Baixa_Detalhe::emEdicao() const {
    const auto s = linha().State();
    return s == platform::db::dsEdit || s == platform::db::dsInsert;
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::editaLinha() {
    if (!emEdicao()) linha().Edit();
}

std::string TF_Pagamento_Titulo_Novo_Baixa_Detalhe::contaParametro(Balde b) const {
    // Gives the account that leParametros read from the company's parameters, empty when they name
    // none. The default branch stands for bDesconto2.
    switch (b) {
    case bAcrescimo1: return v_conta_acrescimo1;
    case bAcrescimo2: return v_conta_acrescimo2;
    case bDesconto1: return v_conta_desconto1;
    default: return v_conta_desconto2;
    }
}

// ---- the dialog's operations ----

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::AlteraTrabalho() {
    Pn_Criterio->SetHeight(6);
    AlteraRegistro(Tela.Q_Pagamento_Titulo);
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::IncluiTitulo(const InclusaoDetalhe& Dados) {
    // This context has to be in place before NovoRegistro: FormShow tests tag 9 and writes
    // v_Indice_titulo to the row, and the lookup later compares the title found with the supplier
    // and index kept here.
    v_Indice_titulo = Dados.v_Indice_titulo;
    v_codigo_indice = Dados.v_codigo_indice;
    v_cgc_fornecedor = Dados.v_cgc_fornecedor;
    v_codigoFornecedorAnterior = Dados.v_codigoFornecedorAnterior;
    v_filtro_titulo_pagar = Dados.v_filtro_titulo_pagar;
    SetTag(9);
    Pn_Criterio->SetHeight(31);
    NovoRegistro(Tela.Q_Pagamento_Titulo);
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::ExcluiTrabalho() { ExcluiRegistro(Tela.Q_Pagamento_Titulo); }

// ---- values ----

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::RecalculaLiquido() {
    // Net is gross plus additions minus discounts: 1000 gross, 10 and 5 added, 20 and 0 discounted
    // gives 995. The row goes into edit even when the net stays the same, and Atualiza_Valor
    // relies on that for the accounts it writes next.
    if (!linha().Active()) return;
    editaLinha();
    auto n = [this](const char* f) { return linha().FieldByName(f)->AsFloat(); };
    linha()
        .FieldByName("VALOR_LIQUIDO")
        ->SetAsFloat(n("VALOR_BRUTO") + n("ACRESCIMO1") + n("ACRESCIMO2") - (n("DESCONTO1") + n("DESCONTO2")));
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Atualiza_Valor() {
    // The four amounts are checked before anything is derived, because recusaValorForaDaColuna
    // aborts: one too large leaves net and accounts as they were.
    for (const ColunasBalde& c : kBaldes) recusaValorForaDaColuna(c.valor, c.nome);
    RecalculaLiquido();
    contasDosBaldes();
}

// A bucket with an amount takes the parameters' account when it has none
// (the work row keeps an account only with an amount, so a bucket the
// dialog left at 0 comes back without one); a bucket at 0 loses its own.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::contasDosBaldes() {
    // Does not call editaLinha before writing: Atualiza_Valor has put the row in edit through
    // RecalculaLiquido, and propoeBaldes has done it directly. A new caller must do the same.
    if (!linha().Active()) return;
    for (int b = 0; b < 4; ++b) {
        const ColunasBalde& c = kBaldes[b];
        if (linha().FieldByName(c.valor)->AsFloat() != 0) {
            if (!core::Trim(linha().FieldByName(c.conta)->AsString()).empty()) continue;
            linha().FieldByName(c.conta)->SetAsString(contaParametro(static_cast<Balde>(b)));
            AtualizaDescricaoConta(static_cast<Balde>(b));
        } else {
            linha().FieldByName(c.conta)->Clear();
            linha().FieldByName(c.descricao)->Clear();
        }
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::recusaValorForaDaColuna(const char* Coluna, const char* Campo) {
    if (!linha().Active()) return;
    const platform::db::TField* f = linha().FieldByName(Coluna);
    // Null passes, and the sign does not matter: 9999999999999.99 and its negative are accepted,
    // 10000000000000 is refused. The Abort below leaves the caller as well, so callers have no
    // result to test.
    if (f->IsNull() || std::fabs(f->AsFloat()) < kLimiteValor) return;
    MessageDlg("O valor informado em \"" + std::string(Campo) + "\" do título " +
                   linha().FieldByName("NUMERO_TITULO")->AsString() +
                   " ultrapassa o limite de 13 dígitos inteiros e 2 decimais!",
               mtError, mbOK);
    Abort();
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::ValorBrutoExit(TComponent*) {
    // The order matters: the limit is checked first, then the gross against the open value, then
    // the buckets are proposed and the withholding set, and the net is computed last from what
    // those left. The early RecalculaLiquido gives the net of the typed gross and puts the row in
    // edit.
    recusaValorForaDaColuna("VALOR_BRUTO", "Bruto");
    RecalculaLiquido();
    if (!linha().Active()) return;
    // A gross the user may change never settles more than the title still
    // owes of its face: the additions are on top, in their buckets.
    auto n = [this](const char* f) { return linha().FieldByName(f)->AsFloat(); };
    if (!DBEdit_Bruto->ReadOnly() && UltrapassaAberto(n("VALOR_BRUTO"), n("VALOR_ABERTO"))) {
        // The open value of the row is in the paying currency.
        MessageDlg(MensagemUltrapassaAberto(linha().FieldByName("NUMERO_TITULO")->AsString(), n("VALOR_ABERTO"),
                                            CifraMoeda(Tela.indice_conta_default)),
                   mtError, mbOK);
        Abort();
    }
    if (!DBEdit_Bruto->ReadOnly()) propoeBaldes();
    // The IVA withholding, the fixed first discount, is that of the part.
    if (PaisRetencaoIva() && n("DESCONTOS") > 0) {
        // DESCONTOS holds the withholding of the title and is not changed here; RetencaoDaParte
        // gets it with the gross from before the change and the gross now typed. The result
        // overwrites what DESCONTO1 held.
        editaLinha();
        linha()
            .FieldByName("DESCONTO1")
            ->SetAsFloat(RetencaoDaParte(
                n("DESCONTOS"), interno::Numero(linha().FieldByName("VALOR_BRUTO")->OldValue()), n("VALOR_BRUTO")));
    }
    RecalculaLiquido();
    // A gross value changed from the open value is the second gross value;
    // one left equal to it gives the same, as every preparation of a work
    // row leaves the two equal.
    if (platform::db::TField* segundo = linha().FindField("VALOR_BRUTO2"))
        segundo->SetValue(linha().FieldByName("VALOR_BRUTO")->Value());
}

// Proposes additions and discounts anew when the gross has changed since the last proposal. With
// 1000 read and 400 typed there is no entry yet, so 1000 comes from OldValue, the difference is
// 600 and the buckets are proposed; 400 is remembered. Leaving the document box next compares 400
// with 400 and returns, which keeps what the user has meanwhile typed in the buckets.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::propoeBaldes() {
    const Value chave = linha().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    if (chave.isNull()) return;
    const auto k = static_cast<std::int64_t>(interno::Numero(chave));
    const double bruto = linha().FieldByName("VALOR_BRUTO")->AsFloat();
    auto proposto = brutoProposto_.find(k);
    double antes = bruto;
    if (proposto != brutoProposto_.end()) {
        antes = proposto->second;
    } else {
        const Value anterior = linha().FieldByName("VALOR_BRUTO")->OldValue();
        // With no earlier gross either, antes stays equal to bruto: the difference is 0 and this
        // pass just records the value.
        if (!anterior.isNull()) antes = interno::Numero(anterior);
    }
    // Recorded before the returns below, so the next exit compares with this gross even when
    // nothing is proposed now.
    brutoProposto_[k] = bruto;
    // Half a cent: amounts of two decimals closer than that are the same amount, apart by
    // floating-point error.
    if (std::fabs(bruto - antes) < 0.005) return;
    const Value dataLinha = linha().FieldByName("DATA")->Value();
    const DateTime data = dataLinha.isNull() ? Tela.DateEdit3->Date() : dataLinha.asDate();
    platform::db::TQuery titulo;
    AbreTituloAberto(Tela, titulo, chave, data);
    if (titulo.IsEmpty()) return;
    const double cotacao = linha().FieldByName("VALOR_COTACAO")->AsFloat();
    const Value moeda = linha().FieldByName("MOEDA_PAGAMENTO")->Value();
    const int indice = static_cast<int>(titulo.FieldByName("CODIGO_INDICE")->AsFloat());
    // A row without a payment currency counts as paid in the title's own, and a rate of 0 or below
    // is replaced by 1.
    const FatorDaLinha fator{indice, moeda.isNull() ? indice : static_cast<int>(interno::Numero(moeda)),
                             cotacao > 0 ? cotacao : 1};
    // Drops the time of day, 45000.75 becoming 45000, so PreparaLinha gets whole days.
    const double dia = std::floor(data.days());
    const LinhaDoTitulo l =
        PreparaLinha(VarianteAcrescimos::A, ComponentesDoTitulo(titulo), bruto, fator, dia, dia, Tela.Distribuicao());
    editaLinha();
    // The net is not updated here; ValorBrutoExit recalculates it after this method returns.
    linha().FieldByName("ACRESCIMO1")->SetAsFloat(l.Acrescimo1.Valor());
    linha().FieldByName("ACRESCIMO2")->SetAsFloat(l.Acrescimo2.Valor());
    // The IVA withholding held in the first discount is not a share of these.
    if (!(interno::Numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 &&
          linha().FieldByName("DESCONTOS")->AsFloat() > 0))
        linha().FieldByName("DESCONTO1")->SetAsFloat(l.Desconto1.Valor());
    linha().FieldByName("DESCONTO2")->SetAsFloat(l.Desconto2.Valor());
    // What the proposal puts in a bucket is booked to that bucket's account.
    contasDosBaldes();
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::AtualizaDescricaoConta(Balde b) {
    // An account that is empty, inactive or not of the company gives a null description, which
    // replaces the old one; the account itself stays as typed. No message is shown, and Grava does
    // not look at the description.
    if (!linha().Active()) return;
    const ColunasBalde& c = kBaldes[b];
    const std::string conta = core::Trim(linha().FieldByName(c.conta)->AsString());
    Value descricao;
    if (!conta.empty()) {
        auto q = interno::Abre(std::string("SELECT CC.DESCRICAO FROM TORVO_FIS.CONTA_CONTABIL CC\n"
                                           " WHERE CC.CONTA = :CONTA AND CC.ATIVA = 1 AND ") +
                                   kContasDaEmpresa,
                               {{"CONTA", Value(conta)}, {"EMPRESA", Value(Tela.empresa)}});
        if (!q->IsEmpty()) descricao = q->Fields()[0]->Value();
    }
    platform::db::TField* f = linha().FieldByName(c.descricao);
    // Nullness is compared besides the text, since null and an empty string may read alike.
    // Returning when nothing differs keeps this method from putting the row in edit for a
    // description that is already right.
    if (f->Value().toString() == descricao.toString() && f->IsNull() == descricao.isNull()) return;
    editaLinha();
    f->SetValue(descricao);
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::PesquisaConta(Balde b) {
    if (DBEdit_Contas[b]->CanFocus()) DBEdit_Contas[b]->SetFocus();
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    // The search dialog is shared through a global pointer, so its query is closed and given its
    // text, company and result column here. It offers active accounts for which POSSUI_FILHOS
    // gives 0, those of the company and of the companies it is a branch of.
    p.Query.Close();
    p.Query.SQL().SetText(
        std::string("SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta Contábil\"\n"
                    "  FROM TORVO_FIS.CONTA_CONTABIL CC\n"
                    " WHERE CC.ATIVA = 1\n"
                    "   AND TORVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                    "   AND ") +
        kContasDaEmpresa + "\n   AND UPPER(CC.DESCRICAO) LIKE :WordSearch\n ORDER BY CC.DESCRICAO");
    p.Query.ParamByName("EMPRESA").SetAsFloat(Tela.empresa);
    // The second selected column is CONTA, so Open returns the account number and not the
    // description listed first.
    p.ResultField = 2;
    p.WordSearch = true;
    const Value escolhida = p.Open();
    if (escolhida.isNull() || core::Trim(escolhida.toString()).empty()) return;
    auto q = interno::Abre(std::string("SELECT CC.CODIGO_CONTA_CONTABIL FROM TORVO_FIS.CONTA_CONTABIL CC\n"
                                       " WHERE CC.CONTA = :CONTA AND ") +
                               kContasDaEmpresa,
                           {{"CONTA", Value(escolhida.toString())}, {"EMPRESA", Value(Tela.empresa)}});
    if (q->IsEmpty()) {
        MessageDlg("Conta inexistente para esta empresa !", mtError, mbOK);
        Abort();
    }
    editaLinha();
    linha().FieldByName(kBaldes[b].conta)->SetAsString(escolhida.toString());
    AtualizaDescricaoConta(b);
}

// ---- showing ----

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::leParametros() {
    // The LEFT JOINs keep the parameter row when a bucket has no account, giving null for that
    // one. With no row for the company, texto gives empty accounts and ligado gives false, so the
    // four buckets end up closed for typing.
    auto p = interno::Abre(
        "SELECT P.PAG_ACRESCIMO1_PERMITE_CONTA, P.PAG_ACRESCIMO2_PERMITE_CONTA, P.PAG_ACRESCIMO1_PERMITE_VALOR,\n"
        "       P.PAG_ACRESCIMO2_PERMITE_VALOR, P.PAG_DESCONTO1_PERMITE_CONTA, P.PAG_DESCONTO2_PERMITE_CONTA,\n"
        "       P.PAG_DESCONTO1_PERMITE_VALOR, P.PAG_DESCONTO2_PERMITE_VALOR,\n"
        "       C1.CONTA CONTA_ACRESCIMO1, C2.CONTA CONTA_ACRESCIMO2, C3.CONTA CONTA_DESCONTO1, C4.CONTA CONTA_DESCONTO2\n"
        "  FROM TORVO_FIN.PARAMETROS P\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C1 ON C1.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO1\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C2 ON C2.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO2\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C3 ON C3.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO1\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C4 ON C4.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO2\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", Value(Tela.empresa)}});
    auto texto = [&p](const char* f) { return p->IsEmpty() ? std::string() : p->FieldByName(f)->AsString(); };
    auto ligado = [&p](const char* f) { return !p->IsEmpty() && p->FieldByName(f)->AsFloat() == 1; };
    v_conta_acrescimo1 = texto("CONTA_ACRESCIMO1");
    v_conta_acrescimo2 = texto("CONTA_ACRESCIMO2");
    v_conta_desconto1 = texto("CONTA_DESCONTO1");
    v_conta_desconto2 = texto("CONTA_DESCONTO2");
    for (int b = 0; b < 4; ++b) {
        // Account and amount have separate permissions: a bucket can take a typed amount while its
        // account is closed. The search button follows the account's.
        const bool conta = ligado(kBaldes[b].permiteConta);
        cor(DBEdit_Contas[b], conta);
        b_Contas[b]->SetEnabled(conta);
        cor(DBEdit_Valores[b], ligado(kBaldes[b].permiteValor));
    }
    // The IVA withholding of the title is its first discount, fixed.
    if (linha().Active() && !linha().IsEmpty() &&
        interno::Numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 &&
        linha().FieldByName("DESCONTOS")->AsFloat() > 0) {
        editaLinha();
        linha().FieldByName("DESCONTO1")->SetAsFloat(linha().FieldByName("DESCONTOS")->AsFloat());
        // Done after the loop, which may have opened this box through PAG_DESCONTO1_PERMITE_VALOR.
        cor(DBEdit_Valores[bDesconto1], false);
        // As for an amount typed: the box the user cannot change brings the
        // parameter account it needs to be saved.
        if (semConta(linha().FieldByName("CONTA_CD1")->AsString()) && !semConta(v_conta_desconto1))
            linha().FieldByName("CONTA_CD1")->SetAsString(v_conta_desconto1);
    }
}

// Shows the rate between the row's currency and the account's. For an account in the national
// currency it is the rate converted for the row's DATA. For another currency a closing rate above
// 0 takes its place, with the closing date in the heading: fechamento 0 shows fator, fechamento
// 5.25 shows that value with four decimals.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::mostraCotacao(double fechamento, const Value& dataFechamento) {
    // Hidden first, so the early returns do not leave the rate of an earlier title on screen.
    Label_Cotacao->SetVisible(false);
    Label_ValorCotacao->SetVisible(false);
    if (!linha().Active() || linha().FieldByName("CODIGO_INDICE")->IsNull()) return;
    const int moedaLinha = static_cast<int>(linha().FieldByName("CODIGO_INDICE")->AsFloat());
    const int conta = Tela.indice_conta_default;
    if (moedaLinha == conta || conta == 0) return;
    const Value data = linha().FieldByName("DATA")->Value();
    auto q = interno::Abre("SELECT TORVO_FIN.CONVERSAO_MOEDAS(:DE, :PARA, :DATA, 'P') FATOR FROM DUAL",
                           {{"DE", Value(moedaLinha)}, {"PARA", Value(conta)}, {"DATA", data}});
    const double fator = q->FieldByName("FATOR")->AsFloat();
    const std::string dia = data.isNull() ? std::string() : data.asDate().toDateString();
    const std::string diaBaixa = "Cotação Dia(" + Tela.DateEdit3->Date().toDateString() + ")";
    if (conta == Tela.moeda_nacional) {
        Label_ValorCotacao->SetCaption(dia + " - " + Tela.cifra_nacional + " " + platform::formatFloat(fator));
        Label_Cotacao->SetCaption(diaBaixa);
    } else if (fechamento <= 0) {
        Label_ValorCotacao->SetCaption(dia + " - " + Tela.cifra_estrangeira1 + " " +
                                       platform::FormatFloat(",0.0000", fator));
        Label_Cotacao->SetCaption(diaBaixa);
    } else {
        Label_ValorCotacao->SetCaption(dia + " - " + Tela.cifra_estrangeira1 + " " +
                                       platform::FormatFloat(",0.0000", fechamento));
        Label_Cotacao->SetCaption("Fechamento Câmbio(" +
                                  (dataFechamento.isNull() ? std::string() : dataFechamento.asDate().toDateString()) +
                                  ")");
    }
    Label_Cotacao->SetVisible(true);
    Label_ValorCotacao->SetVisible(true);
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::FormShow(TComponent* Sender) {
    // Enabled before FirstTabField is chosen, because the gross is the last resort there when
    // document and date are both disabled.
    DBEdit_Bruto->SetEnabled(true);
    Edt_Criterio->SetText("");
    CBox_Criterio->SetItemIndex(-1);
    FirstTabField = DBEdit_Documento->Enabled()  ? static_cast<TWinControl*>(DBEdit_Documento)
                    : DBDateEdit_Data->Enabled() ? static_cast<TWinControl*>(DBDateEdit_Data)
                                                 : static_cast<TWinControl*>(DBEdit_Bruto);
    framework::TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    if (Tag() == 9 && linha().Active()) {
        // In add mode the row gets the currency IncluiTitulo kept; mostraCotacao below shows
        // nothing while CODIGO_INDICE is null.
        editaLinha();
        linha().FieldByName("CODIGO_INDICE")->SetAsFloat(v_Indice_titulo);
    }
    leParametros();
    if (linha().Active() && !linha().IsEmpty())
        mostraCotacao(linha().FieldByName("VALOR_FECHAMENTO_CAMBIO")->AsFloat(),
                      linha().FieldByName("DATA_FECHAMENTO_CAMBIO")->Value());
    // Comes last because leParametros may have written CONTA_CD1, and the description must match
    // it.
    for (int b = 0; b < 4; ++b) AtualizaDescricaoConta(static_cast<Balde>(b));
}

// ---- saving and leaving ----

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Grava() {
    // Recalculates so that the net saved fits the buckets, then stops at the first bucket with a
    // positive amount and no usable account, before the base save is called.
    RecalculaLiquido();
    for (const ColunasBalde& c : kBaldes)
        if (linha().FieldByName(c.valor)->AsFloat() > 0 && semConta(linha().FieldByName(c.conta)->AsString())) {
            MessageDlg(c.falta, mtError, mbOK);
            Abort();
        }
    // A lookup that did not finish leaves a row nobody may save.
    if (Tag() == 8) {
        // Cancel drops the open edit and CancelUpdates the changes still cached, so what the
        // broken-off lookup wrote is gone. A row that remains goes back into edit before the base
        // Grava continues with it.
        if (emEdicao()) linha().Cancel();
        linha().CancelUpdates();
        if (!linha().IsEmpty()) linha().Edit();
    }
    framework::TF_DetailGrid2::Grava();
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_GravaClick(TComponent* Sender) {
    framework::TF_DetailGrid2::B_GravaClick(Sender);
    if (Tag() == 9) {
        linha().Close();
        // The list is reopened with the condition Edt_CriterioExit built in v_titulo_pagar, which
        // names the title just added. That condition begins with AND, so sql_anterior has to end
        // inside a WHERE clause.
        linha().SQL().SetText(sql_anterior + v_titulo_pagar);
        linha().Open();
        if (!linha().IsEmpty()) linha().Edit();
    }
    // Leaves the add mode, so a further save does not reopen the list with the same condition.
    SetTag(1);
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_SairClick(TComponent* Sender) {
    RecalculaLiquido();
    // AlteraTrabalho sets no tag, so a 9 left behind would make the next FormShow write the old
    // v_Indice_titulo over the row's CODIGO_INDICE, and an 8 would make Grava discard the user's
    // changes.
    SetTag(0);
    framework::TF_DetailGrid2::B_SairClick(Sender);
}

// ---- add mode ----

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::LimpaTrabalho() {
    // Empties amounts, accounts, date and notes when a title is refused or the criterion changes.
    // NUMERO_TITULO, CODIGO_ESPECIE, DATA_VENCIMENTO and DESCRICAO_TITULO are not in the list;
    // CBox_CriterioChange clears the last two itself.
    if (!linha().Active()) return;
    editaLinha();
    for (const char* f :
         {"VALOR", "VALOR_ABERTO", "NUMERO_RECIBO", "DATA", "VALOR_BRUTO", "ACRESCIMO1", "CONTA_CA1", "ACRESCIMO2",
          "CONTA_CA2", "DESCONTO1", "CONTA_CD1", "DESCONTO2", "CONTA_CD2", "VALOR_LIQUIDO", "OBSERVACAO"})
        linha().FieldByName(f)->Clear();
    // Edt_CriterioExit writes a formatted text straight into this box, so the box is emptied
    // besides the field.
    DBEdit_Valor->SetText("");
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::CBox_CriterioChange(TComponent*) {
    Edt_Criterio->SetText("");
    LimpaTrabalho();
    if (!linha().Active()) return;
    linha().FieldByName("DATA_VENCIMENTO")->Clear();
    linha().FieldByName("DESCRICAO_TITULO")->Clear();
}

void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Edt_CriterioKeyPress(TComponent*, char32_t& Key) {
    // The filter holds for Chave, item 0; a title number is not restricted. Digits and backspace
    // (8) pass, and Key = 0 swallows the rest. Edt_CriterioExit still checks the text, since it
    // may come in without key presses.
    if (CBox_Criterio->ItemIndex() != 0) return;
    if ((Key < U'0' || Key > U'9') && Key != 8) Key = 0;
}

// Finds a title and prepares the row from it. The title goes through search, acceptance, the
// open-title query and the checks for duplicates, supplier, currency, advance and bank; a failed
// one shows its message and aborts. After the last check the amounts are prepared and the row is
// posted. One settlement date, dataBaixa, serves both the search and the preparation.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Edt_CriterioExit(TComponent*) {
    // 1.
    if (CBox_Criterio->ItemIndex() < 0) {
        MessageDlg("Critério deve ser informado.", mtWarning, mbOK);
        Abort();
    }
    const std::string texto = core::Trim(Edt_Criterio->Text());
    if (texto.empty()) return;
    const bool porChave = CBox_Criterio->ItemIndex() == 0;
    // 2.
    sql_anterior = Tela.v_sql_anterior_titulo;
    v_titulo_pagar.clear();
    // Stays 8 until the row is posted in step 15. An Abort or exception in between leaves it so,
    // and Grava then throws the row's changes away.
    SetTag(8);
    const double empresaCombo = interno::Numero(Tela.DBLookupComboBox2->KeyValue());
    const double local = interno::Numero(Tela.DBLookupComboBox1->KeyValue());
    if (!Tela.Q_ParametrosFinanceiro.Active()) {
        Tela.Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresaCombo);
        Tela.Q_ParametrosFinanceiro.Open();
    }
    const bool liberacao = !Tela.Q_ParametrosFinanceiro.IsEmpty() &&
                           Tela.Q_ParametrosFinanceiro.FieldByName("UTILIZA_LIBERACAO_PAGAMENTO")->AsFloat() == 1;
    // Does not return, as Abort leaves by exception. The code after a call can therefore take the
    // check as passed.
    auto recusa = [this](const std::string& mensagem, TMsgDlgType tipo) {
        MessageDlg(mensagem, tipo, mbOK);
        LimpaTrabalho();
        Abort();
    };
    const DateTime dataBaixa = Tela.DateEdit3->Date();

    // 3. The titles not yet settled. A key that is no number, or 0, finds
    // none: it must never stand for any title.
    std::int64_t chave = 0;
    // A search by number leaves chave at 0, and POR_CHAVE = 0 switches the key branch of the query
    // off. By key, "1520" gives 1520, while "12a" and "0" become -1.
    if (porChave && (!interno::NumeroInteiro(texto, chave) || chave == 0)) chave = -1;
    // The options are bound as parameters so one text serves them: EMPRESA = 0 takes titles of any
    // company, and LIBERACAO = 1 asks for an electronic payment of type C and situation A dated on
    // the settlement day. Several titles may share a number; the order by key puts the lowest
    // first.
    auto achados = interno::Abre(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM, T.DATA_APROVACAO_PAGTO\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\n"
        " WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
        "   AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)\n"
        "   AND ((:POR_CHAVE = 1 AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE)\n"
        "        OR (:POR_CHAVE = 0 AND T.NUMERO_TITULO = :NUMERO))\n"
        "   AND (:LIBERACAO = 0 OR EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO IL\n"
        "          JOIN TORVO_FIN.PAGAMENTO_ELETRONICO PL ON PL.SEQUENCIAL_PAGAMENTO = IL.SEQUENCIAL_PAGAMENTO\n"
        "         WHERE IL.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PL.TIPO = 'C' AND PL.SITUACAO = 'A'\n"
        "           AND TRUNC(PL.DATA_PAGAMENTO) = TRUNC(:DATA_BASE)))\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR",
        {{"LOCAL", Value(local)},
         {"EMPRESA", Value(empresaCombo)},
         {"POR_CHAVE", Value(porChave ? 1 : 0)},
         {"CHAVE", Value(chave)},
         {"NUMERO", Value(texto)},
         {"LIBERACAO", Value(liberacao ? 1 : 0)},
         {"DATA_BASE", Value(dataBaixa)}});
    if (achados->IsEmpty()) {
        MessageDlg(std::string(kInexistente) +
                       (liberacao ? kNaoAutorizado : " Já liquidado, ou já enviado para pagamento eletrônico!"),
                   mtError, mbOK);
        if (Edt_Criterio->CanFocus()) Edt_Criterio->SetFocus();
        LimpaTrabalho();
        Abort();
    }
    // 4. Acceptance, of the first title found.
    if (interno::Numero(core::LeConfiguracao("obrigatorio_aceite_pagamento")) == 1) {
        // Titles of origin T, A, D or C pass without an approval date; the others need one.
        const std::string origem = achados->FieldByName("ORIGEM")->AsString();
        if (origem != "T" && origem != "A" && origem != "D" && origem != "C" &&
            achados->FieldByName("DATA_APROVACAO_PAGTO")->IsNull())
            recusa("Este título deve passar pelo processo de aceite !", mtError);
    }
    // 5. The first one the open-title query takes.
    platform::db::TQuery titulo;
    bool achou = false;
    // On success titulo holds the accepted title, but achados moves on once more: with keys 10, 12
    // and 15 and 10 not taken, titulo is on 12 and achados on 15. What follows therefore reads
    // titulo.
    for (achados->First(); !achados->Eof() && !achou; achados->Next()) {
        AbreTituloAberto(Tela, titulo, achados->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(), dataBaixa);
        achou = !titulo.IsEmpty();
    }
    if (!achou) recusa(std::string(kInexistente) + kNaoAutorizado, mtInformation);
    auto t = [&titulo](const char* f) { return titulo.FieldByName(f)->Value(); };
    const Value chaveTitulo = t("SEQUENCIAL_TITULO_PAGAR");
    // 6.
    Tela.AtualizaMoeda(interno::Numero(chaveTitulo), interno::Numero(t("CODIGO_INDICE")));
    Tela.indice_titulo = static_cast<int>(interno::Numero(t("CODIGO_INDICE")));
    // 7.
    ContasParametro contas;
    LeParametrosBaixa(Tela, local, contas);
    // 8.
    editaLinha();
    // These two stay on the row when a later step refuses the title, as LimpaTrabalho does not
    // clear them.
    linha().FieldByName("DESCRICAO_TITULO")->SetValue(t("DESCRICAO"));
    linha().FieldByName("DATA_VENCIMENTO")->SetValue(t("DATA_VENCIMENTO"));
    // 9.
    auto repetido = interno::Abre(
        "SELECT COUNT(*) QUANTIDADE FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR\n"
        " WHERE ID_TRANSACAO_PAGAMENTO = :ID AND SEQUENCIAL_TITULO_PAGAR = :CHAVE",
        {{"ID", Value(Tela.seqTransacaoPag)}, {"CHAVE", chaveTitulo}});
    // A title may stand once in a settlement. The count comes from the work table under this
    // transaction id, and COUNT gives a row even when nothing matches.
    if (repetido->FieldByName("QUANTIDADE")->AsFloat() > 0)
        recusa("O Título Nº " + titulo.FieldByName("NUMERO_TITULO")->AsString() + " para o Favorecido " +
                   titulo.FieldByName("DESCRICAO")->AsString() + " já existe nesta Liquidação! ",
               mtError);
    // 10.
    const bool pais5860 = interno::Numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860;
    // For country 5860 the title must match what IncluiTitulo received: its tax id has to equal
    // v_cgc_fornecedor and, below, its currency index v_codigo_indice.
    if (pais5860 && titulo.FieldByName("CGC_FORNECEDOR")->AsString() != v_cgc_fornecedor)
        recusa(kAvisoOutroFornecedor5860, mtWarning);
    Tela.codigo_fornecedor = interno::Numero(t("CODIGO_FORNECEDOR"));
    if (pais5860 && interno::Numero(t("CODIGO_INDICE")) != v_codigo_indice) recusa(kAvisoOutroIndice5860, mtWarning);
    // 11.
    const std::string tipo =
        Tela.Q_Tipo_Baixa.Active() ? core::Trim(Tela.Q_Tipo_Baixa.FieldByName("TIPO")->AsString()) : std::string();
    // Tests the first letter, after making sure there is one. For such a type the title's own
    // origin may not begin with A, its supplier code must be the one given to IncluiTitulo, and
    // TemSaldoAdiantamento must confirm a balance.
    if (!tipo.empty() && tipo[0] == 'A') {
        const std::string origem = titulo.FieldByName("ORIGEM")->AsString();
        if (!origem.empty() && origem[0] == 'A') recusa(kAvisoTituloAdiantamento, mtWarning);
        if (interno::Numero(t("CODIGO_FORNECEDOR")) != v_codigoFornecedorAnterior)
            recusa(kAvisoOutroFornecedorAdiantamento, mtWarning);
        if (!TemSaldoAdiantamento(titulo.FieldByName("CGC_FORNECEDOR")->AsString(), t("CODIGO_EMPRESA")))
            recusa(kAvisoSemSaldoAdiantamento, mtWarning);
    }
    // 12.
    if (interno::Numero(core::LeConfiguracao("obrigatorio_banco_pagar")) == 1 && !TemBancoPortador(chaveTitulo))
        recusa("Título " + titulo.FieldByName("NUMERO_TITULO")->AsString() + kSemBancoPortador, mtInformation);
    // 13.
    const std::string textoChave = std::to_string(static_cast<std::int64_t>(interno::Numero(chaveTitulo)));
    // v_filtro_titulo_pagar has to be empty or end in a comma: "101, 205, " with key 310 gives IN
    // ( 101, 205, 310 ).
    v_titulo_pagar = " AND TTP.SEQUENCIAL_TITULO_PAGAR IN ( " + v_filtro_titulo_pagar + textoChave + " )";
    // 14.
    linha().FieldByName("NUMERO_TITULO")->SetValue(t("NUMERO_TITULO"));
    linha().FieldByName("CODIGO_ESPECIE")->SetValue(t("CODIGO_ESPECIE"));
    linha().FieldByName("VALOR")->SetValue(t("VALOR"));
    const std::string mascara = titulo.FieldByName("MASCARA")->AsString();
    DBEdit_Valor->SetText(mascara.empty() ? titulo.FieldByName("VALOR")->AsString()
                                          : platform::FormatFloat(mascara, titulo.FieldByName("VALOR")->AsFloat()));
    const double tipoBaixa =
        Tela.Q_Tipo_Baixa.Active() ? Tela.Q_Tipo_Baixa.FieldByName("CODIGO_TIPO_BAIXA")->AsFloat() : 0;
    // A rate the server lacks was told: no title is half prepared.
    try {
        PreparaTrabalhoNaMoedaDaConta(Tela, titulo, contas, tipoBaixa, dataBaixa,
                                      TaxaDaBaixa ? TaxaDaBaixa() : std::nullopt);
    } catch (...) {
        // Clears the amounts the preparation may already have written and passes the exception on.
        // The tag is still 8, so a later Grava discards this row's changes.
        LimpaTrabalho();
        throw;
    }
    // 15. Kept in the cache until the save.
    linha().Post();
    // Set after Post, when the row is fully prepared: from here Grava keeps its changes and
    // B_GravaClick reopens the list with the new title.
    SetTag(9);
    // 16.
    linha().Edit();
    // Here the closing rate comes from the title; FormShow takes it from the row's own columns.
    mostraCotacao(interno::Numero(t("VALOR_FECHAMENTO_CAMBIO")), t("DATA_FECHAMENTO_CAMBIO"));
}

}  // namespace settlement
