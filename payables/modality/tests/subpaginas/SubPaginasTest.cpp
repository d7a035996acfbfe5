// The sub-page of each payment kind on its bank page, and the favoured
// party, payer and drawer the showing fills in.
#include <map>
#include <sstream>

#include "payables/modality/tests/screen/ModalityScreenFixture.h"

namespace payables::testing {
namespace {

// What a case expects of a control or of the row.
enum class P { Visivel, Habilitado, Aba, Ativa, Caption, Item, Coluna };
// One expectation: le reads the live value for alvo as text and confere compares it with valor.
// For a column check alvo is a column of the row, for the other kinds it is a control's name.
struct Espera {
    P p;
    std::string alvo;
    std::string valor;
    // Used by the Item kind alone. A value of -1 means no position, and confere then leaves the
    // bracketed index out of its failure message.
    int item = -1;
};
// Flags travel as "1" and "0", the same texts le returns, so one string comparison serves both
// flags and captions.
Espera vis(std::string c, bool on) { return {P::Visivel, std::move(c), on ? "1" : "0"}; }
Espera hab(std::string c, bool on) { return {P::Habilitado, std::move(c), on ? "1" : "0"}; }
Espera aba(std::string c, bool on) { return {P::Aba, std::move(c), on ? "1" : "0"}; }
// The first argument is the page control and the second the name its active page must have. This
// checks the selection only; whether a tab is visible is a separate expectation made with aba.
Espera ativa(std::string pc, std::string pagina) { return {P::Ativa, std::move(pc), std::move(pagina)}; }
Espera cap(std::string c, std::string t) { return {P::Caption, std::move(c), std::move(t)}; }
// The position counts from zero, as ItemEnabled takes it: item("rgTipoServicoUnb", 4, true) wants
// the fifth choice enabled.
Espera item(std::string g, int i, bool on) { return {P::Item, std::move(g), on ? "1" : "0", i}; }
// The value is compared as text, and a column without a value is expected as "<null>", not as an
// empty string.
Espera col(std::string c, std::string v) { return {P::Coluna, std::move(c), std::move(v)}; }

// The tax panel of a letter on a bank page, by the page's naming.
std::string painel(const std::string& s, char letra) {
    // clang-format off
    static const std::map<char, std::string> base = {
        {'G', "pnlFGTS"},           {'X', "pnlDataExercicio"},     {'P', "pnlParcelaTributo"},
        {'R', "pnlReceitaTributo"}, {'O', "pnlValorOutrasEntidades"}, {'I', "pnlIeTributo"},
        {'V', "pnlDividaAtivaTributo"}, {'T', "pnlTipoServicoTributo"}, {'H', "pnlHonorario"},
        {'C', "pnlCodigoPagamento"}, {'N', "pnlNumReferencia"},      {'Y', "pnlTipoDocumentoTrib"}};
    // clang-format on
    if (s == "Real" && letra == 'X') return "pnlDataExercicio";
    // This panel and the Real exercise panel carry no bank suffix. So 'C' gives pnlCodigoPagamento
    // for Itau but pnlCodigoPagamentoBradesco for Bradesco, and these exceptions must come before
    // the general rule below.
    if (s == "Itau" && letra == 'C') return "pnlCodigoPagamento";
    // The lookup uses at, so a letter outside the table throws instead of quietly building a wrong
    // name. For example 'G' with "BB" gives pnlFGTSBB.
    return base.at(letra) + s;
}
// The letters shown and the letters hidden.
std::vector<Espera> letras(const std::string& s, const std::string& visiveis, const std::string& ocultas) {
    // Each letter yields one expectation: "G" shown and "XPROIVT" hidden make eight. A letter in
    // neither string is not checked at all, and an empty string adds nothing, which is how a case
    // limits itself to the panels it cares about.
    std::vector<Espera> v;
    for (char l : visiveis) v.push_back(vis(painel(s, l), true));
    for (char l : ocultas) v.push_back(vis(painel(s, l), false));
    return v;
}
// The favoured-party panels of a page.
std::vector<Espera> fd(const std::string& s, bool f, bool d) {
    // The first flag is for the name panel and the second for the data panel. They are separate
    // because several tax pages show the name while hiding the rest.
    return {vis("pnlFavorecido" + s, f), vis("pnlDadosFavorecido" + s, d)};
}
// The only visible tab of a sub-page control, active.
std::vector<Espera> sub(const std::string& pc, const std::string& ativaNome, const std::vector<std::string>& todas) {
    // Gives one expectation for the active page plus one per listed tab, so the three tabs of kBB
    // make four. The active name has to be in the list: otherwise every listed tab would be
    // expected hidden while an unlisted one is expected active.
    std::vector<Espera> v = {ativa(pc, ativaNome)};
    for (const std::string& t : todas) v.push_back(aba(t, t == ativaNome));
    return v;
}
// Joins two lists, keeping their order. Nothing is merged or overridden: if both parts name the
// same control, both expectations are checked, so they must agree. The first list is taken by
// value so that it can be extended and returned.
std::vector<Espera> mais(std::vector<Espera> a, const std::vector<Espera>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tabs that sub expects on each bank's page control. A tab left out of its list is never
// checked for being hidden, so a tab added to a page belongs here too. The names serve both for
// the lookup and for the comparison with the active page's name.
const std::vector<std::string> kBB = {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"};
// Bank 237 has two sets of tabs: this one under PageControl2 for the Pagfor layout, and kBradesco
// under pgFormaLancBradesco for CNAB 240. The layout in the bank register decides which page a
// case gets.
const std::vector<std::string> kPagfor = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp",
                                          "TabDDA"};
const std::vector<std::string> kBradesco = {
    "TabCreditoCCBradesco", "TabDupBancariaBradesco",           "TabTributoBradesco",
    "TabIpvaBradeco",       "TabContasTributosComCodigoBarras", "TabPix"};
// The Itaú cases that must leave the credit tab alone list their tabs one by one instead of using
// this list with sub, which would demand that the credit tab be hidden.
const std::vector<std::string> kItau = {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau",
                                        "tbPIX"};
const std::vector<std::string> kReal = {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"};
const std::vector<std::string> kUnb = {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"};
const std::vector<std::string> kCtb = {"TabCreditoCCCtb", "TabDupBancariaCtb"};
const std::vector<std::string> kSantander = {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander",
                                             "TabIpvaSantander", "TabContasTributosComCodigoBarrasSantander"};

// One row of the tables below. The cases fill it by position, so the order of the fields is part
// of every table; a new field fits at the end with a default value.
struct Caso {
    std::string nome;
    int banco;
    std::vector<std::pair<std::string, Value>> linha;  // besides the bank
    // Checked after the second showing, in this order. One wrong value does not stop the rest from
    // being checked.
    std::vector<Espera> espera;
    // Compared as a whole list, so an empty one states that no such routine may run.
    std::vector<std::string> chamadas;  // the other parts' routines run, in order
    // A null pointer registers bank 237 with an empty value, which is how the case with the empty
    // layout reaches the Pagfor page.
    const char* leiaute = "CNAB 240";   // of bank 237 in the register
    // A new row has its bank typed into the open screen; otherwise the row is stored first and
    // then opened. Some rules differ between the two: Pagfor 07 writes "C" to CAMPO_LIVRE on a new
    // row and leaves it null on a stored one.
    bool novo = false;
    // Runs between the first showing and the one that is checked. Cases use it to put a control in
    // the state opposite to the expected one, or in a state that has to survive, so that a pass
    // cannot come from what was there before.
    std::function<void(Tela&)> antes = {};
};

class SubPaginasTest : public ModalityScreenFixture {
protected:
    // The base class goes first, since the lines after it use its registers, its database and its
    // screen object.
    void SetUp() override {
        ModalityScreenFixture::SetUp();
        // Banks 104 and 2 are registered for two special cases: 104 has no page of its own, and 2
        // is the bank on which DefineModalidadeBB must change nothing.
        banco(104, "CAIXA", "CNAB 240");
        banco(2, "BANCO DOIS", "CNAB 240");
        // Gives company 1 the document and person type that the payer columns are compared with.
        // kEmpresa repeats these values, so the two must change together.
        run("UPDATE TORVO_FIS.EMPRESA SET CGC = '99888777000166', TIPO_PESSOA = 'J' WHERE CODIGO_EMPRESA = 1");
        // The screen reports here each routine it hands over to another part. The hook only notes
        // the name, which lets the tests check which routines were asked for and in what order.
        tela->AoChamarParte = [this](const std::string& r) {
            chamadas.push_back(r);
            // The name is recorded before the abort, so a routine that refuses still appears in
            // chamadas. The regional bank test relies on this when it expects exactly one entry
            // after a refusal.
            if (r == interrompe) ui::Abort();
        };
    }

    // Turns the present state into the text form that the builders above use. The control is
    // fetched by name on every call, so the answer is the state at that moment, not one held from
    // before the showing.
    std::string le(Tela& t, const Espera& e) {
        switch (e.p) {
        case P::Visivel: return t.C<ui::TControl>(e.alvo).Visible() ? "1" : "0";
        case P::Habilitado: return t.C<ui::TControl>(e.alvo).Enabled() ? "1" : "0";
        case P::Aba: return t.C<ui::TTabSheet>(e.alvo).TabVisible() ? "1" : "0";
        case P::Ativa: {
            ui::TTabSheet* a = t.C<ui::TPageControl>(e.alvo).ActivePage();
            // A page control may have no active page. The fixed text avoids following a null
            // pointer and makes the failure message readable.
            return a ? a->Name() : "<none>";
        }
        case P::Caption: return t.C<ui::TControl>(e.alvo).Caption();
        case P::Item: return t.C<ui::TCustomRadioGroup>(e.alvo).ItemEnabled(e.item) ? "1" : "0";
        // Reads the row and not the screen, so the answer covers what the showing wrote to a field
        // even if no control displays it.
        case P::Coluna: return campo(e.alvo);
        }
        // Every enumerator returns above, so this is reached only by a value outside the
        // enumeration. A new kind of expectation needs its own case, or it would be read as an
        // empty text.
        return {};
    }
    // Uses EXPECT and not ASSERT, so one run reports all the wrong controls of a case. The message
    // names the target and adds the position for a radio choice, as in rgTipoServicoUnb[4].
    void confere(Tela& t, const std::vector<Espera>& espera) {
        for (const Espera& e : espera)
            EXPECT_EQ(le(t, e), e.valor) << e.alvo << (e.item >= 0 ? "[" + std::to_string(e.item) + "]" : "");
    }

    // The row shown (stored, or new with its bank typed in), the case's own
    // preparation, then the sub-page shown once more and looked at.
    void executa(const Caso& c) {
        // Many cases share one test, so the trace is what ties a failed comparison to its case.
        SCOPED_TRACE(c.nome);
        // The layout is registered again for every case, whatever its bank. Without this a PAGFOR
        // or empty layout from one case would still apply to the next case of bank 237.
        banco(237, "BRADESCO", c.leiaute ? Value(c.leiaute) : Value());
        // Set inside the callback and checked at the end. If mostra never called it, no
        // expectation would be evaluated and the case would pass without having tested anything.
        bool olhou = false;
        // Shared by the new and the stored row. The screen has been shown once when it starts; the
        // steps inside then prepare the controls, empty the call list, show the sub-page again and
        // compare.
        auto olha = [&](Tela& t) {
            olhou = true;
            if (c.antes) c.antes(t);
            // Emptied after the preparation and just before the showing, so that the calls of the
            // first showing, or of anything antes did, are not counted.
            chamadas.clear();
            t.MostraPaginaModalidade();
            confere(t, c.espera);
            // The whole lists are compared: a routine run twice, in another order or in excess
            // fails the case just as one not run does.
            EXPECT_EQ(chamadas, c.chamadas);
        };
        if (c.novo) {
            abre();
            mostra(true, [&](Tela& t) {
                // Setting the field does not leave the edit box, so the exit handler is called by
                // hand on the next line to have the screen react to the typed bank.
                q_.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(Value(c.banco));
                t.DBEdit2Exit(nullptr);
                // The case's columns come after the bank's exit handler, so they are not
                // overwritten by anything that handler puts in the row.
                for (const auto& [coluna, v] : c.linha) q_.FieldByName(coluna)->SetValue(v);
                olha(t);
            });
        } else {
            // Works on a copy because the case is constant and its row lists only the columns
            // besides the bank. The full row is stored before the screen is opened on it.
            auto colunas = c.linha;
            colunas.emplace_back("CODIGO_BANCO_MODALIDADE", Value(c.banco));
            linha(colunas);
            abre();
            mostra(false, olha);
        }
        EXPECT_TRUE(olhou);
    }
    // The cases run in order within one test and the controls keep their state from one to the
    // next. Some depend on it: "BB 99 after 23" expects the panels that 23 showed, and "Real 19"
    // expects the label that 18 set. Moving or inserting a case can therefore change what a later
    // one finds.
    void executa(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) executa(c);
    }

    // A third party the title is paid to: supplier 57 and its account.
    void tituloComFavorecido57() {
        // Prepares a title whose favoured party is not its supplier. The name belongs to supplier
        // 57, while the document 11122233344 and the bank data are in account 5701, so a test can
        // tell which record each filled column came from.
        fornecedor(57, "FAVORECIDO CINQUENTA E SETE", "F57", 57);
        run("INSERT INTO TORVO_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
            "ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, CNPJ_CPF_FAVORECIDO, "
            "ATIVA) VALUES (5701, 10, 57, 341, '1234', '5', '98765', '0', '11122233344', 1)");
        // The title points both to the favoured party and to the account. It is updated before the
        // screen is opened on it below.
        run("UPDATE TORVO_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 57, ID_CONTA_CORRENTE_ENTIDADE = 5701 "
            "WHERE SEQUENCIAL_TITULO_PAGAR = :T",
            {{"T", {}, Value(titulo_)}});
        // Reopens with the changed title, so this helper has to run before the abre and mostra of
        // the test that uses it.
        abreComoABaixa(1, titulo_);
    }

    // Filled by the hook set in SetUp. It grows across showings, so whoever compares it must empty
    // it just before the showing of interest.
    std::vector<std::string> chamadas;
    // The routine at which the hook aborts. Only the regional bank test sets it, and it clears it
    // again to let the same showing run to its end.
    std::string interrompe;
};

// The expected calls of most cases that select a boleto sub-page: building the boleto grid and
// nothing else.
const std::vector<std::string> kGrade = {"MontaGridCamposBoleto"};

// Gathers the choices that depend on more than the code of the payment kind: the FGTS flag, the
// layout of bank 237, the favoured bank, a new or a stored row, the text of the list, and banks
// with no sub-page.
TEST_F(SubPaginasTest, EdgeCasesOfTheSubPagesPerBank) {
    auto m = [](const char* codigo) { return std::pair<std::string, Value>("MODALIDADE_PAGAMENTO", Value(codigo)); };
    // Not constant, because a loop and a second table add to it before it runs. The first two
    // cases differ only in PAGAMENTO_FGTS: with 1 the service type stays at 20 and the tax tab
    // appears, with 0 the type becomes 98 and the tab is hidden.
    std::vector<Caso> casos = {
        {"BB 11 paying FGTS: boleto page with the tax tab beside it, FGTS panel, service type kept",
         1,
         {m("11"), {"PAGAMENTO_FGTS", Value(1)}, {"FINALIDADE_DOC", Value("20")}},
         mais({ativa("pgFormaLancBB", "TabDupBancariaBB"), aba("TabDupBancariaBB", true), aba("TabTributoBB", true),
               aba("TabCreditoCCBB", false), vis("ckPagFGTSBB", true), col("FINALIDADE_DOC", "20")},
              mais(fd("BB", true, false), letras("BB", "G", "XPROIVT"))),
         kGrade},
        {"BB 11 not paying FGTS: no tax tab, no FGTS panel, service type 98",
         1,
         {m("11"), {"PAGAMENTO_FGTS", Value(0)}, {"FINALIDADE_DOC", Value("20")}},
         mais({ativa("pgFormaLancBB", "TabDupBancariaBB"), aba("TabTributoBB", false), col("FINALIDADE_DOC", "98")},
              letras("BB", "", "GXPROIVT")),
         kGrade},
        {"Bradesco CNAB 240 layout: the CNAB 240 page and its sub-pages",
         237,
         {m("01")},
         mais({aba("TabBradescoCNAB240", true), aba("TabBradesco", false)},
              mais(sub("pgFormaLancBradesco", "TabCreditoCCBradesco", kBradesco), fd("Bradesco", true, true))),
         {}},
        {"Bradesco with an empty layout: the Pagfor page",
         237,
         {m("03")},
         mais({aba("TabBradesco", true), aba("TabBradescoCNAB240", false), vis("PageControl2", true),
               cap("TabSheet_doc", "DOC - Documento de Ordem de Crédito")},
              sub("PageControl2", "TabSheet_doc", kPagfor)),
         {},
         nullptr},
        {"Pagfor 30 with favoured bank 237: tracked-boleto fields hidden",
         237,
         {m("30"), {"CODIGO_BANCO_FORNECEDOR", Value(237)}},
         mais({vis("Panel14", false), cap("TabDDA", "Rastreamento de Titulos (DDA)")},
              sub("PageControl2", "TabDDA", kPagfor)),
         {},
         "PAGFOR",
         false,
         [](Tela& t) { t.C<ui::TPanel>("Panel14").SetVisible(true); }},
        {"Pagfor 30 with no favoured bank: hidden",
         237,
         {m("30")},
         {vis("Panel14", false)},
         {},
         "PAGFOR",
         false,
         [](Tela& t) { t.C<ui::TPanel>("Panel14").SetVisible(true); }},
        {"Pagfor 30 with favoured bank 341: shown",
         237,
         {m("30"), {"CODIGO_BANCO_FORNECEDOR", Value(341)}},
         {vis("Panel14", true)},
         {},
         "PAGFOR",
         false,
         [](Tela& t) { t.C<ui::TPanel>("Panel14").SetVisible(false); }},
        {"Pagfor 07 on a new row: free field C",
         237,
         {m("07")},
         mais({cap("TabSheet_doc", "TED CIP"), col("CAMPO_LIVRE", "C")}, sub("PageControl2", "TabSheet_doc", kPagfor)),
         {},
         "PAGFOR",
         true},
        {"Pagfor 07 on a changed row: free field untouched",
         237,
         {m("07")},
         {cap("TabSheet_doc", "TED CIP"), col("CAMPO_LIVRE", "<null>")},
         {},
         "PAGFOR"},
        {"CNAB 240 45: PIX tab alone, favoured panels as they were, key kind on, service type 01",
         237,
         {m("45"), {"FINALIDADE_DOC", Value("03")}},
         mais({ativa("pgFormaLancBradesco", "TabPix"), hab("cxDBRG_tipo_chave_pix", true), hab("DBM_chave_pix", true),
               hab("DBM_pix_qrcode", false), col("FINALIDADE_DOC", "01")},
              mais(sub("pgFormaLancBradesco", "TabPix", kBradesco), fd("Bradesco", true, false))),
         {},
         "CNAB 240",
         false,
         [](Tela& t) {
             // Hidden beforehand, since the code for PIX must leave this panel as it finds it. The
             // case expects it still hidden, which a showing that set the panel itself would not
             // give.
             t.C<ui::TPanel>("pnlDadosFavorecidoBradesco").SetVisible(false);
             // Moves the selection to the credit tab, so that finding TabPix active proves that
             // the checked showing chose it.
             t.C<ui::TPageControl>("pgFormaLancBradesco").SetActivePage(&t.C<ui::TTabSheet>("TabCreditoCCBradesco"));
         }},
        {"Unibanco with no modality: only order of payment and cashier's cheque",
         409,
         {},
         {item("rgTipoServicoUnb", 0, false), item("rgTipoServicoUnb", 1, false), item("rgTipoServicoUnb", 2, false),
          item("rgTipoServicoUnb", 3, false), item("rgTipoServicoUnb", 4, true), item("rgTipoServicoUnb", 5, true),
          item("rgCamaraCompensacaoUnb", 2, false)},
         {}},
        {"Santander with an empty list text: caption from the row's description",
         33,
         {m("30"), {"DESCRICAO_MODALIDADE", Value("Títulos de outros bancos (antiga)")}},
         mais({ativa("PageControl1", "TabSantander"),
               cap("TabDupBancariaSantander", "Títulos de outros bancos (antiga)")},
              sub("pgFormaLancSantander", "TabDupBancariaSantander", kSantander)),
         kGrade},
        {"Santander with a list text: caption from the list",
         33,
         {m("30"), {"DESCRICAO_MODALIDADE", Value("Títulos de outros bancos (antiga)")}},
         {cap("TabDupBancariaSantander", "Liquidação de Títulos do Próprio Banco")},
         kGrade,
         "CNAB 240",
         false,
         [](Tela& t) { t.C<ui::TDBComboBox>("dbFormaLancamentoSantander").SetItemIndex(15); }},
    };
    // Six codes share the Santander credit tab and differ in two flags. For "03" the account type
    // and clearing panels are expected shown, for the other five hidden; the observation is shown
    // for all but "35".
    for (const char* codigo : {"01", "03", "05", "10", "20", "35"}) {
        // Wrapped in a string so that the text is compared; comparing the two character pointers
        // would say nothing about their contents.
        const bool contaCamara = std::string(codigo) == "03";
        const bool obs = std::string(codigo) != "35";
        casos.push_back({std::string("Santander ") + codigo + ": credit panels and the observation",
                         33,
                         {m(codigo), {"DESCRICAO_MODALIDADE", Value("Minha descrição")}},
                         mais({vis("pnlTipoContaSantander", contaCamara),
                               vis("pnlCamaraCompensacaoSantander", contaCamara), vis("pnlTipoServicoSantander", true),
                               vis("pnlObservacao", obs), cap("TabCreditoCCSantander", "Minha descrição")},
                              sub("pgFormaLancSantander", "TabCreditoCCSantander", kSantander)),
                         {}});
    }
    // Run after the generated Santander cases, to which this table is appended. Santander 16 first
    // shows the observation panel by hand, so its expected hidden state has to come from the
    // checked showing.
    const std::vector<Caso> resto = {
        {"Santander 16: no observation",
         33,
         {m("16"), {"DESCRICAO_MODALIDADE", Value("DARF")}},
         {vis("pnlObservacao", false), cap("TabTributoSantander", "Tributos e Impostos SEM código de barras - DARF")},
         {},
         "CNAB 240",
         false,
         [](Tela& t) { t.C<ui::TPanel>("pnlObservacao").SetVisible(true); }},
        {"Citibank 073: branch panel and the branch lookup",
         745,
         {m("073")},
         mais({vis("pnlFilialCCCtb", true)}, sub("pgFormaLancCtb", "TabCreditoCCCtb", kCtb)),
         {"dbeFilialCitiBankExit"}},
        {"Citibank 081: no branch panel, no lookup",
         745,
         {m("081")},
         mais({vis("pnlFilialCCCtb", false)}, sub("pgFormaLancCtb", "TabDupBancariaCtb", kCtb)),
         kGrade},
        {"HSBC: no sub-page work, the favoured-party defaults still run",
         399,
         {m("31")},
         {col("RAZAO_SOCIAL_FAVORECIDO", "ACME LTDA"), col("CNPJ_CPF_FAVORECIDO", "12345678000199"),
          col("RAZAO_SOCIAL_PAGADOR", "EMPRESA UM LTDA"), col("RAZAO_SOCIAL_SACADOR", "ACME LTDA")},
         {},
         "CNAB 240",
         true},
        {"Bank 104: no page of its own, the defaults still run and nothing is emptied",
         104,
         {m("01")},
         {col("RAZAO_SOCIAL_FAVORECIDO", "ACME LTDA"), col("TIPO_PESSOA_FAVORECIDO", "J"),
          col("CNPJ_CPF_FAVORECIDO", "12345678000199"), col("CNPJ_CPF_PAGADOR", "99888777000166"),
          col("CNPJ_CPF_SACADOR", "12345678000199")},
         {},
         "CNAB 240",
         true},
        {"DefineModalidadeBB on bank 2 changes nothing, an item chosen",
         2,
         {m("03"), {"CODIGO_BANCO_FORNECEDOR", Value(409)}, {"FINALIDADE_DOC", Value("07")}},
         {col("MODALIDADE_PAGAMENTO", "03"), col("CODIGO_BANCO_FORNECEDOR", "409"), col("FINALIDADE_DOC", "07")},
         {},
         "CNAB 240",
         false,
         [](Tela& t) {
             // An item is chosen first so that DefineModalidadeBB has a selection to work from.
             // The row must still hold 03, 409 and 07, both after that call and after the showing
             // that follows it.
             t.C<ui::TDBComboBox>("dbFormaLancamento").SetItemIndex(0);
             t.DefineModalidadeBB();
         }},
    };
    casos.insert(casos.end(), resto.begin(), resto.end());
    executa(casos);
}

// Shortens the one column that nearly every case sets. The code is text: its leading zeros count,
// and Citibank's codes have three digits, as in "073".
std::pair<std::string, Value> m(const char* codigo) { return {"MODALIDADE_PAGAMENTO", Value(codigo)}; }

TEST_F(SubPaginasTest, BancoDoBrasilAndBradescoPagforRowByRow) {
    // The two label texts for the exercise field. Kinds 16 and 17 show the same panels and differ
    // here only in this label: 16 expects the text with the day, 17 the one with month and year.
    const std::string DD = "Exercício (DDMMAAAA)", MM = "Exercício (MMAAAA)";
    // What the tax kinds of this bank have in common: the tax tab alone and both favoured panels
    // hidden. The arguments are the letters that vary; for instance 18 shows R besides the X and O
    // of 16.
    auto trib = [](const char* vistas, const char* ocultas) {
        return mais(mais(sub("pgFormaLancBB", "TabTributoBB", kBB), fd("BB", false, false)),
                    letras("BB", vistas, ocultas));
    };
    // The cases without a full tab check look only at the fields their code changes. Kind 02
    // leaves the supplier bank open and closes branch and account, while 10 closes the bank as
    // well. The last case needs 23 right before it.
    executa({
        {"BB 01",
         1,
         {m("01")},
         mais(mais(sub("pgFormaLancBB", "TabCreditoCCBB", kBB), fd("BB", true, true)),
              {hab("dbeCodBancoForn", true), hab("dbAgFornBB", true), hab("dbDigCcFornBB", true),
               item("rgTipoServicoBB", 0, true), vis("pnlTipoServPagBB", true), vis("ckPagFGTSBB", false),
               hab("rgTipoServicoDupBB", true)}),
         {}},
        {"BB 02",
         1,
         {m("02")},
         {hab("dbeCodBancoForn", true), hab("dbAgFornBB", false), hab("dbDigAgFornBB", false), hab("dbCcFornBB", false),
          hab("dbDigCcFornBB", false)},
         {}},
        {"BB 04", 1, {m("04")}, {vis("pnlTipoServPagBB", false), item("rgTipoServicoBB", 0, true)}, {}},
        {"BB 05", 1, {m("05")}, {vis("pnlTipoServPagBB", true), item("rgTipoServicoBB", 0, false)}, {}},
        {"BB 10", 1, {m("10")}, {hab("dbeCodBancoForn", false), hab("dbCcFornBB", false)}, {}},
        {"BB 30",
         1,
         {m("30")},
         mais(mais(sub("pgFormaLancBB", "TabDupBancariaBB", kBB), fd("BB", true, true)),
              {hab("rgTipoServicoDupBB", false), hab("dbAgFornBB", true)}),
         kGrade},
        {"BB 11",
         1,
         {m("11"), {"PAGAMENTO_FGTS", Value(1)}},
         mais({ativa("pgFormaLancBB", "TabDupBancariaBB"), aba("TabTributoBB", true), vis("ckPagFGTSBB", true)},
              letras("BB", "G", "XPROIVT")),
         kGrade},
        {"BB 16", 1, {m("16")}, mais(trib("XO", "GPRIVT"), {cap("lblExercicioBB", DD)}), {}},
        {"BB 17", 1, {m("17")}, mais(trib("XO", "GPRIVT"), {cap("lblExercicioBB", MM)}), {}},
        {"BB 18", 1, {m("18")}, mais(trib("XRO", "GPIVT"), {cap("lblExercicioBB", MM)}), {}},
        {"BB 21",
         1,
         {m("21")},
         mais(trib("XI", "GPROVT"), {cap("lblExercicioBB", "Exercício (MMAAAA) / N° Parcela")}),
         {}},
        {"BB 23", 1, {m("23")}, mais(trib("XPOIV", "GRT"), {cap("lblExercicioBB", MM)}), {}},
        // A code no row names keeps the page the last one left; the field
        // rules still apply.
        {"BB 99 after 23",
         1,
         {m("99")},
         mais(trib("XPOIV", "GRT"), {cap("lblExercicioBB", MM), hab("dbAgFornBB", true), vis("ckPagFGTSBB", false)}),
         {}},
    });
    const char* pf = "PAGFOR";
    // Hides the whole sub-page control before the checked showing. This separates 01, which must
    // leave it hidden, from 02, which must show it again.
    auto esconde = [](Tela& t) { t.C<ui::TPageControl>("PageControl2").SetVisible(false); };
    // The tab flags and the active page are expected even when the control itself is hidden, as in
    // Pagfor 01: the showing sets them without touching the control's own visibility.
    executa({
        {"Pagfor 01 leaves the sub-page control as it was",
         237,
         {m("01")},
         mais(sub("PageControl2", "TabSheet_cc", kPagfor),
              {vis("PageControl2", false), cap("TabSheet_cc", "Crédito em Conta Corrente")}),
         {},
         pf,
         false,
         esconde},
        {"Pagfor 02",
         237,
         {m("02")},
         mais(sub("PageControl2", "TabSheet_ChequeOp", kPagfor), {vis("PageControl2", true)}),
         {},
         pf,
         false,
         esconde},
        {"Pagfor 03",
         237,
         {m("03")},
         mais(sub("PageControl2", "TabSheet_doc", kPagfor),
              {cap("TabSheet_doc", "DOC - Documento de Ordem de Crédito")}),
         {},
         pf},
        {"Pagfor 05",
         237,
         {m("05")},
         mais(sub("PageControl2", "TabSheet_cc", kPagfor), {cap("TabSheet_cc", "Crédito em Conta Corrente Real Time")}),
         {},
         pf},
        {"Pagfor 07",
         237,
         {m("07")},
         mais(sub("PageControl2", "TabSheet_doc", kPagfor), {cap("TabSheet_doc", "TED CIP")}),
         {},
         pf},
        {"Pagfor 08",
         237,
         {m("08")},
         mais(sub("PageControl2", "TabSheet_doc", kPagfor), {cap("TabSheet_doc", "TED STR")}),
         {},
         pf},
        {"Pagfor 30",
         237,
         {m("30")},
         mais(sub("PageControl2", "TabDDA", kPagfor), {cap("TabDDA", "Rastreamento de Titulos (DDA)")}),
         {},
         pf},
        // The tracked-boleto tab stays; the hidden active tab gives way to
        // the first visible one.
        {"Pagfor 31",
         237,
         {m("31")},
         {ativa("PageControl2", "TabSheet_terceiro"), aba("TabSheet_terceiro", true), aba("TabSheet_cc", false),
          aba("TabSheet_doc", false), aba("TabSheet_ChequeOp", false), aba("TabDDA", true), vis("PageControl2", true)},
         {},
         pf,
         false,
         [](Tela& t) {
             t.C<ui::TPageControl>("PageControl2").SetVisible(false);
             // Shown by hand so that a later "visible" means the showing left this tab alone. In
             // the other Pagfor cases but 30 it is expected hidden.
             t.C<ui::TTabSheet>("TabDDA").SetTabVisible(true);
             // Made visible and active so that the showing has to hide the active tab. The
             // selection then passes to TabSheet_terceiro, which comes before TabDDA among the
             // visible tabs.
             t.C<ui::TTabSheet>("TabSheet_cc").SetTabVisible(true);
             t.C<ui::TPageControl>("PageControl2").SetActivePage(&t.C<ui::TTabSheet>("TabSheet_cc"));
         }},
    });
}

TEST_F(SubPaginasTest, BradescoCnab240AndItauRowByRow) {
    const std::string DD = "Exercício (DDMMAAAA)", MM = "Exercício (MMAAAA)";
    // Covers only the favoured panels and the tax letters, so a case that also wants the tabs
    // checked adds sub itself. Both banks keep the name panel shown and the data panel hidden,
    // whereas Banco do Brasil hides both.
    auto trib = [](const std::string& s, const char* vistas, const char* ocultas) {
        return mais(fd(s, true, false), letras(s, vistas, ocultas));
    };
    // Kind 10 closes the labels together with their fields, so all eight are listed. Of the tax
    // kinds here only 16 shows C and N, and 22 swaps O for the panels P, I, V and H. Kind 47
    // mirrors 45: the QR code is open and the key fields are closed.
    executa({
        {"CNAB 240 05",
         237,
         {m("05")},
         mais(mais(sub("pgFormaLancBradesco", "TabCreditoCCBradesco", kBradesco), fd("Bradesco", true, true)),
              {hab("dbAgFornBradesco", true), hab("lblDigContaFornBradesco", true)}),
         {}},
        {"CNAB 240 10",
         237,
         {m("10")},
         {hab("dbAgFornBradesco", false), hab("dbDigAgFornBradesco", false), hab("dbCcFornBradesco", false),
          hab("dbDigCcFornBradesco", false), hab("lblAgFornBradesco", false), hab("lblDigAgFornBradesco", false),
          hab("lblContaFornBradesco", false), hab("lblDigContaFornBradesco", false)},
         {}},
        {"CNAB 240 11",
         237,
         {m("11")},
         mais(sub("pgFormaLancBradesco", "TabContasTributosComCodigoBarras", kBradesco), fd("Bradesco", true, true)),
         {"ConfiguraLayoutTributo B"}},
        {"CNAB 240 19",
         237,
         {m("19")},
         mais(sub("pgFormaLancBradesco", "TabDupBancariaBradesco", kBradesco), fd("Bradesco", true, true)),
         kGrade},
        {"CNAB 240 16",
         237,
         {m("16")},
         mais(mais(sub("pgFormaLancBradesco", "TabTributoBradesco", kBradesco), trib("Bradesco", "XTOCN", "PIVHR")),
              {cap("lblExercicioBradesco", DD)}),
         {}},
        {"CNAB 240 17",
         237,
         {m("17")},
         mais(trib("Bradesco", "XTO", "PIVHRCN"), {cap("lblExercicioBradesco", MM)}),
         {}},
        {"CNAB 240 18",
         237,
         {m("18")},
         mais(trib("Bradesco", "XTRO", "PIVHCN"), {cap("lblExercicioBradesco", DD)}),
         {}},
        {"CNAB 240 22",
         237,
         {m("22")},
         mais(trib("Bradesco", "XTPIVH", "ROCN"), {cap("lblExercicioBradesco", MM)}),
         {}},
        {"CNAB 240 27",
         237,
         {m("27")},
         mais(sub("pgFormaLancBradesco", "TabIpvaBradeco", kBradesco), fd("Bradesco", true, false)),
         {}},
        {"CNAB 240 47",
         237,
         {m("47"), {"FINALIDADE_DOC", Value("03")}},
         mais(sub("pgFormaLancBradesco", "TabPix", kBradesco),
              {hab("cxDBRG_tipo_chave_pix", false), hab("DBM_chave_pix", false), hab("DBM_pix_qrcode", true),
               col("FINALIDADE_DOC", "01")}),
         {}},
    });
    // On the PIX kinds Itaú sets the service type to 20, from 10 in case 45 and with no type given
    // in case 47, where the Bradesco page sets 01. Kinds 16 and 22 form a pair: the credit tab is
    // hidden before one and shown before the other, and each must keep it so.
    executa({
        {"Itaú 06",
         341,
         {m("06")},
         mais(mais(sub("pgFormaLancItau", "TabCreditoCCItau", kItau), fd("Itau", true, true)),
              {hab("dbAgFornItau", true), hab("lblContaFornItau", true)}),
         {}},
        {"Itaú 02",
         341,
         {m("02")},
         {hab("dbAgFornItau", false), hab("dbDigAgFornItau", false), hab("dbCcFornItau", false),
          hab("dbDigCcFornItau", false), hab("lblAgFornItau", false), hab("lblDigAgFornItau", false),
          hab("lblContaFornItau", false), hab("lblDigContaFornItau", false)},
         {}},
        {"Itaú 13",
         341,
         {m("13")},
         mais(sub("pgFormaLancItau", "TabDupBancariaItau", kItau), {vis("pnlPagadorItau", false)}),
         kGrade},
        {"Itaú 30", 341, {m("30")}, {vis("pnlPagadorItau", true)}, kGrade},
        // The credit tab keeps what the Itaú list set.
        {"Itaú 16 with the credit tab hidden",
         341,
         {m("16")},
         mais({ativa("pgFormaLancItau", "TabTributoItau"), aba("TabTributoItau", true),
               aba("TabDupBancariaItau", false), aba("TabIpvaItau", false), aba("tbPIX", false),
               aba("TabCreditoCCItau", false), cap("lblExercicioItau", DD)},
              trib("Itau", "XTOCN", "PIVHR")),
         {},
         "CNAB 240",
         false,
         [](Tela& t) { t.C<ui::TTabSheet>("TabCreditoCCItau").SetTabVisible(false); }},
        {"Itaú 22 with the credit tab visible",
         341,
         {m("22")},
         mais({aba("TabCreditoCCItau", true), cap("lblExercicioItau", MM)}, trib("Itau", "XTPIVH", "ROCN")),
         {},
         "CNAB 240",
         false,
         [](Tela& t) { t.C<ui::TTabSheet>("TabCreditoCCItau").SetTabVisible(true); }},
        {"Itaú 27", 341, {m("27")}, mais(sub("pgFormaLancItau", "TabIpvaItau", kItau), fd("Itau", true, false)), {}},
        {"Itaú 45",
         341,
         {m("45"), {"FINALIDADE_DOC", Value("10")}},
         {ativa("pgFormaLancItau", "tbPIX"), aba("tbPIX", true), aba("TabDupBancariaItau", false),
          aba("TabTributoItau", false), aba("TabIpvaItau", false), hab("memoQRCode", false), hab("cxTipoChave", true),
          hab("memoChave", true), col("FINALIDADE_DOC", "20")},
         {},
         "CNAB 240",
         false,
         [](Tela& t) {
             // The credit tab is hidden by hand and left out of the expectations; the case is
             // about the other four tabs.
             t.C<ui::TTabSheet>("TabCreditoCCItau").SetTabVisible(false);
             // Puts the selection on a tab that the PIX kind hides, so that the showing has to
             // move it to tbPIX.
             t.C<ui::TPageControl>("pgFormaLancItau").SetActivePage(&t.C<ui::TTabSheet>("TabDupBancariaItau"));
         }},
        {"Itaú 47",
         341,
         {m("47")},
         {aba("tbPIX", true), hab("memoQRCode", true), hab("cxTipoChave", false), hab("memoChave", false),
          col("FINALIDADE_DOC", "20")},
         {}},
    });
}

// Checks each service type choice in both directions. A code that enables the choice is followed
// by one that does not, on the same open screen, so the second half also proves that a choice
// enabled before is closed again.
TEST_F(SubPaginasTest, ServiceTypeChoicesOfBradescoCnab240AndItauByPosition) {
    // One choice of a radio group with a code for each outcome. The two codes are samples, not the
    // full set of codes that enable or disable the choice.
    struct Linha {
        const char* grupo;
        int banco;
        int posicao;
        const char* ligado;     // a code that enables it
        const char* desligado;  // one that does not
    };
    // One code can appear on both sides for different choices: Itaú's 05 enables positions 0 and 5
    // and disables 1 and 4. The 24 rows lead to 48 showings.
    const std::vector<Linha> linhas = {
        {"rgTipoServicoBradesco", 237, 0, "05", "04"},    {"rgTipoServicoBradesco", 237, 1, "41", "05"},
        {"rgTipoServicoBradesco", 237, 2, "43", "04"},    {"rgTipoServicoBradesco", 237, 3, "27", "01"},
        {"rgTipoServicoBradesco", 237, 4, "04", "05"},    {"rgTipoServicoBradesco", 237, 5, "10", "43"},
        {"rgTipoServicoBradesco", 237, 6, "03", "30"},    {"rgTipoServicoBradesco", 237, 7, "02", "31"},
        {"rgTipoServicoBradesco", 237, 8, "06", "16"},    {"rgTipoServicoDupBradesco", 237, 0, "30", "13"},
        {"rgTipoServicoDupBradesco", 237, 1, "13", "19"}, {"rgTipoServicoDupBradesco", 237, 2, "28", "30"},
        {"rgTipoServicoItau", 341, 0, "05", "06"},        {"rgTipoServicoItau", 341, 1, "41", "05"},
        {"rgTipoServicoItau", 341, 2, "13", "16"},        {"rgTipoServicoItau", 341, 3, "29", "01"},
        {"rgTipoServicoItau", 341, 4, "60", "05"},        {"rgTipoServicoItau", 341, 5, "05", "60"},
        {"rgTipoServicoItau", 341, 6, "10", "06"},        {"rgTipoServicoItau", 341, 7, "02", "07"},
        {"rgTipoServicoItau", 341, 8, "07", "60"},        {"rgTipoServicoDupItau", 341, 0, "13", "19"},
        {"rgTipoServicoDupItau", 341, 1, "31", "28"},     {"rgTipoServicoDupItau", 341, 2, "19", "13"},
    };
    // A single stored row serves for all the combinations. It starts with bank 341, and the loop
    // then changes bank and kind in place.
    linha({{"CODIGO_BANCO_MODALIDADE", Value(341)}});
    mostra(false, [&](Tela& t) {
        for (const Linha& l : linhas)
            for (const auto& [codigo, ligado] : {std::pair{l.ligado, true}, std::pair{l.desligado, false}}) {
                SCOPED_TRACE(std::string(l.grupo) + " " + std::to_string(l.posicao) + " " + codigo);
                // This test does not go through executa, so the layout is given to the screen
                // directly. With it the rows of bank 237 reach the CNAB 240 page, where the groups
                // under test are.
                t.leiaute_pagfor = "CNAB 240";
                q_.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(Value(l.banco));
                q_.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(codigo);
                t.MostraPaginaModalidade();
                // Both outcomes are checked by the same line; the trace above tells which group,
                // position and code failed.
                EXPECT_EQ(t.C<ui::TCustomRadioGroup>(l.grupo).ItemEnabled(l.posicao), ligado);
            }
        // Itaú's benefits and sundry choices are never touched.
        for (int p : {9, 10}) EXPECT_TRUE(t.C<ui::TCustomRadioGroup>("rgTipoServicoItau").ItemEnabled(p));
    });
}

TEST_F(SubPaginasTest, RealUnibancoCitibankAndSantanderRowByRow) {
    // Real and Santander put quotation marks around the date pattern, unlike the labels of the
    // banks in the tests above. The captions are compared exactly, so the marks matter.
    const std::string DDq = "Exercício (\"DDMMAAAA\")", MMq = "Exercício (\"MMAAAA\")";
    // Real's tax kinds hide both favoured panels. The letter X stands here for the panel without a
    // suffix, which painel handles.
    auto tribReal = [](const char* vistas, const char* ocultas) {
        return mais(mais(sub("pgFormaLancReal", "TabTributoReal", kReal), fd("Real", false, false)),
                    letras("Real", vistas, ocultas));
    };
    // Kind 19 shows only the T panel and sets no label, so it expects the text that 18 left; the
    // two must stay together. Kinds 16 and 17 show the same panels, and only 16 opens the
    // reference field.
    executa({
        {"Real 02",
         356,
         {m("02")},
         mais(mais(sub("pgFormaLancReal", "TabCreditoCCReal", kReal), fd("Real", true, true)),
              mais(letras("Real", "", "XG"),
                   {hab("dbeCodBancoFornReal", true), hab("psqBancoReal1", true), hab("dbCcFornReal", false),
                    hab("dbDigCcFornReal", false), vis("ckPagFGTSReal", false), vis("pnlParcelaIpvaReal", true)})),
         {}},
        {"Real 01",
         356,
         {m("01")},
         {hab("dbeCodBancoFornReal", false), hab("psqBancoReal1", false), hab("dbCcFornReal", true)},
         {}},
        {"Real 43 leaves the FGTS and exercise panels",
         356,
         {m("43")},
         mais(sub("pgFormaLancReal", "TabCreditoCCReal", kReal), letras("Real", "GX", "")),
         {},
         "CNAB 240",
         false,
         [](Tela& t) {
             // Both panels are shown by hand because 43 must leave them alone. Kind 02, on the
             // same credit tab, is expected to hide them.
             t.C<ui::TPanel>("pnlFGTSReal").SetVisible(true);
             t.C<ui::TPanel>("pnlDataExercicio").SetVisible(true);
         }},
        {"Real 11",
         356,
         {m("11"), {"PAGAMENTO_FGTS", Value(1)}, {"FINALIDADE_DOC", Value("22")}},
         mais({ativa("pgFormaLancReal", "TabDupBancariaReal"), aba("TabTributoReal", true), vis("ckPagFGTSReal", true),
               col("FINALIDADE_DOC", "22")},
              mais(fd("Real", true, false), letras("Real", "G", "XPROIVT"))),
         kGrade},
        {"Real 16",
         356,
         {m("16")},
         mais(tribReal("XOT", "GPRIV"),
              {cap("lblExercicio", DDq), hab("lblReferenciaTributo", true), hab("dbeReferenciaTributo", true)}),
         {}},
        {"Real 17",
         356,
         {m("17")},
         mais(tribReal("XOT", "GPRIV"),
              {cap("lblExercicio", MMq), hab("lblReferenciaTributo", false), hab("dbeReferenciaTributo", false)}),
         {}},
        {"Real 18", 356, {m("18")}, mais(tribReal("XROT", "GPIV"), {cap("lblExercicio", DDq)}), {}},
        {"Real 19 keeps the exercise label",
         356,
         {m("19")},
         mais(tribReal("T", "GXPROIV"), {cap("lblExercicio", DDq)}),
         {}},
        {"Real 24", 356, {m("24")}, mais(tribReal("XPIVT", "GRO"), {cap("lblExercicio", MMq)}), {}},
        {"Real 27",
         356,
         {m("27")},
         mais(mais(sub("pgFormaLancReal", "TabIpvaReal", kReal), fd("Real", false, false)),
              {vis("pnlParcelaIpvaReal", false)}),
         {}},
        {"Real 26", 356, {m("26")}, {vis("pnlParcelaIpvaReal", true)}, {}},
        {"Real 30",
         356,
         {m("30")},
         mais(mais(sub("pgFormaLancReal", "TabDupBancariaReal", kReal), fd("Real", true, true)),
              {hab("rgTipoServicoDupReal", false)}),
         kGrade},
    });
    // On Unibanco's tax page the name panel stays shown and only the data panel is hidden, unlike
    // Real.
    auto tribUnb = [](const char* vistas, const char* ocultas) {
        return mais(mais(sub("pgFormaLancUnb", "TabTributoUnb", kUnb), fd("Unb", true, false)),
                    letras("Unb", vistas, ocultas));
    };
    // The three tax kinds differ in small ways. 05 shows R and closes the reference field, 06
    // hides R and opens the field, and 07 also shows Y, the lookup button and a label without the
    // day. Both Citibank credit kinds run the branch routine, though only 073 shows the branch
    // panel.
    executa({
        {"Unibanco 01",
         409,
         {m("01")},
         mais(mais(sub("pgFormaLancUnb", "TabCreditoCCUnb", kUnb), fd("Unb", true, true)),
              {item("rgCamaraCompensacaoUnb", 0, true), item("rgCamaraCompensacaoUnb", 2, true),
               item("rgTipoServicoUnb", 0, true), item("rgTipoServicoUnb", 3, true), item("rgTipoServicoUnb", 4, false),
               item("rgTipoServicoUnb", 5, false)}),
         {}},
        {"Unibanco 04",
         409,
         {m("04")},
         {item("rgCamaraCompensacaoUnb", 2, false), item("rgTipoServicoUnb", 1, false),
          item("rgTipoServicoUnb", 4, true), item("rgTipoServicoUnb", 5, true)},
         {}},
        {"Unibanco 31",
         409,
         {m("31")},
         mais(sub("pgFormaLancUnb", "TabDupBancariaUnb", kUnb), fd("Unb", true, true)),
         kGrade},
        {"Unibanco 05",
         409,
         {m("05")},
         mais(tribUnb("XOTR", "GPIVY"),
              {cap("lblExercicioUnb", "Exercício (AAAAMMDD)"), hab("lblReferenciaTributoUnb", false),
               hab("dbeReferenciaTributoUnb", false), vis("psqCodPagGPSUnb", false), item("rgTipoServicoUnb", 0, false),
               item("rgTipoServicoUnb", 4, false)}),
         {}},
        {"Unibanco 06",
         409,
         {m("06")},
         mais(tribUnb("XOT", "GPIVRY"),
              {cap("lblExercicioUnb", "Exercício (AAAAMMDD)"), hab("lblReferenciaTributoUnb", true),
               hab("dbeReferenciaTributoUnb", true), vis("psqCodPagGPSUnb", false)}),
         {}},
        {"Unibanco 07",
         409,
         {m("07")},
         mais(tribUnb("XOTY", "GPIVR"), {cap("lblExercicioUnb", "Exercício (AAAAMM)"),
                                         hab("dbeReferenciaTributoUnb", true), vis("psqCodPagGPSUnb", true)}),
         {}},
        {"Citibank 072",
         745,
         {m("072")},
         mais(mais(sub("pgFormaLancCtb", "TabCreditoCCCtb", kCtb), fd("Ctb", true, true)),
              {vis("pnlFilialCCCtb", false)}),
         {"dbeFilialCitiBankExit"}},
        {"Citibank 081",
         745,
         {m("081")},
         mais(sub("pgFormaLancCtb", "TabDupBancariaCtb", kCtb), fd("Ctb", true, true)),
         kGrade},
    });
    // The caption expected here ends in the row's description, so every case that uses this helper
    // must also put k in its row.
    auto tribSan = [](const char* vistas, const char* ocultas) {
        return mais(mais(sub("pgFormaLancSantander", "TabTributoSantander", kSantander), fd("Santander", false, false)),
                    mais(letras("Santander", vistas, ocultas),
                         {cap("TabTributoSantander", "Tributos e Impostos SEM código de barras - K")}));
    };
    // A description of one letter, enough to show that a caption was built from the row: "K" alone
    // on the credit tab, and after a fixed text on the tax tabs.
    const std::pair<std::string, Value> k = {"DESCRICAO_MODALIDADE", Value("K")};
    // Starts both credit kinds from a visible FGTS panel: 10 must hide it and 20 must leave it
    // shown.
    auto fgtsVisivel = [](Tela& t) { t.C<ui::TPanel>("pnlFGTSSantander").SetVisible(true); };
    // Kind 11 runs two routines in a fixed order and turns service type 20 into 98. Kind 99 comes
    // last because it selects no sub-page and expects the boleto tab that 31 left active, with no
    // call of its own.
    executa({
        {"Santander 10",
         33,
         {m("10"), k},
         mais(mais(sub("pgFormaLancSantander", "TabCreditoCCSantander", kSantander), fd("Santander", true, true)),
              {vis("pnlFGTSSantander", false), cap("TabCreditoCCSantander", "K"), vis("pnlObservacao", true),
               hab("dbeCodBancoFornSantander", true), hab("psqBancoSantander1", true)}),
         // clang-format off
         {}, "CNAB 240", false, fgtsVisivel},
        {"Santander 01", 33, {m("01"), k},
         {hab("dbeCodBancoFornSantander", false), hab("psqBancoSantander1", false)}, {}},
        {"Santander 20 leaves the FGTS panel", 33, {m("20"), k}, {vis("pnlFGTSSantander", true), vis("pnlObservacao", true)},
         {}, "CNAB 240", false, fgtsVisivel},
        {"Santander 11", 33, {m("11"), k, {"FINALIDADE_DOC", Value("20")}},
         // clang-format on
         mais(mais(sub("pgFormaLancSantander", "TabContasTributosComCodigoBarrasSantander", kSantander),
                   fd("Santander", true, true)),
              {cap("TabContasTributosComCodigoBarrasSantander", "K"), col("FINALIDADE_DOC", "98"),
               vis("pnlObservacao", false)}),
         {"ConfiguraLayoutTributo B", "MontaGridCamposBoleto"}},
        {"Santander 16",
         33,
         {m("16"), k},
         mais(tribSan("XOT", "GPRIV"), {cap("lblExercicioSantander", DDq), hab("lblReferenciaTributoSantander", true),
                                        hab("dbeReferenciaTributoSantander", true)}),
         {}},
        {"Santander 17",
         33,
         {m("17"), k},
         mais(tribSan("XOT", "GPRIV"), {cap("lblExercicioSantander", MMq), hab("lblReferenciaTributoSantander", false),
                                        hab("dbeReferenciaTributoSantander", false)}),
         {}},
        {"Santander 18", 33, {m("18"), k}, mais(tribSan("XROT", "GPIV"), {cap("lblExercicioSantander", DDq)}), {}},
        {"Santander 23", 33, {m("23"), k}, mais(tribSan("XPIVT", "GRO"), {cap("lblExercicioSantander", MMq)}), {}},
        {"Santander 26",
         33,
         {m("26"), k},
         mais(mais(sub("pgFormaLancSantander", "TabIpvaSantander", kSantander), fd("Santander", false, false)),
              {cap("TabIpvaSantander", "Tributos e Impostos SEM código de barras - K")}),
         {}},
        {"Santander 31",
         33,
         {m("31"), k},
         mais(sub("pgFormaLancSantander", "TabDupBancariaSantander", kSantander),
              {cap("TabDupBancariaSantander", "K")}),
         kGrade},
        {"Santander 99 changes no sub-page and shows no observation",
         33,
         {m("99"), k},
         mais(sub("pgFormaLancSantander", "TabDupBancariaSantander", kSantander),
              {vis("pnlObservacao", false), ativa("PageControl1", "TabSantander")}),
         {}},
    });
    // A title paid to a third party keeps the Santander supplier bank closed.
    tituloComFavorecido57();
    // Kept apart and run last, because the title stays changed from here on. With a third party
    // the supplier bank is expected closed, where the Santander 10 case above expects it open.
    executa({{"Santander 03, title with a favoured party",
              33,
              {m("03"), k},
              {hab("dbeCodBancoFornSantander", false), hab("psqBancoSantander1", false)},
              {}}});
}

// For these four banks the showing leaves the page to routines of other parts. The test checks the
// order of the two calls, and that an abort in the first one stops the second and the filling of
// the parties.
TEST_F(SubPaginasTest, TheFourRegionalBanksHandOverAndARefusalEndsTheDisplay) {
    // The first name of each pair is the one made to abort; the second is the adjustment that may
    // run only when the first has returned.
    const std::vector<std::pair<int, std::vector<std::string>>> bancos = {
        {41, {"MostraPaginaBanrisul", "AjustaCamposBanrisul"}},
        {422, {"MostraPaginaSafra", "AjustaCamposSafra"}},
        {637, {"MostraPaginaSofisa", "AjustaCamposSofisa"}},
        {756, {"MostraPaginaSicoob", "AjustaCamposSicoob"}}};
    for (const auto& [codigo, rotinas] : bancos) {
        SCOPED_TRACE(codigo);
        linha({{"CODIGO_BANCO_MODALIDADE", Value(codigo)}, m("01")});
        abre();
        // The list of routines is copied under a new name because a structured binding cannot be
        // captured like an ordinary variable before C++20.
        mostra(false, [&, r = rotinas](Tela& t) {
            // The supplier-bank exit refuses: nothing after it runs, the
            // drawer stays empty.
            q_.FieldByName("RAZAO_SOCIAL_SACADOR")->Clear();
            // Drops the calls of the showing that mostra has already done, so that the comparison
            // covers only the aborted one.
            chamadas.clear();
            interrompe = r[0];
            // The abort raised in the hook has to leave MostraPaginaModalidade as an exception. If
            // it were swallowed there, the steps after it could still run.
            EXPECT_THROW(t.MostraPaginaModalidade(), ui::EAbort);
            EXPECT_EQ(chamadas, std::vector<std::string>{r[0]});
            // The drawer was emptied just before, and filling it is one of the last steps. Finding
            // it still empty shows that the defaults were not reached.
            EXPECT_EQ(campo("RAZAO_SOCIAL_SACADOR"), "<null>");
            // Accepted: the adjustment runs, then the defaults.
            interrompe.clear();
            chamadas.clear();
            t.MostraPaginaModalidade();
            EXPECT_EQ(chamadas, r);
            // Compared with the favoured party instead of a fixed name, since the drawer takes its
            // value from there.
            EXPECT_EQ(campo("RAZAO_SOCIAL_SACADOR"), campo("RAZAO_SOCIAL_FAVORECIDO"));
            EXPECT_EQ(campo("RAZAO_SOCIAL_PAGADOR"), "EMPRESA UM LTDA");
        });
    }
}

// The favoured party, payer and drawer after a showing.
class FavorecidoTest : public SubPaginasTest {
protected:
    // Reads nine columns in a fixed order: favoured party, payer and drawer, each as name, person
    // type and document. The expected lists are built from triples in this same order.
    std::vector<std::string> partes() {
        std::vector<std::string> v;
        for (const char* c : {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
                              "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR",
                              "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR"})
            v.push_back(campo(c));
        return v;
    }
    // A new row of the bank, typed in.
    void novaLinha(Tela& t, int banco) {
        // Does the same as the new-row branch of executa: the field is set and the exit handler is
        // then called by hand, since no focus really moves.
        q_.FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(Value(banco));
        t.DBEdit2Exit(nullptr);
    }
};

using V = std::vector<std::string>;
const V kEmpresa = {"EMPRESA UM LTDA", "J", "99888777000166"};
// The same supplier serves as favoured party and as drawer, so this triple appears in both places
// of an expected list.
const V kFornecedor = {"ACME LTDA", "J", "12345678000199"};
// The Banco do Brasil list marks a new row's favoured party a person before
// the showing, which then finds the document filled.
const V kFornecedorPessoa = {"ACME LTDA", "F", "12345678000199"};
// Puts the triples end to end, so three of them give the nine values that partes returns. The
// order of the arguments decides which party each triple stands for.
V junta(std::initializer_list<V> partes) {
    V v;
    for (const V& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Follows one new row through three choices of the list, to show what is filled, what is emptied
// and what stays when the kind changes.
TEST_F(FavorecidoTest, ANewBancoDoBrasilRowTakesTheSupplierAndTheTitlesCompany) {
    abre();
    mostra(true, [&](Tela& t) {
        novaLinha(t, 1);
        t.C<ui::TDBComboBox>("dbFormaLancamento").UserSelectItem(0);
        // Confirms that the chosen position led to the intended code before anything is concluded
        // from the parties. The positions belong to the list and are not codes: 0 gives 01 and 9
        // gives 16.
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "01");
        EXPECT_EQ(partes(), junta({kFornecedorPessoa, kEmpresa, kFornecedor}));
        // Tax sub-page: both panels hidden, name and document emptied; the
        // drawer keeps what it took.
        t.C<ui::TDBComboBox>("dbFormaLancamento").UserSelectItem(9);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "16");
        EXPECT_EQ(partes(), junta({{"<null>", "<null>", "<null>"}, kEmpresa, kFornecedor}));
        // Back to a credit kind: filled again.
        t.C<ui::TDBComboBox>("dbFormaLancamento").UserSelectItem(2);
        // The party was emptied by the tax kind, so it is filled afresh from the supplier. The
        // person type is now J, where the first choice had left F.
        EXPECT_EQ(partes(), junta({kFornecedor, kEmpresa, kFornecedor}));
    });
}

TEST_F(FavorecidoTest, ATitlePaidToAThirdPartyGivesItsNameDocumentAndAccount) {
    // The title must point to the third party before the screen opens, since the new row takes its
    // parties from the title.
    tituloComFavorecido57();
    abre();
    mostra(true, [&](Tela& t) {
        novaLinha(t, 1);
        t.C<ui::TDBComboBox>("dbFormaLancamento").UserSelectItem(2);
        // The person type is the supplier's; the drawer took the supplier
        // before the third party replaced it.
        EXPECT_EQ(partes(), junta({{"FAVORECIDO CINQUENTA E SETE", "J", "11122233344"}, kEmpresa, kFornecedor}));
        // The five bank columns come from account 5701 of the title. The account digit is zero and
        // must arrive as "0", not as an empty column.
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(campo("CODIGO_AGENCIA_FORNECEDOR"), "1234");
        EXPECT_EQ(campo("DIGITO_AGENCIA_FORNECEDOR"), "5");
        EXPECT_EQ(campo("CONTA_CORRENTE_FORNECEDOR"), "98765");
        EXPECT_EQ(campo("DIGITO_CONTA_FORNECEDOR"), "0");
    });
}

TEST_F(FavorecidoTest, BradescoCnab240TaxEmptiesNameAndDocumentThoughTheNamePanelShows) {
    abre();
    mostra(true, [&](Tela& t) {
        novaLinha(t, 237);
        // Position 22 of this bank's list gives code 16, the same tax kind as position 9 in the
        // Banco do Brasil list.
        t.C<ui::TDBComboBox>("DBCBFormaLancamentoBradesco").UserSelectItem(22);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), "16");
        // The two panels differ here, which is the point of the test: the name panel is shown, yet
        // name, person type and document are emptied all the same. A visible name panel is
        // therefore no sign that the party is kept.
        EXPECT_TRUE(t.C<ui::TPanel>("pnlFavorecidoBradesco").Visible());
        EXPECT_FALSE(t.C<ui::TPanel>("pnlDadosFavorecidoBradesco").Visible());
        EXPECT_EQ(partes(), junta({{"<null>", "<null>", "<null>"}, kEmpresa, kFornecedor}));
    });
}

// The title is paid to supplier 57, yet 57 appears in neither expected list. On a stored row the
// favoured party already there takes precedence over the title's.
TEST_F(FavorecidoTest, AChangedRowKeepsItsFavouredPartyAndAFilledDrawerOrPayer) {
    tituloComFavorecido57();
    // Hides the wider Caso inside this test. All that is needed here is a row and the nine
    // expected values.
    struct Caso {
        const char* nome;
        std::vector<std::pair<std::string, Value>> linha;
        V espera;
    };
    // In the first case the empty drawer copies the row's own favoured party and the payer comes
    // from the company. In the second the payer has only a name, and that is enough to stop the
    // filling: its person type and document stay null instead of being completed from the company.
    const std::vector<Caso> casos = {
        {"tax kind, favoured party of its own, nothing else",
         {m("16"),
          {"RAZAO_SOCIAL_FAVORECIDO", Value("OUTRO NOME")},
          {"TIPO_PESSOA_FAVORECIDO", Value("F")},
          {"CNPJ_CPF_FAVORECIDO", Value("55566677788")}},
         junta({{"OUTRO NOME", "F", "55566677788"}, kEmpresa, {"OUTRO NOME", "F", "55566677788"}})},
        {"drawer and payer filled",
         {m("01"),
          {"RAZAO_SOCIAL_FAVORECIDO", Value("OUTRO NOME")},
          {"CNPJ_CPF_FAVORECIDO", Value("55566677788")},
          {"RAZAO_SOCIAL_SACADOR", Value("SACADOR PROPRIO")},
          {"TIPO_PESSOA_SACADOR", Value("J")},
          {"CNPJ_CPF_SACADOR", Value("44455566000177")},
          {"RAZAO_SOCIAL_PAGADOR", Value("PAGADOR PROPRIO")}},
         {"OUTRO NOME", "J", "55566677788", "PAGADOR PROPRIO", "<null>", "<null>", "SACADOR PROPRIO", "J",
          "44455566000177"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto colunas = c.linha;
        // The bank is the same for both cases, so it is added here to a copy of the row.
        colunas.emplace_back("CODIGO_BANCO_MODALIDADE", Value(1));
        linha(colunas);
        abre();
        // Looks at the row right after the first showing, with no second one as in executa.
        mostra(false, [&](Tela&) { EXPECT_EQ(partes(), c.espera); });
    }
}

TEST_F(FavorecidoTest, ACompanyWithoutARowLeavesThePayerEmpty) {
    // Deleted before the screen opens, so the company's data cannot be found when the payer is to
    // be filled.
    run("DELETE FROM TORVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    abre();
    mostra(true, [&](Tela& t) {
        novaLinha(t, 1);
        t.C<ui::TDBComboBox>("dbFormaLancamento").UserSelectItem(0);
        // Only the payer stays empty. The favoured party and the drawer come from the supplier, so
        // they are filled as in the case with a company.
        EXPECT_EQ(partes(), junta({kFornecedorPessoa, {"<null>", "<null>", "<null>"}, kFornecedor}));
    });
}

}  // namespace
}  // namespace payables::testing
