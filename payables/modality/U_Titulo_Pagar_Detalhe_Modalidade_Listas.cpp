// The payment-kind lists of the bank pages: each turns the position chosen
// into the bank's code and presets what that kind needs.
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "payables/modality/ControlesModalidade.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// Tests list positions, so a rule reads as a set of indexes: entre(3, {1, 3}) is true, entre(2,
// {1, 3}) is false.
bool entre(int i, std::initializer_list<int> l) {
    for (int x : l)
        if (x == i) return true;
    return false;
}

// The same test for bank codes. Comparing through std::string compares characters, not pointers,
// so "07" matches whatever buffer it came from and "7" does not match "07".
bool em_(const std::string& s, std::initializer_list<const char*> l) {
    for (const char* x : l)
        if (s == x) return true;
    return false;
}

}  // namespace

// Writes the code of the position chosen in dbFormaLancamento and the presets that go with it. It
// does nothing unless the row's modality bank is 1. It only changes the row; ListaFixaChange shows
// the page afterwards, so the page sees the finished values.
void TF_Titulo_Pagar_Detalhe_Modalidade::DefineModalidadeBB() {
    if (valor("CODIGO_BANCO_MODALIDADE").asDouble() != 1) return;
    limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    // Defaults go only into a row being inserted, so changing the kind of a stored row keeps its
    // values unless a case below sets them outright.
    if (inserindo()) {
        poe("TIPO_PESSOA_FAVORECIDO", Value("F"));
        poe("FINALIDADE_DOC", Value("20"));
    }
    const int i = C<TDBComboBox>("dbFormaLancamento").ItemIndex();
    const auto& itens = ItensModalidade("dbFormaLancamento");
    // With nothing selected ItemIndex is negative and would index outside the list. The clearing
    // and the defaults above have already been applied by then.
    if (i < 0 || i >= static_cast<int>(itens.size())) return;
    poe("MODALIDADE_PAGAMENTO", Value(itens[static_cast<std::size_t>(i)].Codigo));
    auto semContribuinte = [this] { limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    switch (i) {
    case 0:
        poe("CODIGO_BANCO_FORNECEDOR", Value(1));
        semContribuinte();
        break;
    case 1:
        poe("CONTA_CORRENTE_FORNECEDOR", Value(""));
        poe("DIGITO_CONTA_FORNECEDOR", Value(""));
        semContribuinte();
        break;
    case 2: semContribuinte(); break;
    // Position 3 sets "30" on stored rows too, and on a new row it replaces the "20" set above.
    case 3:
        poe("FINALIDADE_DOC", Value("30"));
        semContribuinte();
        break;
    case 4:
        if (inserindo()) poe("FINALIDADE_DOC", Value("20"));
        break;
    case 5:
        limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        break;
    // Positions from 6 up. On a new row "98" replaces the default "20", and position 11 also gets
    // receipt code 6106 with a zero accumulated revenue. A stored row gets just its new code.
    default:
        if (inserindo()) {
            poe("FINALIDADE_DOC", Value("98"));
            if (i == 11) {
                poe("CODIGO_RECEITA_TRIBUTO", Value("6106"));
                poe("VALOR_RECEITA_BRUTA_ACUMULADA", Value(0));
            }
        }
    }
}

// Common handler of the fixed lists, told apart by the combo's name. The two sub-page lists and
// dbFormaLancamento leave early to their own routines. The others go through four steps whose
// order matters: clear what the kind cannot carry, put the defaults of a new row, write the code
// with the presets of its position, and show the page last. A later step overrides an earlier one,
// so a default stands only where no position rule replaces it.
void TF_Titulo_Pagar_Detalhe_Modalidade::ListaFixaChange(const std::string& lista) {
    TDBComboBox& combo = C<TDBComboBox>(lista);
    // The caption chosen is the row's description at once.
    if (emEdicao()) combo.DataLink().UpdateRecord();
    const int i = combo.ItemIndex();
    const auto& itens = ItensModalidade(lista);
    if (i < 0 || i >= static_cast<int>(itens.size())) return;
    const char* codigo = itens[static_cast<std::size_t>(i)].Codigo;

    // Both calls mean that the user picked the kind, though the flags look opposite: the first
    // parameter says chosen, the second says merely showing.
    if (lista == "DBComboBox1") return mostraSubPaginaPagfor(codigo, true);
    if (lista == "DBComboBox2") return mostraSubPaginaHSBC(codigo ? codigo : "", false);
    if (lista == "dbFormaLancamento") {
        DefineModalidadeBB();
        return MostraPaginaModalidade();
    }

    const bool real = lista == "dbFormaLancamentoReal", unb = lista == "dbFormaLancamentoUnb",
               ctb = lista == "dbFormaLancamentoCtb", itau = lista == "dbFormaLancamentoItau",
               santander = lista == "dbFormaLancamentoSantander", bradesco = lista == "DBCBFormaLancamentoBradesco";
    // 1.
    if (real || unb || ctb || santander) limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    // 2.
    if (inserindo()) {
        poe("TIPO_PESSOA_FAVORECIDO", Value("F"));
        if (real || itau || bradesco) poe("TIPO_CONTRIBUINTE", Value(2));
        if (real || itau || santander) poe("FINALIDADE_DOC", Value("20"));
        if (bradesco) poe("FINALIDADE_DOC", Value("01"));
        if (unb) poe("CODIGO_COMPENSACAO", Value("5"));
    }
    // Drops agency and account but keeps the supplier's bank, unlike semFavorecidoPix below, which
    // drops the bank as well.
    auto semConta = [this] {
        limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
               "DIGITO_CONTA_FORNECEDOR"});
    };
    auto semFavorecidoPix = [this] {
        limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    };
    // The supplier's key, for a transfer by key.
    auto chaveDoFornecedor = [this] {
        // The key comes from the supplier of the current title, not from the row, so clearing the
        // row's bank data does not affect the lookup. A field that already has text is kept, and a
        // null in the supplier's record writes nothing.
        const Value fornecedor = tituloAtual("CODIGO_FORNECEDOR");
        for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"})
            if (core::Trim(texto(c)).empty()) {
                const Value v = core::BuscaValor("TORVO_MAT.FORNECEDOR", c, "CODIGO_FORNECEDOR", fornecedor);
                if (!v.isNull()) poe(c, v);
            }
    };
    auto contribuinte = [this] { limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };

    if (ctb) limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    // Position 0 is left out because it has its own bank rule further down, which forces bank 33.
    if (santander && valor("CODIGO_BANCO_MODALIDADE").asDouble() == 33 && emEdicao() && i != 0) releBancoFavorecido();
    // 3.
    poe("MODALIDADE_PAGAMENTO", Value(codigo));
    if (real) {
        if (entre(i, {0})) poe("CODIGO_BANCO_FORNECEDOR", Value(356));
        if (entre(i, {1, 3})) {
            poe("CONTA_CORRENTE_FORNECEDOR", Value(""));
            poe("DIGITO_CONTA_FORNECEDOR", Value(""));
        }
        if (i == 3) poe("CODIGO_BANCO_FORNECEDOR", Value(356));
        if (entre(i, {0, 1, 2, 3, 16, 17, 18})) contribuinte();
        // The FGTS flag of the row decides: zero gives "98", anything else gives "22".
        if (inserindo() && i == 4) poe("FINALIDADE_DOC", Value(valor("PAGAMENTO_FGTS").asDouble() == 0 ? "98" : "22"));
        // Position 8 is not in this list, so a new row keeps the "20" of step 2 there.
        if (inserindo() && entre(i, {5, 6, 7, 9, 10, 11, 12})) poe("FINALIDADE_DOC", Value("22"));
        // A new row at position 7 ends with purpose "22", receipt code 6106, zero revenue and
        // contributor type 2, while the person type "F" from step 2 is cleared again below.
        if (inserindo() && i == 7) {
            poe("CODIGO_RECEITA_TRIBUTO", Value("6106"));
            poe("VALOR_RECEITA_BRUTA_ACUMULADA", Value(0));
        }
        // From here the purpose is written on stored rows too, replacing whatever they held.
        if (entre(i, {13, 14})) poe("FINALIDADE_DOC", Value("22"));
        if (i == 14) poe("NUMERO_PARCELA_NOTIFICACAO", Value("5"));
        if (entre(i, {15, 16})) poe("FINALIDADE_DOC", Value("98"));
        // Must come after step 2, which has just put "F" in the person type of a new row.
        if (i >= 5 && i <= 14) limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    } else if (unb) {
        // Positions 0 to 5 carry no contributor; from 6 up the type is set to "1" instead.
        if (i <= 5) contribuinte();
        if (inserindo() && entre(i, {0, 1})) poe("FINALIDADE_DOC", Value("2"));
        if (inserindo() && i == 1) poe("CODIGO_COMPENSACAO", Value("5"));
        if (entre(i, {1, 2, 3})) poe("CODIGO_BANCO_FORNECEDOR", Value(409));
        // Position 2 blanks the purpose and position 5 sets "9" even on stored rows, while 0, 1
        // and 3 preset it only on new ones.
        if (i == 2) poe("FINALIDADE_DOC", Value(""));
        if (inserindo() && i == 3) poe("FINALIDADE_DOC", Value("7"));
        if (i == 5) poe("FINALIDADE_DOC", Value("9"));
        if (i >= 6) {
            poe("TIPO_CONTRIBUINTE", Value("1"));
            poe("FINALIDADE_DOC", Value("6"));
        }
        if (inserindo() && i == 6) poe("CODIGO_RECEITA_TRIBUTO", Value("6106"));
    } else if (ctb) {
        if (i != 2) limpa({"CODIGO_FILIAL"});
    } else if (itau) {
        if (entre(i, {1, 6})) semConta();
        // Position 21 pays by key and 22 by QR code. Each clears the other's fields, so the row
        // does not carry both after a switch. Bank, agency and account go in both cases.
        if (i == 21) {
            chaveDoFornecedor();
            semFavorecidoPix();
            limpa({"PIX_QRCODE"});
        }
        if (i == 22) {
            semFavorecidoPix();
            limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        }
        if (entre(i, {21, 22})) {
            C<TPageControl>("pgFormaLancItau").SetActivePage(&C<TTabSheet>("tbPIX"));
            C<TDBRadioGroup>("cxDBRG_itau_pix").SetItemIndex(2);
            poe("FINALIDADE_DOC", Value("20"));
        }
    } else if (santander) {
        // This kind pays only into bank 33: for any other supplier bank the user is told, and the
        // bank is then replaced with 33 without a choice.
        if (i == 0) {
            poe("CODIGO_COMPENSACAO", Value("000"));
            if (valor("CODIGO_BANCO_FORNECEDOR").asDouble() != 33) {
                Application().MessageBox(
                    "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco "
                    "Santander para efetuar o pagamento!!",
                    ".:: Somente Transferência Bancária ::.", MB_OK);
                poe("CODIGO_BANCO_FORNECEDOR", Value(33));
            }
        }
        if (i == 1) poe("CODIGO_COMPENSACAO", Value("700"));
        if (i == 3) semConta();
    } else if (bradesco) {
        if (i == 2) semConta();
        // The positions are reversed from the itau list: here 17 is the QR code and 18 the key.
        if (i == 17) {
            semFavorecidoPix();
            limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        }
        if (i == 18) {
            chaveDoFornecedor();
            semFavorecidoPix();
            limpa({"PIX_QRCODE"});
        }
        if (entre(i, {17, 18})) C<TPageControl>("pgFormaLancBradesco").SetActivePage(&C<TTabSheet>("TabPix"));
    }
    // Only code "16" may keep the INSS parameter. For santander step 1 has already cleared it, so
    // the exception counts for itau and bradesco.
    if ((itau || santander || bradesco) && std::string(codigo) != "16")
        limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    // Hidden for the two PIX positions only after tbPIX was made the active page above; any other
    // position brings the tab back.
    if (itau) C<TTabSheet>("TabCreditoCCItau").SetTabVisible(!entre(i, {21, 22}));
    // The remark belongs to the title, and only positions 0 to 3 and 8 pass without the warning.
    // It is advice: the kind chosen stays.
    if (santander && !entre(i, {0, 1, 2, 3, 8}) && !core::Trim(tituloAtual("OBSERVACAO_PAGFOR").toString()).empty())
        MessageDlg(
            "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
            "envio.\r\nPor Favor verificar.",
            mtWarning, mbOK);
    // 4.
    MostraPaginaModalidade();
}

// For the lists filled by a lookup. The description is written only while the row is being edited,
// but the page is shown either way.
void TF_Titulo_Pagar_Detalhe_Modalidade::ListaBuscaChange(const std::string& lista) {
    if (emEdicao()) poe("DESCRICAO_MODALIDADE", Value(C<TDBLookupComboBox>(lista).Text()));
    MostraPaginaModalidade();
}

// The Bradesco Pagfor sub-pages: 0 credit, 1 DOC/TED, 2 boleto of another
// bank, 3 cheque order, 4 tracked boleto. Showing a stored code switches only
// the first four and leaves "30" as it is.
void TF_Titulo_Pagar_Detalhe_Modalidade::mostraSubPaginaPagfor(const std::string& codigo, bool escolhido) {
    struct Sub {
        const char* codigo;
        int pagina;
        const char* caption;
    };
    // Page index and caption per code; a null caption leaves the sheet's own. "01" and "05" share
    // page 0 and "03", "07" and "08" share page 1, so the caption has to be set again at each
    // switch.
    static const Sub subs[] = {
        // clang-format off
        {"01", 0, "Crédito em Conta Corrente"},       {"02", 3, nullptr},
        {"03", 1, "DOC - Documento de Ordem de Crédito"}, {"05", 0, "Crédito em Conta Corrente Real Time"},
        {"07", 1, "TED CIP"},                          {"08", 1, "TED STR"},
        {"31", 2, nullptr},                            {"30", 4, "Rastreamento de Titulos (DDA)"},
        // clang-format on
    };
    const Sub* sub = nullptr;
    for (const Sub& s : subs)
        if (codigo == s.codigo) sub = &s;
    // An unknown code leaves the pages and the row untouched.
    if (!sub || (!escolhido && sub->pagina == 4)) return;
    if (escolhido) poe("MODALIDADE_PAGAMENTO", Value(codigo));
    TPageControl& pc = C<TPageControl>("PageControl2");
    // Showing a stored "03" makes page 1 visible, hides 0, 2 and 3, and does not touch page 4.
    // Choosing it hides page 4 as well.
    const int paginas = escolhido ? 5 : 4;
    for (int p = 0; p < paginas; ++p) pc.Pages(p)->SetTabVisible(p == sub->pagina);
    pc.SetActivePageIndex(sub->pagina);
    if (sub->caption) pc.Pages(sub->pagina)->SetCaption(sub->caption);
    if (inserindo() && codigo == "01") poe("TIPO_DOCUMENTO", Value("05"));
    if (escolhido && inserindo() && codigo == "07") poe("CAMPO_LIVRE", Value("C"));
    // The states of the kind's fields; a kind that names none leaves it.
    const bool docTed = em_(codigo, {"03", "07", "08"});
    // Outside editing the row cannot take the change, so only the text on screen is emptied.
    if (codigo == "01" && escolhido) {
        if (emEdicao())
            limpa({"INSTRUCAO"});
        else
            C<TDBEdit>("edtInstrucaoPagfor").SetText("");
    }
    if (codigo == "01") C<TControl>("cxDBRadioGroup18").SetVisible(true);
    if (codigo == "05") C<TControl>("cxDBRadioGroup18").SetVisible(false);
    // "30" is in neither list, so the value field keeps the state the previous kind gave it.
    if (em_(codigo, {"02", "07", "31"})) pintaEdicao("DBEditValor", false);
    if (em_(codigo, {"01", "03", "05", "08"})) pintaEdicao("DBEditValor", true);
    if (em_(codigo, {"01", "03"})) C<TControl>("AdrockDBDateTimeEdit4").SetVisible(false);
    if (em_(codigo, {"05", "07", "08"})) C<TControl>("AdrockDBDateTimeEdit4").SetVisible(true);
    if (docTed) {
        for (const char* c : {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"})
            C<TControl>(c).SetEnabled(true);
        AdrockRadioGroup2Click(nullptr);
    }
    if (escolhido && codigo == "30") {
        const Value banco = valor("CODIGO_BANCO_FORNECEDOR");
        // Shown only for a supplier bank that is filled in and is not 237: 341 shows the panel,
        // 237 or an empty bank hides it.
        C<TPanel>("Panel14").SetVisible(!banco.isNull() && !texto("CODIGO_BANCO_FORNECEDOR").empty() &&
                                        banco.asDouble() != 237);
    }
    // The boleto sub-page's own bank field: its exit names the bank and
    // proposes the bank's barcode type, as on every boleto page.
    if (escolhido && codigo == "31" && valor("CODIGO_BANCO_FORNECEDOR").asDouble() > 0)
        CampoBancoFornecedorExit("edBanco");
}

// The HSBC sub-pages: account payments and boletos, captioned per code.
void TF_Titulo_Pagar_Detalhe_Modalidade::mostraSubPaginaHSBC(const std::string& codigo, bool mostrando) {
    struct Sub {
        const char* codigo;
        const char* caption;
    };
    static const Sub subs[] = {
        {"01", "Crédito em Conta Corrente"},
        {"02", "Crédito Administrativo"},
        {"03", "DOC - Documento de Ordem de Crédito"},
        {"05", "Crédito em Conta Poupança"},
        {"07", "Emissão de Cheque Salário"},
        {"34", "Arrecadação de Tributos Federeais"},
        {"30", "Liquidação de Títulos em Carteira de Cobrança no HSBC"},
        {"31", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"},
    };
    const Sub* sub = nullptr;
    for (const Sub& s : subs)
        if (codigo == s.codigo) sub = &s;
    if (!sub) return;
    const bool boleto = codigo == "30" || codigo == "31";
    TPageControl& pc = C<TPageControl>("PageControl3");
    TTabSheet& pagina = C<TTabSheet>(boleto ? "TabSheet2" : "TabSheet1");
    C<TTabSheet>("TabSheet1").SetTabVisible(!boleto);
    C<TTabSheet>("TabSheet2").SetTabVisible(boleto);
    pc.SetActivePage(&pagina);
    // The stored "31" gets a shorter caption than the one just chosen.
    pagina.SetCaption(mostrando && codigo == "31" ? "Liquidação de Títulos em Carteira em outros Bancos"
                                                  : sub->caption);
    // The GPS code belongs to the federal taxes only.
    const bool tributos = codigo == "34";
    for (const char* c : {"DBEdit11", "SpeedButton9", "lblDescricaoGpsHSBC"}) C<TControl>(c).SetVisible(tributos);
    // Agency and account as each account payment takes them.
    struct Edicao {
        const char* codigo;
        bool agencia, conta;
    };
    // The boleto codes "30" and "31" are absent, so these fields keep their state for them; they
    // are not used on that sub-page.
    static const Edicao edicoes[] = {{"01", true, true},  {"02", true, false},  {"03", true, true},
                                     {"05", false, true}, {"07", false, false}, {"34", false, false}};
    for (const Edicao& e : edicoes)
        if (codigo == e.codigo) {
            pintaEdicao("edtAgenciaHSBC", e.agencia);
            pintaEdicao("edtContaHSBC", e.conta);
            pintaEdicao("edtTipoServicoHSBC", !tributos);
        }
    // A savings credit takes no document kind: the page's choice of it is
    // the one the Bradesco Pagfor credit shows.
    if (codigo == "05") C<TControl>("cxDBRadioGroup18").SetVisible(false);
    // Everything above only arranges the screen. Everything below writes to the row, so showing a
    // stored row must stop here or it would alter it.
    if (mostrando) return;
    poe("MODALIDADE_PAGAMENTO", Value(codigo));
    if (codigo != "34") limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    // Proposes bank 399 only when the row has none, then runs the field's exit by hand, since a
    // value set in code does not leave the field.
    auto banco399 = [this] {
        if (valor("CODIGO_BANCO_FORNECEDOR").isNull()) {
            poe("CODIGO_BANCO_FORNECEDOR", Value(399));
            CampoBancoFornecedorExit("DBEdit6");
        }
    };
    // "01" proposes account type "1" on new rows only; "05" is a savings credit and always sets
    // "2".
    if (codigo == "01" && inserindo()) poe("TIPO_CONTA", Value("1"));
    if (codigo == "05") poe("TIPO_CONTA", Value("2"));
    if (codigo == "34") poe("FINALIDADE_DOC", Value("95"));
    if (em_(codigo, {"01", "02", "05", "07", "34"})) banco399();
    if (boleto) {
        poe("TIPO_CONTA", Value("1"));
        poe("FINALIDADE_DOC", Value("1"));
    }
    // The boleto bank is the boleto sub-page's field, whose exit also
    // proposes the barcode type.
    if (codigo == "30" && valor("CODIGO_BANCO_FORNECEDOR").isNull()) {
        poe("CODIGO_BANCO_FORNECEDOR", Value(399));
        CampoBancoFornecedorExit("DBEdit13");
    }
    // "31" is for boletos of other banks, so a 399 left by an earlier choice, such as "30", is
    // cleared for the user to fill in.
    if (codigo == "31" && valor("CODIGO_BANCO_FORNECEDOR").asDouble() == 399) limpa({"CODIGO_BANCO_FORNECEDOR"});
}

}  // namespace payables
