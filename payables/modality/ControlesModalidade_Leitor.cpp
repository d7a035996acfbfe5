/*
 * Keeps the list of the serial reader's indicator lights and derives their controls from it.
 * ControlesModalidadeLeitor reads LuzesLeitor and adds a light and a label per entry, both on the
 * entry's page, then two barcode edits.
 */
#include "payables/modality/ControlesModalidadePartes.h"
#include "payables/modality/LuzesLeitor.h"

namespace payables {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid and callers share one list.
const std::vector<LuzLeitor>& LuzesLeitor() {
    static const std::vector<LuzLeitor> l = {
        {"ComLed1", "TabSheet_terceiro", "lblCodBarBrd"},
        {"ComLed2", "TabSheet2", "lblCodBarHSBC"},
        {"ComLed3", "TabDupBancariaBB", "lblCodBarBrasil"},
        {"ComLed4", "TabReal", "lblCodBarraReal"},
        {"ComLed5", "TabUnibanco", "lblCodBarraUnb"},
        {"ComLed6", "TabCitibank", "lblCodBarraCtb"},
        {"ComLed7", "TabDupBancariaItau", "lblCodBarraItau"},
        {"ComLed8", "TabSantander", "lblCodBarraSantander"},
        {"ComLedSicoob", "TbSDupBancariaSicoob", "LblCodBarSicoob"},
        {"ComLedCtoSicoob", "TbSContasTributosComCodigoBarrasSicoob", "LblCodBarCtoSicoob"},
        {"ComLed9", "TabDupBancariaBradesco", "Label235"},
        {"ComLed10", "TabContasTributosComCodigoBarras", "Label263"},
        {"ComLed11", "TabSantander", "Label269"},
        {"ComLed12", "tabSofisaTT", "lblSofisaLeitorCodBarraDesativado"},
        {"ComLed13", "tabBanrisulTT", "lblBanrisulLeitorCodBarraDesativado"},
        {"ComLed14", "tabSafraTitulo", "lblSafraLeitorCodBarraDesativado"},
    };
    return l;
}

std::vector<ControleModalidade> ControlesModalidadeLeitor() {
    using T = TipoControleModalidade;
    std::vector<ControleModalidade> v;
    // A light added to the list gets its two controls here with no further change.
    for (const LuzLeitor& l : LuzesLeitor()) {
        v.push_back({l.Luz, T::Luz, l.Pagina, nullptr, nullptr, {}, {}});
        // Compared as text, so the choice depends on the label's name: lblCodBarBrd, beside
        // ComLed1, starts as "Leitor CodBar desativado", and the other labels start as "Leitor
        // CodBar". Renaming that label in the list alone would change its caption.
        const bool pagfor = std::string(l.Rotulo) == "lblCodBarBrd";
        v.push_back(
            {l.Rotulo, T::Rotulo, l.Pagina, nullptr, pagfor ? "Leitor CodBar desativado" : "Leitor CodBar", {}, {}});
    }
    // The bills-and-taxes barcode fields of Santander and Bradesco CNAB 240,
    // where a code read for modality "11" goes.
    v.push_back({"edtCodBarraSantanderCtaTriComCodigoBarra",
                 T::EditDados,
                 "TabSantander",
                 "CODIGO_BARRA_BOLETO",
                 nullptr,
                 {},
                 {}});
    v.push_back({"edtCodBarraBradescoCtaTriComCodigoBarra",
                 T::EditDados,
                 "TabContasTributosComCodigoBarras",
                 "CODIGO_BARRA_BOLETO",
                 nullptr,
                 {},
                 {}});
    return v;
}

}  // namespace payables
