/*
 * Describes a SOAP service of twelve operations, with the XML types its messages carry, and hands
 * both to the common registration code. Most of the description is plain text: one block for
 * arrays, classes and fields, one for the order of the type names, one for the operation
 * signatures. Two small helpers build what the signatures leave out: namespaces, the array item
 * name and result names. One public function ties this together, loading the schema, registering
 * the port with its operations, then the types. The compiler cannot compare names inside the text
 * blocks with those in the calls, so a rename must be made in every place that spells the name.
 */
#include "services/apisul/ApisulLog.h"

#include "platform/soap/Attributes.h"
#include "platform/soap/Remotable.h"
#include "services/common/Registration.h"

namespace services::apisul {

namespace {

// Every field optional; texts, objects and arrays nillable, a value only
// where marked. A derived class lists only its own fields.
const char* const table = R"(
array ArrayOfPreSMPPontoModeloIntegracao of PreSMPPontoModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP
array ArrayOfPreSMPVeiculoModeloIntegracao of PreSMPVeiculoModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP
array ArrayOfPreSMPRastreadorModeloIntegracao of PreSMPRastreadorModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP
array ArrayOfPreSMPMotoristaModeloIntegracao of PreSMPMotoristaModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP
array ArrayOfPreSMPPontoCargaModeloIntegracao of PreSMPPontoCargaModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP
array ArrayOfSMPPlanoViagemModeloIntegracao of SMPPlanoViagemModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao of SMPPlanoViagemPontoInteresseModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfSMPResumidaModeloIntegracao of SMPResumidaModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfTipoCargaModeloIntegracao of TipoCargaModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfSMPPontoReprogramacaoModeloIntegracao of SMPPontoReprogramacaoModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfMotoristaModeloIntegracao of MotoristaModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfSMPPontoModeloIntegracao of SMPPontoModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfVeiculoModeloIntegracao of VeiculoModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfRastreadorModeloIntegracao of RastreadorModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfSMPPontoCargaModeloIntegracao of SMPPontoCargaModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfSMPPontoDocumentoSMPModeloIntegracao of SMPPontoDocumentoSMPModeloIntegracao2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfCoordenada of Coordenada2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo
array ArrayOfFiltroBuscaSMPPlanoViagem of FiltroBuscaSMPPlanoViagem2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Filtro.SMPPlanoViagem
array ArrayOfRetornoMensagem of RetornoMensagem2 ns http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno
class BaseModeloIntegracao2 xml BaseModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem BaseModeloIntegracao
class SMPModeloIntegracao2 base BaseModeloIntegracao2 xml SMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPModeloIntegracao
  field AnoSMP SmallInt
  field CNPJEmbarcador string
  field CNPJTransportadora string
  field DataInicioViagem TXSDateTime
  field DocumentoControle string
  field IdEmitenteEmbarcador Integer
  field IdEmitenteTransportadora Integer
  field IdRota Integer nillable
  field IdSMP Int64
  field IdTipoOperacao SmallInt
  field Manifesto string
  field Motoristas ArrayOfMotoristaModeloIntegracao items MotoristaModeloIntegracao
  field NomeRota string
  field NomeSolicitante string
  field NumeroSMP Integer
  field Observacao string
  field Pontos ArrayOfSMPPontoModeloIntegracao items SMPPontoModeloIntegracao
  field Rastreadores ArrayOfRastreadorModeloIntegracao items RastreadorModeloIntegracao
  field Status string
  field Veiculos ArrayOfVeiculoModeloIntegracao items VeiculoModeloIntegracao
class ReprogramaSMPModeloIntegracao2 base BaseModeloIntegracao2 xml ReprogramaSMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem ReprogramaSMPModeloIntegracao
  field AnoSMP SmallInt
  field NomeRota string
  field NumeroSMP Integer
  field Pontos ArrayOfSMPPontoReprogramacaoModeloIntegracao items SMPPontoReprogramacaoModeloIntegracao
class SMPResumidaModeloIntegracao2 xml SMPResumidaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPResumidaModeloIntegracao
  field CNPJTransportadora string
  field DataInicioViagem TXSDateTime
  field DocumentoControle string
  field Frota string
  field NumeroSMP Integer
  field Placa string
  field Status string
class TipoCargaModeloIntegracao2 xml TipoCargaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem TipoCargaModeloIntegracao
  field IdTipoCarga Integer
  field TipoCarga string
class SMPPlanoViagemPontoInteresseModeloIntegracao2 xml SMPPlanoViagemPontoInteresseModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPPlanoViagemPontoInteresseModeloIntegracao
  field Cidade string
  field Endereco string
  field Identificador string
  field Tipo string
  field UF string
class PreSMPCarregamentoModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPCarregamentoModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem PreSMPCarregamentoModeloIntegracao
  field AnoSMP SmallInt
  field CNPJEmbarcador string
  field CNPJTransportadora string
  field DataInicioCarregamento TXSDateTime
  field DocumentoControle string
  field IdTipoOperacao SmallInt
  field NumeroSMP Integer
  field Pontos ArrayOfSMPPontoModeloIntegracao items SMPPontoModeloIntegracao
  field Veiculos ArrayOfVeiculoModeloIntegracao items VeiculoModeloIntegracao
class SMPPlanoViagemModeloIntegracao2 xml SMPPlanoViagemModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPPlanoViagemModeloIntegracao
  field AnoSMP SmallInt
  field DescricaoRota string
  field DocumentoControle string
  field Embarcador string
  field LocalizacaoDestino string
  field LocalizacaoOrigem string
  field Motoristas ArrayOfMotoristaModeloIntegracao items MotoristaModeloIntegracao
  field NumeroSMP Integer
  field ObservacaoSMP string
  field OrientacoesGerais string
  field Pontos ArrayOfSMPPontoModeloIntegracao items SMPPontoModeloIntegracao
  field PontosInteresse ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao items SMPPlanoViagemPontoInteresseModeloIntegracao
  field PrevisaoChegada TXSDateTime
  field PrevisaoInicio TXSDateTime
  field TipoOperacao string
  field Transportador string
  field Veiculos ArrayOfVeiculoModeloIntegracao items VeiculoModeloIntegracao
class SMPPontoCargaModeloIntegracao2 base BaseModeloIntegracao2 xml SMPPontoCargaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPPontoCargaModeloIntegracao
  field CNPJRemetente string
  field IdEmitente Integer
  field IdProjeto Integer
  field IdSMPPonto Int64
  field IdTipoCarga Integer
  field Projeto string
  field TipoCarga string
  field ValorCarga TXSDecimal
class Coordenada2 xml Coordenada ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem Coordenada
  field Latitude Double
  field Longitude Double
class MotoristaModeloIntegracao2 base BaseModeloIntegracao2 xml MotoristaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem MotoristaModeloIntegracao
  field Ativo Boolean
  field DataInclusao TXSDateTime nillable
  field IdMotorista Integer
  field IdPais Integer nillable
  field IdTipoDocumento SmallInt
  field IdTipoMotorista SmallInt
  field Nome string
  field NumeroDocumento string
  field Sobrenome string
class RastreadorModeloIntegracao2 base BaseModeloIntegracao2 xml RastreadorModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem RastreadorModeloIntegracao
  field EmitenteCNPJ string
  field EquipamentoMovel Boolean
  field IdFabricante Integer
  field IdRastreador Integer
  field IdTipoComunicacao Byte
  field Numero string
class VeiculoModeloIntegracao2 base BaseModeloIntegracao2 xml VeiculoModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem VeiculoModeloIntegracao
  field ANTT string
  field Altura Integer nillable
  field AnoFabricacao SmallInt nillable
  field AnoModelo SmallInt nillable
  field Autonomo Boolean
  field Capacidade Integer nillable
  field Chassi string
  field Emblemado Boolean
  field EmitenteCNPJ string
  field Frota string
  field IdCor SmallInt nillable
  field IdPerfil SmallInt nillable
  field IdTipoClassificacao SmallInt
  field IdTipoCombustivel SmallInt nillable
  field IdTipoFaturamento Byte nillable
  field IdVeiculo Integer
  field Largura Integer nillable
  field Marca string
  field Modelo string
  field Observacao string
  field Placa string
  field Profundidade Integer nillable
  field Rastreadores ArrayOfRastreadorModeloIntegracao items RastreadorModeloIntegracao
  field Renavam string
  field TipoVeiculo string
  field VelocidadeMedia SmallInt nillable
class SMPPontoDocumentoSMPModeloIntegracao2 base BaseModeloIntegracao2 xml SMPPontoDocumentoSMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPPontoDocumentoSMPModeloIntegracao
  field Documento string
  field IdTipoDocumentoSMP Byte
  field ListDocumentoSMP ArrayOfSMPPontoDocumentoSMPModeloIntegracao items SMPPontoDocumentoSMPModeloIntegracao
  field Valor TXSDecimal
class SMPPontoModeloIntegracao2 base BaseModeloIntegracao2 xml SMPPontoModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPPontoModeloIntegracao
  field Apelido string
  field ApelidoRota string
  field CEP string
  field CNPJ string
  field Cargas ArrayOfSMPPontoCargaModeloIntegracao items SMPPontoCargaModeloIntegracao
  field Cidade string
  field CodigoIBGECidade Integer nillable
  field Coordenadas ArrayOfCoordenada items Coordenada
  field Documentos ArrayOfSMPPontoDocumentoSMPModeloIntegracao items SMPPontoDocumentoSMPModeloIntegracao
  field Endereco string
  field Estado string
  field IdPontoGeografico Integer nillable
  field IdSMPPonto Int64
  field IdTipoPontoSMP Byte
  field Identificador string
  field JanelaFinal TXSDateTime nillable
  field JanelaInicial TXSDateTime nillable
  field NomeRota string
  field Pais string
  field PrevisaoChegada TXSDateTime nillable
  field Raio Integer nillable
  field Telefone string
  field TempoPermanencia Integer nillable
class SMPPontoReprogramacaoModeloIntegracao2 base SMPPontoModeloIntegracao2 xml SMPPontoReprogramacaoModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo elem SMPPontoReprogramacaoModeloIntegracao
  field StatusPonto Integer
class PreSMPModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP elem PreSMPModeloIntegracao
  field CNPJEmbarcador string
  field CNPJTransportadora string
  field DataInicioViagem TXSDateTime
  field DocumentoControle string
  field IdTipoOperacao SmallInt
  field Motoristas ArrayOfPreSMPMotoristaModeloIntegracao items PreSMPMotoristaModeloIntegracao
  field NomeRota string
  field Observacao string
  field Pontos ArrayOfPreSMPPontoModeloIntegracao items PreSMPPontoModeloIntegracao
  field Rastreadores ArrayOfPreSMPRastreadorModeloIntegracao items PreSMPRastreadorModeloIntegracao
  field Veiculos ArrayOfPreSMPVeiculoModeloIntegracao items PreSMPVeiculoModeloIntegracao
class PreSMPMotoristaModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPMotoristaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP elem PreSMPMotoristaModeloIntegracao
  field IdTipoDocumento SmallInt
  field IdTipoMotorista SmallInt
  field Nome string
  field NumeroDocumento string
  field Sobrenome string
class PreSMPPontoCargaModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPPontoCargaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP elem PreSMPPontoCargaModeloIntegracao
  field CNPJRemetente string
  field Projeto string
  field TipoCarga string
  field ValorCarga TXSDecimal
class PreSMPVeiculoModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPVeiculoModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP elem PreSMPVeiculoModeloIntegracao
  field ANTT string
  field Altura Integer nillable
  field AnoFabricacao SmallInt nillable
  field AnoModelo SmallInt nillable
  field Autonomo Boolean nillable
  field Capacidade Integer nillable
  field Chassi string
  field Emblemado Boolean nillable
  field EmitenteCNPJ string
  field Frota string
  field IdCor SmallInt nillable
  field IdPerfil SmallInt nillable
  field IdTipoClassificacao SmallInt nillable
  field IdTipoCombustivel SmallInt nillable
  field IdTipoFaturamento Byte nillable
  field Largura Integer nillable
  field Marca string
  field Modelo string
  field Observacao string
  field Placa string
  field Profundidade Integer nillable
  field Renavam string
  field TipoVeiculo string
class PreSMPRastreadorModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPRastreadorModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP elem PreSMPRastreadorModeloIntegracao
  field EmitenteCNPJ string
  field EquipamentoMovel Boolean
  field IdFabricante Integer
  field IdTipoComunicacao Byte
  field Numero string
class PreSMPPontoModeloIntegracao2 base BaseModeloIntegracao2 xml PreSMPPontoModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP elem PreSMPPontoModeloIntegracao
  field Apelido string
  field ApelidoRota string
  field CEP string
  field CNPJ string
  field Cargas ArrayOfPreSMPPontoCargaModeloIntegracao items PreSMPPontoCargaModeloIntegracao
  field Cidade string
  field CodigoIBGECidade Integer nillable
  field Coordenadas ArrayOfCoordenada items Coordenada
  field Endereco string
  field Estado string
  field IdTipoPontoSMP Byte
  field Identificador string
  field JanelaFinal TXSDateTime nillable
  field JanelaInicial TXSDateTime nillable
  field NomeRota string
  field Pais string
  field PrevisaoChegada TXSDateTime nillable
  field Raio Integer nillable
  field Telefone string
  field TempoPermanencia Integer nillable
class BuscaTiposCargaModeloIntegracao2 xml BuscaTiposCargaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada elem BuscaTiposCargaModeloIntegracao
  field TipoCarga string
class FinalizaSMPModeloIntegracao2 xml FinalizaSMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada elem FinalizaSMPModeloIntegracao
  field AnoSMP SmallInt
  field NumeroSMP Integer
class BuscaTipoCargaModeloIntegracao2 xml BuscaTipoCargaModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada elem BuscaTipoCargaModeloIntegracao
  field TipoCarga string
class CancelaSMPModeloIntegracao2 xml CancelaSMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada elem CancelaSMPModeloIntegracao
  field AnoSMP SmallInt
  field NumeroSMP Integer
class BuscaSMPPlanoViagemModeloIntegracao2 xml BuscaSMPPlanoViagemModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada elem BuscaSMPPlanoViagemModeloIntegracao
  field BuscaSMPPlanoViagem ArrayOfFiltroBuscaSMPPlanoViagem items FiltroBuscaSMPPlanoViagem
class BuscaSMPModeloIntegracao2 xml BuscaSMPModeloIntegracao ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada elem BuscaSMPModeloIntegracao
  field AnoSMP SmallInt
  field IdSMP Int64
  field NumeroSMP Integer
class FiltroBuscaSMPPlanoViagem2 xml FiltroBuscaSMPPlanoViagem ns http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Filtro.SMPPlanoViagem elem FiltroBuscaSMPPlanoViagem
  field AnoSMP SmallInt
  field NumeroSMP Integer
class RetornoMensagem2 xml RetornoMensagem ns http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno elem RetornoMensagem
  field Codigo Integer
  field Mensagem string
class RetornoModelo2 xml RetornoModelo ns http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno elem RetornoModelo
  field MensagensErro ArrayOfRetornoMensagem items RetornoMensagem
  field TransacaoOk Boolean
class RetornoMensagemModelo2 base RetornoModelo2 xml RetornoMensagemModelo ns http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno elem RetornoMensagemModelo
  field MensagensAviso ArrayOfRetornoMensagem items RetornoMensagem
  field MensagensSucesso ArrayOfRetornoMensagem items RetornoMensagem
class RetornoInserePreSMP2 base RetornoMensagemModelo2 xml RetornoInserePreSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.Retorno elem RetornoInserePreSMP
  field AnoSMP SmallInt
  field NumeroSMP Integer
class RetornoReprogramaSMP2 base RetornoMensagemModelo2 xml RetornoReprogramaSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoReprogramaSMP
  field AnoSMP SmallInt
  field IdSMP Int64
  field NumeroSMP Integer
class RetornoAtualizaPreSMPCarregamento2 base RetornoMensagemModelo2 xml RetornoAtualizaPreSMPCarregamento ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoAtualizaPreSMPCarregamento
  field AnoSMP SmallInt
  field NumeroSMP Integer
class RetornoInserePontoSMP2 base RetornoMensagemModelo2 xml RetornoInserePontoSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoInserePontoSMP
class RetornoFinalizaSMP2 base RetornoModelo2 xml RetornoFinalizaSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoFinalizaSMP
  field SMPFinalizada Boolean
class RetornoBuscaTiposCarga2 base RetornoModelo2 xml RetornoBuscaTiposCarga ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoBuscaTiposCarga
  field TiposCarga ArrayOfTipoCargaModeloIntegracao items TipoCargaModeloIntegracao
class RetornoBuscaSMPPlanoViagem2 base RetornoModelo2 xml RetornoBuscaSMPPlanoViagem ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoBuscaSMPPlanoViagem
  field ListaSMPPlanoViagem ArrayOfSMPPlanoViagemModeloIntegracao items SMPPlanoViagemModeloIntegracao
class RetornoBuscaTipoCarga2 base RetornoModelo2 xml RetornoBuscaTipoCarga ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoBuscaTipoCarga
  field TipoCarga TipoCargaModeloIntegracao2
class RetornoCancelaSMP2 base RetornoModelo2 xml RetornoCancelaSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoCancelaSMP
  field SMPCancelada Boolean
class RetornoInsereSMP2 base RetornoMensagemModelo2 xml RetornoInsereSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoInsereSMP
  field AnoSMP SmallInt
  field IdSMP Int64
  field NumeroSMP Integer
class RetornoBuscaListaSMP2 base RetornoModelo2 xml RetornoBuscaListaSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoBuscaListaSMP
  field ListaResumidaSMPs ArrayOfSMPResumidaModeloIntegracao items SMPResumidaModeloIntegracao
class RetornoBuscaSMP2 base RetornoModelo2 xml RetornoBuscaSMP ns http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno elem RetornoBuscaSMP
  field SMP SMPModeloIntegracao2
)";

// Each class brings the item names of its own array fields right after it.
const char* const typeOrder = R"(
    ArrayOfPreSMPPontoModeloIntegracao ArrayOfPreSMPVeiculoModeloIntegracao ArrayOfPreSMPRastreadorModeloIntegracao
    ArrayOfPreSMPMotoristaModeloIntegracao ArrayOfPreSMPPontoCargaModeloIntegracao
    ArrayOfSMPPlanoViagemModeloIntegracao ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao
    ArrayOfSMPResumidaModeloIntegracao ArrayOfTipoCargaModeloIntegracao ArrayOfSMPPontoReprogramacaoModeloIntegracao
    ArrayOfMotoristaModeloIntegracao ArrayOfSMPPontoModeloIntegracao ArrayOfVeiculoModeloIntegracao
    ArrayOfRastreadorModeloIntegracao
    BaseModeloIntegracao2 BaseModeloIntegracao SMPModeloIntegracao2 SMPModeloIntegracao
    ReprogramaSMPModeloIntegracao2 SMPResumidaModeloIntegracao2 TipoCargaModeloIntegracao2
    SMPPlanoViagemPontoInteresseModeloIntegracao2 PreSMPCarregamentoModeloIntegracao2 SMPPlanoViagemModeloIntegracao2
    PreSMPModeloIntegracao2 PreSMPModeloIntegracao PreSMPMotoristaModeloIntegracao2 PreSMPMotoristaModeloIntegracao
    PreSMPPontoCargaModeloIntegracao2 PreSMPPontoCargaModeloIntegracao
    SMPPontoCargaModeloIntegracao2 SMPPontoCargaModeloIntegracao Coordenada2 Coordenada
    MotoristaModeloIntegracao2 MotoristaModeloIntegracao RastreadorModeloIntegracao2 RastreadorModeloIntegracao
    VeiculoModeloIntegracao2 VeiculoModeloIntegracao PreSMPVeiculoModeloIntegracao2 PreSMPVeiculoModeloIntegracao
    PreSMPRastreadorModeloIntegracao2 PreSMPRastreadorModeloIntegracao
    ArrayOfSMPPontoCargaModeloIntegracao ArrayOfSMPPontoDocumentoSMPModeloIntegracao
    SMPPontoDocumentoSMPModeloIntegracao2 SMPPontoDocumentoSMPModeloIntegracao
    ArrayOfCoordenada
    SMPPontoModeloIntegracao2 SMPPontoModeloIntegracao
    SMPPontoReprogramacaoModeloIntegracao2
    PreSMPPontoModeloIntegracao2 PreSMPPontoModeloIntegracao BuscaTiposCargaModeloIntegracao2
    BuscaTiposCargaModeloIntegracao FinalizaSMPModeloIntegracao2 FinalizaSMPModeloIntegracao
    BuscaTipoCargaModeloIntegracao2 BuscaTipoCargaModeloIntegracao CancelaSMPModeloIntegracao2 CancelaSMPModeloIntegracao
    ArrayOfFiltroBuscaSMPPlanoViagem
    BuscaSMPPlanoViagemModeloIntegracao2 BuscaSMPPlanoViagemModeloIntegracao
    FiltroBuscaSMPPlanoViagem2
    BuscaSMPModeloIntegracao2 BuscaSMPModeloIntegracao
    FiltroBuscaSMPPlanoViagem SMPPontoReprogramacaoModeloIntegracao
    RetornoMensagem2
    ArrayOfRetornoMensagem
    RetornoModelo2 RetornoMensagemModelo2
    RetornoInserePreSMP2 RetornoInserePreSMP RetornoReprogramaSMP2 RetornoReprogramaSMP
    RetornoAtualizaPreSMPCarregamento2 RetornoAtualizaPreSMPCarregamento
    ReprogramaSMPModeloIntegracao TipoCargaModeloIntegracao SMPResumidaModeloIntegracao SMPPlanoViagemModeloIntegracao
    PreSMPCarregamentoModeloIntegracao SMPPlanoViagemPontoInteresseModeloIntegracao RetornoMensagemModelo
    RetornoFinalizaSMP2 RetornoFinalizaSMP RetornoInserePontoSMP2 RetornoInserePontoSMP
    RetornoBuscaTiposCarga2 RetornoBuscaTiposCarga RetornoBuscaSMPPlanoViagem2 RetornoBuscaSMPPlanoViagem
    RetornoBuscaTipoCarga2 RetornoBuscaTipoCarga RetornoCancelaSMP2 RetornoCancelaSMP
    RetornoMensagem RetornoModelo
    RetornoInsereSMP2 RetornoInsereSMP RetornoBuscaListaSMP2 RetornoBuscaListaSMP RetornoBuscaSMP2 RetornoBuscaSMP
)";

// Every operation takes the integer token first; only the message or list
// parameter and the result part are registered (below).
const char* const operations = R"(
    InsereSMP token:Integer smp:SMPModeloIntegracao2 -> RetornoInsereSMP2
    BuscaSMP token:Integer buscaSMPModeloIntegracao:BuscaSMPModeloIntegracao2 -> RetornoBuscaSMP2
    BuscaListaSMP token:Integer -> RetornoBuscaListaSMP2
    CancelaSMP token:Integer cancelaSMPModeloIntegracao:CancelaSMPModeloIntegracao2 -> RetornoCancelaSMP2
    InserePontoSMP token:Integer listPontoSMP:ArrayOfSMPPontoModeloIntegracao idSMP:Int64 -> RetornoInserePontoSMP2
    FinalizaSMP token:Integer finalizaSMPModeloIntegracao:FinalizaSMPModeloIntegracao2 -> RetornoFinalizaSMP2
    BuscaTiposCarga token:Integer buscaTiposCargaModeloIntegracao:BuscaTiposCargaModeloIntegracao2 -> RetornoBuscaTiposCarga2
    BuscaTipoCarga token:Integer buscaTipoCargaModeloIntegracao:BuscaTipoCargaModeloIntegracao2 -> RetornoBuscaTipoCarga2
    BuscaSMPPlanoViagem token:Integer buscaSMPPlanoViagem:BuscaSMPPlanoViagemModeloIntegracao2 -> RetornoBuscaSMPPlanoViagem2
    AtualizaPreSMPCarregamento token:Integer preSMPModeloIntegracao:PreSMPCarregamentoModeloIntegracao2 -> RetornoAtualizaPreSMPCarregamento2
    ReprogramaSMP token:Integer reprogramacaoModeloIntegracao:ReprogramaSMPModeloIntegracao2 -> RetornoReprogramaSMP2
    InserePreSMP token:Integer preSMP:PreSMPModeloIntegracao2 -> RetornoInserePreSMP2
)";

// Namespace of the full request models. Four operations pass it for their message or list
// parameter: InsereSMP, InserePontoSMP, AtualizaPreSMPCarregamento and ReprogramaSMP. It has to
// equal the ns value that the table gives for the parameter's type, for example
// SMPModeloIntegracao2 for smp, because XML namespaces are compared character by character.
// AtualizaPreSMPCarregamento belongs here although its parameter is called preSMPModeloIntegracao:
// its type, PreSMPCarregamentoModeloIntegracao2, is listed in the table under this namespace and
// not under the PreSMP one.
const char* const modelo = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo";
// Namespace of the small request objects that carry search criteria or the key of a record. Six
// operations use it: BuscaSMP, CancelaSMP, FinalizaSMP, BuscaTiposCarga, BuscaTipoCarga and
// BuscaSMPPlanoViagem. It covers only the outer request object. In BuscaSMPPlanoViagem the object
// holds an array of FiltroBuscaSMPPlanoViagem2, and the table places both that array and its
// elements in a different namespace, so one message can mix several. It differs from modelo by its
// last segment alone, which makes the two easy to swap by mistake.
const char* const chamada = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada";
// Used for one parameter, the preSMP message of InserePreSMP, whose type PreSMPModeloIntegracao2
// has this namespace in the table. The driver, vehicle, tracker, stop and cargo types nested in
// that message have it too, while the coordinates of a stop use ArrayOfCoordenada from the modelo
// namespace. The constant happens to share its spelling with the parameter name: in the
// InserePreSMP call the quoted text is the parameter and the bare word is this namespace.
const char* const preSMP = "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";
// Default result namespace of the operation helper, so it must be declared above that function for
// the default argument to find it. Eleven of the twelve operations rely on it, and the table gives
// the same namespace for each of their result classes. It belongs to the concrete result class
// only. RetornoInsereSMP2, for instance, derives from RetornoMensagemModelo2 and through it from
// RetornoModelo2, and the table lists both bases, which hold the message lists and TransacaoOk,
// under another namespace.
const char* const retorno = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno";
// The one exception to the default result namespace: RetornoInserePreSMP2 is listed in the table
// under this longer name, with Negocio in it. InserePreSMP therefore passes it explicitly as the
// fourth argument. Leaving that argument out would still compile, but InserePreSMPResult would be
// registered under the namespace in retorno and would no longer agree with its type's entry in the
// table. A new operation needs the same check of its result class before it relies on the default.
const char* const retornoPreSMP = "http://schemas.datacontract.org/2004/07/ApisulLog.Negocio.Integracao.Modelo.Retorno";

// Builds the attribute text for one parameter or result part, in the form that operation stores
// beside the name. Most callers give only the namespace. The item name matters when the part is
// itself an array, because its XML elements need a name of their own: listPontoSMP is an
// ArrayOfSMPPontoModeloIntegracao and its elements are called SMPPontoModeloIntegracao, without
// the 2 that ends the class name in the table. Arrays inside a message need nothing here, since
// their item names follow the word items in the table.
std::string inNamespace(const std::string& ns, const std::string& item = {}) {
    namespace soap = platform::soap;
    // Both attributes are handed over on every call, so with the default argument the item name
    // goes along as empty text, and ComposeAttributes alone decides how an empty value appears in
    // the result. Each value is paired with its own key, which keeps the namespace and the item
    // name from being confused even though both are plain strings. For listPontoSMP the pairs are
    // the modelo namespace and SMPPontoModeloIntegracao; for smp they are the same namespace and
    // an empty item name.
    return soap::ComposeAttributes({{soap::atNamespace, ns}, {soap::atArrayItemName, item}});
}

// The token and the stop list's request id travel unregistered; the message
// parameter, if any, and the result part are registered nillable.
OperationReg operation(const std::string& name, const std::string& param, const std::string& paramAttributes,
                       const std::string& resultNamespace = retorno) {
    namespace soap = platform::soap;
    // The return name is derived from the operation name by adding Result, so InsereSMP gives
    // InsereSMPResult, the usual naming of a WCF service. The same expression is repeated for the
    // result part below, and the two must stay equal, as this attribute names the part that holds
    // the return value. The flags are bits joined with OR and apply to the operation as a whole;
    // the parts added below carry ffNillable alone. The parameter list starts empty and is filled
    // in the next steps.
    OperationReg op{name,
                    soap::ComposeAttributes({{soap::atReturnName, name + "Result"}}),
                    soap::ffOptional | soap::ffNillable,
                    {}};
    // An empty name means that the operation has no message parameter. BuscaListaSMP is that case:
    // its signature holds only the token, so nothing is added here and the attribute text passed
    // with it is ignored. Without the test it would get a part with an empty name. A name given
    // here must be spelled as in the signature text, including case: smp for InsereSMP,
    // listPontoSMP for InserePontoSMP. The attributes arrive ready made from inNamespace and are
    // stored unchanged.
    if (!param.empty()) op.params.push_back({param, paramAttributes, soap::ffNillable});
    // The result part is added for every operation and comes after the message parameter, so it is
    // the last entry and, for BuscaListaSMP, the only one. Its namespace is that of the result
    // class, which is often not the one used for the request: BuscaSMP sends its parameter under
    // chamada and gets BuscaSMPResult under retorno. No item name is given, because each operation
    // returns a class and not a bare array; the arrays sit in fields of that class.
    op.params.push_back({name + "Result", inNamespace(resultNamespace), soap::ffNillable});
    // Two examples of the finished entry. For InserePontoSMP it holds two parts, listPontoSMP and
    // then InserePontoSMPResult, although the signature also has token and idSMP. For
    // BuscaListaSMP it holds BuscaListaSMPResult alone. The number of entries in params is
    // therefore one or two and says nothing about how many arguments the operation takes; that
    // count comes from the signature text.
    return op;
}

}  // namespace

// The only function here visible to other source files; the texts, constants and helpers sit in an
// unnamed namespace. To add an operation, give it a line in the operations text and an entry in
// the list below, with the same operation and parameter names in both. New message types also need
// their array, class and field lines in the table and their names in typeOrder, where a base class
// stands ahead of the classes derived from it. No exception is caught here, so one thrown by a
// step reaches the caller and the later steps do not run.
void RegistraApisulLog() {
    // The schema comes from the table text, where a class line gives the type's name, an optional
    // base, the XML name and the namespace, and the field lines under it belong to that class.
    // SMPPontoReprogramacaoModeloIntegracao2, for example, lists just StatusPonto and takes the
    // rest from SMPPontoModeloIntegracao2. It is loaded first because RegisterTypes needs it at
    // the end; the port registration in between does not use it.
    const Schema& schema = LoadKept(table);
    // Two views of the same twelve operations meet in this call. DeclaredOperations supplies the
    // full signatures, token included, while the list that follows supplies the XML attributes of
    // the message and result parts. Both keep the same order, which makes them easy to compare
    // when one changes. The action address is a template: %operationName% is passed on as it
    // stands, marking the place of the operation's name, so that for CancelaSMP the address would
    // end in ISMP/CancelaSMP. The percent signs must therefore stay in the text.
    RegisterPort({"ISMP", "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/ISMP/%operationName%", true, DeclaredOperations(operations)},
                 {
                     operation("InsereSMP", "smp", inNamespace(modelo)),
                     operation("BuscaSMP", "buscaSMPModeloIntegracao", inNamespace(chamada)),
                     operation("BuscaListaSMP", "", ""),
                     operation("CancelaSMP", "cancelaSMPModeloIntegracao", inNamespace(chamada)),
                     operation("InserePontoSMP", "listPontoSMP", inNamespace(modelo, "SMPPontoModeloIntegracao")),
                     operation("FinalizaSMP", "finalizaSMPModeloIntegracao", inNamespace(chamada)),
                     operation("BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", inNamespace(chamada)),
                     operation("BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", inNamespace(chamada)),
                     operation("BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", inNamespace(chamada)),
                     operation("AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", inNamespace(modelo)),
                     operation("ReprogramaSMP", "reprogramacaoModeloIntegracao", inNamespace(modelo)),
                     operation("InserePreSMP", "preSMP", inNamespace(preSMP), retornoPreSMP),
                 });
    // Type names come from typeOrder and their details from the schema, so a name has to be
    // spelled the same in both texts. The order text also holds names without the final 2, such as
    // SMPModeloIntegracao next to SMPModeloIntegracao2; in the table these are the elem names of
    // the classes, so they are not duplicates and should not be removed. The names are separated
    // by spaces and line breaks, and some lines hold one name while others hold several; only the
    // sequence of the names matters, not how the lines are broken.
    RegisterTypes(schema, Words(typeOrder));
}

}  // namespace services::apisul
