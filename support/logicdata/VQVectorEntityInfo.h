#pragma once
// The shape description of one component: its entries in order.
//
// Descriptions are kept as JSON text:
//
//   {"entries": [ENTRY, ...]}
//   ENTRY: {"kind": K, "dtbl": E, "gd": E, ...} with, by kind K,
//     "JM", "ZUI", "ZHU":  "edges": [EDGE, ...]
//     "TAI", "SpecTAI":    "startEdges": [EDGE, ...]
//     "YZ":                "center": P, "normal": P, "radius": E
//     "QIU":               "center": P
//     "CFT":               "pt1": P, "pt2": P, "pt3": P
//   EDGE: {"kind": "Line", "start": P}
//       | {"kind": "Clrcle", "center": P, "normal": P, "radius": E}
//       | {"kind": "ArcDD", "start": P, "high": P, "end": P}
//       | {"kind": "XHNBian", "points": [P, ...], "bulges": [number, ...]}  (one per point)
//   P: [E, E, E] (x, y, z);  E: an expression text or a number ("dtbl" and "gd" may be
//      left out and are then "").
//
// Any other key, kind or value type is refused with a message naming where it is.

#include <memory>
#include <string_view>

#include "host/mfc/CArray.h"
#include "host/mfc/CObject.h"
#include "host/mfc/CString.h"
#include "support/logicdata/VQOwningArray.h"
#include "support/logicdata/VQVectorEntityInfo_SimEnt.h"

class CVQVectorEntityInfo : public CObject {
    DECLARE_DYNAMIC(CVQVectorEntityInfo)

  public:
    CVQVectorEntityInfo() = default;
    CVQVectorEntityInfo(const CVQVectorEntityInfo&) = delete;
    CVQVectorEntityInfo& operator=(const CVQVectorEntityInfo&) = delete;

    void AddEntry(CVQSimEntPtr entry) { m_entries.Add(std::move(entry)); }
    // The entries in order; null when the description has none.
    const CArray<CVQVectorEntityInfo_SimEnt*>* GetVectorDrawInfo() const {
        return m_entries.GetSize() > 0 ? m_entries.Items() : nullptr;
    }

    // Reads a description from UTF-8 JSON text (format above). Null on error, with
    // `error` naming what is wrong and where.
    static std::unique_ptr<CVQVectorEntityInfo> LoadJson(std::string_view json, CString& error);

  private:
    CVQOwningArray<CVQVectorEntityInfo_SimEnt> m_entries;
};
