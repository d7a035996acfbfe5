/*
 * Describes a remote trip and delivery service to the platform's SOAP layer: the types it
 * exchanges, one SOAP port and two plain HTTP ports. The knowledge sits in text tables, and the
 * short functions at the end turn them into registrations. The type table carries a namespace
 * placeholder that is filled at start-up from the supplier's host, and the same string goes to
 * each port, so types and ports agree. The operation lists name their classes and arrays as the
 * type table does, and a last list sets the order of type registration. Renaming a type therefore
 * means changing several tables together.
 */
#include "services/ravex/WSIntegracaoRavex.h"

#include "services/common/Registration.h"
#include "services/common/Units.h"

namespace services::ravex {

namespace {

// Optional fields are texts, arrays and objects, never nillable; numbers,
// switches, dates, decimals and documents are always written, a few of them
// nillable; the dataset schemas refer to the XML Schema's own element. Only
// the four reply classes the plain HTTP ports return have an element class.
const char* const table = R"(
array ArrayOfEntrega of Entrega ns {ns}
array ArrayOfTable1 of Table1 ns {ns}
array ArrayOfDestinatarioProgramacao of DestinatarioProgramacao ns {ns}
array ArrayOfAnomalia2 of Anomalia xml ArrayOfAnomalia ns {ns}
array ArrayOfAnomalia of Anomalia ns {ns}
array ArrayOfItemAnomalia of ItemAnomalia ns {ns}
array ArrayOfCoordenadaRoteiro of CoordenadaRoteiro ns {ns}
array ArrayOfEntregaPlanejada of EntregaPlanejada ns {ns}
array ArrayOfNotaEntregue2 of NotaEntregue xml ArrayOfNotaEntregue ns {ns}
array ArrayOfNotaEntregue of NotaEntregue ns {ns}
array ArrayOfIndicadores of Indicadores ns {ns}
array ArrayOfNotaFiscal of NotaFiscal ns {ns}
array ArrayOfItem of Item ns {ns}
array ArrayOfItemDevolucao of ItemDevolucao ns {ns}
array ArrayOfRetornoDevolucao2 of RetornoDevolucao xml ArrayOfRetornoDevolucao ns {ns}
array ArrayOfRetornoDevolucao of RetornoDevolucao ns {ns}
class sgrRetornaReservasClienteResult2 xml sgrRetornaReservasClienteResult elem sgrRetornaReservasClienteResult ns {ns}
  field sgrRetornaReservasCliente sgrRetornaReservasCliente flags 1
class ReturnDataset ns {ns}
  field schema IXMLDocument flags 128
class ReturnDataset2 xml ReturnDataset ns {ns}
  field schema IXMLDocument flags 128
class sgrRetornaReservasCliente ns {ns}
  field Table ArrayOfTable1 flags 1 items Table1
class sgrAdicionarProgramacaoResult ns {ns}
  field ReturnID Integer flags 0
  field ReturnDescription string flags 1
  field ReturnDataset ReturnDataset flags 1
class Retorno2 xml Retorno elem Retorno ns {ns}
  field Id Integer flags 0
  field Mensagem string flags 1
  field Identificador string flags 1
class Table1 ns {ns}
  field CDMONIT string flags 1
  field CDPROGRAMACAO string flags 1
  field NRPLACA string flags 1
  field CARRETA1 string flags 1
  field NRCPFMOT string flags 1
  field DSMOT string flags 1
  field FLSITUACAO string flags 1
  field DSFLSITUACAO string flags 1
  field CDCIDORIG string flags 1
  field DSNOMECIDORIG string flags 1
  field CDCIDDEST string flags 1
  field DSNOMECIDDEST string flags 1
  field NRCONTROLEPROGRAMACAO1 string flags 1
  field NRCONTROLEPROGRAMACAO2 string flags 1
  field NRCONTROLEPROGRAMACAO3 string flags 1
  field NRCONTROLEPROGRAMACAO4 string flags 1
  field NRCONTROLEPROGRAMACAO6 string flags 1
  field DTINCL TXSDateTime flags 0
  field CARACTERISTICAVEICULO string flags 1
  field DSNOMEDESTINATARIO string flags 1
  field DTPREVORIG TXSDateTime flags 0
  field DTPREVCHEGADA TXSDateTime flags 0
  field DTULTPOS TXSDateTime flags 0
  field PROGRAMADORINCLUSAO string flags 1
class sgrCancelaProgramacaoResult2 xml sgrCancelaProgramacaoResult elem sgrCancelaProgramacaoResult ns {ns}
  field Codigo Integer flags 0
  field Mensagem string flags 1
class sgrEditarProgramacaoResult ns {ns}
  field ReturnID Integer flags 0
  field ReturnDescription string flags 1
  field ReturnDataset ReturnDataset2 flags 1
class programacao ns {ns}
  field nrProgramacao string flags 1
  field cdProduto string flags 1
  field vlPeso TXSDecimal flags 4
  field cdTipoCarga string flags 1
  field nrCGCCPFLocalCarregamento string flags 1
  field dtPrevIniCarreg TXSDateTime flags 0
  field dtPrevFimCarreg TXSDateTime flags 0
  field dtConfirmacao TXSDateTime flags 0
  field destinatarios ArrayOfDestinatarioProgramacao flags 1 items DestinatarioProgramacao
class DestinatarioProgramacao ns {ns}
  field nrCGCCPFLocalDescarga string flags 1
  field dsCliDestino string flags 1
  field cdCidDestino string flags 1
  field dtPrevChegada TXSDateTime flags 0
  field cdProdutoDestinatario string flags 1
  field vlProdutoDestinatario TXSDecimal flags 4
  field nrControleProgramacao1 string flags 1
  field Observacao string flags 1
  field flTrocaNota string flags 1
class Viagem ns {ns}
  field Identificador string flags 1
  field EstimativaInicio TXSDateTime flags 0
  field EstimativaFim TXSDateTime flags 0
  field IdCliente Integer flags 4
  field IdEmbarcador Integer flags 4
  field IdUnidade Integer flags 4
  field CNPJUnidade string flags 1
  field IdCooperativa Integer flags 4
  field IdTransportadora Integer flags 4
  field CodigoOrigem string flags 1
  field Origem string flags 1
  field CodigoDestino string flags 1
  field Destino string flags 1
  field TemperaturaMinima Integer flags 4
  field TemperaturaMaxima Integer flags 4
  field Produto string flags 1
  field Observacoes string flags 1
  field Motorista string flags 1
  field Placa string flags 1
  field FoneMotorista string flags 1
  field Tipo string flags 1
  field Peso TXSDecimal flags 4
  field Valor TXSDecimal flags 4
  field Cubagem TXSDecimal flags 4
  field ViagemPrioritaria Integer flags 0
  field Entregas ArrayOfEntrega flags 1
  field NumeroOrdemCarregamento string flags 1
  field QtdCaixas Integer flags 0
  field PossuiOrdemEspecial Boolean flags 0
  field InicioCarregamento TXSDateTime flags 4
  field FimCarregamento TXSDateTime flags 4
  field InicioPreFrio TXSDateTime flags 4
class Anomalia ns {ns}
  field TipoRetorno Integer flags 0
  field SenhaControle string flags 1
  field CodigoMotivo string flags 1
  field Motivo string flags 1
  field IdSetor Integer flags 0
  field Setor string flags 1
  field IdArea Integer flags 0
  field Area string flags 1
  field Observacao string flags 1
  field IdUsuario Integer flags 0
  field IdOperador Integer flags 0
  field LoginUsuario string flags 1
  field Operador string flags 1
  field NumeroViagem string flags 1
  field CNPJUnidade string flags 1
  field NumeroNF string flags 1
  field SerieNF string flags 1
  field Placa string flags 1
  field IdViagem Integer flags 0
  field DevolucaoContabil Boolean flags 0
  field ItensDevolvidos ArrayOfItemAnomalia flags 1 items ItemAnomalia
class CoordenadaRoteiro ns {ns}
  field Latitude TXSDecimal flags 0
  field Longitude TXSDecimal flags 0
  field Orderm Integer flags 0
class Indicadores ns {ns}
  field TripId Integer flags 0
  field EfetividadeNF TXSDecimal flags 0
  field Devolucao TXSDecimal flags 0
  field Reentrega TXSDecimal flags 0
  field ViagensAprovadasFrio TXSDecimal flags 0
  field Homologacao TXSDecimal flags 0
  field Largada TXSDecimal flags 0
  field Motivo string flags 1
class RoteiroViagem ns {ns}
  field Identificador string flags 1
  field Placa string flags 1
  field Coordenadas ArrayOfCoordenadaRoteiro flags 1 items CoordenadaRoteiro
  field Observacoes string flags 1
class ViagemPlanejada ns {ns}
  field Id Integer flags 0
  field Identificador string flags 1
  field DataCriacao TXSDateTime flags 0
  field DataEstimada TXSDateTime flags 0
  field CodigoRota string flags 1
  field IdVeiculo Integer flags 0
  field PesoTotal TXSDecimal flags 0
  field PesoLiquidoTotal TXSDecimal flags 0
  field CubagemTotal TXSDecimal flags 0
  field ValorTotal TXSDecimal flags 0
  field QtdCaixas Integer flags 0
  field QtdEntregas Integer flags 0
  field DataConfirmacao TXSDateTime flags 4
  field Observacoes string flags 1
  field IdEmbarcador Integer flags 4
  field IdUnidade Integer flags 4
  field IdCooperativa Integer flags 4
  field IdTransportadora Integer flags 4
  field Status Integer flags 0
  field Placa string flags 1
  field CNPJUnidade string flags 1
  field OrdemEmbarque string flags 1
  field Doca string flags 1
  field Entregas ArrayOfEntregaPlanejada flags 1 items EntregaPlanejada
class EntregaPlanejada ns {ns}
  field Id Integer flags 0
  field DataCriacao TXSDateTime flags 0
  field CodigoCliente string flags 1
  field IdReferencia Integer flags 0
  field PesoTotal TXSDecimal flags 0
  field PesoLiquidoTotal TXSDecimal flags 0
  field CubagemTotal TXSDecimal flags 0
  field ValorTotal TXSDecimal flags 0
  field QtdCaixas Integer flags 0
  field Sequencia Integer flags 0
  field Observacoes string flags 1
  field Status Integer flags 0
  field EstimativaInicio TXSDateTime flags 0
  field EstimativaFim TXSDateTime flags 0
class StatusVeiculo2 xml StatusVeiculo elem StatusVeiculo ns {ns}
  field Placa string flags 1
  field Status string flags 1
  field CodigoStatus Integer flags 0
class ItemAnomalia ns {ns}
  field Codigo string flags 1
  field QtdeDevolvida TXSDecimal flags 4
  field PesoBrutoDevolvido TXSDecimal flags 4
  field PesoLiquidoDevolvido TXSDecimal flags 4
  field NFDevolucao string flags 1
  field SerieNFDevolucao string flags 1
  field CodigoMotivo string flags 1
  field Motivo string flags 1
  field IdSetor Integer flags 0
  field Setor string flags 1
  field IdArea Integer flags 0
  field Area string flags 1
class NotaEntregue ns {ns}
  field Identificador string flags 1
  field IdViagem Integer flags 0
  field Placa string flags 1
  field NotaFiscal string flags 1
  field Serie Integer flags 0
  field InicioEntrega TXSDateTime flags 0
  field ConclusaoEntrega TXSDateTime flags 0
  field EntregaManual Boolean flags 0
  field IdOperador Integer flags 0
  field Operador string flags 1
class Pessoa ns {ns}
  field Cargo string flags 1
  field Celular string flags 1
  field Codigo string flags 1
  field Email string flags 1
  field Fone string flags 1
  field Nome string flags 1
class Motorista ns {ns}
  field Apelido string flags 1
  field Nome string flags 1
  field Endereco string flags 1
  field Complemento string flags 1
  field Cep string flags 1
  field Cidade string flags 1
  field Estado string flags 1
  field RG string flags 1
  field CPF string flags 1
  field CNH string flags 1
  field Categoria string flags 1
  field TelefoneCasa string flags 1
  field Celular string flags 1
  field Email string flags 1
  field DataAdmissao TXSDateTime flags 4
  field DataDemissao TXSDateTime flags 4
  field Ativo Boolean flags 0
  field LicencaMotoristaVencimento TXSDateTime flags 4
  field DataLicenca TXSDateTime flags 4
  field NomePai string flags 1
  field NomeMae string flags 1
  field TempoServico Integer flags 0
  field DataValidadeCNH TXSDateTime flags 4
  field TelefoneTrabalho string flags 1
class Item ns {ns}
  field Sequencia Byte flags 0
  field Codigo string flags 1
  field Descricao string flags 1
  field Unidade string flags 1
  field Quantidade TXSDecimal flags 0
  field ValorUnitario TXSDecimal flags 0
  field PesoUnitario TXSDecimal flags 0
  field PesoTotalBruto TXSDecimal flags 0
  field PesoTotalLiquido TXSDecimal flags 0
  field PesoLiquidoUnitario TXSDecimal flags 0
  field CubagemUnitaria TXSDecimal flags 0
  field Lote string flags 1
  field ValidoAte TXSDateTime flags 4
  field FabricadoEm TXSDateTime flags 4
  field DiasValidade Integer flags 0
class Entrega ns {ns}
  field Sequencia SmallInt flags 0
  field Codigo string flags 1
  field Referencia string flags 1
  field Latitude TXSDecimal flags 4
  field Longitude TXSDecimal flags 4
  field EstimativaInicio TXSDateTime flags 0
  field EstimativaFim TXSDateTime flags 0
  field Peso TXSDecimal flags 4
  field Cubagem TXSDecimal flags 4
  field Valor TXSDecimal flags 4
  field Endereco string flags 1
  field Bairro string flags 1
  field Cidade string flags 1
  field TipoCliente string flags 1
  field NotasFiscais ArrayOfNotaFiscal flags 1
  field QtdCaixas Integer flags 0
  field TempoEntrega Integer flags 4
  field IniRecebManha string flags 1
  field FimRecebManha string flags 1
  field IniRecebTarde string flags 1
  field FimRecebTarde string flags 1
class NotaFiscal ns {ns}
  field Sequencia SmallInt flags 0
  field Numero string flags 1
  field Serie Integer flags 4
  field TipoOperacao string flags 1
  field Referencia string flags 1
  field EstimativaInicio TXSDateTime flags 0
  field EstimativaFim TXSDateTime flags 0
  field Peso TXSDecimal flags 4
  field PesoLiquido TXSDecimal flags 4
  field Cubagem TXSDecimal flags 4
  field Valor TXSDecimal flags 4
  field Observacoes string flags 1
  field CodigoVendedor string flags 1
  field CodigoPromotor string flags 1
  field CodigoSupervisor string flags 1
  field CodigoGerente string flags 1
  field IdVendedor string flags 1
  field NomeVendedor string flags 1
  field FoneVendedor string flags 1
  field EmailVendedor string flags 1
  field NomeSupervisor string flags 1
  field FoneSupervisor string flags 1
  field EmailSupervisor string flags 1
  field IdPromotor string flags 1
  field NomePromotor string flags 1
  field FonePromotor string flags 1
  field EmailPromotor string flags 1
  field IdGerente string flags 1
  field NomeGerente string flags 1
  field FoneGerente string flags 1
  field EmailGerente string flags 1
  field Itens ArrayOfItem flags 1
  field DivisaoEmpresarial Integer flags 4
  field NumeroOrdem string flags 1
  field QtdCaixas Integer flags 0
  field OrdemEspecial Boolean flags 0
  field NumeroPedido Integer flags 4
class RetornoDevolucao ns {ns}
  field TipoRetorno Integer flags 0
  field SenhaControle string flags 1
  field CodigoMotivo string flags 1
  field Motivo string flags 1
  field NumeroViagem string flags 1
  field CNPJUnidade string flags 1
  field NumeroNF string flags 1
  field Placa string flags 1
  field IdViagem Integer flags 0
  field ItensDevolvidos ArrayOfItemDevolucao flags 1 items ItemDevolucao
class ItemDevolucao ns {ns}
  field Codigo string flags 1
  field QtdeDevolvida TXSDecimal flags 4
  field ValorDevolvido TXSDecimal flags 4
  field PesoBrutoDevolvido TXSDecimal flags 4
  field PesoLiquidoDevolvido TXSDecimal flags 4
  field CubagemDevolida TXSDecimal flags 4
  field NFDevolucao string flags 1
  field SerieNFDevolucao string flags 1
class Cliente ns {ns}
  field Latitude TXSDecimal flags 0
  field Longitude TXSDecimal flags 0
  field Nome string flags 1
  field Cidade string flags 1
  field Codigo string flags 1
  field Endereco string flags 1
  field Email string flags 1
  field Telefone string flags 1
  field Cep string flags 1
  field Bairro string flags 1
class Transportadora ns {ns}
  field Nome string flags 1
  field NomeFantasia string flags 1
  field CNPJ string flags 1
  field Endereco string flags 1
  field Complemento string flags 1
  field CEP string flags 1
  field Cidade string flags 1
  field Estado string flags 1
  field Fone string flags 1
  field Fax string flags 1
  field Celular string flags 1
  field Fone2 string flags 1
  field Email string flags 1
  field Skype string flags 1
  field Email2 string flags 1
  field EmailsPanico string flags 1
  field Observacoes string flags 1
  field Website string flags 1
  field Unidade Boolean flags 0
  field Cooperativa Boolean flags 0
class Produto ns {ns}
  field Codigo string flags 1
  field Descricao string flags 1
  field Peso TXSDecimal flags 4
  field Cubagem TXSDecimal flags 4
  field Valor TXSDecimal flags 4
  field Unidade string flags 1
  field Status Integer flags 0
)";

// The operations of the SOAP port, each taking the platform's login and
// password first. Nothing registers them: they are declared for callers.
const char* const soapOperations = R"(
    sgrImportarProgramacao Login:string Senha:string CNPJUnidade:string IdUnidade:Integer programacao:programacao -> sgrAdicionarProgramacaoResult
    sgrAdicionarProgramacao Login:string Senha:string CNPJUnidade:string IdUnidade:Integer programacao:programacao -> sgrAdicionarProgramacaoResult
    sgrCancelaProgramacao Login:string Senha:string CNPJUnidade:string IdUnidade:Integer cdProgramacao:string cdMotivoCancelaProg:string dsDetalhamentoCancela:string dsEmail:string -> sgrCancelaProgramacaoResult2
    sgrEditarProgramacao Login:string Senha:string CNPJUnidade:string IdUnidade:Integer programacao:programacao -> sgrEditarProgramacaoResult
    sgrRetornaReservasCliente Login:string Senha:string CNPJUnidade:string IdUnidade:Integer dtInicial:TXSDateTime dtFinal:TXSDateTime -> sgrRetornaReservasClienteResult2
    Autenticar Login:string Senha:string -> Retorno2
    ImportarViagem Login:string Senha:string Viagem:Viagem -> Retorno2
    ImportarVendedor Login:string Senha:string Vendedor:Pessoa -> Retorno2
    ImportarGerente Login:string Senha:string Gerente:Pessoa -> Retorno2
    ImportarSupervisor Login:string Senha:string Supervisor:Pessoa -> Retorno2
    ImportarPromotor Login:string Senha:string Promotor:Pessoa -> Retorno2
    ImportarMotorista Login:string Senha:string Motorista:Motorista -> Retorno2
    GravarLog Login:string Senha:string Texto:string Arquivo:string
    ImportarCliente Login:string Senha:string Cliente:Cliente -> Retorno2
    ImportarTransportadora Login:string Senha:string Transportadora:Transportadora -> Retorno2
    ImportarProduto Login:string Senha:string Produto:Produto -> Retorno2
    RetornarViagemDevolucao Login:string Senha:string CNPJEmissor:string viagemFechadas:Boolean viagensCanceladas:Boolean periodoHoras:Integer -> ArrayOfRetornoDevolucao2
    CancelarViagem Login:string Senha:string IdViagem:Integer Identificador:string Cnpj:string Anomalia:string -> Retorno2
    ConsultaIndicadores Login:string Senha:string IdUnidade:Integer TipoRetorno:string CNPJTransportadora:string InicioPeriodo:TXSDateTime FimPeriodo:TXSDateTime -> ArrayOfIndicadores
    ImportarRoteiroViagem Login:string Senha:string Roteiro:RoteiroViagem -> Retorno2
    RetornarAnomalias Login:string Senha:string CNPJEmissor:string viagemFechadas:Boolean viagensCanceladas:Boolean periodoHoras:Integer -> ArrayOfAnomalia2
    RetornarNFsEntregues Login:string Senha:string CNPJEmissor:string viagemFechadas:Boolean periodoHoras:Integer -> ArrayOfNotaEntregue2
    RetornarStatusVeiculo Login:string Senha:string Placa:string -> StatusVeiculo2
    ConsultarPlacaDisponivel Login:string Senha:string Placa:string -> StatusVeiculo2
    ImportarViagemFaturada Login:string Senha:string Viagem:Viagem -> Retorno2
    ImportarViagemPlanejada Login:string Senha:string ViagemPlanejada:ViagemPlanejada -> Retorno2
    CancelarViagemPlanejada Login:string Senha:string IdViagem:Integer Identificador:string Anomalia:string -> Retorno2
)";

// The two plain HTTP ports declare the same eleven, every parameter a text,
// returning the element classes and the arrays without the "2".
const char* const httpOperations = R"(
    sgrCancelaProgramacao Login:string Senha:string CNPJUnidade:string IdUnidade:string cdProgramacao:string cdMotivoCancelaProg:string dsDetalhamentoCancela:string dsEmail:string -> sgrCancelaProgramacaoResult
    sgrRetornaReservasCliente Login:string Senha:string CNPJUnidade:string IdUnidade:string dtInicial:string dtFinal:string -> sgrRetornaReservasClienteResult
    Autenticar Login:string Senha:string -> Retorno
    GravarLog Login:string Senha:string Texto:string Arquivo:string
    RetornarViagemDevolucao Login:string Senha:string CNPJEmissor:string viagemFechadas:string viagensCanceladas:string periodoHoras:string -> ArrayOfRetornoDevolucao
    CancelarViagem Login:string Senha:string IdViagem:string Identificador:string Cnpj:string Anomalia:string -> Retorno
    RetornarAnomalias Login:string Senha:string CNPJEmissor:string viagemFechadas:string viagensCanceladas:string periodoHoras:string -> ArrayOfAnomalia
    RetornarNFsEntregues Login:string Senha:string CNPJEmissor:string viagemFechadas:string periodoHoras:string -> ArrayOfNotaEntregue
    RetornarStatusVeiculo Login:string Senha:string Placa:string -> StatusVeiculo
    ConsultarPlacaDisponivel Login:string Senha:string Placa:string -> StatusVeiculo
    CancelarViagemPlanejada Login:string Senha:string IdViagem:string Identificador:string Anomalia:string -> Retorno
)";

// Each class brings the item names of its array fields right after it.
const char* const typeOrder = R"(
    sgrRetornaReservasClienteResult2
    ReturnDataset
    ReturnDataset2
    ArrayOfEntrega ArrayOfTable1
    sgrRetornaReservasCliente
    sgrRetornaReservasClienteResult
    ArrayOfDestinatarioProgramacao
    sgrAdicionarProgramacaoResult Retorno2 Retorno Table1 sgrCancelaProgramacaoResult2 sgrCancelaProgramacaoResult
    sgrEditarProgramacaoResult
    programacao
    DestinatarioProgramacao Viagem
    ArrayOfAnomalia2 ArrayOfAnomalia ArrayOfItemAnomalia
    Anomalia
    CoordenadaRoteiro Indicadores
    ArrayOfCoordenadaRoteiro
    RoteiroViagem
    ArrayOfEntregaPlanejada
    ViagemPlanejada
    EntregaPlanejada StatusVeiculo2 StatusVeiculo ItemAnomalia
    ArrayOfNotaEntregue2 ArrayOfNotaEntregue
    NotaEntregue
    ArrayOfIndicadores
    Pessoa Motorista Item
    ArrayOfNotaFiscal
    Entrega
    ArrayOfItem
    NotaFiscal
    ArrayOfItemDevolucao
    RetornoDevolucao
    ItemDevolucao
    ArrayOfRetornoDevolucao2 ArrayOfRetornoDevolucao
    Cliente Transportadora Produto
)";

}  // namespace

// Joins the scheme, the host and the service's path without checking any of them, so the host has
// to come bare: a name, with a port number if needed, but no scheme and no closing slash. An empty
// host still yields a string, with nothing between the scheme's slashes and the path. The result
// ends without a slash, which matters to the SOAP action built from it below, since that adds its
// own. XML compares namespace names character by character, so another letter case, or https in
// place of http, makes a different namespace. The function stands outside the unnamed namespace,
// so it is not private to this file.
std::string NamespaceDoServico(const std::string& host) { return "http://" + host + "/sivirafull/Service.asmx"; }

// Works in a fixed order: build the namespace, load the schema from the type table, register the
// three ports, then register the types. The schema is loaded early but used only by the last step;
// the ports get the namespace and their operation lists directly and take no schema. One call thus
// brings in three ports and 51 type names. The function keeps no flag of its own, so a second call
// would repeat every step, and an exception from one step goes straight to the caller with the
// earlier registrations already made.
void RegistraWSIntegracaoRavex() {
    // The host is read here, when the function runs, and not when the program is loaded, so the
    // supplier hosts have to be set before this unit's start-up is called. The string is built
    // once and kept in a local, which is why a host changed later does not reach what was
    // registered with the old value. This one value feeds the schema, the namespace of all three
    // ports and the SOAP action. Building it separately for any of them would risk types and ports
    // that disagree on the namespace, and XML elements are matched by namespace as well as by
    // name.
    const std::string ns = NamespaceDoServico(HostsDeFornecedores().monitoramentoEntregas);
    // The pair gives the value for the {ns} mark, which closes the heading of each of the 16
    // arrays and 31 classes in the table, so no declaration has its namespace written out. Names
    // ending in "2" add an xml clause with the name used in the message: ArrayOfAnomalia2 and
    // ArrayOfAnomalia are two types here but share the XML name ArrayOfAnomalia. A new type needs
    // its own name in the first column even when its XML name is already taken. The result is held
    // by reference because the type registration at the end reads it again.
    const Schema& schema = LoadKept(table, {{"ns", ns}});
    // This port declares the full list of 27 operations with typed parameters: IdUnidade is an
    // Integer here and dates are TXSDateTime. The action is a pattern and not a finished value:
    // with the operation's name in place of the mark, Autenticar gives the namespace followed by
    // "/Autenticar". The slash has to be written here because the namespace ends without one. The
    // mark must stay literal in this string, since one pattern serves all the operations. The flag
    // after it is true only for this port of the three. GravarLog has no arrow in its line, as it
    // declares no result.
    RegisterPort({"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", ns, "utf-8",
                  ns + "/%operationName%", true, DeclaredOperations(soapOperations)});
    // The list is parsed once and handed to both HTTP ports, so they cannot drift apart: an
    // operation added to the text appears in both. The local is const, so the first registration
    // cannot take its contents away from the second. These eleven names also stand in the SOAP
    // list, but with other signatures: periodoHoras is an Integer there and a string here, and
    // Autenticar answers Retorno2 there and Retorno here. Of the 16 operations left out, 15 take a
    // class as a parameter, such as ImportarViagem with its Viagem; the other is
    // ConsultaIndicadores, whose parameters are all simple.
    const auto http = DeclaredOperations(httpOperations);
    // The namespace and the encoding are the same as for the SOAP port, but the action is empty
    // and the flag is false, because a plain HTTP request carries its operation and parameters
    // without a SOAP envelope or action. The port has its own name and its own identifier: an
    // interface is told apart by its GUID, so the value must stay unique among the ports and must
    // not be copied when another one is added. No options for single operations follow the braces,
    // here or for the other two ports.
    RegisterPort(
        {"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", ns, "utf-8", "", false, http});
    // Differs from the port before it in just two values, the name and the identifier; the
    // namespace, encoding, empty action, false flag and operation list are the same. It is still
    // registered as an interface of its own, so code that asks for one of the two does not get the
    // other by accident. A change to a setting they share, such as the encoding, has to be made in
    // both calls, because only the operation list and the namespace come from a common variable.
    RegisterPort(
        {"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", ns, "utf-8", "", false, http});
    // The list is split into single names, so its line breaks only group them for the reader,
    // while their order is the order handed over. It holds 51 names: the 16 arrays and 31 classes
    // of the table, plus the four names given by elem clauses, such as Retorno beside Retorno2. A
    // new type therefore needs an entry in the table and one here. An array stands before the
    // class whose field uses it: ArrayOfItem comes before NotaFiscal, and ArrayOfNotaFiscal before
    // Entrega. The item class itself may come much later, as Entrega does after ArrayOfEntrega.
    RegisterTypes(schema, Words(typeOrder));
}

}  // namespace services::ravex
