#pragma once
// The header variables that the DXF writer writes from the database. A file's other
// variables are kept as read and written back behind them.

#include <string>

namespace vqdb {

bool IsWrittenHeaderVariable(const std::wstring& upperName);

}  // namespace vqdb
