/*
 * Fills a test database with layers, lines and polylines and hands back their object ids. New
 * entities go through Append, which opens model space for write, hands the entity over and closes
 * both again, so a caller holds only an id. An object that could not be handed over is deleted
 * here, because nobody else owns it yet.
 */
#include "Drawing.h"

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/core/AcDbSymbolTableRecords.h"

namespace vqedtest {

AcDbObjectId AddLayer(AcDbDatabase* database, const wchar_t* name) {
    AcDbLayerTable* layers = nullptr;
    if (database->getLayerTable(layers, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
    auto* record = new AcDbLayerTableRecord;
    AcDbObjectId id;
    // The && keeps add from running on a record whose name was refused. After a successful add the
    // table owns the record, so it is closed; until then it is still ours and is deleted.
    if (record->setName(name) == Acad::eOk && layers->add(id, record) == Acad::eOk) {
        record->close();
    } else {
        delete record;
    }
    layers->close();
    return id;
}

AcDbObjectId Append(AcDbDatabase* database, AcDbEntity* entity) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, database->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return AcDbObjectId::kNull;
    }
    AcDbObjectId id;
    if (modelSpace->appendAcDbEntity(id, entity) == Acad::eOk) {
        entity->close();
    } else {
        delete entity;
    }
    modelSpace->close();
    return id;
}

AcDbObjectId AddLine(AcDbDatabase* database, const AcGePoint3d& from, const AcGePoint3d& to,
                     const wchar_t* layer) {
    const AcDbObjectId id = Append(database, new AcDbLine(from, to));
    AcDbEntity* line = nullptr;
    // Append has already closed the line, so setting a layer needs a second open for write.
    if (layer != nullptr && acdbOpenAcDbEntity(line, id, AcDb::kForWrite) == Acad::eOk) {
        line->setLayer(layer);
        line->close();
    }
    return id;
}

AcDbObjectId AddPolyline(AcDbDatabase* database, const std::vector<AcGePoint2d>& points,
                         const std::vector<double>& bulges) {
    auto* polyline = new AcDbPolyline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // There may be fewer bulges than points: with three points and one bulge, the second and
        // third segments get 0.0.
        polyline->addVertexAt(static_cast<unsigned>(i), points[i],
                              i < bulges.size() ? bulges[i] : 0.0);
    }
    polyline->setClosed(true);
    return Append(database, polyline);
}

std::vector<AcDbObjectId> AddRectangleOfLines(AcDbDatabase* database, double x0, double y0,
                                              double x1, double y1) {
    const AcGePoint3d corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    std::vector<AcDbObjectId> lines;
    // The modulo closes the box: for i = 3 the end is corners[0], so the last line runs from (x0,
    // y1) back to (x0, y0).
    for (int i = 0; i < 4; ++i)
        lines.push_back(AddLine(database, corners[i], corners[(i + 1) % 4]));
    return lines;
}

}  // namespace vqedtest
