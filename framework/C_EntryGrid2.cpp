/*
 * Runs a list screen over a query: it opens the rows, filters and sorts by rewriting the query's
 * SQL, prints a listing of the grid and rereads single rows. FormShow keeps the query's text in
 * SQL_INICIAL_Filtro, so it must run before a filter or a row refresh, which both start from that
 * text. Sorting and filtering meet in ULTIMO_ORDER_BY_Filtro: a title sort leaves its field there
 * and the next filter reads it as comma text. Menu entries with a handler click their tool button,
 * so both ways in take one path.
 */
#include "framework/C_EntryGrid2.h"

#include <algorithm>
#include <vector>

#include "core/SharedDatabase.h"
#include "framework/C_DetailGridBase.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;
using platform::db::TQuery;

namespace {

// Written into the SQL itself, so the query's own text tells where an added sort begins. ordena
// must find exactly this string again to replace the old sort.
constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";

// The list screens alive, so that a title sort on any grid finds the list
// whose filter query it rewrote.
std::vector<TF_EntryGrid2*>& listas() {
    // Holds plain pointers and owns nothing: the constructor adds the screen and the destructor
    // takes it out.
    static std::vector<TF_EntryGrid2*> vivas;
    return vivas;
}

// The replaceable way to show a listing; while it is empty, B_PrintClick falls back to
// mostraListagemDaBiblioteca. As a function-local static it exists from its first use, whatever
// the order of static initialization.
TMostraListagem& mostraListagem() {
    static TMostraListagem mostra;
    return mostra;
}

// The listing of the grid or view, titled, previewed and freed (also when
// any of it fails).
template <class Listagem, class Origem>
void mostra(Listagem*& global, Origem& origem, const std::string& titulo) {
    Listagem listagem;
    // The global points at a local object, so it is valid only during this call. The guard is
    // declared after the listing and therefore destroyed before it, which clears the pointer while
    // the object still exists.
    global = &listagem;
    struct Esquece {
        Listagem*& global;
        ~Esquece() { global = nullptr; }
    } esquece{global};
    listagem.CriaRelatorio(origem);
    listagem.QRLabel1->Caption = titulo;
    listagem.Preview();
}

void mostraListagemDaBiblioteca(const PedidoListagem& p) {
    if (p.Grid)
        mostra(F_Listagem, *p.Grid, p.Titulo);
    else if (p.TableView)
        mostra(F_Listagem5, *p.TableView, p.Titulo);
    else if (p.BandedView)
        mostra(F_Listagem5, *p.BandedView, p.Titulo);
}

// Comma text as the string lists write it: an item with a blank, a control
// character, a comma or a double quote goes in double quotes, its quotes
// doubled.
std::string textoComVirgulas(const platform::TStrings& itens) {
    std::string out;
    for (int i = 0; i < itens.Count(); ++i) {
        const std::string& item = itens[i];
        if (i) out += ',';
        // An empty item is quoted too. Without that, a list holding one empty item would be
        // written as empty text and read back by itensDoTexto as no items at all.
        const bool aspas = item.empty() || std::any_of(item.begin(), item.end(), [](char c) {
                               return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
                           });
        if (!aspas) {
            out += item;
            continue;
        }
        out += '"';
        for (char c : item) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// And read back: items end at a comma or a blank outside double quotes.
platform::TStrings itensDoTexto(const std::string& texto) {
    platform::TStrings itens;
    const std::size_t n = texto.size();
    auto branco = [&](std::size_t i) {
        return i < n && texto[i] != '\0' && static_cast<unsigned char>(texto[i]) <= ' ';
    };
    std::size_t i = 0;
    while (branco(i)) ++i;
    while (i < n) {
        std::string item;
        if (texto[i] == '"') {
            ++i;
            while (i < n) {
                if (texto[i] == '"') {
                    // Inside quotes a doubled quote stands for one quote character and a lone one
                    // ends the item, so "A""B" is read as A"B.
                    if (i + 1 < n && texto[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i<n&& static_cast<unsigned char>(texto[i])> ' ' && texto[i] != ',') item += texto[i++];
        }
        itens.Add(item);
        while (branco(i)) ++i;
        // A comma as the very last character announces one more, empty item: the text A, gives A
        // and an empty item. Any other comma is skipped together with the blanks after it.
        if (i < n && texto[i] == ',') {
            if (i + 1 == n) itens.Add("");
            do ++i;
            while (branco(i));
        }
    }
    return itens;
}

// The title sort shared by both kinds of click: the query's text cut at its
// sort marker, or wrapped when it has none, and the sort line added.
void ordena(TColumn* column, bool alterna) {
    // A missing column, a column without a field, and a field whose dataset is not a TQuery all
    // end with q null, and the click does nothing.
    platform::db::TField* campo = column ? column->Field() : nullptr;
    auto* q = campo ? dynamic_cast<TQuery*>(campo->DataSet()) : nullptr;
    if (!q) return;
    CursorAmpulheta ampulheta;
    const std::string nome = NomeCampoEntreAspas(campo->FieldName());
    std::string texto = q->SQL().Text();
    std::string direcao;
    // The direction is read from the query's current text, not from a stored state. The first
    // click on NOME finds no ascending sort and adds ASC, the second finds it and adds DESC, the
    // third finds only DESC and adds ASC again. Without alterna the direction stays empty and the
    // database's default order applies.
    if (alterna)
        direcao = texto.find("ORDER BY " + nome + " ASC /* ORDER ASC */") != std::string::npos
                      ? " DESC /* ORDER DESC */"
                      : " ASC /* ORDER ASC */";
    // Only a text without the marker is wrapped in an outer SELECT. After that the marker is
    // present, so later sorts cut the old ORDER BY off and keep the one wrapper instead of nesting
    // another at each click.
    const std::size_t marca = texto.find(kMarcaOrderBy);
    texto = marca != std::string::npos ? texto.substr(0, marca) : "SELECT * FROM (" + texto + ") X";
    platform::TStrings linhas;
    linhas.SetText(texto);
    linhas.Add(kMarcaOrderBy);
    linhas.Add("ORDER BY " + nome + direcao);
    q->SQL().Assign(linhas);
    q->Open();
    // The quoted name goes in without its direction and replaces the whole remembered order.
    // Because the quotes are also valid comma text, filtra later reads "NOME" as the single item
    // NOME.
    for (TF_EntryGrid2* lista : listas())
        if (lista->MainTableFiltro == q) lista->ULTIMO_ORDER_BY_Filtro = nome;
}

}  // namespace

// Hands back the previous function so that a caller can put it back later. Passing an empty one
// restores the library's own listing.
TMostraListagem DefineMostraListagem(TMostraListagem mostra) {
    TMostraListagem anterior = std::move(mostraListagem());
    mostraListagem() = std::move(mostra);
    return anterior;
}

TF_EntryGrid2::TF_EntryGrid2(std::string className) : TForm(std::move(className)) {
    RegisterClass("TF_EntryGrid2", "TForm");
    listas().push_back(this);
    // The form must see keys before the focused control does, or FormKeyPress would not get the
    // Enter key.
    SetKeyPreview(true);
    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Novo1 = AddMenuEntry(*this, *PopupMenu1, "Novo1", "&Novo", "Ins");
    Altera1 = AddMenuEntry(*this, *PopupMenu1, "Altera1", "&Altera", "Alt+Enter");
    Exclui1 = AddMenuEntry(*this, *PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
    N1 = AddMenuEntry(*this, *PopupMenu1, "N1", "-");
    Filtro1 = AddMenuEntry(*this, *PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
    Imprime1 = AddMenuEntry(*this, *PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
    N2 = AddMenuEntry(*this, *PopupMenu1, "N2", "-");
    Sair1 = AddMenuEntry(*this, *PopupMenu1, "Sair1", "&Sair", "Alt+F4");
    N3 = AddMenuEntry(*this, *PopupMenu1, "N3", "-");
    Permisses1 = AddMenuEntry(*this, *PopupMenu1, "Permisses1", "Permissões");
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 67, 26);
    auto divisor = [this](const char* nome) {
        auto* d = Create<TToolButton>(this, nome);
        d->SetParent(ToolBar1);
        d->SetStyle(tbsDivider);
        return d;
    };
    B_Novo = AddToolButton(*this, *ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = AddToolButton(*this, *ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = AddToolButton(*this, *ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
    ToolButton5 = divisor("ToolButton5");
    B_Filtro = AddToolButton(*this, *ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = AddToolButton(*this, *ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
    B_Print->SetEnabled(false);
    ToolButton6 = divisor("ToolButton6");
    B_Sair = AddToolButton(*this, *ToolBar1, "B_Sair", "&Sair", "Fechar a tela");
    SetPopupMenu(PopupMenu1);

    OnCreate = [this](TComponent* s) { FormCreate(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnDestroy = [this](TComponent* s) { FormDestroy(s); };
    OnKeyPress = [this](TComponent* s, char32_t& k) { FormKeyPress(s, k); };
    B_Altera->OnClick = [this](TComponent* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TComponent* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](TComponent* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](TComponent* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](TComponent* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TComponent* s) { Novo1Click(s); };
    Altera1->OnClick = [this](TComponent* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](TComponent* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](TComponent* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](TComponent* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](TComponent* s) { Sair1Click(s); };
}

// Without this, the loop at the end of ordena would follow a pointer to a destroyed screen.
TF_EntryGrid2::~TF_EntryGrid2() { std::erase(listas(), this); }

void TF_EntryGrid2::FormCreate(TComponent*) {
    core::AuditoriaAtiva = true;
    core::FormularioCriado = true;
}

void TF_EntryGrid2::FormShow(TComponent*) {
    // A screen whose filter belongs to another query must set MainTableFiltro before it is shown;
    // otherwise the filter works on MainTable.
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    SQL_INICIAL_Filtro = MainTableFiltro ? MainTableFiltro->SQL().Text() : std::string();
    core::FormularioAtual = Name();
    Application().ProcessMessages();
    const SessionFlags f = LeFlagsSessao();
    NO_Insert = f.NO_Insert;
    NO_Update = f.NO_Update;
    NO_Delete = f.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    // Under no-update the button stays usable and only its caption changes, unlike the insert and
    // delete buttons, which are disabled.
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    // The menu entries copy the buttons' state, so these lines must come after the buttons have
    // been set.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TComponent*) {
    if (MainTable) MainTable->Close();
    core::FormularioAtual.clear();
}

void TF_EntryGrid2::FormKeyPress(TComponent*, char32_t& Key) {
    if (Key != U'\r') return;
    // Clearing the key keeps Enter from also reaching the focused control once the focus moves on.
    Key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TF_EntryGrid2::filtra(bool oculto, const std::string& condicaoExtra) {
    if (!MainTableFiltro) return;
    const std::string anterior = MainTableFiltro->SQL().Text();
    auto* filtro = Create<TF_FiltroGlobal>(&Application(), "");
    // Frees the filter form on every way out, including the early return for an unchanged filter
    // and an exception. What is needed from the form is therefore copied into locals first.
    struct Libera {
        TF_FiltroGlobal* f;
        ~Libera() { f->Free(); }
    } libera{filtro};
    // The form receives the SQL kept at the showing, not the current text, which may already carry
    // a filter or a sort. The last criteria and order are handed over as its starting values.
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    filtro->CONDICAO_EXTRA = condicaoExtra;
    filtro->ListFieldOrderSelect->Items().Assign(itensDoTexto(ULTIMO_ORDER_BY_Filtro));

    const std::string novo = filtro->Filtro(*MainTableFiltro, oculto);
    const auto parametros = filtro->ParametersValues;
    filtro->ParametersValues.clear();
    const std::string criterio = filtro->MemoWhere->Text();
    const std::string ordem = textoComVirgulas(filtro->ListFieldOrderSelect->Items());
    const std::string extra = filtro->CONDICAO_EXTRA;

    // Compared exactly: a filter that changes only the case of a literal
    // is a different filter.
    if (novo == anterior) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only a condition set through AplicaFiltro is remembered. B_FiltroClick passes it in again,
    // so the user's own filter starts with it still in place.
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
    CursorAmpulheta ampulheta;
    MainTableFiltro->SQL().Clear();
    MainTableFiltro->SQL().Add(novo);
    // Each entry holds the value at 0, the parameter's name at 1 and its data type at 2. The new
    // SQL has to be in place first, because the parameters are looked up by name in the query that
    // now carries it.
    for (const auto& p : parametros) {
        platform::db::TParam& param = MainTableFiltro->ParamByName(p[1].text());
        param.SetDataType(static_cast<platform::DataType>(p[2].asInt()));
        param.SetValue(p[0]);
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick(TComponent*) { filtra(false, ULTIMA_CONDICAO_EXTRA); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { filtra(true, Condicao); }

void TF_EntryGrid2::B_PrintClick(TComponent*) {
    PedidoListagem pedido;
    // The first grid that is set wins, in this order; a screen with none of them prints nothing.
    if (Grid)
        pedido.Grid = Grid;
    else if (cxGridTV)
        pedido.TableView = cxGridTV;
    else if (cxGridBandTV)
        pedido.BandedView = cxGridBandTV;
    else
        return;
    pedido.Titulo = "Listagem " + Caption();
    if (mostraListagem())
        mostraListagem()(pedido);
    else
        mostraListagemDaBiblioteca(pedido);
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) { ordena(Column, true); }

// Repeating this click gives the same sort, since no direction is written or toggled; the grid
// argument is not used.
void OrdenaPorColuna(TDBGrid*&, TColumn* Column) { ordena(Column, false); }

// Rereads the current row of MainTable through the initial SQL, without filter or sort.
// pChaveUnica serves both as a column in the SQL and as a field name of MainTable, and should
// identify one row, as only the first one read is used.
void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    if (!MainTable) return;
    TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
    q.SQL().Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
    platform::db::TParams& params = q.Params();
    for (int i = 0; i < params.Count(); ++i) {
        platform::db::TParam& p = params[i];
        if (platform::sameText(p.Name(), "pChaveUnica")) {
            const platform::db::TField* chave = MainTable->FieldByName(pChaveUnica);
            p.SetDataType(chave->DataType());
            p.SetValue(chave->Value());
        } else {
            // The key condition is appended last, so the initial SQL's parameters keep their
            // positions and are matched by index. With :A and :B in that text, indexes 0 and 1
            // come from MainTable and index 2 is the key. MainTable must hold them in the same
            // order.
            const platform::db::TParam& daLista = MainTable->Params()[i];
            p.SetDataType(daLista.DataType());
            p.SetValue(daLista.Value());
        }
    }
    q.Open();
    // A row that no longer exists under this key leaves the list as it was.
    if (q.IsEmpty()) return;
    // Only this row takes the fresh values, as read: changes other rows
    // still wait to apply stay pending, and nothing is written for it.
    std::vector<platform::Value> valores;
    for (int i = 0; i < q.FieldCount(); ++i) valores.push_back(q.Fields()[i]->Value());
    MainTable->RefreshRecord(valores);
}

void TF_EntryGrid2::B_AlteraClick(TComponent*) {}

void TF_EntryGrid2::B_ExcluiClick(TComponent*) {}

void TF_EntryGrid2::B_SairClick(TComponent*) { Close(); }

// Going through the button's click means that a handler assigned to the button later also serves
// the menu entry.
void TF_EntryGrid2::Novo1Click(TComponent*) { B_Novo->Click(); }

void TF_EntryGrid2::Altera1Click(TComponent*) { B_Altera->Click(); }

void TF_EntryGrid2::Exclui1Click(TComponent*) { B_Exclui->Click(); }

void TF_EntryGrid2::Filtro1Click(TComponent*) { B_Filtro->Click(); }

void TF_EntryGrid2::Imprime1Click(TComponent*) { B_Print->Click(); }

void TF_EntryGrid2::Sair1Click(TComponent*) { B_Sair->Click(); }

}  // namespace framework
