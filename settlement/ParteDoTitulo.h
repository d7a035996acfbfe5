#pragma once
// What one settlement row takes of a payable title: its gross is a part of
// the title's face, and it takes of every component (fine, late interest,
// interest charged, other charges, boleto fee, fixed and daily discount)
// the same part, each converted once by the row's factor. A title settled
// in one row takes every component whole; one settled in parts takes each
// of them once in all, whatever the split, the path or the currencies. The
// start, the per-title detail, the write-off, the dialog's account change
// and typed rate and the credit identification all prepare their rows here.
#include "settlement/AcrescimosDescontos.h"
#include "settlement/Quantia.h"

namespace settlement {

struct LinhaDoTitulo {
    Quantia<MoedaDoPagamento> Bruto, Acrescimo1, Acrescimo2, Desconto1, Desconto2, Liquido;
};

// The part of the face a gross settles: the gross Bruto (in the paying
// currency, as computed, before it goes to the cent) over the row's factor,
// over what the face leaves to settle. The server's open value already
// leaves out the abatement, so that is the face less the abatement. A gross
// within half a cent of the title's currency of it is all of it; the part is
// never above 1 (a gross beyond the open value is refused, not charged more).
double ParteDaFace(const ComponentesTitulo& Titulo, double Bruto, const FatorDaLinha& Fator);

// The row settling the gross Bruto of the title, whose components are in
// the title's currency Fator.De: its buckets by the company's flags (the
// variant and dates as for CalculaAcrescimosDescontos), all to the cent of
// the paying currency, and its net the sum of its rounded parts. The
// abatement takes no share: the open value the gross starts from is already
// without it.
LinhaDoTitulo PreparaLinha(VarianteAcrescimos Variante, const ComponentesTitulo& Titulo, double Bruto,
                           const FatorDaLinha& Fator, double Referencia, double Contagem,
                           const DistribuicaoAcrescimos& Flags);

// The currency the server gives a title's open value in, as the settlement
// reads it: the national one when no first foreign currency is configured
// (it is then read with the third argument 1), else the title's own. The
// gross is that value times the factor from this currency, never from the
// title's again.
int MoedaDoValorAberto(int IndiceTitulo, int PrimeiraEstrangeira, int Nacional);

}  // namespace settlement
