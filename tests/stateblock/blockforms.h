// The item forms of the state block, one letter per item, as a reader that knows
// nothing of the library's tables would walk a block:
//   i int32, f float, d double, S text, F float list (16-bit count),
//   W double list (16-bit count), U unsigned list (32-bit count),
//   D colour list (16-bit count), L label list; items in [ ] are full-form only.
#pragma once
#include <string>
#include <vector>
#include "blockfixture.h"

namespace blocktest {

std::string Repeat(const std::string& s, int n);

// Common part, items 1-140.
extern const std::string kCommonForms;
// Graph part, items 1-206 with the axis group six times.
extern const std::string kGraphForms;
extern const std::string kPolarForms;
extern const std::string kPieForms;

// The forms of a kind's whole block.
std::string BlockForms(DWORD nKind);

// Offsets of the items of the form (bracketed items left out when partial),
// then the offset after the last one; empty when the block ends inside an item.
std::vector<size_t> ItemOffsets(const Bytes& block, const std::string& forms, bool bPartial,
                                size_t nStart = 0);

// The archive form of a text.
Bytes TextForm(const std::string& s);

} // namespace blocktest
