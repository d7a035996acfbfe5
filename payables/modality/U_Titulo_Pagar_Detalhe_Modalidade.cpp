/*
 * Runs the form that edits the payment modality of a title: it builds the controls from a table,
 * wires their events by name and shows the page of the chosen bank. The row in MainTable is the
 * shared state, read with valor() and texto(), written through poe() and limpa(), with emEdicao()
 * telling whether it is being edited. A changed bank goes through DBEdit2Exit(), which reads the
 * payment layout before MostraTabBanco() picks the page. FormShow() first undoes the previous
 * title's locks and sets new ones near its end. Grava() checks the PIX rules of bank 41 before the
 * inherited save.
 */
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <algorithm>

#include "banks/U_Banco.h"
#include "core/SharedDatabase.h"
#include "core/ScreenControl.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobaisDaTela.h"
#include "framework/GlobalDialogs.h"
#include "payables/modality/ControlesModalidade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComLed.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

using TC = TipoControleModalidade;

// Placed after the first SELECT of the statements built here. To the database it is an ordinary
// comment, so it does not change the rows.
constexpr const char* kPrg = "/*PRG #6018 */";

// Official names of the GPS payment codes, with the document type each asks
// for (7 NIT/PIS/PASEP, 3 CNPJ, 6 CEI, 1 DEBCAD, 9 title number, 2 reference,
// 8 NB).
struct CodigoGps {
    // Written into the SQL as a bare number, whereas the document type goes in as quoted text.
    int codigo;
    const char* descricao;
    int tipo;
};
const CodigoGps kCodigosGps[] = {
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", 7},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", 7},
    {1120, "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP", 7},
    {1147, "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP", 7},
    {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", 1},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", 7},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", 7},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", 7},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", 7},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", 7},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", 7},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", 7},
    {2003, "Empresas Optantes pelo Simples CNPJ", 3},
    {2011, "Simples - Reclamatória Trabalhista - CNPJ", 3},
    {2100, "Empresas em Geral CNPJ", 3},
    {2119, "Empresas em Geral - Reclamatória Trabalhista - CNPJ", 3},
    {2208, "Empresas em Geral CEI", 6},
    {2216, "Empresas em Geral - Reclamatória Trabalhista - CEI", 6},
    {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", 3},
    {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", 6},
    {2402, "Órgãos do Poder Público - CNPJ", 3},
    {2429, "Órgãos do Poder Público - CEI", 6},
    {2437, "Órgãos do Poder Público - Reclamatória Trabalhista - CNPJ", 3},
    {2445, "Órgãos do Poder Público - Reclamatória Trabalhista - CEI", 3},
    {2500, "Receita Bruta de Espetáculo Desportivo e Patrocínio - CNPJ", 3},
    {2607, "Comercialização da Produção Rural - Pessoa Jurídica - CNPJ", 3},
    {2615, "Comercialização da Produção Rural - Pessoa Jurídica - Agroindústria - CNPJ", 3},
    {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", 3},
    {2640, "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - Uso exclusivo Órgão Poder Público - CNPJ",
     3},
    {2682, "Contribuição retida sobre a NF/Fatura da Prestadora de Serviço - Uso exclusivo Órgão Poder Público - CEI",
     6},
    {2704, "Comercialização da Produção Rural - Pessoa Física - CEI", 6},
    {2712, "Comercialização da Produção Rural - Pessoa Física - Agroindústria - CEI", 6},
    {2801, "Empresas em Geral - Obra de Construção Civil - CEI", 6},
    {2810, "Empresas em Geral - Obra de Construção Civil - Reclamatória Trabalhista - CEI", 6},
    {2909, "Cooperativa de Trabalho - Contribuição descontada do cooperado - CNPJ", 3},
    {2917, "Cooperativa de Trabalho - Contribuição descontada do cooperado - Agente Público - CNPJ", 3},
    {3000, "ACAL - CNPJ", 3},
    {3107, "ACAL - CEI", 6},
    {3204, "Parcelamento de Débito - DEBCAD", 1},
    {4006, "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)", 1},
    {4103, "Pagamento de Débito - CNPJ (Preenchimento exclusivo pelo INSS)", 3},
    {4200, "Pagamento de Débito - Número do Título (Preenchimento exclusivo pelo INSS)", 9},
    {4308, "Pagamento de Débito - Dívida Ativa - Número do Título (Preenchimento exclusivo pelo INSS)", 9},
    {4316, "Pagamento de Débito - Dívida Ativa - CNPJ (Preenchimento exclusivo pelo INSS)", 3},
    {5037, "Reembolso de Salário-Família - CNPJ", 3},
    {5045, "Reembolso de Salário-Maternidade - CNPJ", 3},
    {5053, "Reembolso de Auxílio-Natalidade - CNPJ", 3},
    {5061, "Reembolso de Auxílio-Funeral - CNPJ", 3},
    {5088, "Devolução de Benefício - CNPJ", 3},
    {5096, "Devolução de Salário-Família - CNPJ", 3},
    {5100, "Devolução de Salário-Maternidade - CNPJ", 3},
    {5118, "Devolução de Pensão - CNPJ", 3},
    {5126, "Devolução de Aposentadoria - CNPJ", 3},
    {5134, "Devolução de Auxílio - CNPJ", 3},
    {6009, "Contribuição sobre o Décimo Terceiro Salário - Referência", 2},
    {6106, "Parcelamento Administrativo - Referência", 2},
    {6203, "Pagamento de Débito Administrativo - Referência", 2},
    {6300, "Parcelamento de Débito - Referência", 2},
    {6408, "Depósito Recursal - CNPJ", 3},
    {6432, "Depósito Recursal - CEI", 6},
    {6440, "Depósito Recursal - DEBCAD", 1},
    {6459, "Depósito Recursal - NB", 8},
    {6467, "Depósito Recursal - NIT/PIS/PASEP", 7},
    {8001, "Depósito Judicial - Referência", 2},
    {8109, "Depósito Judicial - Parcelamento - Referência", 2},
    {8133, "Depósito Judicial - Dívida Ativa - Referência", 2},
    {8141, "Depósito Judicial - Débito Administrativo - Referência", 2},
    {8150, "Depósito Judicial - Reclamatória Trabalhista - Referência", 2},
    {8168, "Depósito Judicial - Contribuição Individual - Referência", 2},
    {8176, "Depósito Judicial - Empregado Doméstico - Referência", 2},
    {8206, "Depósito Judicial - Recolhimento Parcial - Referência", 2},
    {8257, "Depósito Judicial - Conversão em Renda - Referência", 2},
    {9008, "Devolução de Benefício Recebido Indevidamente - NB", 8},
    {9016, "Devolução de Benefício - Segurado - NB", 8},
};

// A text as an SQL literal, its quotes doubled.
std::string literal(const std::string& s) {
    // Doubling keeps a quote from ending the literal early: D'Ajuda becomes 'D''Ajuda'. An empty
    // text gives ''.
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// Turns the table into a query that needs no database table: one SELECT from DUAL per code, joined
// by UNION ALL. The code 1007 gives a row with 1007, its description and '7'. The whole is wrapped
// in an outer SELECT so that the sort applies to the joined rows. It sorts by document type as
// text, which for one-digit types equals their numeric order; the order within one type is left
// open.
std::string montaTipoDocUnb() {
    std::string sql;
    bool primeiro = true;
    for (const CodigoGps& c : kCodigosGps) {
        // The first SELECT opens the statement and carries the tag; each later one has to bring
        // its own UNION ALL.
        sql += primeiro ? "SELECT " + std::string(kPrg) + " " : " UNION ALL SELECT ";
        sql += std::to_string(c.codigo) + " \"Código\", " + literal(c.descricao) + " \"Descrição\", " +
               literal(std::to_string(c.tipo)) + " \"Tipo documento\" FROM DUAL";
        primeiro = false;
    }
    return "SELECT * FROM (" + sql + ") ORDER BY \"Tipo documento\"";
}

// The same UNION ALL pattern for the branch list, without a sort. The codes are quoted so that
// their leading zeros survive: '001' would otherwise come back as 1.
std::string montaFilialCitiBank() {
    static const std::pair<const char*, const char*> filiais[] = {
        {"001", "SÃO PAULO"},    {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
        {"007", "SALVADOR"},     {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    std::string sql;
    bool primeiro = true;
    for (const auto& [codigo, filial] : filiais) {
        sql += primeiro ? "SELECT " + std::string(kPrg) + " " : " UNION ALL SELECT ";
        sql += literal(codigo) + " \"Código\", " + literal(filial) + " \"Filial\" FROM DUAL";
        primeiro = false;
    }
    return sql;
}

// Whole-text comparison against each entry: "45" matches "45" but not "4". An empty list matches
// nothing.
bool em(const std::string& s, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* x) { return s == x; });
}

// Whether the stored code is a non-empty piece of "45" (only "45" among
// two-digit codes).
bool contidoEm45(const std::string& codigo) {
    // An empty code is no piece of the text: it is no PIX transfer.
    return !codigo.empty() && std::string("45").find(codigo) != std::string::npos;
}

const char* const kCaptionBanrisul = ".:: Opção Não Disponível ::.";

}  // namespace

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    // The order in this constructor matters: the queries are named and given their SQL, then
    // criaControles() makes the controls, and ligaEventos() comes last because it finds them by
    // name.
    RegisterClass("TF_Titulo_Pagar_Detalhe_Modalidade", "TF_DetailGrid2");
    SetCaption("Modalidade de Pagamento");
    DS_ModalidadePagFor.SetDataSet(&Q_ModalidadePagFor);
    for (auto [q, nome] : {std::pair{&Q_ModalidadePagFor, "Q_ModalidadePagFor"},
                           {&Q_FinalidadeDocPagto, "Q_FinalidadeDocPagto"},
                           {&Q_CompTipoServicoPagto, "Q_CompTipoServicoPagto"},
                           {&Q_FinalidadeTedPagto, "Q_FinalidadeTedPagto"}}) {
        q->SetName(nome);
        q->SetDatabaseName("Data_Base");
    }
    // The four queries are only prepared here. They have no bank yet; AbreListasBanco() sets
    // :codigo_banco and opens them.
    Q_ModalidadePagFor.SQL().Add("SELECT " + std::string(kPrg) +
                                 " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO"
                                 " FROM TORVO_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE CODIGO_BANCO = :codigo_banco"
                                 " ORDER BY DESCRICAO_MODALIDADE");
    Q_FinalidadeDocPagto.SQL().Add("SELECT " + std::string(kPrg) +
                                   " FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC FROM TORVO_FIN.V_FINALIDADE_DOC_PAGTO"
                                   " WHERE CODIGO_BANCO = :codigo_banco");
    Q_CompTipoServicoPagto.SQL().Add("SELECT " + std::string(kPrg) +
                                     " COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO"
                                     " FROM TORVO_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE CODIGO_BANCO = :codigo_banco");
    Q_FinalidadeTedPagto.SQL().Add("SELECT " + std::string(kPrg) +
                                   " FINALIDADE_TED, DESCRICAO_FINALIDADE_TED FROM TORVO_FIN.V_FINALIDADE_TED_PAGTO"
                                   " WHERE CODIGO_BANCO = :codigo_banco");
    criaControles();
    ligaEventos();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    // Clears the global pointer only when it refers to this form, so that destroying another
    // instance does not disconnect the one in use.
    if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// ---- the controls, from the table ----

void TF_Titulo_Pagar_Detalhe_Modalidade::criaControles() {
    // Entries are handled in table order, and a parent is looked up among the controls already
    // made. An entry placed before its parent would find nothing to sit on. Without a parent name
    // the control sits on the form itself.
    for (const ControleModalidade& c : ControlesModalidade()) {
        TWinControl* pai = c.Pai ? &Find<TWinControl>(c.Pai) : static_cast<TWinControl*>(this);
        TControl* novo = nullptr;
        // Binds a control to the row through DS_Modalidade. The source may still be without a
        // table here; FormShow() connects it to MainTable. Without a column the control keeps the
        // source but no field.
        auto liga = [&](TDataBound& d) {
            d.SetDataSource(&DS_Modalidade);
            if (c.Coluna) d.SetDataField(c.Coluna);
        };
        switch (c.Tipo) {
        case TC::Paginas: novo = Create<TPageControl>(this, c.Nome); break;
        case TC::Pagina: novo = Create<TTabSheet>(this, c.Nome); break;
        case TC::Painel: novo = Create<TPanel>(this, c.Nome); break;
        case TC::Edit: novo = Create<TEdit>(this, c.Nome); break;
        case TC::Botao: novo = Create<TSpeedButton>(this, c.Nome); break;
        case TC::GradeControles: novo = Create<TDBCtrlGrid>(this, c.Nome); break;
        case TC::EditDados: {
            auto* e = Create<TDBEdit>(this, c.Nome);
            liga(*e);
            novo = e;
            break;
        }
        case TC::TextoDados: {
            auto* t = Create<TDBText>(this, c.Nome);
            liga(*t);
            novo = t;
            break;
        }
        case TC::ListaDados: {
            auto* l = Create<TDBComboBox>(this, c.Nome);
            // Allows a choice from the list but no free text.
            l->SetStyle(csDropDownList);
            for (const std::string& i : c.Itens) l->Items().Add(i);
            liga(*l);
            novo = l;
            break;
        }
        case TC::ListaBusca: {
            auto* l = Create<TDBLookupComboBox>(this, c.Nome);
            // Shows the description and stores the MODALIDADE_PAGAMENTO code. The choices are the
            // rows of Q_ModalidadePagFor, so the list depends on AbreListasBanco() having opened
            // it for the right bank.
            l->SetListSource(&DS_ModalidadePagFor);
            l->SetKeyField("MODALIDADE_PAGAMENTO");
            l->SetListField("DESCRICAO_MODALIDADE");
            liga(*l);
            novo = l;
            break;
        }
        case TC::GrupoDados: {
            auto* g = Create<TDBRadioGroup>(this, c.Nome);
            // Items and values are added in parallel and matched by index: the third caption
            // writes the third value. Where the table gives no values, none are added.
            for (const std::string& i : c.Itens) g->Items().Add(i);
            for (const std::string& v : c.Valores) g->Values().Add(v);
            liga(*g);
            novo = g;
            break;
        }
        case TC::Grupo: {
            // Unlike GrupoDados this group is not bound to the row. Its choice lives on the screen
            // and is lost to the next title, which is why FormShow() resets the layout groups.
            auto* g = Create<TRadioGroup>(this, c.Nome);
            for (const std::string& i : c.Itens) g->Items().Add(i);
            novo = g;
            break;
        }
        case TC::Marca: {
            auto* m = Create<TDBCheckBox>(this, c.Nome);
            // The column holds "1" or "0", the same texts PagamentoFGTSClick() writes.
            m->SetValueChecked("1");
            m->SetValueUnchecked("0");
            liga(*m);
            novo = m;
            break;
        }
        case TC::Rotulo: novo = Create<TLabel>(this, c.Nome); break;
        case TC::Luz: novo = Create<TComLed>(this, c.Nome); break;
        }
        // Common to each kind, and the reason a new kind needs its own case above: without one,
        // novo would still be null here.
        novo->SetParent(pai);
        if (c.Caption) novo->SetCaption(c.Caption);
    }
    C<TSpeedButton>("B_AtualizaCadForn").SetHint("Atualizar dados de conta corrente no cadastro do fornecedor");
    FirstTabField = &C<TDBEdit>("DBEdit2");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEventos() {
    // Wires a click by control name. The names must match the control table exactly, as nothing
    // here checks them before the program runs.
    auto clique = [this](const char* nome, std::function<void(TComponent*)> f) {
        C<TControl>(nome).OnClick = [f](TComponent* s) { f(s); };
    };
    // Leaving the bank code is what triggers the layout lookup and the change of page.
    C<TDBEdit>("DBEdit2").OnExit = [this](TComponent* s) { DBEdit2Exit(s); };
    clique("SpeedButton6", [this](TComponent* s) { SpeedButton6Click(s); });
    // Key 114 is F3 in the Windows virtual-key codes. It presses the search button that belongs to
    // the field, so keyboard and mouse take the same path.
    for (const auto& [campo, botao] : {std::pair{"DBEdit2", "SpeedButton6"}, {"DBEdit11", "SpeedButton9"}})
        C<TWinControl>(campo).OnKeyDown = [this, b = botao](TComponent*, std::uint16_t& key, TShiftState) {
            if (key == 114) C<TSpeedButton>(b).Click();
        };
    for (const char* nome :
         {"SpeedButton5", "SpeedButton7", "SpeedButton11", "SpeedButton31", "SpeedButton35", "SpeedButton36",
          "btnCadastraBancoSafra", "btnCadastraBancoBB", "btnCadastraBancoReal", "btnCadastraBancoUnb",
          "btnCadastraBancoCtb", "btnCadastraBancoItau", "btnCadastraBancoBanrisul", "btnCadastraBancoSofisa"})
        clique(nome, [this](TComponent* s) { CadastraBancosClick(s); });
    // The clear buttons of the barcode boxes.
    // clang-format off
    const std::pair<const char*, const char*> limpar[] = {
        {"SpeedButton1", "ed_Codigo_Barra"},     {"SpeedButton12", "edtCodBarHSBC"},
        {"SpeedButton16", "edtCodBarReal"},      {"SpeedButton18", "edtCodBarUnb"},
        {"SpeedButton20", "edtCodBarCtb"},       {"SpeedButton22", "edtCodBarItau"},
        {"SpeedButton23", "edtCodBarSantander"}, {"SpeedButton26", "edtCodBarBradesco"},
        {"SpBCodigoBarraSicoob", "EdtCodBarraSicoob"}};
    // clang-format on
    for (const auto& [botao, caixa] : limpar)
        clique(botao, [this, c = caixa](TComponent*) {
            TEdit& e = C<TEdit>(c);
            e.SetText("");
            if (e.CanFocus()) e.SetFocus();
        });
    // The Bradesco Pagfor and HSBC lists change only by mouse.
    for (const char* nome : {"DBComboBox1", "DBComboBox2"}) {
        // Setting the by-reference key to 0 discards it. Both events are handled because one
        // covers keys such as the arrows and the other typed characters.
        TWinControl& l = C<TWinControl>(nome);
        l.OnKeyDown = [](TComponent*, std::uint16_t& key, TShiftState) { key = 0; };
        l.OnKeyPress = [](TComponent*, char32_t& key) { key = 0; };
    }
    // Lists with fixed items report through OnChange and the lookup lists below through OnClick.
    // Each handler gets its own copy of the control name and so knows which list called it.
    for (const char* nome :
         {"DBComboBox1", "DBComboBox2", "dbFormaLancamento", "dbFormaLancamentoReal", "dbFormaLancamentoUnb",
          "dbFormaLancamentoCtb", "dbFormaLancamentoItau", "dbFormaLancamentoSantander", "DBCBFormaLancamentoBradesco"})
        C<TDBComboBox>(nome).OnChange = [this, n = std::string(nome)](TComponent*) { ListaFixaChange(n); };
    for (const char* nome :
         {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade", "DBLkC_ModalidadeSicoob"})
        clique(nome, [this, n = std::string(nome)](TComponent*) { ListaBuscaChange(n); });
    // The favoured name marks a person.
    for (const char* nome :
         {"DBEdit32", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido", "DBEdit4"})
        C<TDBEdit>(nome).OnExit = [this](TComponent*) {
            if (!texto("RAZAO_SOCIAL_FAVORECIDO").empty()) poe("TIPO_PESSOA_FAVORECIDO", Value("F"));
        };
    // Safra's clearing choice runs the same handling, on the Banrisul choice.
    for (const char* camara : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        C<TDBRadioGroup>(camara).OnClick = [this](TComponent* s) { rgpBanrisulCamaraCompensacaoClick(s); };
    C<TDBEdit>("DBEdit11").OnExit = [this](TComponent* s) { DBEdit11Exit(s); };
    clique("SpeedButton9", [this](TComponent* s) { SpeedButton9Click(s); });
    // Wires an exit event to a member function. It is kept apart from clique() because it takes a
    // member pointer, which lets DBEdit5 and AdrockDBRadioGroup6 share one handler.
    auto saida = [this](const char* nome, void (TF_Titulo_Pagar_Detalhe_Modalidade::*f)(TComponent*)) {
        C<TWinControl>(nome).OnExit = [this, f](TComponent* s) { (this->*f)(s); };
    };
    using F = TF_Titulo_Pagar_Detalhe_Modalidade;
    clique("AdrockRadioGroup2", [this](TComponent* s) { AdrockRadioGroup2Click(s); });
    saida("AdrockRadioGroup2", &F::AdrockRadioGroup2Exit);
    saida("AdrockRadioGroup3", &F::AdrockRadioGroup3Exit);
    saida("AdrockDBDateTimeEdit4", &F::AdrockDBDateTimeEdit4Exit);
    saida("cxDBRadioGroup10", &F::cxDBRadioGroup10Exit);
    saida("DBEdit5", &F::DBEdit5Exit);
    saida("AdrockDBRadioGroup6", &F::DBEdit5Exit);
    saida("DBEdit184", &F::DBEdit184Exit);
    for (const char* nome : {"ckPagFGTSBB", "ckPagFGTSReal", "CkBPgtoFGTSSicoob", "cxDBCheckBox1", "cxDBCheckBox2"})
        clique(nome, [this](TComponent* s) { PagamentoFGTSClick(s); });
    // The clear buttons of the bill sub-pages: the barcode, or the four
    // typed-line blocks; the row loses what it kept of them.
    const std::pair<const char*, const char*> limparBarra[] = {
        {"SpeedButton27", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {"SpeedButton24", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {"SpeedButton39", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {"SpeedButton30", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {"btnCodBarraSofisaCtaTriComCodigoBarra", "EdtCodBarraSofisaCtaTriComCodigoBarra"}};
    // Two of these buttons clear the same Sofisa barcode edit, so a field may appear more than
    // once but a button should not.
    for (const auto& [botao, campo] : limparBarra)
        clique(botao, [this, c = campo](TComponent*) {
            // In an edited row the column is cleared and the bound edit follows it. Otherwise the
            // row must not be written, and just the text on the screen goes.
            TDBEdit& e = C<TDBEdit>(c);
            if (emEdicao())
                limpa({"CODIGO_BARRA_BOLETO"});
            else
                e.SetText("");
            if (e.CanFocus()) e.SetFocus();
        });
    const std::pair<const char*, const char*> limparLinha[] = {{"SpeedButton13", "BradescoCtaTriComCodigoBarra"},
                                                               {"SpeedButton28", "SantanderCtaTriComCodigoBarra"},
                                                               {"SpeedButton32", "SicoobCtaTriComCodigoBarra"}};
    for (const auto& [botao, sufixo] : limparLinha)
        clique(botao, [this, s = std::string(sufixo)](TComponent*) {
            // The whole typed line and its four blocks go together, so that no part of the old
            // number stays in the row. Outside an edit the four box names are put together from
            // prefix, block number and suffix, such as edtLinDig1SantanderCtaTriComCodigoBarra;
            // Sicoob's begin with a capital E.
            if (emEdicao())
                limpa({"LINHA_DIGITAVEL_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                       "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"});
            else
                for (int b = 1; b <= 4; ++b)
                    C<TDBEdit>((s == "SicoobCtaTriComCodigoBarra" ? "EdtLinDig" : "edtLinDig") + std::to_string(b) + s)
                        .SetText("");
        });
    // A page chosen by hand goes through the same display rules as one chosen by code.
    C<TPageControl>("PageControl1").OnChange = [this](TComponent*) { MostraPaginaModalidade(); };
    // The remaining groups of events are wired last; like the ones above they need the finished
    // controls.
    ligaEventosBoleto();
    ligaEventosFornecedor();
    ligaEventosTributos();
    ligaEventosPix();
}

// ---- the row ----

bool TF_Titulo_Pagar_Detalhe_Modalidade::emEdicao() const {
    // False without a table and while the row is merely browsed. Handlers that also run outside an
    // edit test this before they write.
    return MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert);
}
bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const { return MainTable && MainTable->State() == db::dsInsert; }
// A column the query does not carry reads as null, so callers cannot tell a missing column from an
// empty one.
Value TF_Titulo_Pagar_Detalhe_Modalidade::valor(const char* coluna) const {
    db::TField* f = linha().FindField(coluna);
    return f ? f->Value() : Value();
}
// The text form of valor(): a missing column gives an empty string, which lets callers compare
// codes without a null test.
std::string TF_Titulo_Pagar_Detalhe_Modalidade::texto(const char* coluna) const {
    db::TField* f = linha().FindField(coluna);
    return f ? f->AsString() : std::string();
}
// The columns read with the row's bank and supplier (names, layout) are
// written only where the query carries them.
void TF_Titulo_Pagar_Detalhe_Modalidade::poe(const char* coluna, const Value& v) {
    // A missing column is skipped silently and a null value clears the field. This does not put
    // the row into edit mode; the caller has to see to that.
    db::TField* f = linha().FindField(coluna);
    if (!f) return;
    if (v.isNull())
        f->Clear();
    else
        f->SetValue(v);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::limpa(std::initializer_list<const char*> colunas) {
    for (const char* c : colunas) poe(c, Value());
}
Value TF_Titulo_Pagar_Detalhe_Modalidade::tituloAtual(const char* coluna) const {
    // Reads from the title screen, not from this form's row. With that screen closed or its query
    // inactive the result is null, the same as for a missing column.
    if (!F_Titulo_Pagar || !F_Titulo_Pagar->Q_TituloPagar.Active()) return {};
    db::TField* f = F_Titulo_Pagar->Q_TituloPagar.FindField(coluna);
    return f ? f->Value() : Value();
}

std::string TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(const Value& codigo) const {
    // The name is for display, so a failing lookup gives an empty name instead of stopping the
    // caller. A null code returns before the database is asked.
    try {
        if (codigo.isNull()) return {};
        return core::BuscaValor("TORVO_FIN.BANCO", "NOME", "CODIGO_BANCO", codigo).toString();
    } catch (const std::exception&) {
        return {};
    }
}

// ---- creation ----

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TComponent* Sender) {
    // The inherited creation runs first; the texts after it are constant for the life of the form
    // and are built once.
    framework::TF_DetailGrid2::FormCreate(Sender);
    SQL_TipoDocUnb = montaTipoDocUnb();
    SQL_FilialCitiBank = montaFilialCitiBank();
    // The markers stand inside quotes, so to the database they are plain text and not comments.
    // Run unchanged, the query gives one row holding the three marker texts.
    SQL_Boleto = "SELECT " + std::string(kPrg) +
                 " '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO,"
                 " '/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL";
}

// ---- showing ----

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TComponent* Sender) {
    // What the previous title locked comes back before any rule paints.
    restauraTravas();
    // 1.
    FirstTabField = &C<TDBEdit>("DBEdit2");
    // Connects the bound controls to the row. It is skipped when the table is already the right
    // one, so showing the form again does not rebind them.
    if (DS_Modalidade.DataSet() != MainTable) DS_Modalidade.SetDataSet(MainTable);
    // 2.
    B_Novo->SetEnabled(true);
    // 3.
    if (MainTable->State() == db::dsEdit) leiaute_pagfor = texto("LEIAUTE_PAGFOR");
    // 4.
    C<TPanel>("pnlPagadorItau").SetVisible(false);
    // The bank page is settled before the inherited FormShow() runs.
    MostraTabBanco();
    framework::TF_DetailGrid2::FormShow(Sender);
    Q_Grid.Close();
    // Read once and used by steps 5, 7 and 10, so these decide on the kind the row had at this
    // point.
    const std::string modalidade = texto("MODALIDADE_PAGAMENTO");
    // 5.
    if (!em(modalidade, {"45", "47"}) && !C<TDBEdit>("DBEdit19").Text().empty()) CampoBancoFornecedorExit("DBEdit19");
    // 6.
    for (const char* e : {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb",
                          "edtCodBarCtb", "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"})
        C<TEdit>(e).SetText("");
    // For the same reason the layout choices return to their first option.
    for (const char* g : {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal", "rgTipoLayoutUnb",
                          "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander", "rgTipoLayoutBradesco",
                          "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob",
                          "rgTipoLayoutSantanderCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        C<TRadioGroup>(g).SetItemIndex(0);
    // 7.
    if (C<TTabSheet>("TabBradesco").Visible())
        mostraSubPaginaPagfor(modalidade, false);
    else if (C<TTabSheet>("TabHSBC").Visible())
        mostraSubPaginaHSBC(modalidade, true);
    // 8.
    C<TTabSheet>("TabPix").SetTabVisible(false);
    // Runs before MostraPaginaModalidade(), so the display rules come after the BB kind has been
    // settled.
    DefineModalidadeBB();
    MostraPaginaModalidade();
    // 9. A failing read leaves the column as it is.
    if (inserindo()) {
        // A new row starts with the supplier's account. An existing one is left alone, as its
        // account may differ on purpose from the supplier's record.
        const Value fornecedor = tituloAtual("CODIGO_FORNECEDOR");
        // Left is the column of this row, right the one in the supplier table. They differ in most
        // pairs: DIGITO_CONTA_FORNECEDOR is filled from DIGITO_CONTA_CORRENTE.
        const std::pair<const char*, const char*> dados[] = {{"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
                                                             {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
                                                             {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
                                                             {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
                                                             {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"}};
        for (const auto& [coluna, doFornecedor] : dados) {
            // A column that already holds something keeps it; just null or empty ones are filled.
            if (!valor(coluna).isNull() && !texto(coluna).empty()) continue;
            try {
                // One lookup per column, each in its own try, so a failure costs that column and
                // the next is still tried.
                const Value v = core::BuscaValor("TORVO_MAT.FORNECEDOR", doFornecedor, "CODIGO_FORNECEDOR", fornecedor);
                if (!v.isNull()) poe(coluna, v);
            } catch (const std::exception&) {}
        }
    }
    // 10. A key kind "05" (bank details) pays the PIX to the account: the
    // account stays.
    const bool editado = MainTable->State() == db::dsEdit;
    // With kind "45" and key kind "01" the six account columns and the QR code are cleared and the
    // key stays. With "47" in an edited row the account, the key kind and the key are cleared and
    // the QR code stays. The key kind has to be tested before that second clearing, since "05" is
    // what spares the account. A new row with "47" is not touched.
    if (modalidade == "45" || (modalidade == "47" && editado)) {
        if (texto("TIPO_CHAVE") != "05")
            limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                   "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        if (modalidade == "45")
            limpa({"PIX_QRCODE"});
        else
            limpa({"TIPO_CHAVE", "CHAVE_PIX"});
    }
    // 11.
    const Value favorecido = tituloAtual("CODIGO_FAVORECIDO");
    // The button updates the supplier's record, so it is offered while the title has no favoured
    // party of its own: a null code or 0.
    C<TSpeedButton>("B_AtualizaCadForn").SetEnabled(favorecido.isNull() || favorecido.asDouble() == 0);
    // 12.
    AbreLeitorCodBar();
    // 13.
    if (favorecido.asDouble() > 0) travaFavorecido();
    // 14.
    NovoCodBanco = valor("CODIGO_BANCO_FORNECEDOR").asDouble();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::restauraTravas() {
    // Entries are replayed in the order they were saved, so a control must be saved once per lock.
    // A second entry would hold the locked state and win.
    for (const Trava& t : travas_) {
        t.controle->SetEnabled(t.enabled);
        t.controle->SetReadOnly(t.readOnly);
        t.controle->SetColor(t.cor);
        // A bound control has a read-only flag in its data link too, and both are set back
        // together.
        if (auto* d = dynamic_cast<TDataBound*>(t.controle)) d->DataLink().SetReadOnly(t.readOnly);
    }
    // Emptied because pintaEdicao() treats a control in this list as locked. Entries left behind
    // would keep fields closed for the next title.
    travas_.clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::travaFavorecido() {
    // Records the state as it is at the call, so it has to run before the control is changed.
    auto guarda = [this](TControl& c) { travas_.push_back({&c, c.Enabled(), c.ReadOnly(), c.Color()}); };
    for (const char* b : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1",
                          "psqBancoUnb1", "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"}) {
        TSpeedButton& botao = C<TSpeedButton>(b);
        guarda(botao);
        botao.SetEnabled(false);
    }
    // The fields are chosen by column and not by name, so an edit that any bank page binds to one
    // of these columns is locked along with the others.
    const std::vector<std::string> travadas = {
        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
        "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR", "CNPJ_CPF_FAVORECIDO"};
    // Walks over all components of the form, including those on bank pages that are hidden at the
    // moment.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* e = dynamic_cast<TDBEdit*>(c)) {
            const bool trava = std::find(travadas.begin(), travadas.end(), e->DataField()) != travadas.end();
            if (trava) {
                guarda(*e);
                e->SetReadOnly(true);
            }
            // Edits that some other rule made read-only turn grey as well. They are saved first
            // unless the lock above has just done so, which keeps one entry per control.
            if (e->ReadOnly()) {
                if (!trava) guarda(*e);
                e->SetColor(clBtnFace);
            }
        } else if (auto* g = dynamic_cast<TDBRadioGroup*>(c); g && g->DataField() == "TIPO_PESSOA_FAVORECIDO") {
            // The kind of person belongs to the favoured party, so it is closed as well, but keeps
            // its colour.
            guarda(*g);
            g->SetReadOnly(true);
        }
    }
}

// ---- the bank page ----

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberta = MainTable && MainTable->Active();
    // Without an open table the code becomes -1 and aberta stays false, so each bank page ends up
    // hidden.
    const int banco = aberta ? static_cast<int>(valor("CODIGO_BANCO_MODALIDADE").asDouble()) : -1;
    for (const PaginaBanco& p : PaginasBanco()) {
        bool visivel = aberta && banco == p.Banco;
        // Bank 237 has two pages, and the layout picks one. With "CNAB 240" both sides are true
        // for TabBradescoCNAB240 and differ for the other page; with any other layout, an empty
        // one included, the other page is shown.
        if (p.Banco == 237)
            visivel = visivel && ((leiaute_pagfor == "CNAB 240") == (std::string(p.Pagina) == "TabBradescoCNAB240"));
        TTabSheet& t = C<TTabSheet>(p.Pagina);
        // Both the tab and the sheet are switched, because FormShow() later asks Visible() of the
        // sheet to find out which page is in use.
        t.SetTabVisible(visivel);
        t.SetVisible(visivel);
        if (visivel) C<TPageControl>("PageControl1").SetActivePage(&t);
    }
    // The amount lock of some Pagfor kinds belongs to that page.
    if (!C<TTabSheet>("TabBradesco").Visible()) pintaEdicao("DBEditValor", true);
    // Forgets the last payment kind, since it belonged to the bank shown before, and the display
    // rules below start afresh.
    V_ModalidadePagamento.clear();
    // These four codes have the shared bank lists loaded. It happens before
    // MostraPaginaModalidade() so that the lists are filled when the page is set up.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreListasBanco();
    MostraPaginaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    const Value banco = valor("CODIGO_BANCO_MODALIDADE");
    for (db::TQuery* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
        // Closed first because an open query would keep the rows of the former bank; the new
        // parameter takes effect at Open().
        q->Close();
        q->ParamByName("codigo_banco").SetValue(banco);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::releBancoFavorecido() {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // The first bank found wins: the one saved in this modality row, then the one in the
    // supplier's record, then the one of the active account with the lowest id of the supplier's
    // entity. If none has a bank, the result is null.
    q.SQL().Add("SELECT " + std::string(kPrg) +
                " NVL((SELECT M.CODIGO_BANCO_FORNECEDOR FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M"
                "       WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"
                "     NVL((SELECT F.CODIGO_BANCO FROM TORVO_FIN.TITULO_PAGAR T, TORVO_MAT.FORNECEDOR F"
                "           WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR),"
                "         (SELECT C.CODIGO_BANCO FROM TORVO_FIN.TITULO_PAGAR T, TORVO_MAT.FORNECEDOR F,"
                "                 TORVO_FIN.CONTA_CORRENTE_ENTIDADE C"
                "           WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                "             AND C.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)"
                "                   FROM TORVO_FIN.CONTA_CORRENTE_ENTIDADE C2"
                "                  WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)))) CODIGO_BANCO"
                "  FROM DUAL");
    // An empty modality id matches no row, so the search goes on to the supplier's bank. The title
    // number is used in both supplier branches.
    q.ParamByName("titulo").SetAsString(texto("SEQUENCIAL_TITULO_PAGAR"));
    q.ParamByName("titulo_modalidade").SetAsString(texto("ID_TITULO_PAGAR_MODALIDADE"));
    q.Open();
    if (q.Eof()) return;
    const Value banco = q.FieldByName("CODIGO_BANCO")->Value();
    db::TField* campo = linha().FindField("CODIGO_BANCO_FORNECEDOR");
    if (!campo) return;
    // A field locked on the screen keeps its bank.
    bool travado = campo->ReadOnly();
    // The field itself may be writable while an edit on the screen is locked, as travaFavorecido()
    // does. The first locked edit found ends the search.
    for (int i = 0; i < ComponentCount() && !travado; ++i)
        if (auto* e = dynamic_cast<TDBEdit*>(Components(i)); e && e->DataField() == "CODIGO_BANCO_FORNECEDOR")
            travado = e->ReadOnly();
    // An edited row takes the bank that was read even if it holds another: with 33 saved and 341
    // on the screen, 33 comes back. A new row takes it only while its bank is null. A null result
    // does not erase anything.
    if (!travado && !banco.isNull() && (MainTable->State() == db::dsEdit || campo->IsNull()))
        poe("CODIGO_BANCO_FORNECEDOR", banco);
    // The name is looked up from the code the row now holds, so the two agree even when the code
    // was locked and kept.
    poe("BANCO_CREDITO", Value(nomeBanco(valor("CODIGO_BANCO_FORNECEDOR"))));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TComponent*) {
    const Value banco = valor("CODIGO_BANCO_MODALIDADE");
    // An empty or zero code skips the lookup but still reaches MostraTabBanco(), which then finds
    // no page for it.
    if (!banco.isNull() && banco.asDouble() != 0) {
        if (emEdicao()) releBancoFavorecido();
        // Limited to banks with an electronic payment remittance. A bank without one gives no
        // result here, just like a code that does not exist.
        auto dados = core::BuscaValores("TORVO_FIN.BANCO", "NOME, LEIAUTE_PAGFOR", "CODIGO_BANCO", banco,
                                        "REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL");
        leiaute_pagfor = dados ? dados->ParamByName("LEIAUTE_PAGFOR").AsString() : std::string();
        if (emEdicao()) poe("BANCO_MODALIDADE", dados ? Value(dados->ParamByName("NOME").AsString()) : Value());
        // A bank without a layout counts as not found too. The pages are hidden before Abort(),
        // which ends the handler, so MostraTabBanco() does not run and no page stays open for this
        // code.
        if (core::Trim(leiaute_pagfor).empty()) {
            MessageDlg("Banco não Localizado! Por favor, verifique!", mtError, mbOK);
            for (const PaginaBanco& p : PaginasBanco()) {
                C<TTabSheet>(p.Pagina).SetTabVisible(false);
                C<TTabSheet>(p.Pagina).SetVisible(false);
            }
            Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(TComponent* Sender) {
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    // The search form is shared by the screens, so the former statement is cleared before this one
    // is added.
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add("SELECT " + std::string(kPrg) +
                      " NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TORVO_FIN.BANCO"
                      " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND UPPER(NOME) LIKE :wordsearch"
                      " ORDER BY NOME");
    // The code, the second column.
    p.ResultField = 2;
    p.WordSearch = true;
    const Value codigo = p.Open();
    // A search closed without a choice leaves the row as it was, and not even edit mode is
    // entered.
    if (codigo.isNull() || codigo.toString().empty()) return;
    // A browsed row has to enter edit mode before poe() can write the code. After that the path is
    // the same as for a typed code.
    if (!emEdicao()) MainTable->Edit();
    poe("CODIGO_BANCO_MODALIDADE", codigo);
    DBEdit2Exit(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CadastraBancosClick(TComponent*) {
    // A bank screen the host has open is the global one again afterwards.
    framework::GlobaisDaTela globais;
    globais.Aponta(banks::F_Banco, Create<banks::TF_Banco>(&Application(), "F_Banco"))->ShowModal();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(TComponent*) {
    TDBRadioGroup& camara = C<TDBRadioGroup>("rgpBanrisulCamaraCompensacao");
    // A disabled choice has no say, so nothing is enabled, cleared or refused because of it.
    if (!camara.Enabled()) return;
    // Index 2 is the third option, the PIX one.
    const bool pix = camara.ItemIndex() == 2;
    for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
        C<TControl>(c).SetEnabled(pix);
    core::AjustaControleEdicao(&C<TDBEdit>("edt_Banrisul_chave_pix"), pix);
    const std::string modalidade = texto("MODALIDADE_PAGAMENTO");
    // Any kind other than a PIX transfer loses its key and key kind, whichever clearing option was
    // clicked. This precedes the message below, so a refused PIX choice has already cleared them.
    if (!contidoEm45(modalidade) && emEdicao()) limpa({"CHAVE_PIX", "TIPO_CHAVE"});
    if (pix && !contidoEm45(modalidade)) {
        Application().MessageBox(
            "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"", kCaptionBanrisul,
            MB_ICONINFORMATION);
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(TComponent*) {
    const Value codigo = valor("CODIGO_PARAMETRO_PAG_INSS");
    // An empty code or "0" means no payment code, and there is nothing to look up.
    if (codigo.isNull() || codigo.toString().empty() || codigo.toString() == "0") return;
    // An unknown code or a failing query leaves the description and the id as they were. When
    // found, both are written together so that they describe the same code.
    try {
        auto dados = core::BuscaValores("TORVO_RH.PARAMETRO_PAGAMENTO_INSS", "DESCRICAO, ID_PARAMETRO_PAGAMENTO_INSS",
                                        "CODIGO", codigo);
        if (!dados) return;
        poe("DESCRICAO_PARAMETRO_PAG_INSS", Value(dados->ParamByName("DESCRICAO").AsString()));
        poe("ID_PARAMETRO_PAGAMENTO_INSS", Value(dados->ParamByName("ID_PARAMETRO_PAGAMENTO_INSS").AsString()));
    } catch (const std::exception&) {}
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click(TComponent* Sender) {
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add("SELECT " + std::string(kPrg) +
                      " CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\""
                      " FROM TORVO_RH.PARAMETRO_PAGAMENTO_INSS WHERE UPPER(DESCRICAO) LIKE :wordsearch"
                      " ORDER BY CODIGO");
    // Here the code is the first column, unlike in the bank search, where it is the second.
    p.ResultField = 1;
    p.WordSearch = true;
    const Value codigo = p.Open();
    if (codigo.isNull() || codigo.toString().empty()) return;
    // Edit mode comes before the write. DBEdit11Exit() then adds the description and the id just
    // as it does for a typed code.
    if (!emEdicao()) MainTable->Edit();
    poe("CODIGO_PARAMETRO_PAG_INSS", codigo);
    DBEdit11Exit(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pintaEdicao(const char* nome, bool editavel) {
    TDBEdit& e = C<TDBEdit>(nome);
    // A field closed by travaFavorecido() is not opened again by a display rule. Closing is let
    // through, so the rules can add restrictions but not lift that lock.
    if (editavel && std::any_of(travas_.begin(), travas_.end(), [&](const Trava& t) { return t.controle == &e; }))
        return;
    e.SetReadOnly(!editavel);
    e.SetColor(editavel ? clWindow : clMenu);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click(TComponent*) {
    // The second option shows group 4 and hides group 3. Anything else, no choice included, does
    // the opposite, so one of the two is visible after a click.
    const bool mesmoTitular = C<TDBRadioGroup>("AdrockRadioGroup2").ItemIndex() == 1;
    C<TControl>("AdrockRadioGroup3").SetVisible(!mesmoTitular);
    C<TControl>("AdrockRadioGroup4").SetVisible(mesmoTitular);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit(TComponent*) {
    // An untouched purpose gets the default "1" when the field is left. Blanks count as untouched,
    // and a browsed row is not written.
    if (emEdicao() && core::Trim(texto("FINALIDADE_DOC")).empty()) poe("FINALIDADE_DOC", Value("1"));
    // Focus goes to the first of the two groups that is visible, which depends on what
    // AdrockRadioGroup2Click() has shown.
    for (const char* lista : {"AdrockRadioGroup3", "AdrockRadioGroup4"})
        if (TWinControl& l = C<TWinControl>(lista); l.Visible()) {
            if (l.CanFocus()) l.SetFocus();
            break;
        }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit(TComponent*) {
    const std::string conta = core::Trim(texto("TIPO_CONTA"));
    // Empty, "1" and "2" are all replaced by the two-digit "01". Other codes, such as "02", are
    // kept.
    if (emEdicao() && (conta.empty() || conta == "1" || conta == "2")) poe("TIPO_CONTA", Value("01"));
    if (TWinControl& l = C<TWinControl>("AdrockDBRadioGroup1"); l.CanFocus()) l.SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit(TComponent*) {
    const std::string livre = texto("CAMPO_LIVRE");
    // The column must end up as "C" or "D"; any other content, an empty one included, becomes "C".
    if (emEdicao() && livre != "C" && livre != "D") poe("CAMPO_LIVRE", Value("C"));
    if (TWinControl& l = C<TWinControl>("AdrockRadioGroup2"); l.CanFocus()) l.SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(TComponent*) {
    TWinControl& tipo = C<TWinControl>("cxDBRadioGroup18");
    // While the document-type group is hidden the field does not apply: no default is written and
    // the focus is left alone.
    if (!tipo.Visible()) return;
    if (emEdicao() && core::Trim(texto("TIPO_DOCUMENTO")).empty()) poe("TIPO_DOCUMENTO", Value("01"));
    if (tipo.CanFocus()) tipo.SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(TComponent*) {
    // Also runs when AdrockDBRadioGroup6 is left. Here the default is "20", so whichever handler
    // meets an empty FINALIDADE_DOC first decides its value.
    if (emEdicao() && core::Trim(texto("FINALIDADE_DOC")).empty()) poe("FINALIDADE_DOC", Value("20"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFGTSClick(TComponent* Sender) {
    if (!emEdicao()) return;
    // The box is read when clicked: the row has its value at once.
    if (auto* caixa = dynamic_cast<TDBCheckBox*>(Sender)) {
        // Writes just when the row differs from the box, so the row is not marked as changed for
        // nothing. Code that reads the column afterwards sees the new state.
        const std::string marcado = caixa->Checked() ? "1" : "0";
        if (texto("PAGAMENTO_FGTS") != marcado) poe("PAGAMENTO_FGTS", Value(marcado));
    }
    // Has to follow the write above, as it reads the column back. It applies to new rows; an
    // existing row keeps its kind of contributor.
    if (inserindo() && valor("PAGAMENTO_FGTS").asDouble() == 1) poe("TIPO_CONTRIBUINTE", Value(2));
    // The controls shown can depend on the FGTS mark, so the page is set up again with the new
    // value.
    MostraPaginaModalidade();
}

// Passes straight on to the rule that sets the value of the boleto fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit184Exit(TComponent*) { SetaValorCampoBoleto(); }

// ---- saving ----

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    // The checks concern bank 41 and run before the inherited save. Each failed one shows its
    // message and calls Abort(), so the save is not reached and the row stays as it is on the
    // screen.
    if (valor("CODIGO_BANCO_MODALIDADE").asDouble() == 41) {
        const std::string modalidade = texto("MODALIDADE_PAGAMENTO");
        // The same rule as in rgpBanrisulCamaraCompensacaoClick(), repeated because the payment
        // kind can change after the clearing option was clicked.
        if (C<TDBRadioGroup>("rgpBanrisulCamaraCompensacao").ItemIndex() == 2 && !contidoEm45(modalidade)) {
            Application().MessageBox(
                "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
                kCaptionBanrisul, MB_ICONINFORMATION);
            Abort();
        }
        if (contidoEm45(modalidade)) {
            // An index below 0 means that no key kind has been picked.
            TDBRadioGroup& tipo = C<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
            if (tipo.ItemIndex() < 0) {
                Application().MessageBox(
                    "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                    "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique",
                    kCaptionBanrisul, MB_ICONINFORMATION);
                Abort();
            }
            // Items 0 to 3 need a key, and one made of blanks counts as empty. An item from index
            // 4 on is saved without a key.
            if (tipo.ItemIndex() < 4 && core::Trim(C<TDBEdit>("edt_Banrisul_chave_pix").Text()).empty()) {
                Application().MessageBox(
                    "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                    "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique",
                    kCaptionBanrisul, MB_ICONINFORMATION);
                Abort();
            }
        }
    }
    framework::TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TComponent* Sender) {
    // The handling done on leaving the PIX key runs ahead of the inherited save when the kind is
    // exactly "45", whichever bank the row has.
    if (texto("MODALIDADE_PAGAMENTO") == "45") ChavePixBradescoExit();
    framework::TF_DetailGrid2::B_GravaClick(Sender);
}

}  // namespace payables
