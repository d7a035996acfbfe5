/*
 * Ties the key-type group and key field of four bank pages to shared handlers, so that the rules
 * in banks govern length, typing and exit alike. The PIX handlers take a control name and find its
 * page in a static table, which also gives the partner control. Changing the type resets the
 * length limit, a key press is tried on the text before the control may take it, and leaving the
 * field checks the key held in the row. ligaEventosPix needs the controls to exist, as it looks
 * them up by name.
 */
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "banks/ChavePix.h"
#include "core/ScreenControl.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

struct PaginaPix {
    const char* grupo;
    const char* chave;
    banks::PaginaPix pagina;
};

// Built on the first call and kept from then on, so the pointers paginaPix returns into it stay
// valid.
const std::vector<PaginaPix>& paginasPix() {
    static const std::vector<PaginaPix> p = {
        {"cxTipoChave", "memoChave", banks::PaginaPix::Itau},
        {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", banks::PaginaPix::Bradesco},
        {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", banks::PaginaPix::Sofisa},
        {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", banks::PaginaPix::Banrisul},
    };
    return p;
}

// Either control name of a page finds it; null means neither column matched, and the handlers then
// do nothing.
const PaginaPix* paginaPix(const std::string& controle) {
    for (const PaginaPix& p : paginasPix())
        if (controle == p.grupo || controle == p.chave) return &p;
    return nullptr;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEventosPix() {
    for (const PaginaPix& p : paginasPix()) {
        TDBRadioGroup& grupo = C<TDBRadioGroup>(p.grupo);
        grupo.SetColumns(p.pagina == banks::PaginaPix::Banrisul ? 5 : 4);
        const std::string g = p.grupo, chave = p.chave;
        grupo.OnChange = [this, g](TComponent*) { TipoChavePixChange(g); };
        TDBEdit& memo = C<TDBEdit>(p.chave);
        memo.OnKeyPress = [this, chave](TComponent*, char32_t& key) { ChavePixKeyPress(chave, key); };
        memo.OnExit = [this, chave](TComponent*) { ChavePixExit(chave); };
    }
    // The Itaú page empties the key when the user picks another kind.
    C<TDBRadioGroup>("cxTipoChave").OnClick = [this](TComponent*) { TipoChavePixClick("cxTipoChave"); };
    C<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix").OnClick = [this](TComponent* s) {
        ckb_Banrisul_tipo_chave_pixClick(s);
    };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(const std::string& grupo) {
    const PaginaPix* p = paginaPix(grupo);
    if (!p) return;
    C<TDBEdit>(p->chave).SetMaxLength(banks::ComprimentoMaximoChave(C<TDBRadioGroup>(p->grupo).Value()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixClick(const std::string& grupo) {
    const PaginaPix* p = paginaPix(grupo);
    // The row is touched only while being edited, so a click while browsing keeps the stored key.
    if (!p || !banks::EsvaziaChaveAoTrocarTipo(p->pagina) || !emEdicao()) return;
    limpa({"CHAVE_PIX"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(const std::string& memo, char32_t& Key) {
    const PaginaPix* p = paginaPix(memo);
    if (!p) return;
    TDBEdit& chave = C<TDBEdit>(p->chave);
    const std::string tipo = C<TDBRadioGroup>(p->grupo).Value();
    // A letter beyond ASCII is no digit: what a digit-only kind refuses.
    const char tecla = Key > 0x7F ? 'x' : static_cast<char>(Key);
    const std::string antes = chave.Text();
    // DigitaChave gives the whole text as it would stand after this key; the comparisons below
    // decide who applies it.
    const std::string depois = banks::DigitaChave(tipo, antes, tecla);
    if (depois == antes) {
        // Refused, or at the kind's length limit.
        Key = 0;
        return;
    }
    // With "12" in the field and '3' typed, a result of "123" is what the control does by itself,
    // so the key goes through; any other change is retyped below.
    if (tecla == banks::TeclaBackspace ? depois.size() < antes.size() : depois == antes + tecla) return;
    // The telephone prefix goes in before the key: the whole text is typed
    // anew so that the field takes it as the user's.
    Key = 0;
    chave.SelectAll();
    chave.SetSelText(depois);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(const std::string&) {
    if (!MainTable || !MainTable->Active()) return;
    const banks::SaidaChavePix s = banks::SaiDaChave(texto("TIPO_CHAVE"), texto("CHAVE_PIX"));
    if (!s.Recusa.empty()) {
        MessageDlg(s.Recusa, mtError, mbOK);
        Abort();
    }
    // Written only when the rules changed the key, so merely leaving the field does not modify the
    // row.
    if (s.Chave != texto("CHAVE_PIX") && emEdicao()) poe("CHAVE_PIX", Value(s.Chave));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixBradescoExit() { ChavePixExit("DBM_chave_pix"); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(TComponent*) {
    TDBRadioGroup& grupo = C<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
    const bool editavel = banks::ContaBanrisulEditavel(grupo.Enabled(), grupo.ItemIndex());
    for (const char* c :
         {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        core::AjustaControleEdicao(&C<TDBEdit>(c), editavel);
    C<TSpeedButton>("btnBanrisulBancoFornecedor").SetEnabled(editavel);
}

}  // namespace payables
