#include "support/dataset/NDataModelDataSet.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "host/mfc/WideConvert.h"

namespace {

CString IntegerText(int value) { return CString(std::to_wstring(value)); }

// The shortest text that reads back as the same double.
CString DoubleText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString::FromUtf8(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

CString HexText(const std::vector<unsigned char>& bytes) {
    static const wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring text;
    text.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return CString(std::move(text));
}

bool ParseInteger(const CString& text, int& value) {
    const std::string bytes = CString(text).Trim().ToUtf8();
    if (bytes.empty()) return false;
    const char* first = bytes.data();
    if (*first == '+') ++first;
    const auto result = std::from_chars(first, bytes.data() + bytes.size(), value);
    return result.ec == std::errc() && result.ptr == bytes.data() + bytes.size();
}

bool ParseDouble(const CString& text, double& value) {
    const std::string bytes = CString(text).Trim().ToUtf8();
    if (bytes.empty()) return false;
    const char* first = bytes.data();
    if (*first == '+') ++first;
    const auto result = std::from_chars(first, bytes.data() + bytes.size(), value);
    return result.ec == std::errc() && result.ptr == bytes.data() + bytes.size();
}

int HexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    return -1;
}

bool ParseHex(const CString& text, std::vector<unsigned char>& bytes) {
    const std::wstring& s = text.str();
    if (s.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        const int high = HexDigit(s[i]);
        const int low = HexDigit(s[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

// The Cell alternative (see the header) that holds the values of a field type.
size_t AlternativeOf(int fieldType) {
    switch (fieldType) {
        case kFieldInteger:
            return 1;
        case kFieldDouble:
            return 2;
        case kFieldText:
            return 3;
        default:
            return 4;
    }
}

}  // namespace

int NDataModelDataSet::AppendRow() {
    if (GetFieldCount() == 0) return 0;
    m_rows.emplace_back(static_cast<size_t>(GetFieldCount()));
    return GetRowCount();
}

int NDataModelDataSet::DeleteRow(int row) {
    if (row < 1 || row > GetRowCount()) return 0;
    m_rows.erase(m_rows.begin() + (row - 1));
    return 1;
}

void NDataModelDataSet::OnFieldAdded() {
    for (auto& cells : m_rows) cells.emplace_back();
}

const NDataModelDataSet::Cell* NDataModelDataSet::FindCell(int field, int row) const {
    if (row < 1 || row > GetRowCount() || field < 0 || field >= GetFieldCount()) return nullptr;
    return &m_rows[static_cast<size_t>(row - 1)][static_cast<size_t>(field)];
}

NDataModelDataSet::Cell* NDataModelDataSet::FindCell(int field, int row) {
    return const_cast<Cell*>(static_cast<const NDataModelDataSet*>(this)->FindCell(field, row));
}

int NDataModelDataSet::Store(int field, int row, Cell value) {
    Cell* cell = FindCell(field, row);
    if (!cell) return 0;
    if (value.index() != 0 && value.index() != AlternativeOf(GetField(field)->GetFieldType()))
        return 0;
    *cell = std::move(value);
    return 1;
}

bool NDataModelDataSet::IsNull(int field, int row) const {
    const Cell* cell = FindCell(field, row);
    return !cell || cell->index() == 0;
}

int NDataModelDataSet::SetNull(int field, int row) { return Store(field, row, Cell()); }

CString NDataModelDataSet::GetAsString(int field, int row, int, int) const {
    const Cell* cell = FindCell(field, row);
    if (!cell) return CString();
    switch (cell->index()) {
        case 1:
            return IntegerText(std::get<int>(*cell));
        case 2:
            return DoubleText(std::get<double>(*cell));
        case 3:
            return CString(std::get<std::wstring>(*cell));
        case 4:
            return HexText(std::get<std::vector<unsigned char>>(*cell));
        default:
            return CString();
    }
}

CString NDataModelDataSet::GetAsString(const CString& fieldName, int row) const {
    return GetAsString(GetFieldIndex(fieldName), row);
}

int NDataModelDataSet::SetAsString(int field, int row, const CString& text) {
    const NDataField* info = GetField(field);
    if (!info || !FindCell(field, row)) return 0;
    switch (info->GetFieldType()) {
        case kFieldText:
            return Store(field, row, text.str());
        case kFieldInteger: {
            if (text.IsEmpty()) return SetNull(field, row);
            int value = 0;
            return ParseInteger(text, value) ? Store(field, row, value) : 0;
        }
        case kFieldDouble: {
            if (text.IsEmpty()) return SetNull(field, row);
            double value = 0;
            return ParseDouble(text, value) ? Store(field, row, value) : 0;
        }
        default: {
            std::vector<unsigned char> bytes;
            return ParseHex(text, bytes) ? Store(field, row, std::move(bytes)) : 0;
        }
    }
}

int NDataModelDataSet::SetAsString(const CString& fieldName, int row, const CString& text) {
    return SetAsString(GetFieldIndex(fieldName), row, text);
}

int NDataModelDataSet::GetAsInteger(int field, int row) const {
    const Cell* cell = FindCell(field, row);
    if (!cell) return 0;
    if (const int* value = std::get_if<int>(cell)) return *value;
    if (const double* value = std::get_if<double>(cell)) {
        // Truncates; values outside the int range read as 0 rather than overflowing.
        if (!std::isfinite(*value) || std::fabs(*value) >= 2147483648.0) return 0;
        return static_cast<int>(*value);
    }
    if (const std::wstring* value = std::get_if<std::wstring>(cell)) return _wtoi(value->c_str());
    return 0;
}

int NDataModelDataSet::GetAsInteger(const CString& fieldName, int row) const {
    return GetAsInteger(GetFieldIndex(fieldName), row);
}

int NDataModelDataSet::SetAsInteger(int field, int row, int value) {
    const NDataField* info = GetField(field);
    if (!info) return 0;
    switch (info->GetFieldType()) {
        case kFieldInteger:
            return Store(field, row, value);
        case kFieldDouble:
            return Store(field, row, static_cast<double>(value));
        case kFieldText:
            return Store(field, row, IntegerText(value).str());
        default:
            return 0;
    }
}

int NDataModelDataSet::SetAsInteger(const CString& fieldName, int row, int value) {
    return SetAsInteger(GetFieldIndex(fieldName), row, value);
}

double NDataModelDataSet::GetAsDouble(int field, int row) const {
    const Cell* cell = FindCell(field, row);
    if (!cell) return 0;
    if (const double* value = std::get_if<double>(cell)) return *value;
    if (const int* value = std::get_if<int>(cell)) return *value;
    if (const std::wstring* value = std::get_if<std::wstring>(cell)) return _wtof(value->c_str());
    return 0;
}

double NDataModelDataSet::GetAsDouble(const CString& fieldName, int row) const {
    return GetAsDouble(GetFieldIndex(fieldName), row);
}

int NDataModelDataSet::SetAsDouble(int field, int row, double value) {
    const NDataField* info = GetField(field);
    if (!info) return 0;
    switch (info->GetFieldType()) {
        case kFieldDouble:
            return Store(field, row, value);
        case kFieldText:
            return Store(field, row, DoubleText(value).str());
        default:
            return 0;
    }
}

int NDataModelDataSet::SetAsDouble(const CString& fieldName, int row, double value) {
    return SetAsDouble(GetFieldIndex(fieldName), row, value);
}

std::vector<unsigned char> NDataModelDataSet::GetAsBytes(int field, int row) const {
    const Cell* cell = FindCell(field, row);
    if (!cell || cell->index() == 0) return {};
    if (const auto* bytes = std::get_if<std::vector<unsigned char>>(cell)) return *bytes;
    const std::string text = GetAsString(field, row).ToUtf8();
    return std::vector<unsigned char>(text.begin(), text.end());
}

int NDataModelDataSet::SetAsBytes(int field, int row, const std::vector<unsigned char>& bytes) {
    const NDataField* info = GetField(field);
    if (!info || info->GetFieldType() != kFieldBinary) return 0;
    return Store(field, row, bytes);
}

bool NDataModelDataSet::HasSameContent(const NDataModelDataSet& other) const {
    if (!HasSameFields(other) || GetRowCount() != other.GetRowCount()) return false;
    // Doubles compare by their bits, so that NaN equals itself and -0 differs from 0.
    const auto sameCell = [](const Cell& a, const Cell& b) {
        if (a.index() != b.index()) return false;
        if (const double* x = std::get_if<double>(&a)) {
            const double y = std::get<double>(b);
            return std::memcmp(x, &y, sizeof y) == 0;
        }
        return a == b;
    };
    for (size_t r = 0; r < m_rows.size(); ++r) {
        for (size_t f = 0; f < m_rows[r].size(); ++f) {
            if (!sameCell(m_rows[r][f], other.m_rows[r][f])) return false;
        }
    }
    return true;
}
