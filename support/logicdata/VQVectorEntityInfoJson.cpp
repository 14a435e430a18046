// Reading shape descriptions from JSON (the format is described in VQVectorEntityInfo.h).

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "support/logicdata/VQVectorEntityInfo.h"

namespace {

using nlohmann::json;

// Descriptions nest six levels deep; anything much deeper is not a description.
constexpr int kMaxDepth = 16;

struct ShapeError {
    std::string where;
    std::string what;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ShapeError{where, what};
}

std::string Item(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

std::string Key(const std::string& where, const char* key) {
    return where.empty() ? key : where + "." + key;
}

void CheckObject(const json& value, const std::string& where,
                 std::initializer_list<const char*> allowed) {
    if (!value.is_object()) Fail(where, "expected an object");
    for (const auto& member : value.items()) {
        bool known = false;
        for (const char* key : allowed) known = known || member.key() == key;
        if (!known) Fail(where, "unknown key \"" + member.key() + "\"");
    }
}

const json& Member(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where, std::string("missing \"") + key + "\"");
    return *found;
}

CString Expression(const json& value, const std::string& where) {
    if (value.is_string()) return CString::FromUtf8(value.get_ref<const std::string&>());
    if (value.is_number()) return CString::FromUtf8(value.dump());
    Fail(where, "expected an expression text or a number");
}

CString OptionalExpression(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    return found == object.end() ? CString() : Expression(*found, Key(where, key));
}

CVQPtPtr PointValue(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) Fail(where, "expected a point [x, y, z]");
    return std::make_unique<CVQVectorEntityInfo_Pt>(Expression(value[0], Item(where, 0)),
                                                    Expression(value[1], Item(where, 1)),
                                                    Expression(value[2], Item(where, 2)));
}

CVQPtPtr Point(const json& object, const char* key, const std::string& where) {
    return PointValue(Member(object, key, where), Key(where, key));
}

const json& Array(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_array()) Fail(Key(where, key), "expected an array");
    return value;
}

const std::string& Kind(const json& object, const std::string& where) {
    if (!object.is_object()) Fail(where, "expected an object");
    const json& kind = Member(object, "kind", where);
    if (!kind.is_string()) Fail(Key(where, "kind"), "expected a text");
    return kind.get_ref<const std::string&>();
}

CVQBianPtr Edge(const json& e, const std::string& where) {
    const std::string& kind = Kind(e, where);
    if (kind == "Line") {
        CheckObject(e, where, {"kind", "start"});
        return std::make_unique<CVQVectorEntityInfo_Line>(Point(e, "start", where));
    }
    if (kind == "Clrcle") {
        CheckObject(e, where, {"kind", "center", "normal", "radius"});
        return std::make_unique<CVQVectorEntityInfo_Clrcle>(
            Point(e, "center", where), Point(e, "normal", where),
            Expression(Member(e, "radius", where), Key(where, "radius")));
    }
    if (kind == "ArcDD") {
        CheckObject(e, where, {"kind", "start", "high", "end"});
        return std::make_unique<CVQVectorEntityInfo_ArcDD>(
            Point(e, "start", where), Point(e, "high", where), Point(e, "end", where));
    }
    if (kind == "XHNBian") {
        CheckObject(e, where, {"kind", "points", "bulges"});
        const json& points = Array(e, "points", where);
        const json& bulges = Array(e, "bulges", where);
        if (bulges.size() != points.size())
            Fail(Key(where, "bulges"), "expected one bulge per point");
        auto edge = std::make_unique<CVQVectorEntityInfo_XHNBian>();
        for (size_t i = 0; i < points.size(); ++i) {
            if (!bulges[i].is_number()) Fail(Item(Key(where, "bulges"), i), "expected a number");
            edge->AddPoint(PointValue(points[i], Item(Key(where, "points"), i)),
                           bulges[i].get<double>());
        }
        return edge;
    }
    Fail(Key(where, "kind"), "unknown edge kind \"" + kind + "\"");
}

template <class Add>
void Edges(const json& e, const char* key, const std::string& where, Add add) {
    const json& edges = Array(e, key, where);
    for (size_t i = 0; i < edges.size(); ++i) add(Edge(edges[i], Item(Key(where, key), i)));
}

template <class Outline>
CVQSimEntPtr ReadOutline(const json& e, const std::string& where) {
    CheckObject(e, where, {"kind", "dtbl", "gd", "edges"});
    auto entry = std::make_unique<Outline>();
    Edges(e, "edges", where, [&entry](CVQBianPtr edge) { entry->AddBian(std::move(edge)); });
    return entry;
}

template <class Platform>
CVQSimEntPtr ReadPlatform(const json& e, const std::string& where) {
    CheckObject(e, where, {"kind", "dtbl", "gd", "startEdges"});
    auto entry = std::make_unique<Platform>();
    Edges(e, "startEdges", where,
          [&entry](CVQBianPtr edge) { entry->AddStartBian(std::move(edge)); });
    return entry;
}

CVQSimEntPtr ReadRoundColumn(const json& e, const std::string& where) {
    CheckObject(e, where, {"kind", "dtbl", "gd", "center", "normal", "radius"});
    return std::make_unique<CVQVectorEntityInfo_YZ>(
        Point(e, "center", where), Point(e, "normal", where),
        Expression(Member(e, "radius", where), Key(where, "radius")));
}

CVQSimEntPtr ReadBall(const json& e, const std::string& where) {
    CheckObject(e, where, {"kind", "dtbl", "gd", "center"});
    return std::make_unique<CVQVectorEntityInfo_QIU>(Point(e, "center", where));
}

CVQSimEntPtr ReadBoxFace(const json& e, const std::string& where) {
    CheckObject(e, where, {"kind", "dtbl", "gd", "pt1", "pt2", "pt3"});
    return std::make_unique<CVQVectorEntityInfo_CFT>(Point(e, "pt1", where), Point(e, "pt2", where),
                                                     Point(e, "pt3", where));
}

struct EntryKind {
    const char* name;
    CVQSimEntPtr (*read)(const json&, const std::string&);
};

const EntryKind kEntryKinds[] = {
    {"JM", ReadOutline<CVQVectorEntityInfo_JM>},
    {"ZUI", ReadOutline<CVQVectorEntityInfo_ZUI>},
    {"ZHU", ReadOutline<CVQVectorEntityInfo_ZHU>},
    {"TAI", ReadPlatform<CVQVectorEntityInfo_TAI>},
    {"SpecTAI", ReadPlatform<CVQVectorEntityInfo_SpecTAI>},
    {"YZ", ReadRoundColumn},
    {"QIU", ReadBall},
    {"CFT", ReadBoxFace},
};

CVQSimEntPtr Entry(const json& e, const std::string& where) {
    const std::string& kind = Kind(e, where);
    for (const EntryKind& known : kEntryKinds) {
        if (kind != known.name) continue;
        CVQSimEntPtr entry = known.read(e, where);
        entry->SetDTBL(OptionalExpression(e, "dtbl", where));
        entry->SetGD(OptionalExpression(e, "gd", where));
        return entry;
    }
    Fail(Key(where, "kind"), "unknown entry kind \"" + kind + "\"");
}

}  // namespace

std::unique_ptr<CVQVectorEntityInfo> CVQVectorEntityInfo::LoadJson(std::string_view text,
                                                                   CString& error) {
    error.Empty();
    try {
        const json document =
            json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t, json&) {
                if (depth > kMaxDepth) Fail("", "nested deeper than a shape description");
                return true;
            });
        CheckObject(document, "description", {"entries"});
        const json& entries = Array(document, "entries", "");
        auto description = std::make_unique<CVQVectorEntityInfo>();
        for (size_t i = 0; i < entries.size(); ++i)
            description->AddEntry(Entry(entries[i], Item("entries", i)));
        return description;
    } catch (const ShapeError& e) {
        error = CString::FromUtf8("shape description: " + (e.where.empty() ? "" : e.where + ": ") +
                                  e.what);
    } catch (const json::exception& e) {
        error = CString::FromUtf8(std::string("shape description: not JSON: ") + e.what());
    }
    return nullptr;
}
