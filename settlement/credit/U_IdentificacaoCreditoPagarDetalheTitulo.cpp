/*
 * Edits the settlement of one title against a supplier credit: a gross value, two additions and
 * two discounts, each with its ledger account, and the net value they give. The four adjustments
 * share one index, 0 to 3, which ties the column table, the controls and the default accounts
 * together. FormShow loads the company's defaults and permissions for the credit's company, so it
 * must run before the recalculation can fill in an account. Leaving a value field recomputes the
 * net and completes or clears the accounts, and closing repeats that for the field still in focus.
 * When a new row is committed, the settlement is linked to the credit and the credit's total is
 * checked.
 */
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalheTitulo.h"

#include <cmath>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "payables/ControlesTela.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using payables::poe;
using platform::Value;

// The order is a contract: additions at 0 and 1, discounts at 2 and 3. contaParametro lists its
// members in the same order and the form's Baldes are filled by the same index, so moving a row
// here would pair a value with another one's default account.
const std::array<ColunasBalde, 4>& BaldesPagamento() {
    static const std::array<ColunasBalde, 4> b{{
        {"ACRESCIMO1", "CONTA_ACRESCIMO1", "CONTA_CA1", "DESCRICAO_CONTA_CA1", "PAG_ACRESCIMO1",
         "PAG_ACRESCIMO1_PERMITE_CONTA", "PAG_ACRESCIMO1_PERMITE_VALOR", "acréscimo 1"},
        {"ACRESCIMO2", "CONTA_ACRESCIMO2", "CONTA_CA2", "DESCRICAO_CONTA_CA2", "PAG_ACRESCIMO2",
         "PAG_ACRESCIMO2_PERMITE_CONTA", "PAG_ACRESCIMO2_PERMITE_VALOR", "acréscimo 2"},
        {"DESCONTO1", "CONTA_DESCONTO1", "CONTA_CD1", "DESCRICAO_CONTA_CD1", "PAG_DESCONTO1",
         "PAG_DESCONTO1_PERMITE_CONTA", "PAG_DESCONTO1_PERMITE_VALOR", "desconto 1"},
        {"DESCONTO2", "CONTA_DESCONTO2", "CONTA_CD2", "DESCRICAO_CONTA_CD2", "PAG_DESCONTO2",
         "PAG_DESCONTO2_PERMITE_CONTA", "PAG_DESCONTO2_PERMITE_VALOR", "desconto 2"},
    }};
    return b;
}

// Reads the company's parameter row with one join to the chart of accounts per adjustment, since
// the parameter holds an account key while the form works with the CONTA text. They are left joins
// so that an adjustment with no account configured still leaves the row and its permissions
// readable. A company without parameters gives an empty query, which the caller has to test.
std::unique_ptr<db::TQuery> AbreParametrosCredito(double Empresa) {
    std::string colunas, juncoes;
    for (const ColunasBalde& b : BaldesPagamento()) {
        const std::string a = std::string("C_") + b.Parametro;
        // The account text comes back under the parameter's own name: C_PAG_ACRESCIMO1.CONTA is
        // read as PAG_ACRESCIMO1.
        colunas += std::string("       ") + a + ".CONTA " + b.Parametro + ", P." + b.PermiteConta + ", P." +
                   b.PermiteValor + ",\n";
        juncoes += std::string("  LEFT JOIN TORVO_FIS.CONTA_CONTABIL ") + a + " ON " + a +
                   ".CODIGO_CONTA_CONTABIL = P." + b.Parametro + "\n";
    }
    // Each generated column line starts with seven spaces; substr(7) drops them from the first,
    // which follows SELECT directly. The last generated line ends in a comma, so the fixed columns
    // must come after it.
    return interno::Abre(
        "SELECT " + colunas.substr(7) +
            "       P.PAG_ACRESCIMO1_MULTA, P.PAG_ACRESCIMO1_MORA, P.PAG_ACRESCIMO1_OUTROS,\n"
            "       P.PAG_ACRESCIMO2_MULTA, P.PAG_ACRESCIMO2_MORA, P.PAG_ACRESCIMO2_OUTROS,\n"
            "       P.PAG_DESCONTO1_DESCONTO_ATE, P.PAG_DESCONTO1_ABATIMENTO, P.PAG_DESCONTO1_DESCONTO_DIARIO,\n"
            "       P.PAG_DESCONTO2_DESCONTO_ATE, P.PAG_DESCONTO2_ABATIMENTO, P.PAG_DESCONTO2_DESCONTO_DIARIO\n"
            "  FROM TORVO_FIN.PARAMETROS P\n" +
            juncoes + " WHERE P.CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", Value(Empresa)}});
}

// Gives a bare condition with an OR at its top level, so a caller that adds an AND must put it in
// parentheses, as ContaClick does. The company is rounded to an integer first: 12.0 yields
// "CODIGO_EMPRESA = 12 OR ...", with no decimals in the SQL.
std::string EmpresasContabeis(double Empresa) {
    const std::string e = std::to_string(static_cast<std::int64_t>(std::llround(Empresa)));
    return "CODIGO_EMPRESA = " + e +
           " OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " +
           e + ")";
}

TF_IdentificacaoCreditoPagarDetalheTitulo::TF_IdentificacaoCreditoPagarDetalheTitulo(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_IdentificacaoCreditoPagarDetalheTitulo", "TF_DetailGrid2");
    SetCaption("Detalhes Pagamento");
    poe<TLabel>(this, this, "Label_Titulo", "Título");
    lblTitulo = poe<TLabel>(this, this, "lblTitulo");
    poe<TLabel>(this, this, "Label_Vencimento", "Vencimento");
    lblVencimento = poe<TLabel>(this, this, "lblVencimento");
    poe<TLabel>(this, this, "Label_Valor", "Valor");
    lblValor = poe<TLabel>(this, this, "lblValor");
    poe<TLabel>(this, this, "Label_ValorAberto", "Valor em Aberto");
    lblValorAberto = poe<TLabel>(this, this, "lblValorAberto");
    poe<TLabel>(this, this, "Label_Bruto", "Bruto");
    DBEdit_Bruto = poe<TDBEdit>(this, this, "DBEdit_Bruto");
    DBEdit_Bruto->SetDataField("VALOR_BRUTO");
    DBEdit_Bruto->OnExit = [this](TComponent*) { Atualiza_Valor(); };
    poe<TLabel>(this, this, "Label_Acrescimo", "Acréscimo");
    poe<TLabel>(this, this, "Label_Desconto", "Desconto");
    // Control names count from 1 across all four adjustments, so index 2, the first discount, owns
    // DBEdit_Valor3 and DBEdit_Conta3. The handlers capture i by value because they run long after
    // the loop has ended.
    for (std::size_t i = 0; i < Baldes.size(); ++i) {
        const ColunasBalde& c = BaldesPagamento()[i];
        const std::string sufixo = std::to_string(i + 1);
        Balde& b = Baldes[i];
        b.Valor = poe<TDBEdit>(this, this, ("DBEdit_Valor" + sufixo).c_str());
        b.Valor->SetDataField(c.Valor);
        b.Valor->OnExit = [this](TComponent*) { Atualiza_Valor(); };
        b.Conta = poe<TDBEdit>(this, this, ("DBEdit_Conta" + sufixo).c_str());
        b.Conta->SetDataField(c.Conta);
        b.Conta->OnExit = [this, i](TComponent*) { ContaExit(static_cast<int>(i)); };
        b.Botao = poe<TSpeedButton>(this, this, ("b_conta" + sufixo).c_str());
        b.Botao->OnClick = [this, i](TComponent*) { ContaClick(static_cast<int>(i)); };
        payables::F3Pressiona(b.Conta, b.Botao, true);
        b.Descricao = poe<TDBText>(this, this, ("DBText_Conta" + sufixo).c_str());
        b.Descricao->SetDataField(c.Descricao);
    }
    poe<TLabel>(this, this, "Label_Liquido", "Líquido");
    DBText_Liquido = poe<TDBText>(this, this, "DBText_Liquido");
    DBText_Liquido->SetDataField("VALOR_LIQUIDO");
    // The controls are tied to DS_Titulo here, but the source gets its dataset only in FormShow,
    // once MainTable is known.
    for (TDataBound* d : std::initializer_list<TDataBound*>{DBEdit_Bruto, DBText_Liquido}) d->SetDataSource(&DS_Titulo);
    for (Balde& b : Baldes)
        for (TDataBound* d : std::initializer_list<TDataBound*>{b.Valor, b.Conta, b.Descricao})
            d->SetDataSource(&DS_Titulo);
}

// Zero stands for no credit; the parameter query then looks for company 0.
double TF_IdentificacaoCreditoPagarDetalheTitulo::empresaCredito() const {
    return Credito ? Credito->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0;
}

// Returns a reference so that FormShow can store the default through it and Atualiza_Valor can
// read it. The index is not checked and must be 0 to 3.
std::string& TF_IdentificacaoCreditoPagarDetalheTitulo::contaParametro(int balde) {
    std::string* contas[] = {&v_conta_acrescimo1, &v_conta_acrescimo2, &v_conta_desconto1, &v_conta_desconto2};
    return *contas[balde];
}

// Acts only on operation 0, and only for a new row (Tag 0) or a direct settlement, so saving an
// existing row adds no second link. MainTable must already hold its ID_PAGAMENTO_FATURA. The link
// is inserted before the check so that the total read there includes this settlement.
void TF_IdentificacaoCreditoPagarDetalheTitulo::GravaCreditoIdentificado(std::uint8_t Operacao) {
    if (Operacao != 0 || !(Tag() == 0 || BaixaDireta) || !Credito || !MainTable) return;
    interno::Executa(
        "INSERT INTO TORVO_FIN.CREDITO_PAGAR_IDENTIFICADO (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR,"
        " ID_PAGAMENTO_FATURA) VALUES (TORVO_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO.NEXTVAL, :CREDITO, :PAGAMENTO)",
        {{"CREDITO", Credito->FieldByName("ID_CREDITO_PAGAR")->Value()},
         {"PAGAMENTO", MainTable->FieldByName("ID_PAGAMENTO_FATURA")->Value()}});
    ConfereTotalDoCredito(Credito->FieldByName("ID_CREDITO_PAGAR")->Value());
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::FormShow(TComponent* Sender) {
    OnCommit = [this](std::uint8_t op) { GravaCreditoIdentificado(op); };
    if (MainTable) DS_Titulo.SetDataSet(MainTable);
    FirstTabField = DBEdit_Bruto;
    // The data source is set before the base class shows the form, and the buttons for new rows
    // are disabled after it, so that its own handling cannot leave them enabled.
    framework::TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    // Tag 0 means a new row, the only case in which the gross value is opened for typing.
    const bool novo = Tag() == 0;
    DBEdit_Bruto->SetEnabled(novo);
    DBEdit_Bruto->SetColor(novo ? clWindow : clBtnFace);
    auto parametros = AbreParametrosCredito(empresaCredito());
    for (int i = 0; i < 4; ++i) {
        const ColunasBalde& c = BaldesPagamento()[static_cast<std::size_t>(i)];
        // Reloaded at each showing, because the credit, and with it the company, may differ from
        // the last one. Without a parameter row the default is empty.
        contaParametro(i) = parametros->IsEmpty() ? std::string() : parametros->FieldByName(c.Parametro)->AsString();
        // Anything but 1 in the permission column closes the fields, in new and existing rows
        // alike. A 1 opens them only for a new row; for an existing row they keep the state they
        // had. A missing parameter row counts as 0.
        auto permite = [&](const char* coluna, std::initializer_list<TWinControl*> campos) {
            const double p = parametros->IsEmpty() ? 0 : parametros->FieldByName(coluna)->AsFloat();
            for (TWinControl* campo : campos) {
                if (p != 1) {
                    campo->SetEnabled(false);
                    campo->SetColor(clBtnFace);
                } else if (novo) {
                    campo->SetEnabled(true);
                    campo->SetColor(clWindow);
                }
            }
        };
        Balde& b = Baldes[static_cast<std::size_t>(i)];
        permite(c.PermiteConta, {b.Conta});
        // The search button follows the permission of its account field, with the same three
        // outcomes but no colour to change.
        const double pc = parametros->IsEmpty() ? 0 : parametros->FieldByName(c.PermiteConta)->AsFloat();
        if (pc != 1)
            b.Botao->SetEnabled(false);
        else if (novo)
            b.Botao->SetEnabled(true);
        permite(c.PermiteValor, {b.Valor});
    }
    // These captions are copied once per showing, unlike the data-bound fields, and do not follow
    // later changes to the row.
    if (MainTable && !MainTable->IsEmpty()) {
        auto t = [this](const char* f) { return MainTable->FieldByName(f); };
        lblTitulo->SetCaption(t("CODIGO_ESPECIE")->AsString() + " " + t("NUMERO_TITULO")->AsString());
        lblVencimento->SetCaption(t("DATA_VENCIMENTO")->Value().toString());
        lblValor->SetCaption(platform::FormatFloat(",0.00", t("VALOR")->AsFloat()));
        lblValorAberto->SetCaption(platform::FormatFloat(",0.00", t("VALOR_ABERTO")->AsFloat()) + " em " +
                                   t("DATA_BASE")->Value().toString() + "   " +
                                   platform::FormatFloat(",0.00", t("VALOR_ABERTO_DIA")->AsFloat()) + " em " +
                                   t("DATA_DIA")->Value().toString());
    }
}

// Switches the gross value and the four adjustment values together, leaving the accounts alone. It
// does not consult the company's permissions, so whichever of this and FormShow runs last decides
// the state of the fields.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ValoresEditaveis(bool Editaveis) {
    std::vector<TWinControl*> campos{DBEdit_Bruto};
    for (Balde& b : Baldes) campos.push_back(b.Valor);
    for (TWinControl* c : campos) {
        c->SetEnabled(Editaveis);
        c->SetColor(Editaveis ? clWindow : clBtnFace);
    }
}

// Net is gross plus both additions minus both discounts: 100.00 with an addition of 5.00 and a
// discount of 3.00 gives 102.00. Outside edit or insert state it does nothing, since the dataset
// would not accept the assignments.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Atualiza_Valor() {
    if (!MainTable || (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)) return;
    auto f = [this](const char* n) { return MainTable->FieldByName(n); };
    f("VALOR_LIQUIDO")
        ->SetAsFloat(f("VALOR_BRUTO")->AsFloat() + f("ACRESCIMO1")->AsFloat() + f("ACRESCIMO2")->AsFloat() -
                     f("DESCONTO1")->AsFloat() - f("DESCONTO2")->AsFloat());
    for (int i = 0; i < 4; ++i) {
        const ColunasBalde& c = BaldesPagamento()[static_cast<std::size_t>(i)];
        // An account goes with a value. A nonzero adjustment without an account takes the
        // company's default, while one already chosen is kept; an adjustment back at zero loses
        // both account and description, even if the account was typed by hand.
        if (f(c.Valor)->AsFloat() != 0) {
            if (f(c.Conta)->IsNull() || f(c.Conta)->AsString().empty()) {
                f(c.Conta)->SetAsString(contaParametro(i));
                // Assigning the field in code does not fire the control's OnExit, so the
                // description is fetched explicitly.
                ContaExit(i);
            }
        } else {
            f(c.Conta)->Clear();
            f(c.Descricao)->Clear();
        }
    }
}

// Refreshes the description from the account, searching only the accounts of the credit's company
// and of the companies tied to it through FILIAL. An empty account clears the description without
// a lookup.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ContaExit(int balde) {
    if (!MainTable || (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)) return;
    const ColunasBalde& c = BaldesPagamento()[static_cast<std::size_t>(balde)];
    const std::string conta = MainTable->FieldByName(c.Conta)->AsString();
    const Value descricao = conta.empty() ? Value()
                                          : core::BuscaValor("TORVO_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA",
                                                             Value(conta), EmpresasContabeis(empresaCredito()));
    MainTable->FieldByName(c.Descricao)->SetValue(descricao);
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::ContaClick(int balde) {
    Balde& b = Baldes[static_cast<std::size_t>(balde)];
    if (!b.Botao->Enabled()) return;
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    // The search form is shared, so its query is closed and its SQL, result column and word search
    // are all set again before each use.
    p.Query.Close();
    p.Query.SQL().SetText(
        "SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta Contábil\"\n"
        "  FROM TORVO_FIS.CONTA_CONTABIL CC\n"
        " WHERE (" +
        EmpresasContabeis(empresaCredito()) +
        ")\n"
        "   AND TORVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
        "   AND UPPER(CC.DESCRICAO) LIKE :WORDSEARCH\n"
        " ORDER BY CC.DESCRICAO");
    // The second column, CONTA, is what the search hands back, because the row stores the account
    // text and not its description. Reordering the SELECT means changing this number.
    p.ResultField = 2;
    p.WordSearch = true;
    const Value conta = p.Open();
    if (conta.isNull() || conta.toString().empty()) return;
    // The row may still be in browse state here. Without Edit the assignment would be refused, and
    // ContaExit would return before fetching the description.
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert) MainTable->Edit();
    MainTable->FieldByName(BaldesPagamento()[static_cast<std::size_t>(balde)].Conta)->SetValue(conta);
    ContaExit(balde);
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::B_SairClick(TComponent* Sender) {
    // Taking the focus away first makes the field being typed in deliver its text to the row. The
    // net is then recomputed from it before the base class goes on with the closing; in another
    // order the last value typed could be missing from the net.
    SetActiveControl(nullptr);
    Atualiza_Valor();
    framework::TF_DetailGrid2::B_SairClick(Sender);
}

}  // namespace settlement
