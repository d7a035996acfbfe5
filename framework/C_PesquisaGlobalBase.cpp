/*
 * Builds the controls of a lookup dialog and runs its search. TPesquisaBase creates the tool bar,
 * the menu and the link to the query, and its OK and Cancel buttons end the dialog through the
 * modal result; TPesquisaPorColuna adds the search panel. Enter in the search box and the menu
 * entries all click BotaoBusca, which a derived dialog must set first and give its handler.
 * Localiza turns the panel's choices into a WHERE condition, writes it into the query's SQL and
 * opens the query.
 */
#include "framework/C_PesquisaGlobalBase.h"

#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;

TPesquisaBase::TPesquisaBase(std::string className) : TForm(className) {
    RegisterClass(className, "TForm");
    SetCaption("Pesquisa ");
    Query.SetName("Query");
    Query.SetDatabaseName("Data_Base");
    DataSource1.SetDataSet(&Query);

    ToolBar1 = Create<TToolBar>(this, "ToolBar1");
    ToolBar1->SetParent(this);
    ToolBar1->SetColor(clWhite);
    B_OK = Create<TSpeedButton>(this, "B_OK");
    B_OK->SetParent(ToolBar1);
    B_OK->SetCaption("&OK");
    B_OK->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
    B_Cancela = Create<TSpeedButton>(this, "B_Cancela");
    B_Cancela->SetParent(ToolBar1);
    B_Cancela->SetCaption("&Cancela");
    B_Cancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
    ToolButton1 = Create<TToolButton>(this, "ToolButton1");
    ToolButton1->SetParent(ToolBar1);
    ToolButton1->SetStyle(tbsSeparator);
    B_Tabela = Create<TSpeedButton>(this, "B_Tabela");
    B_Tabela->SetParent(ToolBar1);
    B_Tabela->SetCaption("&Tabela");
    B_Tabela->SetVisible(false);

    Panel1 = Create<TPanel>(this, "Panel1");
    Panel1->SetParent(this);

    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Pesquisar1 = Create<TMenuItem>(this, "Pesquisar1");
    Pesquisar1->SetCaption("&Pesquisar");
    Pesquisar1->SetShortCut(TextToShortCut("F3"));
    N1 = Create<TMenuItem>(this, "N1");
    N1->SetCaption("-");
    OK1 = Create<TMenuItem>(this, "OK1");
    OK1->SetCaption("OK");
    OK1->SetShortCut(TextToShortCut("Enter"));
    // Goes through the button, so a handler that a derived dialog puts on B_OK also serves this
    // key and the grid's double click.
    OK1->OnClick = [this](TComponent*) { B_OK->Click(); };
    Cancela1 = Create<TMenuItem>(this, "Cancela1");
    Cancela1->SetCaption("Cancela");
    Cancela1->SetShortCut(TextToShortCut("Esc"));
    Cancela1->OnClick = [this](TComponent*) { B_Cancela->Click(); };
    for (TMenuItem* item : {Pesquisar1, N1, OK1, Cancela1}) PopupMenu1->Items().Add(item);
    SetPopupMenu(PopupMenu1);
}

// Query and DataSource1 are members, so they die before the TForm destructor runs; controls left
// to that destructor would outlive the data they point to.
TPesquisaBase::~TPesquisaBase() {
    // The controls go first: they look at the query and its data source.
    DestroyComponents();
}

TDBGrid* TPesquisaBase::CriaGrade() {
    auto* grid = Create<TDBGrid>(this, "DBGrid1");
    grid->SetParent(this);
    grid->SetReadOnly(true);
    grid->SetDataSource(&DataSource1);
    grid->OnDblClick = [this](TComponent*) { B_OK->Click(); };
    return grid;
}

// The cursor is restored on both paths, and an exception from fn still reaches the caller. It goes
// back to crDefault, not to the cursor shown before, so an inner call ends the hourglass of an
// outer one.
void TPesquisaBase::ComAmpulheta(const std::function<void()>& fn) {
    Application().SetCursor(crHourGlass);
    try {
        fn();
    } catch (...) {
        Application().SetCursor(crDefault);
        throw;
    }
    Application().SetCursor(crDefault);
}

TPesquisaPorColuna::TPesquisaPorColuna(std::string className, const std::vector<std::string>& operadores)
    : TPesquisaBase(std::move(className)) {
    ComboBox1 = Create<TComboBox>(this, "ComboBox1");
    ComboBox1->SetParent(Panel1);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox2 = Create<TComboBox>(this, "ComboBox2");
    ComboBox2->SetParent(Panel1);
    ComboBox2->SetStyle(csDropDownList);
    for (const auto& op : operadores) ComboBox2->Items().Add(op);
    Word_Search = Create<TEdit>(this, "Word_Search");
    Word_Search->SetParent(Panel1);
    Word_Search->SetTabStop(true);
    Word_Search->OnKeyPress = [this](TComponent*, char32_t& key) {
        if (key == U'\r') {
            // Zeroing the key swallows Enter, so the edit box does not process it as well.
            key = 0;
            // BotaoBusca is read when the key arrives, not when the handler is bound, so a derived
            // constructor can still assign it later.
            BotaoBusca->Click();
        }
    };
    RadioMaiuscula = Create<TRadioButton>(this, "RadioMaiuscula");
    RadioMaiuscula->SetParent(Panel1);
    RadioMaiuscula->SetCaption("&Maiúsculas");
    RadioMinuscula = Create<TRadioButton>(this, "RadioMinuscula");
    RadioMinuscula->SetParent(Panel1);
    RadioMinuscula->SetCaption("Mi&núsculas");
    RadioIdentico = Create<TRadioButton>(this, "RadioIdentico");
    RadioIdentico->SetParent(Panel1);
    RadioIdentico->SetCaption("&Idêntico");
    RadioMaiuscula->SetChecked(true);

    PopupMenu2 = Create<TPopupMenu>(this, "PopupMenu2");
    Localizar1 = Create<TMenuItem>(this, "Localizar1");
    Localizar1->SetCaption("&Localizar");
    Localizar1->SetShortCut(TextToShortCut("Enter"));
    Localizar1->OnClick = [this](TComponent*) {
        BotaoBusca->Click();
        if (Grade()->CanFocus()) SetActiveControl(Grade());
    };
    PopupMenu2->Items().Add(Localizar1);
    Pesquisar1->OnClick = [this](TComponent*) { BotaoBusca->Click(); };
}

// Upper case is the fallback as well as the initial choice, so the result is defined even with no
// radio button checked.
TCaixaBusca TPesquisaPorColuna::Caixa() const {
    if (RadioMinuscula->Checked()) return TCaixaBusca::Minusculas;
    if (RadioIdentico->Checked()) return TCaixaBusca::Identico;
    return TCaixaBusca::Maiusculas;
}

TSpeedButton* TPesquisaPorColuna::CriaBotaoLocaliza() {
    auto* divisor = Create<TToolButton>(this, "ToolButton2");
    divisor->SetParent(ToolBar1);
    divisor->SetStyle(tbsDivider);
    auto* botao = Create<TSpeedButton>(this, "B_Localiza");
    botao->SetParent(ToolBar1);
    botao->SetCaption("&Localizar");
    botao->SetHint("Localiza um registro");
    // Starts disabled because the box starts empty; the OnChange below then follows the text.
    botao->SetEnabled(false);
    BotaoBusca = botao;
    Pesquisar1->SetCaption("&Localizar");
    Localizar1->SetCaption("Localizar");
    // The box gets its own menu because Enter means OK in the form's menu but search in this one.
    Word_Search->SetPopupMenu(PopupMenu2);
    Word_Search->OnChange = [this, botao](TComponent*) { botao->SetEnabled(!Word_Search->Text().empty()); };
    return botao;
}

void TPesquisaPorColuna::FocoInicial() {
    if (Tag() == 1) {
        SetActiveControl(Word_Search);
        Word_Search->SelectAll();
    } else {
        SetActiveControl(Grade());
    }
}

// The hook comes after Open so that it finds the new rows; if Open throws, it does not run.
void TPesquisaPorColuna::AbreConsulta() {
    Query.Open();
    DepoisDeAbrir();
}

// With column NOME, operator Contendo, upper case and the word "ana", the line put into the SQL is
// WHERE Upper("NOME") LIKE '%ANA%'.
void TPesquisaPorColuna::Localiza() {
    ComAmpulheta([this] {
        InsereClausulaWhere(Query.SQL(),
                            CondicaoBusca(ComboBox1->Text(), Caixa(), ComboBox2->Text(), Word_Search->Text()));
        AbreConsulta();
    });
}

}  // namespace framework
