#pragma once
// The CNAB 240 return readers: Banco do Brasil, the generic layout, Bradesco,
// Real, Itaú, Santander and HSBC. Each takes the host's return screen by
// reference and fills it from the file its Edit2 names.
#include "platform/host/ReturnScreen.h"
#include "returns/ReturnFrame.h"

namespace returns {

void ProcessarRetornoBrasil(TelaRetorno& Tela);
void ProcessarRetornoCNAB240(TelaRetorno& Tela);
void ProcessarRetornoBradescoCNAB240(TelaRetorno& Tela);
void ProcessarRetornoREAL(TelaRetorno& Tela);
void ProcessarRetornoItau(TelaRetorno& Tela);
void ProcessarRetornoSantander(TelaRetorno& Tela);
void ProcessarRetornoHSBC(TelaRetorno& Tela);

// The profiles, for the tests and the benchmark.
const PerfilRetorno& PerfilBrasil();
const PerfilRetorno& PerfilCNAB240();
const PerfilRetorno& PerfilBradescoCNAB240();
const PerfilRetorno& PerfilREAL();
const PerfilRetorno& PerfilItau();
const PerfilRetorno& PerfilSantander();
const PerfilRetorno& PerfilHSBC();

}  // namespace returns
