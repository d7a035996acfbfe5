#pragma once
// The nine detail layouts of the Unibanco 320 file. "01" to "07" and "31"
// share a frame (record kind "2", the paying account, the amount, the dates,
// a name, the control number, the sequence); "30" (kind "1") has its own
// layout and no control number.
#include <string>
#include <vector>

#include "remittance/RegistrosProprios.h"

namespace remittance::unibanco {

// The modalities that have a layout, in the order the writer compares them.
const std::vector<std::string>& ModalidadesComLeiaute();

// The layout of a modality, compared as exact text ("2" is not "02");
// nullptr for a modality without one.
const proprio::Registro* Detalhe(const std::string& modalidade);

// Read with the current item, its amounts and the record sequence.
const proprio::Registro& Detalhe01();
const proprio::Registro& Detalhe02();
const proprio::Registro& Detalhe03();
const proprio::Registro& Detalhe04();
const proprio::Registro& Detalhe05();
const proprio::Registro& Detalhe06();
const proprio::Registro& Detalhe07();
const proprio::Registro& Detalhe30();
const proprio::Registro& Detalhe31();

// The amounts a modality's detail writes, for the negative-amount check.
std::vector<double> ValoresEscritos(const std::string& modalidade, const platform::db::TDataSet& item,
                                    const ValoresItem& valores);

}  // namespace remittance::unibanco
