// The values that the detail parameter map keeps as text: handle references and arrays.
#include "data/BimDetailParmMap.h"
#include "host/mfc/WideConvert.h"
#include "support/arxbase/CadHandles.h"
#include "support/baseclass/VqMfcFun.h"

namespace {

// Written in front of each handle, while the item separator below is written after each item.
// These characters are part of the stored text, so changing one makes existing archives unreadable
// to the getters.
constexpr const wchar_t* kHandleSeparator = L"|";
constexpr const wchar_t* kItemSeparator = L";";
constexpr const wchar_t* kNumberSeparator = L",";
constexpr int kDecimals = 3;

// Only three decimals are kept, so 0.12345 does not come back exactly.
CString Number(double value) { return VqMfc::Fun::DoubleToString(value, kDecimals); }

// Calls take(numbers) for every item of the text that has at least `needed` numbers.
template <typename Take>
void ForEachItem(const CString& text, int needed, Take take) {
    // Splits twice, first into items and then each item into its numbers. Numbers beyond `needed`
    // are passed on as well, and the callers ignore them.
    CStringArray items;
    VqMfc::Fun::SplitCString(text, kItemSeparator, items);
    for (int i = 0; i < items.GetSize(); ++i) {
        CStringArray numbers;
        VqMfc::Fun::SplitCString(items[i], kNumberSeparator, numbers);
        if (numbers.GetSize() >= needed) take(numbers);
    }
}

}  // namespace

int CBim_DetailParmMap::AddRefHandleValue(unsigned int key, AcDbObjectId id) {
    // Spares the handle conversion when the key is taken; AddStringValue would refuse it too.
    if (GetValue(key) != nullptr) return 0;
    return AddStringValue(key, VqFun::cad::Handle2Str(id));
}

int CBim_DetailParmMap::GetRefHandleValue(AcDbDatabase* database, unsigned int key,
                                          AcDbObjectId& id) const {
    CString text;
    if (!GetStringValue(key, text)) return 0;
    // Gives 0 both for a missing key and for a handle that does not resolve, so the caller cannot
    // tell the two apart.
    return VqFun::cad::Str2Id(database, text, id);
}

int CBim_DetailParmMap::AddRefHandleValue(unsigned int key, const AcDbObjectIdArray& ids) {
    if (GetValue(key) != nullptr) return 0;
    // Two handles 1A and 2F become "|1A|2F". An empty array stores an empty text, and the key then
    // counts as present.
    CString text;
    for (int i = 0; i < ids.length(); ++i) {
        text += kHandleSeparator;
        text += VqFun::cad::Handle2Str(ids[i]);
    }
    return AddStringValue(key, text);
}

int CBim_DetailParmMap::GetRefHandleValue(AcDbDatabase* database, unsigned int key,
                                          AcDbObjectIdArray& ids) const {
    CString text;
    if (!GetStringValue(key, text)) return 0;
    CStringArray handles;
    VqMfc::Fun::SplitCString(text, kHandleSeparator, handles);
    for (int i = 0; i < handles.GetSize(); ++i) {
        AcDbObjectId id;
        // Handles that do not resolve are dropped, so the result can be shorter than the stored
        // list and positions may no longer match it.
        if (VqFun::cad::Str2Id(database, handles[i], id)) ids.append(id);
    }
    return 1;
}

int CBim_DetailParmMap::AddArrayValue(unsigned int key, const AcGePoint2dArray& points) {
    if (GetValue(key) != nullptr) return 0;
    CString text;
    for (int i = 0; i < points.length(); ++i) {
        // The point (1.125, 2.375) becomes "1.125,2.375;".
        text += Number(points[i].x) + kNumberSeparator + Number(points[i].y) + kItemSeparator;
    }
    return AddStringValue(key, text);
}

int CBim_DetailParmMap::AddArrayValue(unsigned int key, const AcGePoint3dArray& points) {
    if (GetValue(key) != nullptr) return 0;
    CString text;
    for (int i = 0; i < points.length(); ++i) {
        const AcGePoint3d& point = points[i];
        text += Number(point.x) + kNumberSeparator + Number(point.y) + kNumberSeparator +
                Number(point.z) + kItemSeparator;
    }
    return AddStringValue(key, text);
}

int CBim_DetailParmMap::AddArrayValue(unsigned int key, const AcGeDoubleArray& values) {
    if (GetValue(key) != nullptr) return 0;
    CString text;
    // One number per item, so the text has no commas.
    for (int i = 0; i < values.length(); ++i) text += Number(values[i]) + kItemSeparator;
    return AddStringValue(key, text);
}

int CBim_DetailParmMap::AddArrayValue(unsigned int key, const AcGeIntArray& values) {
    if (GetValue(key) != nullptr) return 0;
    CString text;
    for (int i = 0; i < values.length(); ++i) {
        // Integers are written whole, without passing through double or the three decimals.
        text.AppendFormat(L"%d", values[i]);
        text += kItemSeparator;
    }
    return AddStringValue(key, text);
}

int CBim_DetailParmMap::GetArrayValue(unsigned int key, AcGePoint2dArray& points) const {
    CString text;
    if (!GetStringValue(key, text)) return 0;
    // Two numbers are enough, so a text stored from 3D points also reads here, giving x and y and
    // leaving out z.
    ForEachItem(text, 2, [&points](const CStringArray& numbers) {
        points.append(AcGePoint2d(_wtof(numbers[0]), _wtof(numbers[1])));
    });
    return 1;
}

int CBim_DetailParmMap::GetArrayValue(unsigned int key, AcGePoint3dArray& points) const {
    CString text;
    if (!GetStringValue(key, text)) return 0;
    // Items with two numbers, as stored from 2D points, are skipped, so such a text appends
    // nothing and the result is still 1.
    ForEachItem(text, 3, [&points](const CStringArray& numbers) {
        points.append(AcGePoint3d(_wtof(numbers[0]), _wtof(numbers[1]), _wtof(numbers[2])));
    });
    return 1;
}

int CBim_DetailParmMap::GetArrayValue(unsigned int key, AcGeDoubleArray& values) const {
    CString text;
    if (!GetStringValue(key, text)) return 0;
    // Takes the first number of each item; from a text of points that is the x values.
    ForEachItem(text, 1,
                [&values](const CStringArray& numbers) { values.append(_wtof(numbers[0])); });
    return 1;
}

int CBim_DetailParmMap::GetArrayValue(unsigned int key, AcGeIntArray& values) const {
    CString text;
    if (!GetStringValue(key, text)) return 0;
    // _wtoi stops at the decimal point, so an item "2.750" stored from doubles gives 2.
    ForEachItem(text, 1,
                [&values](const CStringArray& numbers) { values.append(_wtoi(numbers[0])); });
    return 1;
}
