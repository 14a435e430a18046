/*
 * Loads each sample drawing and derives three more databases from it: through DXF, through the
 * native format, and through native and then DXF. BlockContents and Proxies reduce a database to
 * maps of plain strings, so that separate databases can be compared by value. DanglingReferences
 * searches the strings that Proxies made for references marked as leading nowhere. The list of
 * kinds in each Sample guards the first read, because a kind lost there would be missing from all
 * the databases alike and the comparisons would still agree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbProxyObject.h"
#include "host/db/core/AcDbSymbolTable.h"
#include "host/db/core/DxfGroupCodes.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/native/NativeDrawingFile.h"
#include "host/rx/AcRxClass.h"

// Drawings that another program (ezdxf, tests/data/dbfiles/roundtrip/make_roundtrip.py)
// wrote, read and saved DXF to DXF and DXF to native to DXF, then read again by this layer:
// the same entities in every block, every proxy with the same group items, and no reference
// to an object that is not in the drawing. (check_roundtrip.py checks the same files with
// ezdxf as the reader.)

namespace filestest {
namespace {

std::string FileText(const std::string& name) {
    // Binary mode keeps the bytes of the file as they are, line ends included. A file that cannot
    // be opened gives an empty text.
    std::ifstream in(std::string(VQ_TEST_DATA_DIR) + "/dbfiles/roundtrip/" + name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<AcDbDatabase> ReadDxf(const std::string& text) {
    auto db = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DxfReadReport report;
    CString message;
    EXPECT_EQ(vqdb::ReadDxfDrawing(*db, text, report, message), Acad::eOk) << message.ToUtf8();
    // This holds for the samples and also for the text this layer wrote itself, as both are read
    // through here.
    EXPECT_TRUE(report.skipped.empty());
    return db;
}

std::string DxfOf(AcDbDatabase& db) {
    std::string text;
    CString message;
    EXPECT_EQ(vqdb::WriteDxfDrawing(db, text, message), Acad::eOk) << message.ToUtf8();
    return text;
}

std::unique_ptr<AcDbDatabase> ThroughNative(AcDbDatabase& db) {
    std::vector<std::uint8_t> bytes;
    CString message;
    EXPECT_EQ(vqdb::WriteNativeDrawing(db, bytes, message), Acad::eOk) << message.ToUtf8();
    auto read = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(vqdb::ReadNativeDrawing(*read, bytes, message), Acad::eOk) << message.ToUtf8();
    return read;
}

std::string Utf8(const wchar_t* text) { return CString(text).ToUtf8(); }

// What a DXF file calls an object: a proxy by the kind it was read as.
std::string KindOf(const AcDbObject& object) {
    // Proxies are asked first, because the class descriptor used at the end describes the proxy
    // class and not the kind that was read.
    if (const auto* proxy = AcDbProxyEntity::cast(&object)) return Utf8(proxy->originalDxfName());
    if (const auto* proxy = AcDbProxyObject::cast(&object)) return Utf8(proxy->originalDxfName());
    return Utf8(object.isA()->dxfName());
}

// The kinds of the entities of every block, in order, by block name.
std::map<std::string, std::vector<std::string>> BlockContents(AcDbDatabase& db) {
    std::map<std::string, std::vector<std::string>> contents;
    AcDbSymbolTable* blocks = nullptr;
    if (acdbOpenObject(blocks, db.blockTableId(), AcDb::kForRead) != Acad::eOk) return contents;
    for (const AcDbObjectId& blockId : blocks->recordIds()) {
        AcDbBlockTableRecord* block = nullptr;
        // A table can also hold proxies of records it refused; these do not open as block records
        // and are left out here.
        if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) continue;
        // Looking the name up creates its entry, so a block without entities is still compared, as
        // an empty list.
        std::vector<std::string>& kinds = contents[Utf8(block->name())];
        for (const AcDbObjectId& id : block->entityIds()) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
            kinds.push_back(KindOf(*entity));
            entity->close();
        }
        block->close();
    }
    blocks->close();
    return contents;
}

// The result points into the object, so it may be used only while the object is open. It is null
// for an object that is no proxy.
const vqdb::GroupItems* ItemsOf(const AcDbObject* object) {
    if (const auto* proxy = AcDbProxyEntity::cast(object)) return &proxy->items();
    if (const auto* proxy = AcDbProxyObject::cast(object)) return &proxy->items();
    return nullptr;
}

// A proxy's items as text: references by the handle they name ("-" for none, "dangling"
// for an object that is not in the drawing), so that proxies of two drawings compare.
std::vector<std::string> ItemTexts(const vqdb::GroupItems& items) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const resbuf item = items.value(i);
        // Each text starts with the group code and a space, so equal values under different codes
        // stay different.
        std::string text = std::to_string(item.restype) + " ";
        switch (vqdb::DxfValueOfCode(item.restype)) {
            case vqdb::DxfValue::kString:
                text += Utf8(item.resval.rstring);
                break;
            case vqdb::DxfValue::kReal:
                // std::to_string gives six decimals: 0.25 under code 40 becomes "40 0.250000", and
                // differences smaller than that do not show.
                text += std::to_string(item.resval.rreal);
                break;
            case vqdb::DxfValue::kPoint:
                // Only the axes that were read are added, so a 2D point differs from a 3D point
                // whose z is 0.
                for (int axis = 0; axis < items.axes(i); ++axis)
                    text += std::to_string(item.resval.rpoint[axis]) + " ";
                break;
            case vqdb::DxfValue::kInt16:
                text += std::to_string(item.resval.rint);
                break;
            case vqdb::DxfValue::kInt32:
                text += std::to_string(item.resval.rlong);
                break;
            case vqdb::DxfValue::kInt64:
                text += std::to_string(item.resval.mnInt64);
                break;
            case vqdb::DxfValue::kBinary:
                // Binary data is represented by its length: the two bytes 00FF under code 310 give
                // "310 2 bytes".
                text += std::to_string(item.resval.rbinary.clen) + " bytes";
                break;
            case vqdb::DxfValue::kHandleRef: {
                const AcDbObjectId id = AcDbObjectId().setFromOldId(item.resval.rlname[0]);
                // Null is tested before validity, so that a reference to nothing reads "-" and is
                // not counted as dangling.
                text += id.isNull()    ? "-"
                        : id.isValid() ? Utf8(id.handle().toString().GetString())
                                       : "dangling";
                break;
            }
            case vqdb::DxfValue::kInvalid:
                break;
        }
        texts.push_back(text);
    }
    return texts;
}

// Every proxy by handle (the header variables, class records and kept sections of the file,
// which have no handle in it, by their kind): its kind and items.
std::map<std::string, std::vector<std::string>> Proxies(AcDbDatabase& db) {
    std::map<std::string, std::vector<std::string>> proxies;
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const vqdb::GroupItems* items = ItemsOf(object)) {
            const auto* kept = AcDbProxyObject::cast(object);
            // An entity proxy is no AcDbProxyObject, so the cast gives null and its handle is the
            // key. The three roles listed are keyed by kind instead, since the handles they have
            // in one database need not match those in another.
            const bool fileGroups =
                kept != nullptr && (kept->role() == AcDbProxyObject::kHeaderVariables ||
                                    kept->role() == AcDbProxyObject::kClassRecords ||
                                    kept->role() == AcDbProxyObject::kSection);
            std::vector<std::string>& texts =
                proxies[fileGroups ? KindOf(*object) : Utf8(id.handle().toString().GetString())];
            // The kind goes in first, so the front of a list names it even when the proxy has no
            // items. Sections that share a name share a key, and their texts are appended one
            // after another.
            texts.push_back(KindOf(*object));
            for (const std::string& text : ItemTexts(*items)) texts.push_back(text);
        }
        object->close();
    }
    return proxies;
}

// References of proxies that name no object of the drawing.
std::vector<std::string> DanglingReferences(AcDbDatabase& db) {
    std::vector<std::string> dangling;
    for (const auto& [handle, texts] : Proxies(db)) {
        for (const std::string& text : texts) {
            // The space is the one ItemTexts puts after the group code. A hit such as "340
            // dangling" in proxy B0 is reported as "B0: 340 dangling".
            if (text.find(" dangling") != std::string::npos)
                dangling.push_back(handle + ": " + text);
        }
    }
    return dangling;
}

struct Sample {
    const char* file;
    // Kinds that must be kept somewhere in the drawing (by a class or as proxies).
    std::set<std::string> kinds;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Sample. Failures then show the file name instead of the raw bytes of the struct.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.file; }

class RoundTrip : public ::testing::TestWithParam<Sample> {};

TEST_P(RoundTrip, KeepsEveryEntityProxyAndReference) {
    const std::unique_ptr<AcDbDatabase> original = ReadDxf(FileText(GetParam().file));
    const std::unique_ptr<AcDbDatabase> throughDxf = ReadDxf(DxfOf(*original));
    // The native copy is compared as it was read and is also the source of the fourth database, so
    // a loss can be traced to the native step or to the DXF step after it.
    const std::unique_ptr<AcDbDatabase> native = ThroughNative(*original);
    const std::unique_ptr<AcDbDatabase> throughNative = ReadDxf(DxfOf(*native));

    std::set<std::string> kept;
    for (const auto& [block, kinds] : BlockContents(*original))
        kept.insert(kinds.begin(), kinds.end());
    // Kinds that are no entities, such as DIMSTYLE, UCS and LAYOUT, can enter the set only here,
    // so listing one in a Sample demands a proxy of that kind.
    for (const auto& [handle, texts] : Proxies(*original)) kept.insert(texts.front());
    for (const std::string& kind : GetParam().kinds) EXPECT_EQ(kept.count(kind), 1u) << kind;

    const auto contents = BlockContents(*original);
    const auto proxies = Proxies(*original);
    // The first read must already be free of dangling references. Comparing with an empty vector,
    // rather than testing for emptiness, prints the offenders on failure.
    EXPECT_EQ(DanglingReferences(*original), std::vector<std::string>());
    for (AcDbDatabase* copy : {throughDxf.get(), native.get(), throughNative.get()}) {
        EXPECT_EQ(BlockContents(*copy), contents);
        const auto copied = Proxies(*copy);
        // The check runs one way: every proxy of the original must be in the copy with the same
        // texts, while further proxies in the copy are allowed.
        for (const auto& [handle, texts] : proxies) {
            const auto same = copied.find(handle);
            // This has to be fatal, as the iterator is dereferenced right after it.
            ASSERT_NE(same, copied.end())
                << "proxy " << handle << " " << texts.front() << " is gone";
            EXPECT_EQ(same->second, texts) << "proxy " << handle;
        }
        EXPECT_EQ(DanglingReferences(*copy), std::vector<std::string>());
    }
}

const std::set<std::string> kRelease12Kinds = {
    "LINE", "POINT", "TEXT", "SOLID", "INSERT", "ATTDEF", "CIRCLE", "DIMENSION", "DIMSTYLE", "UCS"};
// Holds the ten kinds of the release 12 list and eight more, MTEXT, HATCH and LAYOUT among them.
const std::set<std::string> kLaterKinds = {
    "LINE",     "POINT",     "TEXT",   "SOLID",         "INSERT", "ATTDEF",
    "CIRCLE",   "DIMENSION", "MTEXT",  "HATCH",         "SPLINE", "LEADER",
    "VIEWPORT", "DIMSTYLE",  "LAYOUT", "VQ_FLOOR_NOTE", "UCS",    "LWPOLYLINE"};

INSTANTIATE_TEST_SUITE_P(Files, RoundTrip,
                         ::testing::Values(Sample{"r12.dxf", kRelease12Kinds},
                                           Sample{"r2000.dxf", kLaterKinds},
                                           Sample{"r2004.dxf", kLaterKinds},
                                           Sample{"r2010.dxf", kLaterKinds},
                                           Sample{"r2018.dxf", kLaterKinds}),
                         [](const auto& info) {
                             // A dot is not allowed in a test name, so the extension is cut off:
                             // "r2000.dxf" gives "r2000". Two samples must therefore not differ in
                             // their extension alone.
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace filestest
