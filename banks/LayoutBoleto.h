#pragma once
// The split of a boleto code into the columns of the modality row by the
// field layout of the row's barcode type, and the field grid that shows the
// layout's fields with the row's current values.
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace banks {

// One row of TORVO_FIN.V_CONFIG_BOLETO for the type and TIPO in use.
struct CampoLayoutBoleto {
    int Ordem = 0;
    std::string Descricao;
    std::string NomeCampo;
    int Posicao = 1;  // first position, from 1
    int Tamanho = 0;
};

// The columns of the modality row as the split and the grid see them. A name
// the row does not have raises the dataset's field-not-found error.
class CamposModalidade {
public:
    virtual ~CamposModalidade() = default;
    virtual bool Nulo(const std::string& Nome) const = 0;
    virtual bool Flutuante(const std::string& Nome) const = 0;
    virtual double ComoFlutuante(const std::string& Nome) const = 0;
    virtual std::string ComoTexto(const std::string& Nome) const = 0;
    virtual void Limpa(const std::string& Nome) = 0;
    // A numeric column parses the text (pt-BR decimal comma).
    virtual void AtribuiTexto(const std::string& Nome, const std::string& Texto) = 0;
};

// Columns a layout may never name: the row's own keys.
bool CampoChaveModalidade(const std::string& NomeCampo);

// The last position the layout reads: max(POSICAO + TAMANHO - 1), 0 for none.
// Computed wide: a stored row of absurd numbers cannot overflow it.
long long PosicaoMaxima(const std::vector<CampoLayoutBoleto>& Layout);

// The width of the code a layout row slices: 44 for the barcode (TIPO 0),
// 48 for the typed line (TIPO 1; a utility bill's is the longest).
int LarguraCodigo(int Tipo);
// The refusal of a layout row's save whose slice does not lie inside the
// code (POSICAO from 1, TAMANHO from 1, POSICAO + TAMANHO - 1 within the
// width); empty when the row may be saved. Null or fractional values refuse.
std::string RecusaPosicaoLayout(const platform::Value& Posicao, const platform::Value& Tamanho, int Tipo);

// Splits Codigo into the row. Returns the refusal text when the code is
// shorter than the layout's last position, or when a piece for the due-date
// factor or the amount holds anything but digits (the row is then
// unchanged), empty otherwise. Every named column is cleared before any piece is written, and
// rows naming a key column are skipped. Conversion and field-not-found errors
// raise, leaving what was written so far.
std::string DivideCodigoBoleto(const std::string& Codigo, std::vector<CampoLayoutBoleto> Layout,
                               CamposModalidade& Linha);

struct LinhaGridBoleto {
    std::string DESCRICAO_CAMPO;
    std::string VALOR_CAMPO;
    std::string NOME_CAMPO;
};

// One grid row per distinct pair of description and column name, in the
// layout's order; a floating-point value is written with at most two
// decimals, an empty one as a single blank.
std::vector<LinhaGridBoleto> MontaLinhasGridBoleto(const std::vector<CampoLayoutBoleto>& Layout,
                                                   const CamposModalidade& Linha);

}  // namespace banks
