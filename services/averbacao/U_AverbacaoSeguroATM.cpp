/*
 * Hands one web-service port type to the shared registration code and does nothing else with it.
 * The operations are kept as plain text, one per line; DeclaredOperations turns that text into the
 * form RegisterPort takes, and RegisterPort receives it together with the interface's GUID,
 * namespace, encoding and action pattern. No request is sent from here and no state is kept
 * besides the constant text. The registration routine therefore has to run before other code can
 * expect to find this port type registered.
 */
#include "services/averbacao/U_AverbacaoSeguroATM.h"

#include "services/common/Registration.h"

namespace services::averbacao {

namespace {

// Each line is one operation: its name, its parameters as name:type separated by spaces, then the
// arrow and the result type. So listaErros takes usuario, senha and codatm and gives back one
// WideString. Dates and amounts such as DataEmissao and ValorMercadoria are declared as text too,
// so their formatting is left to whoever fills them in. The raw literal starts with a line break
// and indents each operation, so the text holds blank space that is not part of any declaration.
const char* const operations = R"(
    averbaCTe usuario:WideString senha:WideString codatm:WideString xmlCTe:WideString -> WideString
    averbaCTe20 usuario:WideString senha:WideString codatm:WideString xmlCTe:WideString -> WideString
    averbaNFe usuario:WideString senha:WideString codatm:WideString xmlNFe:WideString -> WideString
    averbaNFe20 usuario:WideString senha:WideString codatm:WideString xmlNFe:WideString -> WideString
    averbaATM usuario:WideString senha:WideString codatm:WideString Serie:WideString Numero:WideString UFOrigem:WideString UFDestino:WideString Urbano:WideString TipoMercadoria:WideString ValorMercadoria:WideString Placa:WideString CodigoLiberacao:WideString CPFMotorista:WideString CNPJEmissor:WideString OCD:WideString IC:WideString RI:WideString TranspProprio:WideString DataEmissao:WideString TipoDocto:WideString TipoTransporte:WideString TipoMovimento:WideString TaxaRCFDC:WideString PercursoComplementar:WideString PercursoComplementarTransporte:WideString PercursoComplementarUFOrigem:WideString PercursoComplementarUFDestino:WideString RGMotorista:WideString Ramo:WideString Filial:WideString Rastreado:WideString Escolta:WideString Observacoes:WideString ValorContainner:WideString ValorAcessorios:WideString MeiosProprios:WideString DataEmbarque:WideString ValorFrete:WideString ValorDespesas:WideString ValorImpostos:WideString ValorLucrosEsperados:WideString ValorAvarias:WideString CodigoDaMercadoria:WideString HoraEmbarque:WideString CEPOrigem:WideString CEPDestino:WideString CNPJDDR:WideString MercadoriaNova:WideString TipoDeViagem:WideString -> WideString
    listaErros usuario:WideString senha:WideString codatm:WideString -> WideString
    AddBackMail usuario:WideString senha:WideString codatm:WideString aplicacao:WideString assunto:WideString remetentes:WideString destinatarios:WideString corpo:WideString chave:WideString chaveresp:WideString -> WideString
)";

}  // namespace

// Has external linkage so that start-up code can call it; the table above stays private to this
// file and is reachable only through this call.
void RegistraU_AverbacaoSeguroATM() {
    // The values are positional, so their order must match the members of the structure
    // RegisterPort takes. The action pattern is passed on with %operationName% still in it: with
    // the operation's name put in its place, averbaCTe would give urn:ATMWebSvr#averbaCTe.
    RegisterPort({"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1",
                  "urn:ATMWebSvr#%operationName%", false, DeclaredOperations(operations)});
}

}  // namespace services::averbacao
