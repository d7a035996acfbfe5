/*
 * Drives the editor of one cost line: it ties the controls to the title detail's data sources at
 * each showing and checks typed codes through SQL lookups. A lookup button writes the chosen code
 * into the line and then runs the exit handler of the same edit, so picking and typing share that
 * handler. The account query is shared state: verifica_conta_contabil fills it before the counts
 * and the account code are read under the unified chart. plano_contas_unificado, read at each
 * showing, selects between two rule sets. A refused object or item ends in Abort.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/GlobalDialogs.h"
#include "payables/Consultas.h"
#include "payables/ControlesTela.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

// Reset by the destructor when it still points at the instance being destroyed.
TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// A null pointer, a database NULL and a text of blanks count as no value; a typed 0 counts as one,
// because its text is not empty.
bool temValor(db::TField* f) { return f && !f->IsNull() && !core::Trim(f->AsString()).empty(); }

// A code as the SQL text of a lookup writes it: a whole number (the fields
// are numeric, so nothing else can reach the text).
std::string numero(const Value& v) { return platform::FormatFloat("0", v.isNull() ? 0.0 : v.asDouble()); }

// The accounts of a company, or of a company that has it as branch.
std::string contaDaEmpresa(const std::string& conta, const std::string& empresa) {
    // The outer parentheses are part of the result: callers append it after "and", which binds
    // tighter than the "or" inside, so without them the other conditions would cover just half of
    // the test.
    return "(" + conta + ".codigo_empresa = " + empresa + " or " + conta +
           ".codigo_empresa in (select f.codigo_empresa from torvo_fis.filial f where f.codigo_empresa_filial = " +
           empresa + "))";
}

// The active cost objects the session user may use: under the unified chart
// those of the account read (when it has more than one) for the expense
// item, otherwise those the expense item has for the company. The arguments
// are SQL terms: bound names in the exit, literal numbers in the lookup.
std::string objetosPermitidos(bool unificado, bool restritoAConta, const std::string& conta,
                              const std::string& empenhoTexto, const std::string& empenho, const std::string& empresa) {
    // The text ends inside an open where clause and with a line break, so DBEdit2Exit can append
    // its own "and" condition. The column order counts too: the description comes first and is
    // read there as rows[0][0], the code second, which is the 2 that b_objetoClick passes to
    // escolhe.
    std::string s =
        "select distinct o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\"\n"
        "  from torvo_ger.objeto_custo o, torvo_ger.objeto_custo_funcionario c, torvo_rh.funcionario f\n"
        " where o.ativo = 1\n"
        "   and c.codigo_objeto_custo = o.codigo_objeto_custo\n"
        "   and f.id_funcionario = c.id_funcionario\n"
        "   and f.username = user\n";
    // Under the unified chart an account with no object or just one adds no filter, so the text
    // then holds neither the account's nor the company's term. DBEdit2Exit has to bind its
    // parameters to match.
    if (unificado) {
        if (restritoAConta)
            s +=
                "   and o.codigo_objeto_custo in (select e.codigo_objeto_custo\n"
                "                                   from torvo_fis.conta_contabil_objeto_custo e, torvo_fis.conta_contabil cc\n"
                "                                  where e.codigo_conta_contabil = " +
                conta +
                "\n"
                "                                    and cc.codigo_conta_contabil = e.codigo_conta_contabil\n"
                "                                    and cc.conta = " +
                empenhoTexto + ")\n";
    } else {
        s += "   and o.codigo_objeto_custo in (select e.codigo_objeto_custo from torvo_ger.empenho_conta e\n"
             "                                  where e.codigo_empenho = " +
             empenho +
             "\n"
             "                                    and e.codigo_empresa = " +
             empresa + ")\n";
    }
    return s;
}

// The active financial expense items of groups "D" or "I" the line may name:
// under the unified chart those with a leaf account in the company, otherwise
// those the company has with a cost object of the session user.
std::string empenhosPermitidos(bool unificado, const std::string& empresa) {
    // Built like objetosPermitidos: description first, code second, and a where clause left open
    // for DBEdit3Exit to narrow to one code. The flag changes the heading of the code column as
    // well as the tables joined.
    std::string s = std::string("select distinct em.descricao \"Descrição\", em.codigo_empenho ") +
                    (unificado ? "\"Conta Contábil\"" : "\"Código Empenho\"") +
                    "\n"
                    "  from torvo_ger.empenho em, torvo_ger.grupo_empenho g";
    // This branch asks that the account have no children, and it does not look at the session
    // user; the other branch reaches the user through the cost objects. The two refusal messages
    // in DBEdit3Exit differ in the same way.
    if (unificado) {
        s += ", torvo_fis.conta_contabil cc\n"
             " where em.ativo = 1\n"
             "   and em.tipo_empenho_financeiro = 1\n"
             "   and g.id_grupo_empenho = em.id_grupo_empenho\n"
             "   and g.tipo in ('D', 'I')\n"
             "   and cc.conta = em.codigo_empenho\n"
             "   and torvo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0\n"
             "   and " +
             contaDaEmpresa("cc", empresa) + "\n";
    } else {
        s += ", torvo_ger.empenho_conta e, torvo_ger.objeto_custo_funcionario c, torvo_rh.funcionario f\n"
             " where em.ativo = 1\n"
             "   and em.tipo_empenho_financeiro = 1\n"
             "   and g.id_grupo_empenho = em.id_grupo_empenho\n"
             "   and g.tipo in ('D', 'I')\n"
             "   and e.codigo_empenho = em.codigo_empenho\n"
             "   and e.codigo_empresa = " +
             empresa +
             "\n"
             "   and c.codigo_objeto_custo = e.codigo_objeto_custo\n"
             "   and f.id_funcionario = c.id_funcionario\n"
             "   and f.username = user\n";
    }
    return s;
}

// An object as the lines show it: "(code) description".
Value descricaoObjeto(const Value& codigo, const Value& descricao) {
    // A null code gives a null value rather than "(0) ", so the line shows no object. Code 12 with
    // description " Obras " gives "(12) Obras"; a null description leaves "(12) ".
    if (codigo.isNull()) return Value();
    return Value("(" + numero(codigo) + ") " + core::Trim(descricao.isNull() ? std::string() : descricao.toString()));
}

// A null control or one that cannot take the focus is passed over, and the callers go on to Abort
// either way.
void focaSePuder(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

}  // namespace

// Builds the controls and names their fields, but gives them no data source: ligaAoDetalhe does
// that at each showing, once the detail form is there to supply them.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Custo", "TF_DetailGrid2");
    SetCaption("Distribuição Financeira");
    // The edit is taken as a reference to the member pointer, so one call creates the control,
    // stores it in the form and names its field.
    auto edita = [&](TDBEdit*& e, TWinControl* pai, const char* nome, const char* campo) {
        e = poe<TDBEdit>(this, pai, nome);
        e->SetDataField(campo);
        e->SetTabStop(true);
        e->SetColor(clWindow);
    };
    auto texto = [&](TDBText*& t, TWinControl* pai, const char* nome, const char* campo) {
        t = poe<TDBText>(this, pai, nome);
        t->SetDataField(campo);
    };
    Label1 = poe<TLabel>(this, this, "Label1", "Valor");
    edita(DBEdit1, this, "DBEdit1", "VALOR");
    GroupBox1 = poe<TGroupBox>(this, this, "GroupBox1", "Destino");
    // A code, its lookup button and its description.
    auto codigo = [&](TDBEdit*& e, TSpeedButton*& b, TDBText*& t, TWinControl* pai, const char* nomes[3],
                      const char* campo, const char* descricao) {
        edita(e, pai, nomes[0], campo);
        b = poe<TSpeedButton>(this, pai, nomes[1]);
        texto(t, pai, nomes[2], descricao);
    };
    // Each list is read by position in the codigo helper: the edit, then its button, then its
    // description text. Changing the order would give the controls each other's names.
    const char* objetoNomes[] = {"DBEdit2", "b_objeto", "DBText1"};
    const char* empenhoNomes[] = {"DBEdit3", "b_empenho", "DBText2"};
    const char* historicoNomes[] = {"DBEdit4", "btn_historico", "DBText4"};
    Label2 = poe<TLabel>(this, GroupBox1, "Label2", "Objeto Custo");
    codigo(DBEdit2, b_objeto, DBText1, GroupBox1, objetoNomes, "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO");
    Label3 = poe<TLabel>(this, GroupBox1, "Label3", "Empenho");
    codigo(DBEdit3, b_empenho, DBText2, GroupBox1, empenhoNomes, "CODIGO_EMPENHO", "DESCRICAO_EMPENHO");
    L_Conta_Contabil = poe<TLabel>(this, GroupBox1, "L_Conta_Contabil", "");
    Label4 = poe<TLabel>(this, this, "Label4", "Observaçâo");
    DBMemo1 = poe<TDBMemo>(this, this, "DBMemo1");
    DBMemo1->SetDataField("OBSERVACAO");
    DBMemo1->SetMaxLength(500);
    DBMemo1->SetTabStop(true);
    Panelhistorico = poe<TPanel>(this, this, "Panelhistorico", "Histórico Contábil");
    codigo(DBEdit4, btn_historico, DBText4, Panelhistorico, historicoNomes, "CODIGO_HISTORICO", "DESCRICAO_HISTORICO");
    Label5 = poe<TLabel>(this, this, "Label5", "Distribuído");
    texto(DBText13, this, "DBText13", "VALOR_DISTRIBUIDO");
    Label6 = poe<TLabel>(this, this, "Label6", "A Distribuir");
    texto(DBText12, this, "DBText12", "A_DISTRIBUIR");

    // The subquery counts the objects of each account. decode passes the object's code on just for
    // a count of 1: with three objects min() would still return one of them, but the result is
    // null, so no object is picked by chance. nvl turns an account without objects into a count of
    // 0. :codigo_empresa stands twice in the text and is set once by name.
    Q_ContaContabil.SetName("Q_ContaContabil");
    Q_ContaContabil.SetDatabaseName(core::kDatabaseName);
    for (
        const char* l :
        {"select /*PRG #4046*/ cc.conta codigo_empenho,", "       cc.possui_centro_custo,",
         "       nvl(u.qtde, 0) possui_objeto_custo,",
         "       decode(u.qtde, 1, u.codigo_objeto_custo, null) codigo_objeto_custo,",
         "       cc.codigo_conta_contabil,", "       cc.conta,", "       o.descricao",
         "  from torvo_fis.conta_contabil cc",
         "  left join (select x.codigo_conta_contabil, count(*) qtde, min(x.codigo_objeto_custo) codigo_objeto_custo",
         "               from torvo_fis.conta_contabil_objeto_custo x",
         "              group by x.codigo_conta_contabil) u on u.codigo_conta_contabil = cc.codigo_conta_contabil",
         "  left join torvo_ger.objeto_custo o on o.codigo_objeto_custo = decode(u.qtde, 1, u.codigo_objeto_custo, null)",
         " where cc.conta = :codigo_empenho", "   and (cc.codigo_empresa = :codigo_empresa",
         "        or cc.codigo_empresa in (select f.codigo_empresa from torvo_fis.filial f",
         "                                  where f.codigo_empresa_filial = :codigo_empresa))"})
        Q_ContaContabil.SQL().Add(l);

    b_objeto->OnClick = [this](TComponent* s) { b_objetoClick(s); };
    b_empenho->OnClick = [this](TComponent* s) { b_empenhoClick(s); };
    btn_historico->OnClick = [this](TComponent* s) { btn_historicoClick(s); };
    DBEdit2->OnExit = [this](TComponent* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](TComponent* s) { DBEdit3Exit(s); };
    DBEdit4->OnExit = [this](TComponent* s) { DBEdit4Exit(s); };
    F3Pressiona(DBEdit2, b_objeto, true);
    F3Pressiona(DBEdit3, b_empenho, false);
    F3Pressiona(DBEdit4, btn_historico, true);
    FirstTabField = DBEdit1;
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    // The test keeps the destruction of one instance from clearing a pointer that already names
    // another.
    if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

// The open detail's table comes first, then the title list's query. With neither form there the
// result is null, and the callers use it at once, so one of the two has to exist before a lookup
// or an account check runs.
db::TField* TF_Titulo_Pagar_Detalhe_Custo::titulo(const char* campo) const {
    db::TQuery* t = F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->MainTable ? F_Titulo_Pagar_Detalhe->MainTable
                    : F_Titulo_Pagar                                            ? &F_Titulo_Pagar->Q_TituloPagar
                                                                                : nullptr;
    return t ? t->FieldByName(campo) : nullptr;
}

// Until the dialog has its own MainTable the detail's line query takes its place, so
// verifica_conta_contabil can be called before the first showing. One of the two must be
// available.
db::TDataSet& TF_Titulo_Pagar_Detalhe_Custo::linha() const {
    if (MainTable || !F_Titulo_Pagar_Detalhe) return *MainTable;
    return F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar;
}

// A query that is closed or found no account gives 0, the same answer as an account without
// objects, so callers need no separate test for a missing account.
double TF_Titulo_Pagar_Detalhe_Custo::PossuiObjetoCusto() const {
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty()) return 0;
    return Q_ContaContabil.FieldByName("possui_objeto_custo")->AsFloat();
}

double TF_Titulo_Pagar_Detalhe_Custo::PossuiCentroCusto() const {
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty()) return 0;
    return Q_ContaContabil.FieldByName("possui_centro_custo")->AsFloat();
}

// Null when no account was read; b_objetoClick passes it through numero, which writes it as 0.
Value TF_Titulo_Pagar_Detalhe_Custo::CodigoContaContabil() const {
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty()) return Value();
    return Q_ContaContabil.FieldByName("codigo_conta_contabil")->Value();
}

void TF_Titulo_Pagar_Detalhe_Custo::ligaAoDetalhe() {
    if (!F_Titulo_Pagar_Detalhe) return;
    // The list type is spelled out because the pointers are of different control classes, and the
    // compiler could not deduce a common one.
    for (TDataBound* c :
         std::initializer_list<TDataBound*>{DBEdit1, DBEdit2, DBText1, DBEdit3, DBText2, DBMemo1, DBEdit4, DBText4})
        c->SetDataSource(&F_Titulo_Pagar_Detalhe->DS_Custo_Titulo_Pagar);
    DBText13->SetDataSource(&F_Titulo_Pagar_Detalhe->DS_Total_Custo);
    // A source that DBText12 already has is kept, since it may show another value than the
    // detail's totals; the totals are just the default.
    if (!DBText12->DataSource()) DBText12->SetDataSource(&F_Titulo_Pagar_Detalhe->DS_Total_Custo);
}

// Leaves the line in edit or insert state and the object in one of three conditions. With cost
// centre flag 1, a count of 1 writes the object and locks it, while a count of 3, or of 0, lets
// the user choose. With flag 0 or no account the object is cleared and locked. Locking here means
// read-only, not disabled, so DBEdit2Exit does not take its branch for a disabled edit.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const Value& codigo_empenho) {
    // 1. The account's CONTA is text; the expense item is compared as the
    // whole number it is.
    Q_ContaContabil.Close();
    // A null item stays null instead of becoming "0". A comparison with null matches no row, so
    // the query comes back empty and the last case below clears the object.
    Q_ContaContabil.ParamByName("codigo_empenho")
        .SetValue(codigo_empenho.isNull() ? Value() : Value(numero(codigo_empenho)));
    Q_ContaContabil.ParamByName("codigo_empresa").SetValue(titulo("CODIGO_EMPRESA")->Value());
    Q_ContaContabil.Open();
    // The cases below write to the line's fields, which needs edit or insert state; a line already
    // being inserted must stay so.
    if (linha().State() != db::dsEdit && linha().State() != db::dsInsert) linha().Edit();
    // 2.
    if (PossuiCentroCusto() == 1 && PossuiObjetoCusto() == 1) {
        // Code and description are separate fields of the line, so both are written; setting just
        // the code would leave the old description on the screen.
        const Value objeto = Q_ContaContabil.FieldByName("codigo_objeto_custo")->Value();
        linha().FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
        linha()
            .FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(descricaoObjeto(objeto, Q_ContaContabil.FieldByName("descricao")->Value()));
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
        return;
    }
    // 3.
    if (PossuiCentroCusto() != 0) {
        // A line of origin "A" keeps its controls as they are, because FormShow has disabled them
        // and enabling the button here would undo that.
        if (linha().FieldByName("ORIGEM")->AsString() != "A") {
            b_objeto->SetEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
        return;
    }
    // 4. No cost centre, or no account at all.
    linha().FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    linha().FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    b_objeto->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
}

// The order matters: the data sources come first, then the chart setting, then the enabling by
// origin, and last the handlers, which read the line, the setting and the enabled state.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TComponent* Sender) {
    ligaAoDetalhe();
    // 1.
    FirstTabField = DBEdit1;
    framework::TF_DetailGrid2::FormShow(Sender);
    // Set after the base class has run, so these three end up enabled whatever state it left them
    // in.
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    B_Novo->SetEnabled(true);
    // 2.
    plano_contas_unificado = static_cast<int>(core::LeConfiguracao("plano_contas_unificado").asInt());
    // The member has to be set before the steps below, as DBEdit2Exit tests it to choose its
    // lookup.
    const bool unificado = plano_contas_unificado == 1;
    // 3.
    const bool livre = linha().FieldByName("ORIGEM")->AsString() != "A";
    // This must come before DBEdit2Exit is called: on a line of origin "A" the disabled edit sends
    // that handler to the account caption alone, without the check of the user's permission.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit3, DBEdit2, b_objeto, b_empenho}) c->SetEnabled(livre);
    // 4.
    if (linha().State() == db::dsInsert)
        L_Conta_Contabil->SetCaption("");
    else
        DBEdit2Exit(DBEdit2);
    // 5.
    if (linha().State() == db::dsEdit && unificado)
        verifica_conta_contabil(linha().FieldByName("CODIGO_EMPENHO")->Value());
    // 6.
    Label3->SetCaption(unificado ? "Conta Contábil" : "Empenho");
    // Under the unified chart the expense item is itself the account, so a separate account
    // caption has nothing to add.
    L_Conta_Contabil->SetVisible(!unificado);
    // 7.
    const Value visualiza = PrimeiroValor(
        "SELECT /*PRG #6101*/ h.valor_n visualiza FROM torvo_fis.parametro_contabil h "
        "WHERE h.nome = 'p$_visualiza_historico_titulo_pagar'");
    // A parameter that is missing or null hides the history panel just as a value other than 1
    // does.
    Panelhistorico->SetVisible(!visualiza.isNull() && visualiza.asDouble() == 1);
}

// The base class decides first whether the form may close. When it answers caNone the dialog stays
// open, and the detail is not told that the editing ended.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TComponent* Sender, TCloseAction& Action) {
    framework::TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
    if (F_Titulo_Pagar_Detalhe) F_Titulo_Pagar_Detalhe->DepoisDoDialogoCusto();
}

// Abort leaves by an exception, so with an empty expense item the base class's saving is not
// reached and the dialog stays on the line.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TComponent* Sender) {
    if (core::Trim(DBEdit3->Text()).empty()) {
        MessageDlg("Cadastre um empenho válido!", mtInformation, mbOK);
        focaSePuder(DBEdit3);
        Abort();
    }
    framework::TF_DetailGrid2::B_GravaClick(Sender);
}

// coluna is the position of the code in the select list: 2 for objects and expense items, 1 for
// histories. The handlers call the matching exit handler after a true result, because this method
// writes the code but not its description.
bool TF_Titulo_Pagar_Detalhe_Custo::escolhe(const std::string& sql, int coluna, int operador, int campoPadrao,
                                            const char* campo) {
    const Value escolhido =
        framework::F_PesquisaGlobal2->Open(sql, coluna, framework::pgWordSearch, operador, campoPadrao);
    if (escolhido.isNull()) return false;
    // Done after the test for a cancelled search, so looking without choosing does not put a
    // browsed line into edit.
    if (linha().State() != db::dsEdit && linha().State() != db::dsInsert) linha().Edit();
    linha().FieldByName(campo)->SetValue(escolhido);
    return true;
}

// Under the unified chart the account is read again first, because both its object count and its
// code go into the SQL text.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TComponent*) {
    const bool unificado = plano_contas_unificado == 1;
    const Value empenho = linha().FieldByName("CODIGO_EMPENHO")->Value();
    if (unificado) verifica_conta_contabil(empenho);
    const std::string sql =
        objetosPermitidos(unificado, PossuiObjetoCusto() > 1, numero(CodigoContaContabil()),
                          "'" + numero(empenho) + "'", numero(empenho), numero(titulo("CODIGO_EMPRESA")->Value()));
    if (escolhe(sql, 2, 1, 1, "CODIGO_OBJETO_CUSTO")) DBEdit2Exit(DBEdit2);
}

// The list does not depend on the account, so nothing is read beforehand; DBEdit3Exit reads the
// account once an item has been chosen.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TComponent*) {
    const std::string sql = empenhosPermitidos(plano_contas_unificado == 1, numero(titulo("CODIGO_EMPRESA")->Value()));
    if (escolhe(sql, 2, 1, 1, "CODIGO_EMPENHO")) DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TComponent*) {
    if (!escolhe("select h.codigo_historico \"Código\", h.descricao \"Descrição\" from torvo_fis.historico h "
                 "order by h.descricao",
                 1, 3, 2, "CODIGO_HISTORICO"))
        return;
    // The line refers to the history by its id as well as by its code, so the id is looked up from
    // the code just chosen. escolhe has already put the line into edit.
    linha()
        .FieldByName("ID_HISTORICO")
        ->SetValue(core::BuscaValor("TORVO_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO",
                                    linha().FieldByName("CODIGO_HISTORICO")->Value()));
    DBEdit4Exit(DBEdit4);
}

// The account the line posts to, as "CONTA - description"; empty when none.
void TF_Titulo_Pagar_Detalhe_Custo::contaDaLinha(bool objetoDigitado) {
    const Value empenho = linha().FieldByName("CODIGO_EMPENHO")->Value();
    const Value objeto = linha().FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    const Value empresa = titulo("CODIGO_EMPRESA")->Value();
    // Typed, the object names the account by itself; locked, it must be
    // one the expense item has for the company.
    const std::string sql =
        objetoDigitado
            ? "select /*PRG #4046*/ cc.conta || ' - ' || cc.descricao from torvo_fis.conta_contabil cc "
              "where cc.conta = torvo_fin.procura_conta_empenho(:codigo_empenho, :codigo_empresa, :codigo_objeto_custo)"
            : "select /*PRG #4046*/ cc.conta || ' - ' || cc.descricao "
              "from torvo_fis.conta_contabil cc, torvo_ger.empenho_conta e, torvo_ger.objeto_custo o "
              "where e.codigo_empenho = :codigo_empenho and e.codigo_empresa = :codigo_empresa "
              "and e.codigo_objeto_custo = :codigo_objeto_custo and o.codigo_objeto_custo = e.codigo_objeto_custo "
              "and cc.conta = torvo_fin.procura_conta_empenho(e.codigo_empenho, e.codigo_empresa, e.codigo_objeto_custo)";
    // Both texts use the same three names, so one parameter list serves either.
    const Value conta =
        PrimeiroValor(sql, {{"codigo_empenho", empenho}, {"codigo_empresa", empresa}, {"codigo_objeto_custo", objeto}});
    // Finding no account empties the caption, so the account of an earlier object does not stay on
    // view.
    L_Conta_Contabil->SetCaption(conta.isNull() ? std::string() : conta.toString());
}

// Runs when the edit is left, after a lookup and when an existing line is shown. It refreshes the
// account, checks that the user may use the object, writes the description and then shows the
// account; a refusal stops before either is written.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TComponent*) {
    // 3.
    if (!DBEdit2->Enabled()) {
        // A disabled edit means the object cannot be changed here, so just the account caption is
        // brought up to date.
        contaDaLinha(false);
        return;
    }
    // 2.
    db::TField* objeto = linha().FieldByName("CODIGO_OBJETO_CUSTO");
    if (!temValor(objeto)) return;
    // 1.
    const bool unificado = plano_contas_unificado == 1;
    const Value empenho = linha().FieldByName("CODIGO_EMPENHO")->Value();
    if (unificado) verifica_conta_contabil(empenho);
    // Tested again because verifica_conta_contabil may have changed the field in between: for an
    // account without cost centre it cleared the object, and there is nothing left to check.
    if (!temValor(objeto)) return;
    const bool restrito = PossuiObjetoCusto() > 1;
    const std::string sql = objetosPermitidos(unificado, restrito, ":codigo_conta_contabil", ":conta",
                                              ":codigo_empenho", ":codigo_empresa") +
                            "   and o.codigo_objeto_custo = :codigo_objeto_custo";
    const Value codigo = objeto->Value();
    // The parameters bound must be the names that objetosPermitidos put into the text: item and
    // company under the separate chart, account and CONTA under a restricted unified one, and the
    // object alone when no filter was added.
    const platform::db::ResultSet achado =
        !unificado ? Consulta(sql, {{"codigo_empenho", empenho},
                                    {"codigo_empresa", titulo("CODIGO_EMPRESA")->Value()},
                                    {"codigo_objeto_custo", codigo}})
        : restrito ? Consulta(sql, {{"codigo_conta_contabil", CodigoContaContabil()},
                                    {"conta", empenho.isNull() ? Value() : Value(numero(empenho))},
                                    {"codigo_objeto_custo", codigo}})
                   : Consulta(sql, {{"codigo_objeto_custo", codigo}});
    if (achado.rows.empty()) {
        MessageDlg(unificado
                       ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                         "pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de "
                         "Conta Contábil!"
                       : "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                         "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!",
                   mtWarning, mbOK);
        // The focus goes back to the edit before Abort, which ends the handler with the old
        // description still in the line.
        focaSePuder(DBEdit2);
        Abort();
    }
    // One row is enough, as the query is narrowed to a single object code; its first column is the
    // description.
    linha().FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(descricaoObjeto(codigo, achado.rows[0][0]));
    contaDaLinha(true);
}

// A disabled or blank edit is passed over; B_GravaClick is where a blank item is refused.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TComponent*) {
    db::TField* empenho = linha().FieldByName("CODIGO_EMPENHO");
    if (!DBEdit3->Enabled() || !temValor(empenho)) return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(empenho->Value());
    const platform::db::ResultSet achado =
        Consulta(empenhosPermitidos(unificado, ":codigo_empresa") + "   and em.codigo_empenho = :codigo_empenho",
                 {{"codigo_empresa", titulo("CODIGO_EMPRESA")->Value()}, {"codigo_empenho", empenho->Value()}});
    if (achado.rows.empty()) {
        MessageDlg(unificado ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                               "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                             : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                               "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
                   mtWarning, mbOK);
        focaSePuder(DBEdit3);
        Abort();
    }
    // The column argument is an SQL expression, so the database itself builds "(3101) Material",
    // the same form descricaoObjeto gives to objects.
    linha()
        .FieldByName("DESCRICAO_EMPENHO")
        ->SetValue(core::BuscaValor("TORVO_GER.Empenho", "  '('||trim(Codigo_Empenho)||') '||trim(Descricao) ",
                                    "Codigo_Empenho", empenho->Value()));
}

// Outside edit and insert nothing is written, so leaving the edit on a browsed line changes
// nothing. The code is not refused here: what BuscaValor finds for it becomes the description.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TComponent*) {
    db::TField* codigo = linha().FieldByName("CODIGO_HISTORICO");
    if (linha().State() != db::dsEdit && linha().State() != db::dsInsert) return;
    linha()
        .FieldByName("DESCRICAO_HISTORICO")
        ->SetValue(core::BuscaValor("TORVO_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", codigo->Value()));
}

}  // namespace payables
