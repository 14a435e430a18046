/*
 * Gives tests a way to draw entities, keep their ids and read geometry and prompts back. The Add
 * helpers for single shapes end in AddEntity, which hands the new object to model space and closes
 * it, so tests hold ids instead of open pointers. A named layer is made on demand by EnsureLayer
 * before the entity is put on it. Helpers record a gtest failure where a step goes wrong and still
 * return a value.
 */
#pragma once
// A host session with a few drawing helpers for the tests of the editor prompts: entities
// added to model space on named layers, read back, and the prompts the host showed.

#include <string>
#include <vector>

#include "host/db/entities/AcDbArc.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/InputScript.h"
#include "host/ed/Transcript.h"
#include "tests/support/HostSession.h"

namespace vqtest {

class EditorSession : public HostSession {
  protected:
    // Takes over the pointer: the entity goes to model space, or is deleted when that does not
    // open, and then the null id comes back. Without a layer name the entity's layer is not
    // touched.
    AcDbObjectId AddEntity(AcDbEntity* entity, const wchar_t* layer = nullptr) {
        if (layer != nullptr) {
            // setLayer looks the name up, so the layer record has to exist first.
            EnsureLayer(layer);
            EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
        }
        AcDbBlockTableRecord* space = nullptr;
        AcDbObjectId id;
        if (acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
            ADD_FAILURE() << "model space does not open";
            delete entity;
            return id;
        }
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        // Appending leaves the entity open for write, and until it is closed a later open, such as
        // the one in LinePoints, would fail.
        entity->close();
        space->close();
        return id;
    }

    AcDbObjectId AddLine(const AcGePoint3d& from, const AcGePoint3d& to,
                         const wchar_t* layer = nullptr) {
        return AddEntity(new AcDbLine(from, to), layer);
    }
    AcDbObjectId AddCircle(const AcGePoint3d& centre, double radius,
                           const wchar_t* layer = nullptr) {
        return AddEntity(new AcDbCircle(centre, AcGeVector3d::kZAxis, radius), layer);
    }
    AcDbObjectId AddArc(const AcGePoint3d& centre, double radius) {
        // Angles are in radians: from 0 to 1.5, just short of a quarter turn.
        return AddEntity(new AcDbArc(centre, radius, 0.0, 1.5));
    }
    // A closed polyline through the points, straight edges.
    AcDbObjectId AddPolyline(const std::vector<AcGePoint2d>& points) {
        auto* polyline = new AcDbPolyline();
        // Index i equals the current vertex count, so each point goes to the end and edge i starts
        // at points[i].
        for (unsigned i = 0; i < points.size(); ++i) polyline->addVertexAt(i, points[i]);
        polyline->setClosed(true);
        return AddEntity(polyline);
    }

    void EnsureLayer(const wchar_t* name) {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(database()->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        // A name that already exists is left alone, so several entities can share a layer.
        if (!layers->has(name)) {
            auto* record = new AcDbLayerTableRecord();
            record->setName(name);
            EXPECT_EQ(layers->add(record), Acad::eOk);
            record->close();
        }
        layers->close();
    }

    static AcGePoint3d LineStart(AcDbObjectId id) { return LinePoints(id)[0]; }
    static AcGePoint3d LineEnd(AcDbObjectId id) { return LinePoints(id)[1]; }
    // Returns two points even on failure, because LineStart and LineEnd index the result
    // unchecked.
    static std::vector<AcGePoint3d> LinePoints(AcDbObjectId id) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) {
            ADD_FAILURE() << "line does not open";
            return {AcGePoint3d(), AcGePoint3d()};
        }
        std::vector<AcGePoint3d> points = {line->startPoint(), line->endPoint()};
        line->close();
        return points;
    }

    static std::vector<std::wstring> Prompts() {
        return vqed::ShownTexts(vqed::ShownKind::kPrompt);
    }
};

}  // namespace vqtest
