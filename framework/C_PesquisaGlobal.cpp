/*
 * Runs a lookup over SQL supplied by the caller and re-sorts a grid's query when a title is
 * clicked. PesquisaSimples loads the SQL into the shared dialog, showing it opens the query with
 * the search word as a parameter, and OK copies the chosen row before the query closes. The title
 * sort works on the SQL text itself: it cuts the text at its keywords, puts it together with a new
 * sort and reopens the query.
 */
#include "framework/C_PesquisaGlobal.h"

#include <stdexcept>

#include "framework/GlobalDialogs.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;

std::string TextoOrdenadoPorTitulo(const std::string& texto, const std::string& campo) {
    // Only ASCII letters are lowered, so positions found in the copy hold in texto too. The first
    // occurrence of each keyword is the one that counts.
    const std::string minusculo = platform::utf8::lowerAscii(texto);
    const std::size_t where = minusculo.find("where");
    const std::size_t order = minusculo.find("order by");
    // Up to the end less the final line break.
    const std::size_t fim = texto.size() >= 2 ? texto.size() - 2 : 0;
    auto trecho = [&](std::size_t de, std::size_t ate) {
        return de < ate && de < texto.size() ? texto.substr(de, ate - de) : std::string();
    };

    std::string base = texto;
    if (where != std::string::npos)
        base = texto.substr(0, where);
    else if (order != std::string::npos)
        base = texto.substr(0, order);

    const std::string nome = NomeCampoSQL(campo);
    std::string novo = base;
    if (where != std::string::npos) {
        // The 6 skips "where" and the character after it, as the 9 below skips "order by" and one
        // more. An "order by" that stands before the first "where" does not end the condition.
        const std::size_t ate = order != std::string::npos && order > where ? order : fim;
        novo += " where " + Apara(trecho(where + 6, ate));
    }
    const std::string parteOrder = order != std::string::npos ? trecho(order + 9, fim) : std::string();
    const std::string direcao = texto.find(" order by " + nome + " ASC /* ORDER ASC */") != std::string::npos
                                    ? " DESC /* ORDER DESC */"
                                    : " ASC /* ORDER ASC */";
    if (parteOrder != nome) novo += " order by " + nome + direcao;
    return novo;
}

void OrdenaGridPorTitulo(TDBGrid& grid, TColumn& column) {
    auto* query = dynamic_cast<platform::db::TQuery*>(grid.DataSet());
    if (!query) return;
    Application().SetCursor(crHourGlass);
    const std::string antigo = query->SQL().Text();
    const platform::db::TParams parametros = query->Params();
    try {
        // The column is read while the query is still open, because the grid rebuilds its columns
        // when the query closes.
        const std::string novo = TextoOrdenadoPorTitulo(antigo, column.FieldName);
        query->Close();
        query->SQL().Clear();
        query->SQL().Add(novo);
        query->Params().AssignValues(parametros);
        query->Open();
    } catch (const std::exception&) {
        // Abort leaves by an exception, so the cursor is restored here; the call at the end of the
        // function is not reached on this path.
        Application().SetCursor(crDefault);
        MessageDlg("Erro no filtro!", mtError, mbOK);
        query->Close();
        query->SQL().SetText(antigo);
        query->Params().AssignValues(parametros);
        query->Open();
        Abort();
    }
    Application().SetCursor(crDefault);
}

TF_PesquisaGlobal::TF_PesquisaGlobal() : TPesquisaBase("TF_PesquisaGlobal") {
    B_Pesquisa = Create<TSpeedButton>(this, "B_Pesquisa");
    B_Pesquisa->SetParent(Panel1);
    B_Pesquisa->SetCaption("&Pesquisar");
    B_Pesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
    Label1 = Create<TLabel>(this, "Label1");
    Label1->SetParent(Panel1);
    Label1->SetCaption("Modo de Pesquisa:");
    Word_Search = Create<TEdit>(this, "Word_Search");
    Word_Search->SetParent(Panel1);
    Word_Search->SetTabStop(true);
    Word_Search->SetText("%");
    RadioButton1 = Create<TRadioButton>(this, "RadioButton1");
    RadioButton1->SetParent(Panel1);
    RadioButton1->SetCaption("Conteúdo");
    RadioButton1->SetHint("Considera o conteúdo do campo para executar a pesquisa");
    RadioButton2 = Create<TRadioButton>(this, "RadioButton2");
    RadioButton2->SetParent(Panel1);
    RadioButton2->SetCaption("Iniciado por");
    RadioButton2->SetHint("Considera o início do campo para executar a pesquisa");
    RadioButton3 = Create<TRadioButton>(this, "RadioButton3");
    RadioButton3->SetParent(Panel1);
    RadioButton3->SetCaption("Finalizado por");
    RadioButton3->SetHint("Considera o final do campo para executar a pesquisa");
    RadioButton1->SetChecked(true);

    PopupMenu2 = Create<TPopupMenu>(this, "PopupMenu2");
    Pesquisar2 = Create<TMenuItem>(this, "Pesquisar2");
    Pesquisar2->SetCaption("&Localizar");
    Pesquisar2->SetShortCut(TextToShortCut("Enter"));
    Pesquisar2->OnClick = [this](TComponent*) {
        Pesquisa();
        if (DBGrid1->CanFocus()) SetActiveControl(DBGrid1);
    };
    PopupMenu2->Items().Add(Pesquisar2);
    Panel1->SetPopupMenu(PopupMenu2);
    Pesquisar1->OnClick = [this](TComponent*) { Pesquisa(); };

    DBGrid1 = CriaGrade();
    DBGrid1->OnTitleClick = [this](TColumn* column) { OrdenaGridPorTitulo(*DBGrid1, *column); };

    // The parameter is set before the query opens, and only when WordSearch, since other SQL need
    // not contain it. The box starts empty, so the first search in "Conteúdo" mode takes "%%"; the
    // mode chosen at an earlier showing stays.
    OnShow = [this](TComponent*) {
        Pesquisar1->SetEnabled(WordSearch);
        Word_Search->SetText("");
        Panel1->SetVisible(WordSearch);
        if (WordSearch) {
            SetActiveControl(Word_Search);
            Query.ParamByName("WordSearch").SetAsString(PalavraDeBusca());
        }
        Query.Close();
        Query.Open();
    };
}

std::string TF_PesquisaGlobal::PalavraDeBusca() const {
    // The caller's SQL decides how the column is compared; the word is
    // upper-cased as the database's UPPER does, accented letters included,
    // so that a column compared through UPPER finds "joão" as "JOÃO".
    const std::string palavra = platform::utf8::upperLatin(Apara(Word_Search->Text()));
    // For "ana" the modes give "ANA%", "%ANA" and, when neither of these buttons is checked,
    // "%ANA%".
    if (RadioButton2->Checked()) return palavra + "%";
    if (RadioButton3->Checked()) return "%" + palavra;
    return "%" + palavra + "%";
}

void TF_PesquisaGlobal::Pesquisa() {
    Query.ParamByName("WordSearch").SetAsString(PalavraDeBusca());
    Query.Close();
    Query.Open();
}

// The local fecha closes the query on every way out, exceptions included, and the returned value
// is read before its destructor runs. Cancel leaves the Results of the last OK in place.
platform::Value TF_PesquisaGlobal::Open() {
    struct Fecha {
        platform::db::TQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{Query};
    if (ShowModal() != mrOk) return {};
    Results.clear();
    for (int i = 0; i < Query.FieldCount(); ++i) Results.push_back(Query.Fields()[i]->Value());
    return Query.Fields()[ResultField - 1]->Value();
}

platform::Value TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return Results[static_cast<std::size_t>(index - 1)];
}

platform::Value PesquisaSimples(const std::string& SQL, int ResultField, bool WordSearch) {
    // Every call works on the one shared dialog, which must already exist. Its SQL and settings
    // are replaced each time, and an OK also replaces the row that GetResults reads.
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add(SQL);
    p.ResultField = ResultField;
    p.WordSearch = WordSearch;
    return p.Open();
}

}  // namespace framework
