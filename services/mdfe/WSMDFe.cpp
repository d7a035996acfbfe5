#include "services/mdfe/WSMDFe.h"

#include "services/common/Registration.h"

namespace services::mdfe {

namespace {

// The service's own copy of every type it uses, those alike to the invoice
// and freight-bill services' included: each field names this service's
// classes. Every field optional; texts, objects and arrays nillable, a value
// only where marked.
const char* const table = R"(
enum TipoModalMDFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Rodoviario Aquaviario
enum TipoInclusaoPedagioBaseCalculoICMS ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : UsarPadrao SempreIncluir NuncaIncluir
enum DirecaoViagemMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Norte Sul Leste Oeste
enum TipoEmbarcacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Alvarenga Barcaca BarcacaPropulsada Cargueiro CatamaraMisto CatamaraPassageiros ChataCargueira ChataGraneleira ChataMista ChataTanque Empurrador Estimulacao FerryBoat Flotel Flutuante CabreaGuindaste LanchaMista LanchaPassageiros LanchaPratico ManuseioDeEspias Pesquisa Rebocador Suprimento Transbordador CargaPesada Frigorifico Glp Graneleiro MineroPetroleiro MultiProposito NavioCisterna Passageiros Petroleiro PortaConteiner TanqueQuimico RoRo Draga Outros Balsa Dsv Swath Rov Ahts Ut4000 Ut750 Rsv TanqueGlp PatrolVessel TanqueGnl LançamentoDeLinhas BarcoAMotor BalsaMotorizada Mpsv Pesqueiro Psv
enum ModoCompraValePedagioTarget ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : CartaoTarget PedagioTagViaFacil PedagioTagVeloe PedagioTagMoveMais
enum TipoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Tracao Reboque
enum TipoMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Proprio Terceiro
enum TipoCarroceria ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos
enum TipoRodado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros
enum TipoPropriedadeVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Proprio Terceiros
enum TipoProprietarioVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : TACAgregado TACIndependente Outros
enum UnidadeMedida ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : M3 KG TON UN LT MMBTU M3_ST
enum TipoCompraValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Nenhum Cartao Tag Cupom
enum TipoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Fisica Juridica
enum TipoModeloVeicularCarga ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemModeloVeicular Todos Geral Reboque Tracao
enum ModalPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PortoPorta PortaPorto PortaPorta PortoPorto
enum TipoPropostaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum CargaFechada CargaFracionada Feeder VAS TakePayFeeder TAkePayCabotagem NoShowCabotagem FaturamentoContabilidade
enum TipoCobrancaMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum BLLongoCurso NotaFiscalServico CTeRodoviario CTeMultimodal CTEAquaviario
enum TipoContaBanco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Corrente Poupança Salario
enum TipoPagamentoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemPgto Cartao Deposito Transferencia
enum Escolaridade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : SemInstrucaoFormal EnsinoFundamental EnsinoMedio EnsinoSuperior PosGraduacao Mestrado Doutorado
enum TipoParentesco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Outro Pai Mae Filhos Irmao Avo Neto Tio Sobrinho Bisavo Bisneto Primo Trisavo Trineto TioAvo SobrinhoNeto Esposo
enum EstadoCivil ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Outros Solteiro Casado Divorciado Desquitado Viuvo
enum TipoFavorecidoCIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Motorista
enum IndicadorIE ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : ContribuinteICMS ContribuinteIsento NaoContribuinte
enum TipoServicoMultimodal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum Normal Subcontratacao RedespachoIntermediario VinculadoMultimodalTerceiro VinculadoMultimodalProprio Redespacho
enum ParametroRateioFormula ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : todos peso distancia porNotaFiscal ValorMercadoria porCTe porValorCTe MetroCubico porFracionadaTonelada porFracionadaMetroCubico PesoLiquido Volume
enum TipoEmissaoCTeDocumentos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado EmitePorPedidoAgrupado EmitePorNotaFiscalAgrupada EmitePorNotaFiscalIndividual EmitePorPedidoIndividual EmitePorNotaFiscalAgrupadaEntrePedidos
enum RegimeTributario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoInformado SimplesNacional LucroReal LucroPresumido
enum OrgaoEmissorRG ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador : Nenhum SSP CNH MMA DIC POF IFP POM IPF SES MAE MEX SJS SJ SPTC SECC SEJUSP
enum StatusMDFe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Todos EmDigitacao Pendente Enviado Autorizado EmEncerramento Encerrado EmCancelamento Cancelado Rejeicao EmitidoContingencia AguardandoCompraValePedagio EventoInclusaoMotoristaEnviado
enum TipoDocumentoRetorno ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Nenhum PDF XML Todos
array ArrayOfValePedagio of ValePedagio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe
array ArrayOfCIOT of CIOT2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe
array ArrayOfMDFe of MDFe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe
array ArrayOfTerminalPorto of TerminalPorto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfVeiculo of Veiculo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfEquipamento of Equipamento2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
array ArrayOfstring of string ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
array StreamBody of Byte ns http://schemas.microsoft.com/Message
array ArrayOfSchedule of Schedule2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfAnexo of Anexo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfModeloVeicular of ModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotoristaContato of MotoristaContato2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDadosBancarios of DadosBancarios2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
array ArrayOfMotorista of Motorista2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfDivisaoCapacidadeModeloVeicular of DivisaoCapacidadeModeloVeicular2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfTipoOperacao of TipoOperacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfint of Integer ns http://schemas.microsoft.com/2003/10/Serialization/Arrays
class CIOT2 xml CIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe elem CIOT
  field CNPJCPFResponsavel string
  field Numero string
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa4
  field ValorValePedagio TXSDecimal
class Veiculo2 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Veiculo
  field Anexos ArrayOfAnexo items Anexo
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeKG Integer
  field CapacidadeM3 Integer
  field CapacidadeMaximaTanque TXSDecimal
  field CentroResultado CentroResultado2
  field Codigo Integer
  field Cor string
  field DataAquisicao string
  field DataRetiradaCtrn string
  field DataSuspensaoFim string
  field DataSuspensaoInicio string
  field DataValidadeGR string
  field DescricaoMarcaVeiculo string
  field DescricaoModeloVeiculo string
  field Equipamentos ArrayOfEquipamento items Equipamento
  field GrupoPessoaSegmento GrupoPessoa2
  field KilometragemAtual Integer
  field MaxGross Integer
  field Modelo Modelo2
  field ModeloVeicular ModeloVeicular2
  field MotivoBloqueio string
  field Motoristas ArrayOfMotorista items Motorista
  field NumeroCartaoValePedagio string
  field NumeroChassi string
  field NumeroContainer string
  field NumeroEquipamentoRastreador string
  field NumeroFrota string
  field NumeroMotor string
  field OrdemReboque Integer
  field Placa string
  field PossuiRastreador Boolean
  field PossuiTagValePedagio Boolean nillable
  field Proprietario Proprietario2
  field RNTC string
  field Reboques ArrayOfVeiculo items Veiculo
  field Renavam string
  field SegmentoVeiculo SegmentoVeiculo2
  field Tara Integer
  field TaraContainer Integer
  field TecnologiaRastreador TecnologiaRastreador2
  field TipoCarroceria TipoCarroceria
  field TipoComunicacaoRastreador TipoComunicacaoRastreador2
  field TipoPropriedadeVeiculo TipoPropriedadeVeiculo
  field TipoRodado TipoRodado
  field TipoTagValePedagio ModoCompraValePedagioTarget nillable
  field TipoVeiculo TipoVeiculo
  field Transportador Empresa4
  field UF string
  field ValorContainerAverbacao TXSDecimal
  field XCampo string
  field XTexto string
class PaginacaoOfMDFeUBGeyIFJ2 xml PaginacaoOfMDFeUBGeyIFJ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfMDFeUBGeyIFJ
  field Itens ArrayOfMDFe items MDFe
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 xml RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfMDFeUBGeyIFJ2
  field Status Boolean
class RetornoOfStatusMDFeCgwIm_SdB2 xml RetornoOfStatusMDFeCgwIm_SdB ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfStatusMDFeCgwIm_SdB
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto StatusMDFe
  field Status Boolean
class RetornoOfMDFeUBGeyIFJ2 xml RetornoOfMDFeUBGeyIFJ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfMDFeUBGeyIFJ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto MDFe2
  field Status Boolean
class RetornoOfProtocoloMDFeManualUBGeyIFJ2 xml RetornoOfProtocoloMDFeManualUBGeyIFJ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfProtocoloMDFeManualUBGeyIFJ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ProtocoloMDFeManual2
  field Status Boolean
class ProtocoloMDFeManual2 xml ProtocoloMDFeManual ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem ProtocoloMDFeManual
  field protocoloMDFeManual Integer
class MDFe2 xml MDFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem MDFe
  field Chave string
  field ChavesDeCTe ArrayOfstring items string
  field DataAutorizacao TXSDateTime
  field DataEmissao string
  field Numero Integer
  field PDF string
  field Protocolo Integer
  field ProtocoloAutorizacao string
  field ProtocolosDeCTe ArrayOfint items int
  field Serie Integer
  field StatusMDFe StatusMDFe
  field TransportadoraEmitente Empresa4
  field UFDestino string
  field UFOrigem string
  field XML string
  field XMLAutorizacao string
class MDFeAquaviario2 xml MDFeAquaviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem MDFeAquaviario
  field Destino Localidade2
  field MDFe MDFe2
  field Origem Localidade2
  field PortoDesembarque Porto2
  field PortoEmbarque Porto2
  field TerminaisDestino ArrayOfTerminalPorto items TerminalPorto
  field TerminaisOrigem ArrayOfTerminalPorto items TerminalPorto
  field TipoModalMDFe TipoModalMDFe
  field TransportadoraEmitente Empresa3
  field UsarDadosCTe Boolean
  field UsarSeguroCTe Boolean
  field Viagem Viagem2
class MDFeManual2 xml MDFeManual ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem MDFeManual
  field ListaCIOT ArrayOfCIOT items CIOT
  field ListaValePedagio ArrayOfValePedagio items ValePedagio
  field Motoristas ArrayOfMotorista items Motorista
  field ProtocolosDasCargas ArrayOfint items int
  field Veiculo Veiculo2
class Empresa3 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Empresa
  field ANTT string
  field Bairro string
  field CEP string
  field CNAE string
  field CNPJ string
  field CodigoIBGECidade Integer
  field CodigoIntegracao string
  field Complemento string
  field Contato string
  field DataEmissaoANTT string
  field DataFinalCertificado string
  field DataInicialCertificado string
  field DataValidadeANTT string
  field Email string
  field EmailAdministrativo string
  field EmailContador string
  field Endereco string
  field Fax string
  field InscricaoEstadual string
  field Inscricao_ST string
  field NomeContador string
  field NomeFantasia string
  field Numero string
  field OptanteSimplesNacional Boolean nillable
  field RazaoSocial string
  field Responsavel string
  field SenhaCertificado string
  field SerieCertificado string
  field Status string
  field StatusEmail Boolean
  field StatusEmailAdministrativo Boolean
  field StatusEmailContador Boolean
  field Suframa string
  field Telefone string
  field TelefoneContador string
  field TelefoneContato string
  field TipoInclusaoPedagioBaseCalculoICMS TipoInclusaoPedagioBaseCalculoICMS
class Porto2 xml Porto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Porto
  field AtivarDespachanteComoConsignatario Boolean
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIATA string
  field CodigoIntegracao Integer
  field CodigoMercante string
  field Descricao string
  field DiasAntesDoPodParaEnvioDaDocumentacao Integer nillable
  field Empresa Empresa4
  field InativarCadastro Boolean
  field Localidade Endereco2
  field QuantidadeHorasFaturamentoAutomatico Integer
class Motorista2 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista
  field Ativo Boolean nillable
  field CPF string
  field CategoriaCNH string
  field Codigo Integer
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field DataAdmissao string
  field DataEmissaoRG string
  field DataHabilitacao string
  field DataNascimento string
  field DataSuspensaoFim string
  field DataSuspensaoInicio string
  field DataValidadeGR string
  field DataVencimentoHabilitacao string
  field Email string
  field Endereco Endereco2
  field Escolaridade Escolaridade nillable
  field EstadoCivil EstadoCivil nillable
  field EstadoRG string
  field ListaContatos ArrayOfMotoristaContato items MotoristaContato
  field ListaDadosBancarios ArrayOfDadosBancarios items DadosBancarios
  field MotivoBloqueio string
  field Nome string
  field NumeroCartao string
  field NumeroHabilitacao string
  field NumeroPISPASEP string
  field OrgaoEmissorRG OrgaoEmissorRG nillable
  field RG string
  field Transportador Empresa4
  field tipoMotorista TipoMotorista
class Empresa4 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Empresa2
  field Atividade Integer
  field Ativo Boolean nillable
  field CNPJ string
  field Certificado Certificado2
  field CodigoDocumento string
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field Emails string
  field EmissaoDocumentosForaDoSistema Boolean
  field Endereco Endereco2
  field IE string
  field InscricaoMunicipal string
  field InscricaoST string
  field LiberacaoParaPagamentoAutomatico Boolean
  field NomeFantasia string
  field RNTRC string
  field RazaoSocial string
  field RegimeTributario RegimeTributario
  field SimplesNacional Boolean
class TipoComunicacaoRastreador2 xml TipoComunicacaoRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TipoComunicacaoRastreador
  field CodigoIntegracao string
  field Descricao string
class Banco2 xml Banco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Banco
  field CodigoBanco string
  field NomeBanco string
class Regiao2 xml Regiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Regiao
  field CodigoIntegracao string
  field CodigoIntegracaoLocalidadePolo string
  field Descricao string
  field IBGELocalidadePolo Integer
class Pais2 xml Pais ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Pais
  field CodigoPais Integer
  field NomePais string
  field SiglaPais string
class SegmentoVeiculo2 xml SegmentoVeiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem SegmentoVeiculo
  field Codigo Integer
  field Descricao string
class TecnologiaRastreador2 xml TecnologiaRastreador ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem TecnologiaRastreador
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
class CentroResultado2 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem CentroResultado
  field Codigo Integer
  field Descricao string
class ValePedagio2 xml ValePedagio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe elem ValePedagio
  field CNPJFornecedor string
  field CNPJResponsavel string
  field CodigoAgendamentoPorto string
  field NumeroComprovante string
  field QuantidadeEixos Integer
  field TipoCompra TipoCompraValePedagio nillable
  field ValorValePedagio TXSDecimal
class Localidade2 xml Localidade ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Localidade
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIntegracao string
  field Descricao string
  field IBGE Integer
  field Pais Pais2
  field Regiao Regiao2
  field SiglaUF string
class Equipamento2 xml Equipamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Equipamento
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeTanque TXSDecimal
  field CentroResultado CentroResultado2
  field Chassi string
  field Codigo Integer
  field Cor string
  field DataAquisicao string
  field Descricao string
  field Hodometro TXSDecimal
  field Horimetro TXSDecimal
  field Marca string
  field Modelo string
  field Numero string
  field Renavan string
  field Segmento string
class Marca2 xml Marca ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Marca
  field Ativo Boolean
  field CodigoIntegracao string
  field Descricao string
  field TipoVeiculo TipoVeiculo
class RetornoOfboolean2 xml RetornoOfboolean ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfboolean
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto Boolean
  field Status Boolean
class RetornoOfstring2 xml RetornoOfstring ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfstring
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto string
  field Status Boolean
class Certificado2 xml Certificado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Certificado
  field CertificadoAtivo Boolean
  field DataFim TXSDateTime
  field DataInicio TXSDateTime
class Modelo2 xml Modelo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Modelo
  field Ativo Boolean
  field CodigoFIPE string
  field CodigoIntegracao string
  field Descricao string
  field Marca Marca2
  field NumeroEixos Integer
  field PossuiArla32 Boolean
class Pessoa2 xml Pessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Pessoa
  field AdicionarComoOutroEndereco Boolean
  field AtualizarEnderecoPessoa Boolean
  field CNAE string
  field CPFCNPJ string
  field Cliente Boolean
  field ClienteExterior Boolean
  field Codigo string
  field CodigoAtividade Integer
  field CodigoCategoria string
  field CodigoDocumento string
  field CodigoDocumentoFornecedor string
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field Email string
  field EmailFatura string
  field Endereco Endereco2
  field ExigeAgendamento Boolean nillable
  field ExigirNumeroControleCliente Boolean
  field ExigirNumeroNumeroReferenciaCliente Boolean
  field Fornecedor Boolean
  field GerarCIOT Boolean nillable
  field GrupoPessoa GrupoPessoa2
  field IM string
  field InativarCliente Boolean
  field IndicadorIE IndicadorIE nillable
  field MesoRegiao MesoRegiao2
  field NaoEObrigatorioInformarNfeNaColeta Boolean nillable
  field NaoEnviarParaDocsys Boolean
  field NaoExigePreenchimentoDeChecklistEntrega Boolean nillable
  field NomeFantasia string
  field NumeroCUITRUIT string
  field NumeroCartaoCIOT string
  field Observacao string
  field ParametroRateioFormulaExclusivo ParametroRateioFormula
  field RGIE string
  field RNTRC string
  field RaioEmMetros Integer
  field RazaoSocial string
  field RegimeTributario RegimeTributario
  field TipoEmissaoCTeDocumentosExclusivo TipoEmissaoCTeDocumentos
  field TipoFavorecidoCIOT TipoFavorecidoCIOT nillable
  field TipoPagamentoCIOT TipoPagamentoCIOT nillable
  field TipoPessoa TipoPessoa
class MesoRegiao2 xml MesoRegiao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService elem MesoRegiao
  field CodigoIntegracao string
  field Descricao string
class EnderecoDadosComplementares2 xml EnderecoDadosComplementares ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem EnderecoDadosComplementares
  field Bairro string
  field Complemento string
  field Endereco string
  field NumeroLote string
class Endereco2 xml Endereco ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade elem Endereco
  field Bairro string
  field CEP string
  field CEPSemFormato string
  field Cidade Localidade2
  field CodigoIntegracao string
  field CodigoTelefonicoPais string
  field Complemento string
  field DDDTelefone string
  field DadosComplementares EnderecoDadosComplementares2
  field EnderecoConcatenado string
  field InscricaoEstadual string
  field Latitude string
  field Logradouro string
  field Longitude string
  field Numero string
  field Telefone string
  field Telefone2 string
  field UF string
class DadosBancarios2 xml DadosBancarios ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem DadosBancarios
  field Agencia string
  field Banco Banco2
  field DigitoAgencia string
  field NumeroConta string
  field PortadorConta Pessoa2
  field TipoContaBanco TipoContaBanco
class GrupoPessoa2 xml GrupoPessoa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem GrupoPessoa
  field CodigoIntegracao string
  field Descricao string
  field ModelosVeiculares ArrayOfModeloVeicular items ModeloVeicular
  field TiposOperacaoes ArrayOfTipoOperacao items TipoOperacao
class Navio2 xml Navio ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Navio
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoEmbarcacao string
  field CodigoIMO string
  field CodigoIRIN string
  field CodigoIntegracao Integer
  field Descricao string
  field InativarCadastro Boolean
  field TipoEmbarcacao TipoEmbarcacao
class Schedule2 xml Schedule ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Schedule
  field Atualizar Boolean
  field DataDeadLine string
  field DataPrevisaoChegadaNavio string
  field DataPrevisaoSaidaNavio string
  field ETAConfirmado Boolean
  field ETSConfirmado Boolean
  field InativarCadastro Boolean
  field PortoAtracacao Porto2
  field TerminalAtracacao TerminalPorto2
class Viagem2 xml Viagem ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Viagem
  field Atualizar Boolean
  field Codigo Integer
  field CodigoIntegracao Integer
  field DataDeadLine string
  field DataPrevisaoChegadaNavio string
  field DataPrevisaoSaidaNavio string
  field Descricao string
  field Direcao DirecaoViagemMultimodal
  field ETAConfirmado Boolean
  field ETSConfirmado Boolean
  field InativarCadastro Boolean
  field Navio Navio2
  field NumeroViagem Integer
  field PortoAtracacao Porto2
  field Schedules ArrayOfSchedule items Schedule
  field TerminalAtracacao TerminalPorto2
class TerminalPorto2 xml TerminalPorto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TerminalPorto
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIntegracao Integer
  field CodigoMercante string
  field CodigoObservacaoContribuinte string
  field CodigoTerminal string
  field Descricao string
  field InativarCadastro Boolean
  field Porto Porto2
  field QuantidadeDiasEnvioDocumentacao Integer
  field Terminal Pessoa2
class MotoristaContato2 xml MotoristaContato ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem MotoristaContato
  field CPF string
  field DataNascimento string
  field Email string
  field Nome string
  field Telefone string
  field TipoParentesco TipoParentesco
class Anexo2 xml Anexo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Anexo
  field Arquivo string
  field Extensao string
  field Nome string
class DivisaoCapacidadeModeloVeicular2 xml DivisaoCapacidadeModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem DivisaoCapacidadeModeloVeicular
  field Capacidade TXSDecimal
  field Codigo Integer
  field Coluna Integer nillable
  field Descricao string
  field Piso Integer nillable
  field UnidadeDeMedida UnidadeDeMedida2
class ModeloVeicular2 xml ModeloVeicular ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem ModeloVeicular
  field CodigoAgrupamentoCarga string
  field CodigoIntegracao string
  field CodigoInterno Integer
  field Descricao string
  field DivisaoCapacidade ArrayOfDivisaoCapacidadeModeloVeicular items DivisaoCapacidadeModeloVeicular
  field QuantidadeExtraExcedenteTolerado TXSDecimal
  field TipoModeloVeicular TipoModeloVeicularCarga
class UnidadeDeMedida2 xml UnidadeDeMedida ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem UnidadeDeMedida
  field Codigo Integer
  field Descricao string
  field UnidadeMedida UnidadeMedida
class TipoOperacao2 xml TipoOperacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem TipoOperacao
  field Atualizar Boolean
  field BloquearEmissaoDeEntidadeSemCadastro Boolean
  field BloquearEmissaoDosDestinatario Boolean
  field CNPJsDaOperacao ArrayOfstring items string
  field CNPJsDestinatariosNaoAutorizados ArrayOfstring items string
  field CodigoIntegracao string
  field Descricao string
  field ModalPropostaMultimodal ModalPropostaMultimodal
  field TipoCobrancaMultimodal TipoCobrancaMultimodal
  field TipoPropostaMultimodal TipoPropostaMultimodal
  field TipoServicoMultimodal TipoServicoMultimodal
)";

// The operations in declared order: parameters as name:type, then the result.
const char* const operations = R"(
    BuscarMDFes protocoloIntegracaoCarga:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    BuscarMDFesPorCarga protocoloIntegracaoCarga:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    BuscarMDFesPorPeriodo dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    BuscarMDFePorProtocolo protocoloMDFe:Integer tipoDocumentoRetorno:TipoDocumentoRetorno -> RetornoOfMDFeUBGeyIFJ2
    SolicitarEncerramentoMDFePorChaveCTe chaveCTe:string -> RetornoOfboolean2
    EnviarArquivoXMLMDFe arquivo:StreamBody -> RetornoOfstring2
    ConsultaStatusMDFePorChaveCTe chaveCTe:string -> RetornoOfStatusMDFeCgwIm_SdB2
    SolicitarEmissaoMDFe mdfeManual:MDFeManual2 -> RetornoOfProtocoloMDFeManualUBGeyIFJ2
    BuscarMDFesPorMDFeManual protocoloIntegracaoMDFeManual:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    EnviarMDFeAquaviario mdfeAquaviario:MDFeAquaviario2 -> RetornoOfboolean2
    AtualizarSituacaoMDFeAquaviario chaveMDFe:string statusMDFe:StatusMDFe protocolo:string dataEvento:TXSDateTime mensagemRetornoSefaz:string motivo:string -> RetornoOfboolean2
)";

// Each class brings the item names of its array fields right after it.
const char* const typeOrder = R"(
    ArrayOfValePedagio ArrayOfVeiculo ArrayOfEquipamento ArrayOfCIOT ArrayOfMDFe
    TipoInclusaoPedagioBaseCalculoICMS TipoModalMDFe DirecaoViagemMultimodal TipoEmbarcacao ModoCompraValePedagioTarget TipoVeiculo TipoMotorista TipoCarroceria TipoRodado TipoPropriedadeVeiculo TipoProprietarioVeiculo StatusMDFe UnidadeMedida TipoCompraValePedagio TipoPessoa TipoModeloVeicularCarga TipoDocumentoRetorno ModalPropostaMultimodal TipoPropostaMultimodal TipoCobrancaMultimodal
    ArrayOfstring
    TipoComunicacaoRastreador2 TipoComunicacaoRastreador CIOT2 CIOT Banco2 Banco Proprietario2 Proprietario
    ArrayOfint
    Regiao2 Pais2
    SegmentoVeiculo2 SegmentoVeiculo TecnologiaRastreador2 TecnologiaRastreador PaginacaoOfMDFeUBGeyIFJ2 PaginacaoOfMDFeUBGeyIFJ ProtocoloMDFeManual2 ProtocoloMDFeManual CentroResultado2 CentroResultado ValePedagio2 ValePedagio
    StreamBody
    MDFe2 MDFe
    Empresa3
    Localidade2 Localidade Equipamento2 Equipamento Marca2 Marca RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU RetornoOfStatusMDFeCgwIm_SdB2 RetornoOfStatusMDFeCgwIm_SdB RetornoOfboolean2 RetornoOfboolean RetornoOfstring2 RetornoOfstring RetornoOfMDFeUBGeyIFJ2 RetornoOfMDFeUBGeyIFJ RetornoOfProtocoloMDFeManualUBGeyIFJ2 RetornoOfProtocoloMDFeManualUBGeyIFJ Certificado2 Certificado Modelo2 Modelo
    TipoContaBanco TipoPagamentoCIOT Escolaridade TipoParentesco EstadoCivil TipoFavorecidoCIOT IndicadorIE TipoServicoMultimodal ParametroRateioFormula TipoEmissaoCTeDocumentos RegimeTributario
    Empresa
    Pessoa2 Pessoa
    Navio2
    Schedule2 Schedule ArrayOfSchedule
    Viagem2 TerminalPorto2 ArrayOfAnexo
    MotoristaContato2 Anexo2 ArrayOfTerminalPorto
    MDFeAquaviario2 MDFeAquaviario
    Porto2 Porto
    Anexo TerminalPorto Navio Viagem MotoristaContato
    MesoRegiao2 MesoRegiao
    OrgaoEmissorRG ArrayOfModeloVeicular
    EnderecoDadosComplementares2 EnderecoDadosComplementares Endereco2 Endereco
    Regiao Pais
    DadosBancarios2 DadosBancarios ArrayOfMotoristaContato
    Empresa4 Empresa2 ArrayOfDadosBancarios
    Motorista2 Motorista ArrayOfMotorista
    MDFeManual2 MDFeManual Veiculo2 Veiculo DivisaoCapacidadeModeloVeicular2 DivisaoCapacidadeModeloVeicular ArrayOfDivisaoCapacidadeModeloVeicular
    ModeloVeicular2 ModeloVeicular UnidadeDeMedida2 UnidadeDeMedida TipoOperacao2 TipoOperacao ArrayOfTipoOperacao
    GrupoPessoa2 GrupoPessoa
)";

}  // namespace

void RegistraWSMDFe() {
    const Schema& schema = LoadKept(table);
    // Integers and the event date travel unregistered; enumerations and the
    // byte stream carry their namespace without flags, texts only the
    // nillable flag, messages both.
    auto rule = [&schema](const std::string& type) -> ParamRule {
        if (type == "Integer" || type == "TXSDateTime") return {false, {}, 0};
        if (type == "string") return {true, {}, 4};
        if (type == "StreamBody" || schema.FindEnum(type)) return {true, TypeAttributes(schema, type, false), 0};
        return {true, TypeAttributes(schema, type), 4};
    };
    RegisterPort({"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/IMDFe/%operationName%", true, DeclaredOperations(operations)},
                 PlatformOperations(operations, rule, "http://schemas.datacontract.org/2004/07/VUZ.WebService"));
    RegisterTypes(schema, Words(typeOrder));
}

}  // namespace services::mdfe
