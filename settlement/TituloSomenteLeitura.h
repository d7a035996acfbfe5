#pragma once
// A payable title shown read-only in the title detail of the payables
// screens: the list screen is made for it (its detail with it), opened on
// the title, and released afterwards, also after an error.
namespace settlement {

void MostraTituloSomenteLeitura(double CodigoEmpresa, double SequencialTituloPagar);

}  // namespace settlement
