// Every integer identifier at the host's door: its default on each chart kind
// that accepts it, a set read back (with the clamps of the rule rows), the
// refusal of the read-only ones, and the answers for identifiers that a kind
// does not accept or that OVnget and OVnset do not serve.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <map>
#include "propertyhost.h"

namespace {

using namespace prophost;

// Holds one row per integer identifier, with its default, the rule that a set follows and flags,
// and lets the tests loop over chart kinds and rows. KindAccepts picks the rows that apply to a
// kind; DefaultOn corrects a row's default for the kind, and Stored computes from the rule what a
// set value should read back as. Find serves the scan of the numbering, where an accepted
// identifier without a row must be refused. The table must therefore be complete: an integer
// property that the accessors serve but that has no row makes that scan fail.
enum class Rule { Plain, AtLeastOne, Axis0To5, Zero14, PointsToView, Method, Own };

// These are bits, combined with | and tested with &: OVP_nACTIVEYEXPONENT carries kReadOnly |
// kAxis, which is 3. A read-only row is left out of the tests that expect a set to work and picked
// by the refusal test; kAxis picks the rows that the working-axis test writes once for each axis.
const int kReadOnly = 1, kAxis = 2, kNoMark = 4;
// The smallest LONG can mark a missing default because no row uses it as a real one. Neither 0 nor
// -1 would do: 0 is a common default, and OVnget gives -1 for some refusals.
const LONG kUnset = LONG_MIN;   // no default to check (computed later, or the kind code)

// One row of the table. The same row serves kinds with different answers, so it holds the common
// case, and DefaultOn and Stored adjust it for the kind of chart at hand.
struct Expected {
    // The key for everything: KindAccepts decides with it whether a kind has the property, Find
    // searches for it, and kPolarDefaults is indexed by it. Each identifier should have one row,
    // as Find returns the first match.
    DWORD nId;
    // Read only through DefaultOn, so a row may hold kUnset and still be checked on one kind:
    // OVP_nSMITHTRIMARCS has no default here but is expected to be 1 on a polar graph.
    LONG nDefault;
    // Read by Stored to predict the result of a set. Rows with Own are skipped by the default test
    // and the set test, so neither compares their values.
    Rule rule;
    int fFlags;
};

// Identifier, default on a new chart (graph, scientific graph and pie chart), rule, flags.
const Expected kExpected[] = {
    { OVP_nOBJECTTYPE,                   kUnset,  Rule::Plain,         kReadOnly },
    { OVP_nSUBSETS,                      1,       Rule::AtLeastOne,    0 },
    { OVP_nPOINTS,                       4,       Rule::AtLeastOne,    0 },
    { OVP_nMONOSYMBOLSTOGGLE,            0,       Rule::Plain,         0 },
    { OVP_nPRINTORIENTATION,             1,       Rule::Plain,         0 },
    { OVP_nCACHEBITMAP,                  0,       Rule::Plain,         0 },
    { OVP_n3DDIALOGS,                    1,       Rule::Plain,         0 },
    { OVP_nALLOWCUSTOMIZATION,           1,       Rule::Plain,         0 },
    { OVP_nALLOWEXPORTING,               1,       Rule::Plain,         0 },
    { OVP_nALLOWMAXIMIZATION,            1,       Rule::Plain,         0 },
    { OVP_nALLOWPOPUP,                   1,       Rule::Plain,         0 },
    { OVP_nALLOWUSERINTERFACE,           1,       Rule::Plain,         0 },
    { OVP_nPAGEWIDTH,                    800,     Rule::Plain,         0 },
    { OVP_nPAGEHEIGHT,                   620,     Rule::Plain,         0 },
    { OVP_nVIEWCHANGED,                  0,       Rule::Plain,         kNoMark },
    { OVP_nDIALOGACTIVE,                 0,       Rule::Plain,         0 },
    { OVP_nUSEUSERSETTINGS,              0,       Rule::Plain,         0 },
    { OVP_nVIEWINGSTYLE,                 0,       Rule::Plain,         0 },
    { OVP_nUSERVIEWINGSTYLE,             0,       Rule::Plain,         0 },
    { OVP_nDATASHADOWS,                  1,       Rule::Plain,         0 },
    { OVP_nUSERDATASHADOWS,              1,       Rule::Plain,         0 },
    { OVP_dwMONODESKBACKCOLOR,           0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwMONODESKFORECOLOR,           0,       Rule::Plain,         0 },
    { OVP_dwMONOSHADOWCOLOR,             0x808080, Rule::Plain,         0 },
    { OVP_dwMONOGRAPHFORECOLOR,          0,       Rule::Plain,         0 },
    { OVP_dwMONOGRAPHBACKCOLOR,          0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwMONOTABLEFORECOLOR,          0,       Rule::Plain,         0 },
    { OVP_dwMONOTABLEBACKCOLOR,          0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwUSERMONODESKBACKCOLOR,       0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwUSERMONODESKFORECOLOR,       0,       Rule::Plain,         0 },
    { OVP_dwUSERMONOSHADOWCOLOR,         0x808080, Rule::Plain,         0 },
    { OVP_dwUSERMONOGRAPHFORECOLOR,      0,       Rule::Plain,         0 },
    { OVP_dwUSERMONOGRAPHBACKCOLOR,      0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwUSERMONOTABLEFORECOLOR,      0,       Rule::Plain,         0 },
    { OVP_dwUSERMONOTABLEBACKCOLOR,      0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwDESKBACKCOLOR,               0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwDESKFORECOLOR,               0,       Rule::Plain,         0 },
    { OVP_dwSHADOWCOLOR,                 0x808080, Rule::Plain,         0 },
    { OVP_dwGRAPHFORECOLOR,              0,       Rule::Plain,         0 },
    { OVP_dwGRAPHBACKCOLOR,              0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwTABLEFORECOLOR,              0,       Rule::Plain,         0 },
    { OVP_dwTABLEBACKCOLOR,              0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwUSERDESKBACKCOLOR,           0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwUSERDESKFORECOLOR,           0,       Rule::Plain,         0 },
    { OVP_dwUSERSHADOWCOLOR,             0x808080, Rule::Plain,         0 },
    { OVP_dwUSERGRAPHFORECOLOR,          0,       Rule::Plain,         0 },
    { OVP_dwUSERGRAPHBACKCOLOR,          0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwUSERTABLEFORECOLOR,          0,       Rule::Plain,         0 },
    { OVP_dwUSERTABLEBACKCOLOR,          0xFFFFFF, Rule::Plain,         0 },
    { OVP_dwCURRENTDESKBACKCOLOR,        kUnset,  Rule::Plain,         kReadOnly },
    { OVP_dwCURRENTDESKFORECOLOR,        kUnset,  Rule::Plain,         kReadOnly },
    { OVP_dwCURRENTSHADOWCOLOR,          kUnset,  Rule::Plain,         kReadOnly },
    { OVP_dwCURRENTGRAPHFORECOLOR,       kUnset,  Rule::Plain,         kReadOnly },
    { OVP_dwCURRENTGRAPHBACKCOLOR,       kUnset,  Rule::Plain,         kReadOnly },
    { OVP_dwCURRENTTABLEFORECOLOR,       kUnset,  Rule::Plain,         kReadOnly },
    { OVP_dwCURRENTTABLEBACKCOLOR,       kUnset,  Rule::Plain,         kReadOnly },
    { OVP_nPRECISION,                    3,       Rule::Plain,         0 },
    { OVP_nUSERPRECISION,                3,       Rule::Plain,         0 },
    { OVP_nFONTSIZE,                     1,       Rule::Plain,         0 },
    { OVP_nUSERFONTSIZE,                 1,       Rule::Plain,         0 },
    { OVP_nMAINTITLEBOLD,                0,       Rule::Plain,         0 },
    { OVP_nMAINTITLEITALIC,              0,       Rule::Plain,         0 },
    { OVP_nMAINTITLEUNDERLINE,           0,       Rule::Plain,         0 },
    { OVP_nUSERMAINTITLEBOLD,            0,       Rule::Plain,         0 },
    { OVP_nUSERMAINTITLEITALIC,          0,       Rule::Plain,         0 },
    { OVP_nUSERMAINTITLEUNDERLINE,       0,       Rule::Plain,         0 },
    { OVP_nSUBTITLEBOLD,                 0,       Rule::Plain,         0 },
    { OVP_nSUBTITLEITALIC,               0,       Rule::Plain,         0 },
    { OVP_nSUBTITLEUNDERLINE,            0,       Rule::Plain,         0 },
    { OVP_nUSERSUBTITLEBOLD,             0,       Rule::Plain,         0 },
    { OVP_nUSERSUBTITLEITALIC,           0,       Rule::Plain,         0 },
    { OVP_nUSERSUBTITLEUNDERLINE,        0,       Rule::Plain,         0 },
    { OVP_nLABELBOLD,                    0,       Rule::Plain,         0 },
    { OVP_nLABELITALIC,                  0,       Rule::Plain,         0 },
    { OVP_nLABELUNDERLINE,               0,       Rule::Plain,         0 },
    { OVP_nUSERLABELBOLD,                0,       Rule::Plain,         0 },
    { OVP_nUSERLABELITALIC,              0,       Rule::Plain,         0 },
    { OVP_nUSERLABELUNDERLINE,           0,       Rule::Plain,         0 },
    { OVP_nMEMORYBITMAP,                 0,       Rule::Plain,         kReadOnly },
    { OVP_nMEMORYDC,                     0,       Rule::Plain,         kReadOnly },
    { OVP_nSUBSETHOTSPOTS,               0,       Rule::Plain,         0 },
    { OVP_nPOINTHOTSPOTS,                0,       Rule::Plain,         0 },
    { OVP_nAUTOREFRESH,                  1,       Rule::Plain,         0 },
    { OVP_nCURSORRESERVED,               0,       Rule::Plain,         0 },
    { OVP_nCURSORMODE,                   0,       Rule::Plain,         0 },
    { OVP_nCURSORSUBSET,                 0,       Rule::Own,           0 },
    { OVP_nCURSORPOINT,                  0,       Rule::Own,           0 },
    { OVP_nCURSORPROMPT,                 2,       Rule::Plain,         0 },
    { OVP_nMOUSEPROMPT,                  0,       Rule::Plain,         0 },
    { OVP_nMOUSECURSORCONTROL,           0,       Rule::Plain,         0 },
    { OVP_nALLOWANNOTATIONCONTROL,       0,       Rule::Plain,         0 },
    { OVP_nSUBSETSCROLLPOS,              1,       Rule::Plain,         0 },
    { OVP_nDEBUGOUTPUT,                  kUnset,  Rule::Own,           0 },
    { OVP_nFOCUSFRAME,                   1,       Rule::Plain,         0 },
    { OVP_nSUBSETMAJOR,                  1,       Rule::Plain,         0 },
    { OVP_nRESERVEDOPTION,               1,       Rule::Plain,         0 },
    { OVP_nBITMAPDIRTY,                  kUnset,  Rule::Plain,         kNoMark },
    { OVP_nCLEARKEY,                     0,       Rule::Plain,         0 },
    { OVP_nHOSTWINDOW,                   0,       Rule::Plain,         kNoMark },
    { OVP_nWORKINGAXIS,                  0,       Rule::Axis0To5,      0 },
    { OVP_nLOGEXPONENTLABELS,            1,       Rule::Plain,         0 },
    { OVP_nLIMITBANDS,                   0,       Rule::Plain,         0 },
    { OVP_nCOMPARISONMETHOD,             0,       Rule::Plain,         kAxis },
    { OVP_nUSERCOMPARISONMETHOD,         0,       Rule::Plain,         kAxis },
    { OVP_nDOUBLEXDATA,                  0,       Rule::Plain,         0 },
    { OVP_nDOUBLEYDATA,                  0,       Rule::Plain,         0 },
    { OVP_nDATEXAXIS,                    0,       Rule::Plain,         0 },
    { OVP_nHIGHLOWSTYLE,                 0,       Rule::Plain,         kAxis },
    { OVP_nALLOWBAR,                     1,       Rule::Plain,         0 },
    { OVP_nSWAPYAXES,                    0,       Rule::Plain,         0 },
    { OVP_nYAXISTEXTMODE,                0,       Rule::Plain,         kAxis },
    { OVP_nRIGHTYAXISTEXTMODE,           0,       Rule::Plain,         kAxis },
    { OVP_nXAXISTEXTMODE,                0,       Rule::Plain,         0 },
    { OVP_nGRIDSTYLE,                    0,       Rule::Plain,         0 },
    { OVP_nYAXISNEGATED,                 0,       Rule::Plain,         kAxis },
    { OVP_nRIGHTYAXISNEGATED,            0,       Rule::Plain,         kAxis },
    { OVP_nYEXPONENT,                    0,       Rule::Plain,         kAxis },
    { OVP_dwYAXISCOLOR,                  1,       Rule::Plain,         kAxis },
    { OVP_dwRIGHTYAXISCOLOR,             1,       Rule::Plain,         kAxis },
    { OVP_dwXAXISCOLOR,                  1,       Rule::Plain,         0 },
    { OVP_nACTIVEYEXPONENT,              0,       Rule::Plain,         kReadOnly | kAxis },
    { OVP_nYMINORGRID,                   0,       Rule::Plain,         kAxis },
    { OVP_nRIGHTYMINORGRID,              0,       Rule::Plain,         kAxis },
    { OVP_nYSCALETYPE,                   0,       Rule::Plain,         kAxis },
    { OVP_nAXISSEPARATOR,                0,       Rule::Plain,         0 },
    { OVP_nZOOMBOTTOMAXIS,               0,       Rule::Plain,         kReadOnly },
    { OVP_nZOOMTOPAXIS,                  0,       Rule::Plain,         kReadOnly },
    { OVP_nYRANGEMODE,                   0,       Rule::Plain,         kAxis },
    { OVP_nAUTODATASCALING,              1,       Rule::Plain,         0 },
    { OVP_nNOSUBSETSCROLLING,            0,       Rule::Plain,         0 },
    { OVP_nSCROLLINGSUBSETS,             0,       Rule::Zero14,        0 },
    { OVP_nUSERSCROLLINGSUBSETS,         0,       Rule::Zero14,        0 },
    { OVP_nXMINORGRID,                   0,       Rule::Plain,         0 },
    { OVP_nTOPXMINORGRID,                0,       Rule::Plain,         0 },
    { OVP_nPLOTTINGMETHOD,               0,       Rule::Method,        kAxis },
    { OVP_nUSERPLOTTINGMETHOD,           0,       Rule::Method,        kAxis },
    { OVP_nGRIDLINES,                    0,       Rule::Plain,         0 },
    { OVP_nUSERGRIDLINES,                0,       Rule::Plain,         0 },
    { OVP_nGRIDINFRONT,                  0,       Rule::Plain,         0 },
    { OVP_nUSERGRIDINFRONT,              0,       Rule::Plain,         0 },
    { OVP_nCOMPARISONSASNORMAL,          0,       Rule::Plain,         0 },
    { OVP_nUSERCOMPARISONSASNORMAL,      0,       Rule::Plain,         0 },
    { OVP_nCOMPARISONSUBSETCOUNT,        0,       Rule::Plain,         kAxis },
    { OVP_nCOORDINATETIP,                0,       Rule::Plain,         0 },
    { OVP_nUSERSHOWANNOTATIONS,          0,       Rule::Plain,         0 },
    { OVP_nRESERVEDSETTING,              0,       Rule::Plain,         0 },
    { OVP_nUSERRESERVEDSETTING,          0,       Rule::Plain,         0 },
    { OVP_nGRAPHHOTSPOT,                 0,       Rule::Plain,         0 },
    { OVP_nANNOTATIONSINFRONT,           1,       Rule::Plain,         0 },
    { OVP_nDATAHOTSPOTS,                 0,       Rule::Plain,         0 },
    { OVP_nCURSORPAGESTEP,               20,      Rule::Plain,         0 },
    { OVP_nMARKDATAPOINTS,               0,       Rule::Plain,         0 },
    { OVP_nUSERMARKDATAPOINTS,           0,       Rule::Plain,         0 },
    { OVP_nSHOWGRAPHANNOTATIONS,         0,       Rule::Plain,         0 },
    { OVP_nSHOWXAXISANNOTATIONS,         0,       Rule::Plain,         0 },
    { OVP_nRIGHTAXISSUBSETCOUNT,         0,       Rule::Plain,         kAxis },
    { OVP_nSHOWYAXISANNOTATIONS,         0,       Rule::Plain,         0 },
    { OVP_nSHOWHORZLINEANNOTATIONS,      0,       Rule::Plain,         0 },
    { OVP_nSHOWVERTLINEANNOTATIONS,      0,       Rule::Plain,         0 },
    { OVP_nGRAPHANNOTATIONHOTSPOTS,      0,       Rule::Plain,         0 },
    { OVP_nRIGHTYSCALETYPE,              0,       Rule::Plain,         kAxis },
    { OVP_nXAXISANNOTATIONHOTSPOTS,      0,       Rule::Plain,         0 },
    { OVP_nYAXISANNOTATIONHOTSPOTS,      0,       Rule::Plain,         0 },
    { OVP_nHORZLINEANNOTATIONHOTSPOTS,   0,       Rule::Plain,         0 },
    { OVP_nVERTLINEANNOTATIONHOTSPOTS,   0,       Rule::Plain,         0 },
    { OVP_nRIGHTYEXPONENT,               0,       Rule::Plain,         kAxis },
    { OVP_nRIGHTYRANGEMODE,              0,       Rule::Plain,         kAxis },
    { OVP_nGRAPHANNOTATIONTEXTSIZE,      50,      Rule::Plain,         0 },
    { OVP_nAXISANNOTATIONTEXTSIZE,       50,      Rule::Plain,         0 },
    { OVP_nLINEANNOTATIONTEXTSIZE,       50,      Rule::Plain,         0 },
    { OVP_nDRAGMODE,                     0,       Rule::Plain,         0 },
    { OVP_nHOTSPOTLIMIT,                 16000,   Rule::Plain,         0 },
    { OVP_nWAITCURSORTHRESHOLD,          2000,    Rule::Plain,         0 },
    { OVP_nFIRSTPOINT,                   1,       Rule::Plain,         0 },
    { OVP_nALLOWAREA,                    1,       Rule::Plain,         0 },
    { OVP_nACTIVERIGHTYEXPONENT,         0,       Rule::Plain,         kReadOnly | kAxis },
    { OVP_nVERTTEXTUPWARD,               0,       Rule::Plain,         0 },
    { OVP_nALLOWMETHODCHANGE,            1,       Rule::Plain,         0 },
    { OVP_nBASEATZERO,                   1,       Rule::Plain,         kAxis },
    { OVP_nYMANUALTICKS,                 0,       Rule::Plain,         kAxis },
    { OVP_nRIGHTYMANUALTICKS,            0,       Rule::Plain,         kAxis },
    { OVP_nPOINTSIZE,                    1,       Rule::Plain,         0 },
    { OVP_nALLOWBESTFITCURVE,            1,       Rule::Plain,         0 },
    { OVP_nBESTFITCURVEORDER,            0,       Rule::Plain,         0 },
    { OVP_nALLOWSPLINE,                  1,       Rule::Plain,         0 },
    { OVP_nCURVEGRANULARITY,             1,       Rule::Plain,         0 },
    { OVP_nALLOWLINE,                    1,       Rule::Plain,         0 },
    { OVP_nALLOWPOINT,                   1,       Rule::Plain,         0 },
    { OVP_nALLOWBESTFITLINE,             1,       Rule::Plain,         0 },
    { OVP_nZOOMSTYLE,                    0,       Rule::Plain,         0 },
    { OVP_nZOOMED,                       0,       Rule::Plain,         0 },
    { OVP_nSHOWRIGHTYAXIS,               0,       Rule::Plain,         kAxis },
    { OVP_nALLOWPOINTSLINE,              1,       Rule::Plain,         0 },
    { OVP_nALLOWPOINTSSPLINE,            1,       Rule::Plain,         0 },
    { OVP_nSYMBOLFREQUENCY,              8,       Rule::Plain,         0 },
    { OVP_nSHOWANNOTATIONS,              0,       Rule::Plain,         0 },
    { OVP_nAXISANNOTATIONSPAN,           20,      Rule::Plain,         0 },
    { OVP_nNOSTACKING,                   1,       Rule::Plain,         0 },
    { OVP_nPOINTSCROLLATEND,             0,       Rule::Plain,         0 },
    { OVP_nRANDOMPOINTS,                 0,       Rule::Plain,         0 },
    { OVP_nUSERRANDOMPOINTS,             0,       Rule::Plain,         0 },
    { OVP_nPOINTSTOVIEW,                 0,       Rule::PointsToView,  0 },
    { OVP_nUSERPOINTSTOVIEW,             0,       Rule::PointsToView,  0 },
    { OVP_nPOINTLABELORIENTATION,        0,       Rule::Plain,         0 },
    { OVP_nUSERPOINTLABELORIENTATION,    0,       Rule::Plain,         0 },
    { OVP_nGRAPHORTABLE,                 0,       Rule::Plain,         0 },
    { OVP_nUSERGRAPHORTABLE,             0,       Rule::Plain,         0 },
    { OVP_nSUBSETSTOTABLE,               0,       Rule::Plain,         0 },
    { OVP_nUSERSUBSETSTOTABLE,           0,       Rule::Plain,         0 },
    { OVP_nTABLEHOTSPOT,                 0,       Rule::Plain,         0 },
    { OVP_nALLOWHISTOGRAM,               1,       Rule::Plain,         0 },
    { OVP_nPOINTLABELTARGET,             10,      Rule::Plain,         0 },
    { OVP_nPOINTLABELTHRESHOLD,          25,      Rule::Plain,         0 },
    { OVP_nMAXPOINTSTOVIEW,              100,     Rule::Plain,         0 },
    { OVP_nLIMITPOINTLISTS,              0,       Rule::Plain,         0 },
    { OVP_nALLOWBESTFITLINE2,            1,       Rule::Plain,         0 },
    { OVP_nALLOWBESTFITCURVE2,           1,       Rule::Plain,         0 },
    { OVP_nAPPENDTOEND,                  1,       Rule::Plain,         0 },
    { OVP_nALLOWHORZBAR,                 0,       Rule::Plain,         0 },
    { OVP_nXLABELOFFSET,                 0,       Rule::Plain,         0 },
    { OVP_nXEXPONENT,                    0,       Rule::Plain,         0 },
    { OVP_nACTIVEXEXPONENT,              0,       Rule::Plain,         kReadOnly },
    { OVP_nXSCALETYPE,                   0,       Rule::Plain,         0 },
    { OVP_nXRANGEMODE,                   0,       Rule::Plain,         0 },
    { OVP_nINCLUDEDATALABELS,            0,       Rule::Plain,         0 },
    { OVP_nUSERINCLUDEDATALABELS,        0,       Rule::Plain,         0 },
    { OVP_nALLOWBUBBLE,                  0,       Rule::Plain,         0 },
    { OVP_nBUBBLESIZE,                   1,       Rule::Plain,         0 },
    { OVP_nDATALABELSOURCE,              1,       Rule::Plain,         0 },
    { OVP_nXMANUALTICKS,                 0,       Rule::Plain,         0 },
    { OVP_nALLOWSTICKS,                  1,       Rule::Plain,         0 },
    { OVP_nSCROLLZOOMEDX,                0,       Rule::Plain,         0 },
    { OVP_nLIMITEXPORTPOINTLIST,         0,       Rule::Plain,         0 },
    { OVP_nVERTICALXLABELS,              0,       Rule::Plain,         0 },
    { OVP_nPLUSXLABELS,                  0,       Rule::Plain,         0 },
    { OVP_nCOMPARISONPASS,               0,       Rule::Plain,         0 },
    { OVP_nTOPXSUBSETCOUNT,              0,       Rule::Plain,         0 },
    { OVP_nTOPXSCALETYPE,                0,       Rule::Plain,         0 },
    { OVP_nTOPXEXPONENT,                 0,       Rule::Plain,         0 },
    { OVP_nTOPXRANGEMODE,                0,       Rule::Plain,         0 },
    { OVP_nACTIVETOPXEXPONENT,           0,       Rule::Plain,         kReadOnly },
    { OVP_nTOPXMANUALTICKS,              0,       Rule::Plain,         0 },
    { OVP_nSHOWTOPXAXIS,                 0,       Rule::Plain,         0 },
    { OVP_nSWAPXAXES,                    0,       Rule::Plain,         0 },
    { OVP_nXAXISNEGATED,                 0,       Rule::Plain,         0 },
    { OVP_nTOPXAXISNEGATED,              0,       Rule::Plain,         0 },
    { OVP_nTOPXAXISTEXTMODE,             0,       Rule::Plain,         0 },
    { OVP_dwTOPXAXISCOLOR,               1,       Rule::Plain,         0 },
    { OVP_nSMITHCHART,                   0,       Rule::Plain,         0 },
    { OVP_nSMITHTRIMARCS,                kUnset,  Rule::Plain,         0 },
    { OVP_nSMITHAXISLINES,               kUnset,  Rule::Plain,         0 },
    { OVP_nGROUPPERCENTAGES,             0,       Rule::Plain,         0 },
    { OVP_nUSERGROUPPERCENTAGES,         0,       Rule::Plain,         0 },
    { OVP_nSLICELABELTYPE,               0,       Rule::Plain,         0 },
    { OVP_nUSERSLICELABELTYPE,           0,       Rule::Plain,         0 },
    { OVP_nEXPLODEMODE,                  0,       Rule::Plain,         0 },
};

// Defaults that the polar graph's constructor sets differently.
const std::map<DWORD, LONG> kPolarDefaults = {
    { OVP_nDATASHADOWS, 0 }, { OVP_nUSERDATASHADOWS, 0 },
    { OVP_nALLOWBAR, 0 }, { OVP_nALLOWAREA, 0 }, { OVP_nALLOWSPLINE, 0 }, { OVP_nALLOWPOINTSSPLINE, 0 },
    { OVP_nALLOWBESTFITLINE, 0 }, { OVP_nALLOWBESTFITLINE2, 0 }, { OVP_nALLOWBESTFITCURVE, 0 },
    { OVP_nALLOWBESTFITCURVE2, 0 }, { OVP_nALLOWSTICKS, 0 },
    { OVP_nGRIDINFRONT, 1 }, { OVP_nUSERGRIDINFRONT, 1 },
    { OVP_nSMITHTRIMARCS, 1 }, { OVP_nSMITHAXISLINES, 1 },
};

// Works in three steps: the kind's own code for OVP_nOBJECTTYPE, then the polar exceptions, then
// the row's common value. The result can still be kUnset, which the caller must test before
// comparing.
LONG DefaultOn(DWORD nKind, const Expected& e)
{
    // This row holds kUnset in the table since its value differs on each kind; the answer is the
    // kind itself, so the default test does compare it.
    if (e.nId == OVP_nOBJECTTYPE)
        return (LONG)nKind;
    // For example OVP_nGRIDINFRONT gives 0 on a graph, from the table, but 1 on a polar graph,
    // from the map. A row absent from the map falls through to the common value.
    if (nKind == OVOT_PGRAPH) {
        // Uses find because the map is const and because a stored 0, as for OVP_nALLOWBAR, must be
        // told from an absent key.
        auto it = kPolarDefaults.find(e.nId);
        if (it != kPolarDefaults.end())
            return it->second;
    }
    return e.nDefault;
}

// What a chart of the kind stores for a value set through OVnset (nPoints: its number of points).
LONG Stored(DWORD nKind, const Expected& e, LONG nValue, LONG nPoints = 4)
{
    // A clamped or replaced value still counts as a successful set, so this gives the value to
    // expect on reading back, not whether the set is accepted. Plain and Own end at the default
    // branch and keep the value, negative ones included.
    switch (e.rule) {
    // Both -7 and 0 become 1, and 3 stays 3. The literal is written as 1L because std::max needs
    // both arguments of one type.
    case Rule::AtLeastOne: return std::max(nValue, 1L);
    // The six axes are numbered 0 to 5: -7 becomes 0 and 1000000 becomes 5.
    case Rule::Axis0To5: return std::min(std::max(nValue, 0L), 5L);
    case Rule::Zero14: return std::min(std::max(nValue, 0L), 14L);
    // Out of range falls back to 0 and not to the nearest bound: with 4 points, 4 is kept while 5
    // and -7 both give 0. The limit moves with the chart's point count, so a caller that has
    // changed the count must pass the present one.
    case Rule::PointsToView: return nValue < 0 || nValue > nPoints ? 0 : nValue;
    case Rule::Method:   // a new graph offers no stacking
        return nKind == OVOT_GRAPH && nValue >= 4 && nValue <= 7 ? 0 : nValue;
    default: return nValue;
    }
}

// Returns a pointer into the constant table, which stays valid for the whole run, or null when no
// row has the identifier. The search is linear; its one caller uses it once per identifier and
// kind.
const Expected* Find(DWORD nId)
{
    for (const Expected& e : kExpected)
        if (e.nId == nId)
            return &e;
    return nullptr;
}

TEST(IntegerTable, NewChartsReadTheirDefaults)
{
    for (DWORD nKind : kKinds) {
        // Each kind gets a chart of its own on which nothing has been set, as a default can be
        // read only before the first set.
        Chart chart(nKind);
        for (const Expected& e : kExpected) {
            // A kind that does not accept an identifier answers 0 with a diagnostic, which would
            // look like a correct default of 0 in many rows, so such rows are skipped and not
            // compared.
            if (!KindAccepts(nKind, e.nId) || e.rule == Rule::Own)
                continue;
            LONG nDefault = DefaultOn(nKind, e);
            // With kUnset there is no fixed number to compare, as for the current colours; on the
            // polar graph the two Smith rows do have one and are compared.
            if (nDefault != kUnset) {
                EXPECT_EQ(chart.Get(e.nId), nDefault) << "kind " << nKind << " id " << e.nId;
            }
        }
    }
}

TEST(IntegerTable, SetValuesReadBackAsTheRulesStoreThem)
{
    // The order matters, since the values are set one after another on the same chart: a small
    // valid one, a negative one, one above every clamp, then 0. Ending on 0 leaves
    // OVP_nWORKINGAXIS at axis 0 before the axis rows are reached, and clears OVP_nHOSTWINDOW
    // again.
    const LONG aValues[] = { 3, -7, 1000000, 0 };
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        for (const Expected& e : kExpected) {
            if (!KindAccepts(nKind, e.nId) || e.rule == Rule::Own || (e.fFlags & kReadOnly))
                continue;
            for (LONG nValue : aValues) {
                EXPECT_EQ(chart.Set(e.nId, nValue), 1) << "kind " << nKind << " id " << e.nId;
                // The point count is read again each time and not assumed to be 4. The OVP_nPOINTS
                // row comes early and ends with a set of 0, stored as 1, so by the time of
                // OVP_nPOINTSTOVIEW the limit is 1 and a set of 3 must read back as 0. With the
                // default argument, 3 would be expected.
                EXPECT_EQ(chart.Get(e.nId), Stored(nKind, e, nValue, chart.Get(OVP_nPOINTS)))
                    << "kind " << nKind << " id " << e.nId << " value " << nValue;
            }
        }
    }
}

TEST(IntegerTable, ReadOnlyIdentifiersRefuseTheSetAndKeepTheirValue)
{
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        for (const Expected& e : kExpected) {
            // Takes the rows that the set test leaves out for this flag, and only on kinds that
            // accept them: elsewhere the set would fail for another reason and prove nothing about
            // being read only.
            if (!KindAccepts(nKind, e.nId) || !(e.fFlags & kReadOnly))
                continue;
            // The value is taken from the chart and not from the table, because the current
            // colours have no fixed default. It is read before the diagnostics are emptied, so
            // only the set can add to them.
            LONG nBefore = chart.Get(e.nId);
            TakeDiagnostics();
            EXPECT_EQ(chart.Set(e.nId, 77), 0) << "id " << e.nId;
            // A read-only identifier draws the same text as an unknown one, so a host cannot tell
            // the two apart by the diagnostic. The exact match also demands a single report.
            EXPECT_EQ(TakeDiagnostics(), DiagnosticText(kUnknownProperty)) << "id " << e.nId;
            EXPECT_EQ(chart.Get(e.nId), nBefore) << "id " << e.nId;
        }
    }
}

// Over the whole numbering of the kinds' ranges: an identifier outside the
// kind's ranges gives 0 from both accessors; inside them, one that the integer
// accessors do not serve gives -1 from OVnget and 0 from OVnset; every
// answer with its diagnostic.
TEST(IntegerTable, IdentifiersOutsideTheKindOrNotServedAreRefused)
{
    const std::string kUnknown = DiagnosticText(kUnknownProperty);
    for (DWORD nKind : kKinds) {
        Chart chart(nKind);
        // The scan starts below and ends above 2100 to 3999, the span that the test of immediate
        // effects walks, so refusals on both sides of it are covered too.
        for (DWORD nId = 2000; nId <= 4100; nId++) {
            const Expected* pEntry = Find(nId);
            bool bAccepted = KindAccepts(nKind, nId);
            // Only a property that the kind accepts and the table lists is served, and it is left
            // to the other tests. Two groups remain: accepted without a row, and not accepted,
            // whether or not it has a row.
            if (bAccepted && pEntry)
                continue;
            TakeDiagnostics();
            // A property may itself hold -1, and 0 is a common value, so the number alone does not
            // prove a refusal; the diagnostic compared below does.
            EXPECT_EQ(chart.Get(nId), bAccepted ? -1 : 0) << "kind " << nKind << " id " << nId;
            EXPECT_EQ(chart.Set(nId, 1), 0) << "kind " << nKind << " id " << nId;
            // Each of the two calls must report once, so the text is expected twice in a row with
            // nothing between.
            EXPECT_EQ(TakeDiagnostics(), kUnknown + kUnknown) << "kind " << nKind << " id " << nId;
        }
    }
}

TEST(IntegerTable, UnregisteredHandlesGiveMinusOneAndZero)
{
    const std::string kBadHandleText = DiagnosticText(kBadHandle);
    // Declared outside the inner block so that the handle value outlives the chart object it came
    // from.
    HWND hStale;
    {
        Chart chart(OVOT_GRAPH);
        hStale = chart.Handle();
    }
    // Four ways of not being a chart: null, the handle of a chart that is gone, an arbitrary
    // number, and a real window of another sort.
    for (HWND h : { (HWND)NULL, hStale, (HWND)(INT_PTR)31999, GetDesktopWindow() }) {
        TakeDiagnostics();
        // A bad handle gives -1, unlike an identifier outside the kind, which gives 0 on a good
        // handle; OVnset gives 0 in both cases.
        EXPECT_EQ(OVnget(h, OVP_nSUBSETS), -1);
        EXPECT_EQ(OVnset(h, OVP_nSUBSETS, 2), 0);
        // The identifier 9999 lies outside the scanned numbering, yet the expected text is the one
        // for the handle, so the handle is checked before the identifier.
        EXPECT_EQ(OVnget(h, 9999), -1);
        EXPECT_EQ(TakeDiagnostics(), kBadHandleText + kBadHandleText + kBadHandleText);
    }
}

TEST(IntegerTable, WorkingAxisEntriesAreKeptPerAxis)
{
    for (DWORD nKind : { OVOT_GRAPH, OVOT_SGRAPH, OVOT_PGRAPH }) {
        Chart chart(nKind);
        for (const Expected& e : kExpected) {
            // Read-only rows such as OVP_nACTIVEYEXPONENT are kept out because the loop must store
            // a different value on each axis.
            if (!(e.fFlags & kAxis) || (e.fFlags & kReadOnly) || !KindAccepts(nKind, e.nId))
                continue;
            // All six axes are written before any is read. Were each read straight after its
            // write, one value shared by all axes would pass; here it would read 6 on every axis
            // and fail.
            for (LONG nAxis = 0; nAxis < 6; nAxis++) {
                // The working axis selects the slot that the next set or get acts on, so it must
                // be set first in both loops.
                chart.Set(OVP_nWORKINGAXIS, nAxis);
                chart.Set(e.nId, nAxis + 1);
            }
            // Reading goes down from 5, the reverse of the writing, so the result cannot depend on
            // the axes being visited in the same order.
            for (LONG nAxis = 5; nAxis >= 0; nAxis--) {
                chart.Set(OVP_nWORKINGAXIS, nAxis);
                // For the plotting methods on a graph the values 4, 5 and 6, written on axes 3 to
                // 5, are stacking methods and must read back as 0; the other kinds keep them. The
                // default of 4 points in Stored has no effect, as no row with kAxis uses
                // PointsToView.
                EXPECT_EQ(chart.Get(e.nId), Stored(nKind, e, nAxis + 1)) << "id " << e.nId << " axis " << nAxis;
            }
        }
    }
}

} // namespace
