/*
 * Turns a payable title into the work row that will settle it, and later checks that row's gross
 * against what the title still owes. LeParametrosBaixa comes first, since its account list goes
 * into the row. The open-title row then gives BrutoNaMoeda the gross and the factor, and
 * PreencheTrabalho passes both, with the title's components, to PreparaLinha and stores the
 * rounded result. The row keeps its currency and rate, and RecusaAlemDoAberto uses them to take
 * the gross back to the currency of a freshly read open value. The writers only set fields on a
 * row that is already being inserted or edited; posting it is left to the caller.
 */
#include "settlement/PreparaTrabalho.h"

#include <cctype>
#include <cmath>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"

#include "platform/ui/Dialogs.h"
#include "settlement/AcrescimosDescontos.h"
#include "settlement/Cambio.h"
#include "settlement/ParteDoTitulo.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/RegrasLiquidacao.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

// The accounts are left joined, so one that is not configured comes back as 0 and does not lose
// the parameter row. The flags and Contas are assigned only after the row is known to exist, so an
// abort leaves both as they were.
void LeParametrosBaixa(TF_Pagamento_Titulo_Novo& Tela, double Local, ContasParametro& Contas) {
    auto parametros = interno::Abre(
        "SELECT NVL(C1.CONTA, 0) CONTA_ACRESCIMO1, NVL(C2.CONTA, 0) CONTA_ACRESCIMO2,\n"
        "       NVL(C3.CONTA, 0) CONTA_DESCONTO1, NVL(C4.CONTA, 0) CONTA_DESCONTO2,\n"
        "       P.PAG_ACRESCIMO1_MULTA, P.PAG_ACRESCIMO1_MORA, P.PAG_ACRESCIMO1_OUTROS,\n"
        "       P.PAG_ACRESCIMO2_MULTA, P.PAG_ACRESCIMO2_MORA, P.PAG_ACRESCIMO2_OUTROS,\n"
        "       P.PAG_DESCONTO1_DESCONTO_ATE, P.PAG_DESCONTO1_ABATIMENTO, P.PAG_DESCONTO1_DESCONTO_DIARIO,\n"
        "       P.PAG_DESCONTO2_DESCONTO_ATE, P.PAG_DESCONTO2_ABATIMENTO, P.PAG_DESCONTO2_DESCONTO_DIARIO\n"
        "  FROM TORVO_FIN.PARAMETROS P\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C1 ON C1.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO1\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C2 ON C2.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO2\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C3 ON C3.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO1\n"
        "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL C4 ON C4.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO2\n"
        " WHERE P.CODIGO_EMPRESA = :LOCAL",
        {{"LOCAL", Value(Local)}});
    if (parametros->IsEmpty()) {
        MessageDlg("Atenção! É preciso configurar a tabela de parâmetros financeiros!", mtWarning, mbOK);
        Abort();
    }
    auto flag = [&parametros](const char* f) { return static_cast<int>(parametros->FieldByName(f)->AsFloat()); };
    Tela.multa1 = flag("PAG_ACRESCIMO1_MULTA");
    Tela.mora1 = flag("PAG_ACRESCIMO1_MORA");
    Tela.outros1 = flag("PAG_ACRESCIMO1_OUTROS");
    Tela.multa2 = flag("PAG_ACRESCIMO2_MULTA");
    Tela.mora2 = flag("PAG_ACRESCIMO2_MORA");
    Tela.outros2 = flag("PAG_ACRESCIMO2_OUTROS");
    Tela.desconto_ate1 = flag("PAG_DESCONTO1_DESCONTO_ATE");
    Tela.abatimento1 = flag("PAG_DESCONTO1_ABATIMENTO");
    Tela.desconto_diario1 = flag("PAG_DESCONTO1_DESCONTO_DIARIO");
    Tela.desconto_ate2 = flag("PAG_DESCONTO2_DESCONTO_ATE");
    Tela.abatimento2 = flag("PAG_DESCONTO2_ABATIMENTO");
    Tela.desconto_diario2 = flag("PAG_DESCONTO2_DESCONTO_DIARIO");
    // The order here fixes what each index of Contas means: 0 and 1 are the additions, 2 and 3 the
    // discounts. PreencheTrabalho and ContasDosBaldes rely on the same order, so a change here has
    // to be made in all three.
    const char* colunas[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
    for (std::size_t i = 0; i < Contas.size(); ++i) Contas[i] = parametros->FieldByName(colunas[i])->AsString();
}

// The inner join makes a title with no bank code, or with a code absent from BANCO, count as 0.
// COUNT gives one row in either case, so the field can be read without an empty check.
bool TemBancoPortador(const Value& Titulo) {
    auto banco = interno::Abre(
        "SELECT COUNT(*) QUANTIDADE FROM TORVO_FIN.TITULO_PAGAR T\n"
        "  JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo",
        {{"titulo", Titulo}});
    return banco->FieldByName("QUANTIDADE")->AsFloat() > 0;
}

// Suppliers are matched one step up or down: the CNPJ itself, those that name it as head office,
// and its own head office. Companies are matched through FILIAL in the same two directions. The
// open value is taken on the database's current day, not on a settlement date, and advances listed
// in TEMP_PAG_ADIANTAMENTOS are left out, so one already taken does not count as balance.
bool TemSaldoAdiantamento(const std::string& Cnpj, const Value& Empresa) {
    auto adiantamentos = interno::Abre(
        "SELECT COUNT(*) QUANTIDADE FROM TORVO_FIN.TITULO_PAGAR A\n"
        "  JOIN TORVO_MAT.FORNECEDOR FA ON FA.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        " WHERE A.ORIGEM = 'A'\n"
        "   AND (FA.CGC = :CGC_FORNECEDOR OR FA.CGC_MATRIZ = :CGC_FORNECEDOR\n"
        "        OR FA.CGC IN (SELECT FM.CGC_MATRIZ FROM TORVO_MAT.FORNECEDOR FM WHERE FM.CGC = :CGC_FORNECEDOR))\n"
        "   AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR A.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM TORVO_FIS.FILIAL F\n"
        "              WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "        OR A.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F\n"
        "              WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
        "   AND TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(A.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) > 0\n"
        "   AND A.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT TA.SEQUENCIAL_TITULO_PAGAR\n"
        "         FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS TA)",
        {{"CGC_FORNECEDOR", Value(Cnpj)}, {"CODIGO_EMPRESA", Empresa}});
    return adiantamentos->FieldByName("QUANTIDADE")->AsFloat() > 0;
}

void AbreTituloAberto(TF_Pagamento_Titulo_Novo& Tela, platform::db::TQuery& Titulo, const Value& Chave,
                      platform::DateTime DataBase) {
    // The text is built only while the query has none, so a caller that keeps one query for
    // several titles pays for it once. The key filter is appended to the list's own text, which
    // therefore has to end where a WHERE can follow and has to keep the alias L.
    if (Titulo.SQL().Text().empty()) {
        Titulo.SetDatabaseName("Data_Base");
        Titulo.SQL().SetText(interno::Texto(SqlTituloAberto()));
        core::AlternaBlocosSQL(Titulo, BlocosTitulo(), false);
        Titulo.SQL().SetText(Titulo.SQL().Text() + "\n WHERE L.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
    }
    Titulo.Close();
    // A reused query still holds the previous title's values, so each parameter is emptied first;
    // one that is not set below goes out without a value instead of a stale one.
    for (int i = 0; i < Titulo.Params().Count(); ++i) Titulo.Params()[i].SetValue(Value());
    Titulo.ParamByName("EMPRESA").SetAsFloat(interno::Numero(Tela.DBLookupComboBox2->KeyValue()));
    Titulo.ParamByName("LOCAL").SetAsFloat(interno::Numero(Tela.DBLookupComboBox1->KeyValue()));
    Titulo.ParamByName("UTILIZA_EMPRESA_LOCAL_CC").SetAsFloat(Tela.V_UtilizaEmpresaLocalConformeContaCorrente);
    Titulo.ParamByName("DATA_BASE").SetAsDateTime(DataBase);
    Titulo.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(0);
    Titulo.ParamByName("CODIGO_INDICE").SetAsFloat(Tela.edtIndice->Value());
    std::string usuario = core::Trim(core::UsuarioBancoDados());
    // Oracle keeps unquoted user names in capitals, so the name is raised to match. The cast
    // matters because toupper is undefined for a negative char, which an accented letter can be.
    for (char& c : usuario) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Titulo.ParamByName("USUARIO").SetAsString(usuario);
    Titulo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Chave);
    Titulo.Open();
}

ComponentesTitulo ComponentesDoTitulo(const platform::db::TDataSet& Titulo) {
    auto n = [&Titulo](const char* f) { return Titulo.FieldByName(f)->AsFloat(); };
    ComponentesTitulo c;
    c.Despesas = n("DESPESAS");
    c.ValorJuros = n("VALOR_JUROS");
    c.Multa = n("MULTA");
    c.ValorMora = n("VALOR_MORA");
    c.Abatimento = n("ABATIMENTO");
    c.DescontoDiario = n("DESCONTO_DIARIO");
    c.TaxaBoleto = n("TAXA_BOLETO");
    c.Desconto = n("DESCONTO");
    c.TipoDesconto = Titulo.FieldByName("TIPO_DESCONTO")->AsString();
    // A null date leaves the member at its default, so it is not read as a day number. The same
    // holds for the original due date below.
    if (!Titulo.FieldByName("DATA_DESCONTO")->IsNull()) c.DataDesconto = n("DATA_DESCONTO");
    if (!Titulo.FieldByName("DATA_VENCIMENTO_ORIGINAL")->IsNull())
        c.DataVencimentoOriginal = n("DATA_VENCIMENTO_ORIGINAL");
    c.DiasAtraso = n("DIAS_ATRASO");
    c.Valor = n("VALOR");
    // The list gives the late interest of a currency that is neither the
    // national nor the first foreign one already times the index's value,
    // in the national currency; taken back into the title's currency it is
    // converted once, with the other components.
    if (const platform::db::TField* indice = Titulo.FindField("VALOR_INDICE")) {
        // With an index value of 4.80, late interest listed as 48.00 becomes 10.00 here, and the
        // row's factor converts it later like the rest. Null, zero and negative index values are
        // skipped, which also keeps the division defined; at 1 there is nothing to undo.
        const double valorIndice = indice->AsFloat();
        if (!indice->IsNull() && valorIndice > 0 && valorIndice != 1) c.ValorMora /= valorIndice;
    }
    return c;
}

void PreencheTrabalho(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Titulo, const FatorDaLinha& Fator,
                      double Bruto, const ContasParametro& Contas, double CodigoTipoBaixa,
                      platform::DateTime DataBaixa) {
    auto w = [&Tela](const char* f) { return Tela.Q_Pagamento_Titulo.FieldByName(f); };
    auto valor = [&Titulo](const char* f) { return Titulo.FieldByName(f)->Value(); };
    // The time of day is dropped so that the reference date, the day count and the stored DATA are
    // all the same whole day.
    const double dataBase = std::floor(DataBaixa.days());
    w("SEQUENCIAL_TITULO_PAGAR")->SetValue(valor("SEQUENCIAL_TITULO_PAGAR"));
    w("CONTA_CA1")->SetAsString(Contas[0]);
    w("CONTA_CA2")->SetAsString(Contas[1]);
    w("CONTA_CD1")->SetAsString(Contas[2]);
    w("CONTA_CD2")->SetAsString(Contas[3]);
    // The row's amounts go to the cent here, so whatever path writes the row
    // writes a net that is the sum of its parts. The gross too: a converted
    // open value has fractions of a cent (US$ 306,84 at 4,80 is R$
    // 1472,832), and a write-off saved from the detail takes its net from
    // the gross it shows.
    const LinhaDoTitulo l = PreparaLinha(VarianteAcrescimos::A, ComponentesDoTitulo(Titulo), Bruto, Fator, dataBase,
                                         dataBase, Tela.Distribuicao());
    GravaLinha(Tela.Q_Pagamento_Titulo, l);
    // The open value is the gross already rounded to the cent, so the two columns start out equal:
    // 1472.832 is stored as 1472.83 in both.
    w("VALOR_ABERTO")->SetAsFloat(l.Bruto.Valor());
    // Currency and rate belong together: FatorDaLeituraDaLinha trusts VALOR_COTACAO only when
    // MOEDA_PAGAMENTO is the currency asked for. Changing one without the other would make the
    // later check convert at the wrong rate.
    w("MOEDA_PAGAMENTO")->SetAsFloat(Fator.Para);
    w("VALOR_COTACAO")->SetAsFloat(Fator.Valor);
    w("CODIGO_TIPO_BAIXA")->SetAsFloat(CodigoTipoBaixa);
    w("DATA")->SetValue(Value(platform::DateTime(dataBase)));
}

// The net is stored as PreparaLinha gave it and is not worked out again here, so it still agrees
// with the rounded buckets beside it.
void GravaLinha(platform::db::TDataSet& Linha, const LinhaDoTitulo& l) {
    Linha.FieldByName("VALOR_BRUTO")->SetAsFloat(l.Bruto.Valor());
    if (platform::db::TField* segundo = Linha.FindField("VALOR_BRUTO2")) segundo->SetAsFloat(l.Bruto.Valor());
    Linha.FieldByName("ACRESCIMO1")->SetAsFloat(l.Acrescimo1.Valor());
    Linha.FieldByName("ACRESCIMO2")->SetAsFloat(l.Acrescimo2.Valor());
    Linha.FieldByName("DESCONTO1")->SetAsFloat(l.Desconto1.Valor());
    Linha.FieldByName("DESCONTO2")->SetAsFloat(l.Desconto2.Valor());
    Linha.FieldByName("VALOR_LIQUIDO")->SetAsFloat(l.Liquido.Valor());
}

void ContasDosBaldes(platform::db::TDataSet& Linha, const ContasParametro& Contas) {
    const char* const valores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    const char* const contas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    for (std::size_t b = 0; b < Contas.size(); ++b)
        if (Linha.FieldByName(valores[b])->AsFloat() != 0 &&
            core::Trim(Linha.FieldByName(contas[b])->AsString()).empty())
            Linha.FieldByName(contas[b])->SetAsString(Contas[b]);
}

BrutoDoTitulo BrutoNaMoeda(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Titulo, int Para,
                           platform::DateTime Data, const std::optional<TaxaDigitada>& Digitada) {
    auto n = [&Titulo](const char* f) { return Titulo.FieldByName(f)->AsFloat(); };
    const int indice = static_cast<int>(n("CODIGO_INDICE"));
    const FechamentoCambio fechamento = FechamentoDoTitulo(Titulo);
    BrutoDoTitulo b;
    // This factor goes from the title's currency to Para and is returned with the gross, because
    // the components must be converted by the same one even when the open value below needs
    // another.
    b.Fator = {indice, Para, FatorComTaxaDigitada(indice, Para, Data, Tela.moeda_nacional, Digitada, fechamento)};
    if (n("VALOR_ABERTO") != 0) {
        const int moedaAberto =
            MoedaDoValorAberto(static_cast<int>(n("INDICE_VLR_ABERTO")), Tela.moeda_estrangeira1, Tela.moeda_nacional);
        // The title's factor fits only an open value in the title's currency. One already given in
        // the national currency and multiplied by 4.80 again would come out 4.8 times too large,
        // so it gets its own factor from FatorDaLeitura.
        const double fatorAberto = moedaAberto == indice ? b.Fator.Valor
                                                         : FatorDaLeitura(moedaAberto, indice, b.Fator.Valor, Data,
                                                                          Tela.moeda_nacional, fechamento);
        // The gross stays unrounded here, as ParteDaFace divides it back by the factor to find the
        // share: 306.84 at 4.80 is 1472.832, which divides back to 306.84.
        b.Bruto = n("VALOR_ABERTO") * fatorAberto;
    } else {
        // Without an open value read, the face less the abatement, as the
        // server's open value counts it.
        b.Bruto = (n("VALOR") - n("ABATIMENTO")) * b.Fator.Valor;
    }
    return b;
}

// Gross and factor come from one BrutoNaMoeda call and must stay paired. A gross of 480 made at
// 4.80 for a face of 100 is the whole title; paired with a factor of 5.00 it would read as 96, and
// the row would take only 0.96 of each fine, charge and discount amount.
void PreparaTrabalhoNaMoedaDaConta(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Titulo,
                                   const ContasParametro& Contas, double CodigoTipoBaixa, platform::DateTime DataBaixa,
                                   const std::optional<TaxaDigitada>& Digitada) {
    const BrutoDoTitulo b = BrutoNaMoeda(Tela, Titulo, Tela.indice_conta_default, DataBaixa, Digitada);
    PreencheTrabalho(Tela, Titulo, b.Fator, b.Bruto, Contas, CodigoTipoBaixa, DataBaixa);
}

// Applies to the work row the rule BrutoNaMoeda applied to the list row, so the later check
// compares in the currency the gross was derived from.
int MoedaLidaDoTitulo(const TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Linha) {
    return MoedaDoValorAberto(static_cast<int>(interno::Numero(Linha.FieldByName("INDICE_VLR_ABERTO")->Value())),
                              Tela.moeda_estrangeira1, Tela.moeda_nacional);
}

double FatorDaLeituraDaLinha(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Linha, int Para,
                             platform::DateTime DataBase) {
    // A row without a currency index is treated as being in the national currency.
    const int moedaTitulo = Linha.FieldByName("CODIGO_INDICE")->IsNull()
                                ? Tela.moeda_nacional
                                : static_cast<int>(interno::Numero(Linha.FieldByName("CODIGO_INDICE")->Value()));
    // A row paid at a typed 4.95 is read back at 4.95, not at the day's rate, which could make a
    // correct gross look too large or too small. If Para is another currency, or the stored rate
    // is not positive, the rate comes from FatorCambio.
    const bool daLinha = interno::Numero(Linha.FieldByName("MOEDA_PAGAMENTO")->Value()) == Para &&
                         Linha.FieldByName("VALOR_COTACAO")->AsFloat() > 0;
    const FechamentoCambio fechamento = FechamentoDoTitulo(Linha);
    const double cotacao = daLinha ? Linha.FieldByName("VALOR_COTACAO")->AsFloat()
                                   : FatorCambio(moedaTitulo, Para, DataBase, Tela.moeda_nacional, fechamento);
    return FatorDaLeitura(MoedaLidaDoTitulo(Tela, Linha), moedaTitulo, cotacao, DataBase, Tela.moeda_nacional,
                          fechamento);
}

// Reads the gross from the row, so the row's amounts, currency and rate must be set before the
// call. The result is also empty when the query finds no such title.
std::string RecusaAlemDoAberto(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Linha, int Para,
                               platform::DateTime DataBase) {
    // The third argument is 1 under the condition MoedaDoValorAberto tests, no first foreign
    // currency configured. The two must change together, or the value would be read in one
    // currency and compared as another.
    auto aberto = interno::Abre(
        "SELECT /*PRG# 3740*/ TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :DATA_BASE,\n"
        "         CASE WHEN CFG.MOEDA_ESTRANGEIRA1 IS NULL THEN 1 ELSE 0 END) VALOR_ABERTO\n"
        "  FROM TORVO_FIN.TITULO_PAGAR T\n"
        "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
        {{"DATA_BASE", Value(DataBase)},
         {"SEQUENCIAL_TITULO_PAGAR", Linha.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    if (aberto->IsEmpty()) return {};
    const double lido = aberto->FieldByName("VALOR_ABERTO")->AsFloat();
    // The gross is the part of the face it settles, whether or not the title
    // was settled before: its additions are on top, in their buckets, and
    // give it no room beyond the open value. Compared in the currency the
    // open value was read in, by the factor the gross was converted with
    // (the row's own: the day's, or the rate typed for its pair), as the
    // server compares it.
    const double bruto = Linha.FieldByName("VALOR_BRUTO")->AsFloat();
    const double fator = FatorDaLeituraDaLinha(Tela, Linha, Para, DataBase);
    // A gross of 1472.83 at 4.80 goes back to about 306.8396 and is compared with an open value of
    // 306.84. Without a positive factor there is nothing to divide by, so the open value is
    // multiplied instead.
    if (fator > 0 ? !UltrapassaAberto(bruto / fator, lido) : !UltrapassaAberto(bruto, lido * fator)) return {};
    // The amount in the message was never converted, so the currency shown with it is the one it
    // was read in, not Para.
    return MensagemUltrapassaAberto(Linha.FieldByName("NUMERO_TITULO")->AsString(), lido,
                                    CifraMoeda(MoedaLidaDoTitulo(Tela, Linha)));
}

}  // namespace settlement
