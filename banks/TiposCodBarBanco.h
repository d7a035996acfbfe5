#pragma once
// The barcode types of a bank and their field layouts as the register and
// the payment-modality screen read and write them on the library's
// database. Every value is bound; none is pasted into the SQL text.
#include <string>
#include <vector>

#include "banks/LayoutBoleto.h"

namespace banks {

// The bank's default barcode type; 0 when it has none.
long BuscaTipoCodBarPadrao(double CodigoBanco);

// Whether another type of the bank than IdTipoCodBar is its default.
bool ExisteTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar);

// The refusal of a type's save: a ticked "Padrão" while another type of the
// bank already is the default. Empty when the save may go on.
std::string RecusaTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar, bool PadraoMarcado);

// ORDEM of a new layout row: one more than the highest of the type's
// barcode rows, 1 when it has none.
double ProximaOrdemConfigBoleto(double IdTipoCodBar);

// Whether a layout row may name the column: a column of
// TORVO_FIN.TITULO_PAGAR_MODALIDADE as stored (upper case), and not one of
// its keys. A failing query refuses too.
bool NomeCampoValido(const std::string& NomeCampo);
inline constexpr const char* kNomeCampoInvalido = "Nome de Campo Inválido!";

// The layout of a type for one TIPO (0 barcode, 1 typed line), in ORDEM order.
std::vector<CampoLayoutBoleto> LeLayoutBoleto(double IdTipoCodBar, int Tipo);

// Number of layout rows of a type.
long QuantidadeCamposTipoCodBar(double IdTipoCodBar);

// Deletes a type and its layout rows in one transaction (started here when
// none is active); a failure rolls it back and raises.
void ExcluiTipoCodBar(double IdTipoCodBar);

// The refusal of the copy's destination: a bank code that is not in the
// register. Texto is the destination as the user typed it.
std::string RecusaBancoDestino(const std::string& Texto);

// Copies the type with every layout row to the destination bank under new
// keys (never as its default), in one transaction. Returns the refusal text
// of a failing copy (rolled back), empty on success. An origin type that does
// not exist copies nothing.
std::string CopiaTipoCodBar(double IdTipoCodBarOrigem, double CodigoBancoDestino);

}  // namespace banks
