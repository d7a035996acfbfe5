/*
 * Lets the user build a condition and a sort over the fields of a query, and returns the query's
 * SQL wrapped in both. Filtro takes the fields and parameters from the query, then shows the
 * dialog or, when Oculto is set, goes straight to B_OKClick. The operator buttons append text to
 * MemoWhere; B_OKClick joins that text with CONDICAO_EXTRA, checks the statement on the database
 * and leaves it in ResultCommand. SQL_MAINTABLE must hold the inner query before Filtro runs. The
 * memo and the chosen sort stay from one call to the next.
 */
#include "framework/C_FiltroGlobal.h"

#include <regex>
#include <stdexcept>

#include "framework/C_PesquisaGlobalBusca.h"
#include "platform/base/Strings.h"
#include "platform/db/TField.h"
#include "platform/ui/Dialogs.h"

namespace framework {

using namespace platform::ui;

namespace {

const char* const kDesc = " desc";

// The test ignores case and needs a name before the suffix: "NOME DESC" passes, while " desc"
// alone does not.
bool terminaEmDesc(const std::string& item) {
    const std::size_t n = std::char_traits<char>::length(kDesc);
    return item.size() > n && platform::sameText(std::string_view(item).substr(item.size() - n), kDesc);
}

// A number typed with a decimal comma or point, as SQL writes it; empty when
// the text is not such a number.
std::string numeroSQL(const std::string& valor) {
    // One separator at most is accepted, and it is taken as the decimal one: "-12,5" becomes
    // "-12.5" and "1.234" stays 1.234, whereas "1.234,56" is refused.
    static const std::regex numero(R"([+-]?[0-9]+([.,][0-9]+)?)");
    const std::string v = Apara(valor);
    if (!std::regex_match(v, numero)) return {};
    std::string out = v;
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal() : TForm("TF_FiltroGlobal") {
    RegisterClass("TF_FiltroGlobal", "TForm");
    SetCaption("Filtro");
    Query1.SetName("Query1");
    Query1.SetDatabaseName("Data_Base");

    auto botao = [this](const char* nome, TWinControl* pai, const char* caption, const char* hint = "") {
        auto* b = Create<TSpeedButton>(this, nome);
        b->SetParent(pai);
        b->SetCaption(caption);
        b->SetHint(hint);
        return b;
    };
    auto lista = [this](const char* nome, TWinControl* pai, bool ordenada) {
        auto* l = Create<TListBox>(this, nome);
        l->SetParent(pai);
        l->SetTabStop(true);
        l->SetSorted(ordenada);
        return l;
    };
    auto rotulo = [this](const char* nome, TWinControl* pai, const char* caption) {
        Create<TLabel>(this, nome)->SetParent(pai);
        Find<TLabel>(nome).SetCaption(caption);
    };

    ToolBar1 = Create<TToolBar>(this, "ToolBar1");
    ToolBar1->SetParent(this);
    B_OK = botao("B_OK", ToolBar1, "&OK");
    B_OK->OnClick = [this](TComponent*) { B_OKClick(); };
    B_Cancela = botao("B_Cancela", ToolBar1, "&Cancela");
    B_Cancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

    PageControl1 = Create<TPageControl>(this, "PageControl1");
    PageControl1->SetParent(this);
    TabSheet1 = Create<TTabSheet>(this, "TabSheet1");
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption("Critério de Seleção");
    TabSheet2 = Create<TTabSheet>(this, "TabSheet2");
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption("Classificação");
    PageControl1->SetActivePage(TabSheet1);

    rotulo("Label1", TabSheet1, "Campos disponíveis");
    ListFieldWhere = lista("ListFieldWhere", TabSheet1, true);
    GroupBox1 = Create<TGroupBox>(this, "GroupBox1");
    GroupBox1->SetParent(TabSheet1);
    GroupBox1->SetCaption("Operadores");
    // Each row holds the address of the button field to fill, so one loop creates the button,
    // stores it and wires it. The caption doubles as the SQL operator written into the criterion,
    // so changing a caption changes the query.
    struct Comparacao {
        TSpeedButton** botao;
        const char *nome, *caption, *hint, *titulo;
    };
    const Comparacao comparacoes[] = {
        {&SpeedButton3, "SpeedButton3", "=", "Igual", "Valor igual a"},
        {&SpeedButton6, "SpeedButton6", "<>", "Diferente", "Diferente de"},
        {&SpeedButton14, "SpeedButton14", "<", "Menor", "Menor que"},
        {&SpeedButton16, "SpeedButton16", ">", "Maior", "Maior que"},
        {&SpeedButton13, "SpeedButton13", "<=", "Menor ou Igual", "Menor ou igual a"},
        {&SpeedButton15, "SpeedButton15", ">=", "Maior ou Igual", "Maior ou igual a"},
    };
    for (const auto& c : comparacoes) {
        *c.botao = botao(c.nome, GroupBox1, c.caption, c.hint);
        // Copied into strings that the handler owns, as the row c is gone when the button is
        // clicked.
        const std::string titulo = c.titulo, operador = c.caption;
        (*c.botao)->OnClick = [this, titulo, operador](TComponent*) { acrescenta(Expressao(titulo, operador)); };
    }
    struct Texto {
        TSpeedButton** botao;
        const char *nome, *caption, *hint, *texto;
    };
    const Texto textos[] = {
        {&SpeedButton9, "SpeedButton9", "E", "", " AND "},
        {&SpeedButton8, "SpeedButton8", "OU", "", " OR "},
        {&SpeedButton4, "SpeedButton4", "(", "Abre Parênteses", " ( "},
        {&SpeedButton5, "SpeedButton5", ")", "Fecha Parênteses", " ) "},
    };
    for (const auto& t : textos) {
        *t.botao = botao(t.nome, GroupBox1, t.caption, t.hint);
        const std::string texto = t.texto;
        (*t.botao)->OnClick = [this, texto](TComponent*) { acrescenta(texto); };
    }
    SpeedButton7 = botao("SpeedButton7", GroupBox1, "Iniciado por");
    SpeedButton7->OnClick = [this](TComponent*) { acrescenta(ExpressaoLike(1)); };
    SpeedButton11 = botao("SpeedButton11", GroupBox1, "Contendo");
    SpeedButton11->OnClick = [this](TComponent*) { acrescenta(ExpressaoLike(2)); };
    SpeedButton10 = botao("SpeedButton10", GroupBox1, "Finalizado por");
    SpeedButton10->OnClick = [this](TComponent*) { acrescenta(ExpressaoLike(3)); };
    SpeedButton12 = botao("SpeedButton12", GroupBox1, "Período");
    SpeedButton12->OnClick = [this](TComponent*) { periodo(); };

    rotulo("Label2", TabSheet1, "Critério");
    SpeedButton1 = botao("SpeedButton1", TabSheet1, "&Limpar");
    SpeedButton1->OnClick = [this](TComponent*) { MemoWhere->SetText(""); };
    SpeedButton2 = botao("SpeedButton2", TabSheet1, "&Restaurar");
    // Brings back the criterion as it stood when Filtro was called, even after Limpar.
    SpeedButton2->OnClick = [this](TComponent*) { MemoWhere->SetText(StrWhere); };
    MemoWhere = Create<TMemo>(this, "MemoWhere");
    MemoWhere->SetParent(TabSheet1);
    MemoWhere->SetTabStop(true);

    rotulo("Label3", TabSheet2, "Campos disponíveis");
    ListFieldOrder = lista("ListFieldOrder", TabSheet2, true);
    B_adiciona = botao("B_adiciona", TabSheet2, "&Adiciona >>");
    B_adiciona->OnClick = [this](TComponent*) { adiciona(); };
    B_Remove = botao("B_Remove", TabSheet2, "<< &Remove");
    B_Remove->OnClick = [this](TComponent*) { remove(); };
    ckDesc = Create<TCheckBox>(this, "ckDesc");
    ckDesc->SetParent(TabSheet2);
    ckDesc->SetCaption("Decrescente");
    rotulo("Label4", TabSheet2, "Classificar por");
    // Unsorted, because the order of its items is the order of the sort keys. ListFieldOrder is
    // sorted, so a name that remove puts back returns to its alphabetical place.
    ListFieldOrderSelect = lista("ListFieldOrderSelect", TabSheet2, false);
    ListFieldOrder->OnDblClick = [this](TComponent*) { B_adiciona->Click(); };
    ListFieldOrderSelect->OnDblClick = [this](TComponent*) { B_Remove->Click(); };
}

// Frees the owned controls while this class's own members still exist; the base destructor runs
// only after they are gone.
TF_FiltroGlobal::~TF_FiltroGlobal() { DestroyComponents(); }

std::string TF_FiltroGlobal::Filtro(platform::db::TQuery& MainTable, bool Oculto) {
    // Kept for formataValorFiltro, which needs the field's class to write a value, so the query
    // must live as long as the dialog is in use.
    MTable = &MainTable;
    platform::db::TParams& params = MainTable.Params();
    ParametersCount = params.Count();
    ParametersValues.clear();
    // Each entry is value, name and data type, in that order; B_OKClick reads them by the same
    // positions.
    for (int i = 0; i < params.Count(); ++i)
        ParametersValues.push_back({params[i].Value(), platform::Value(params[i].Name()),
                                    platform::Value(static_cast<int>(params[i].DataType()))});

    ListFieldWhere->Items().Clear();
    ListFieldOrder->Items().Clear();
    const auto& escolhidos = ListFieldOrderSelect->Items();
    for (int i = 0; i < MainTable.FieldCount(); ++i) {
        const std::string nome = MainTable.Fields()[i]->FieldName();
        ListFieldWhere->Items().Add(nome);
        // A field already chosen for the sort, with or without the descending suffix, is not
        // offered a second time.
        if (escolhidos.IndexOf(nome) < 0 && escolhidos.IndexOf(nome + kDesc) < 0) ListFieldOrder->Items().Add(nome);
    }
    StrWhere = MemoWhere->Text();

    // Without the dialog, the criterion and sort already held are applied. If the check fails,
    // Abort leaves Filtro by exception and no SQL is returned.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return ShowModal() == mrOk ? ResultCommand : MainTable.SQL().Text();
}

std::string TF_FiltroGlobal::ClausulaOrdem() const {
    // Every name in double quotes, so that mixed-case and accented column
    // aliases sort as well as upper-case ones.
    std::string ordem;
    const auto& itens = ListFieldOrderSelect->Items();
    // The suffix stays outside the quotes: the items Nome and DATA desc give order by
    // "Nome","DATA" desc. B_OKClick calls this only with at least one item, as an empty list would
    // leave the clause without a column.
    for (int i = 0; i < itens.Count(); ++i) {
        const std::string item = Apara(itens[i]);
        if (!ordem.empty()) ordem += ",";
        if (terminaEmDesc(item)) {
            const std::size_t n = std::char_traits<char>::length(kDesc);
            ordem += NomeCampoSQL(item.substr(0, item.size() - n)) + item.substr(item.size() - n);
        } else {
            ordem += NomeCampoSQL(item);
        }
    }
    return std::string(kMarcaOrderBy) + " order by " + ordem;
}

void TF_FiltroGlobal::B_OKClick() {
    const std::string memo = MemoWhere->Text();
    std::string condicao;
    // Each part gets its own brackets, so an OR inside one cannot take in the other: the memo A =
    // 1 OR B = 2 with the extra C = 3 gives (A = 1 OR B = 2) AND (C = 3).
    const bool temMemo = !Apara(memo).empty(), temExtra = !Apara(CONDICAO_EXTRA).empty();
    if (temMemo && temExtra)
        condicao = "(" + memo + ") AND (" + CONDICAO_EXTRA + ")";
    else if (temMemo)
        condicao = "(" + memo + ")";
    else if (temExtra)
        condicao = "(" + CONDICAO_EXTRA + ")";

    const std::string ordem = ListFieldOrderSelect->Items().Count() > 0 ? ClausulaOrdem() : "";
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    // The same statement with a condition that no row meets, so the database checks the names and
    // syntax of the criterion and the sort without returning rows. The brackets in condicao make
    // "and 1 = 0" apply to the whole of it.
    const std::string teste =
        base + (condicao.empty() ? " where 1 = 0" : " where " + Apara(condicao) + " and 1 = 0") + ordem;
    ResultCommand = base + (condicao.empty() ? "" : " where " + Apara(condicao)) + ordem;

    try {
        Query1.Close();
        Query1.SQL().SetText(teste);
        // The inner SQL still holds the parameters of the original query, so the check needs their
        // types and values too.
        for (const auto& p : ParametersValues) {
            platform::db::TParam& param = Query1.ParamByName(p[1].text());
            param.SetDataType(static_cast<platform::DataType>(p[2].asInt()));
            param.SetValue(p[0]);
        }
        Query1.Open();
        Query1.Close();
    } catch (const std::exception& e) {
        Query1.Close();
        MessageDlg(std::string("Erro no filtro!") + "\r" + "Verifique se o CRITÉRIO DE SELEÇÃO não possui erros." +
                       "\r" + e.what(),
                   mtError, mbOK);
        // Leaves before SetModalResult, so a dialog on screen stays open for the criterion to be
        // corrected. TF_Erro::Translate drops this exception, and the message above is the only
        // one.
        Abort();
    }
    SetModalResult(mrOk);
}

void TF_FiltroGlobal::acrescenta(const std::string& texto) {
    // An empty text means that no expression was built, and the memo is left as it is. New text
    // goes to the end, wherever the cursor stands.
    if (!texto.empty()) MemoWhere->SetText(MemoWhere->Text() + texto);
}

std::string TF_FiltroGlobal::campoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    return i >= 0 && i < ListFieldWhere->Items().Count() ? ListFieldWhere->Items()[i] : std::string();
}

std::string TF_FiltroGlobal::formataValorFiltro(const std::string& valor) const {
    const platform::db::TField* campo = MTable ? MTable->FindField(campoSelecionado()) : nullptr;
    const std::string classe = campo ? campo->ClassName() : "";
    if (classe == "TDateTimeField") {
        const auto data = platform::DateTime::parse(Apara(valor));
        if (!data) {
            MessageDlg(std::string("Data Inválida!") + "\n\r" + "Estilo válido : DD/MM/AAAA", mtError, mbOK);
            Abort();
        }
        return "TO_DATE('" + data->toDateString() + "', 'DD-MM-YYYY')";
    }
    // A blank answer stays blank, so that the check refuses the criterion
    // instead of comparing with an empty text that matches nothing.
    if (classe != "TStringField" && Apara(valor).empty()) return valor;
    // A typed value stays a value: a number is written as one, anything else
    // as a text literal with its quotes doubled.
    if (classe == "TFloatField" || classe == "TIntegerField") {
        const std::string numero = numeroSQL(valor);
        if (!numero.empty()) return numero;
    }
    return LiteralSQL(valor);
}

std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador) {
    const std::string valor = InputBox(titulo, "", "");
    const std::string campo = campoSelecionado();
    if (campo.empty()) {
        MessageDlg("Selecione um campo disponível!", mtError, mbOK);
        return {};
    }
    // An empty answer adds nothing. For a float field VALOR, the operator >= and the answer 10,5
    // give "VALOR" >= 10.5, with a space in front to part it from what the memo holds.
    if (valor.empty()) return {};
    return " " + NomeCampoSQL(campo) + " " + Apara(operador) + " " + formataValorFiltro(valor);
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const std::string campo = campoSelecionado();
    if (campo.empty()) throw std::runtime_error("Nenhum campo foi selecionado !");
    const char* titulo = opcao == 1 ? "Iniciado por" : opcao == 2 ? "Contendo" : "Finalizado por";
    const std::string valor = Apara(InputBox(titulo, "", ""));
    if (valor.empty()) return {};
    // For the answer SIL the three options give SIL%, %SIL% and %SIL. The pattern is written as a
    // text literal whatever the field's class.
    const std::string padrao = opcao == 1 ? valor + "%" : opcao == 2 ? "%" + valor + "%" : "%" + valor;
    return " " + NomeCampoSQL(campo) + " like " + LiteralSQL(padrao);
}

void TF_FiltroGlobal::periodo() {
    const std::string campo = campoSelecionado();
    if (campo.empty()) {
        MessageDlg("Selecione um campo disponível!", mtError, mbOK);
        return;
    }
    const std::string inicial = formataValorFiltro(InputBox("Valor Inicial", "", ""));
    const std::string final_ = formataValorFiltro(InputBox("Valor Final", "", ""));
    // Appended only once both ends are formatted, so an invalid date at either one leaves the memo
    // unchanged.
    acrescenta(" " + NomeCampoSQL(campo) + " BETWEEN " + inicial + " AND " + final_);
}

void TF_FiltroGlobal::adiciona() {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0 || i >= ListFieldOrder->Items().Count()) return;
    const std::string nome = ListFieldOrder->Items()[i];
    ListFieldOrder->Items().Delete(i);
    ListFieldOrder->SetItemIndex(-1);
    // Goes to the end, so it sorts after the fields chosen before it. The direction is fixed here;
    // changing the check box later does not affect items already added.
    ListFieldOrderSelect->Items().Add(ckDesc->Checked() ? nome + kDesc : nome);
}

void TF_FiltroGlobal::remove() {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0 || i >= ListFieldOrderSelect->Items().Count()) return;
    std::string nome = ListFieldOrderSelect->Items()[i];
    ListFieldOrderSelect->Items().Delete(i);
    ListFieldOrderSelect->SetItemIndex(-1);
    const std::size_t n = std::char_traits<char>::length(kDesc);
    // ListFieldOrder holds bare names: "DATA desc" goes back as "DATA" and can be added again in
    // either direction.
    if (nome.size() >= n && nome.compare(nome.size() - n, n, kDesc) == 0) nome.resize(nome.size() - n);
    ListFieldOrder->Items().Add(nome);
}

}  // namespace framework
