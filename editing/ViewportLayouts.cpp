/*
 * A layout is written as a list of panes, and AddLayout makes one viewport table record per pane,
 * all under the same name; that shared name is what joins them into a configuration. Once the
 * table is closed, the host is told to restore the name, which brings the layout to the screen.
 * The public functions differ only in their panes and in the view centre and size they pass.
 */
#include "editing/ViewportLayouts.h"

#include <initializer_list>
#include <memory>

#include "editing/RestoreViewportConfiguration.h"
#include "editing/VisualStyles.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"

namespace ViewportFun {
namespace {

// Centre and size describe the part of the drawing a view shows, in contrast to the pane corners,
// which are fractions of the screen.
const AcGePoint2d kDefaultCenter(0.0, 0.0);
constexpr double kDefaultSize = 100.0;

// One viewport of a layout: its corners on the screen and whether it shows a 3D view.
struct Pane {
    // (0, 0) is the lower-left corner of the drawing area and (1, 1) the upper-right.
    AcGePoint2d lowerLeft;
    AcGePoint2d upperRight;
    int is3D;
};

// A new viewport record of the configuration, not yet in any table.
std::unique_ptr<AcDbViewportTableRecord> MakeVportRecord(AcDbDatabase* db, const CString& name,
                                                         const AcGePoint2d& center, double width,
                                                         double height, int is3D) {
    auto record = std::make_unique<AcDbViewportTableRecord>();
    record->setName(name);
    record->setCenterPoint(center);
    record->setHeight(height);
    record->setWidth(width);
    AcDbObjectId style;
    if (is3D != 0) {
        // The direction runs from the target to the viewer, so this looks down from +X, -Y and
        // above.
        record->setViewDirection(AcGeVector3d(1.0, -1.0, 1.0));
        GetVisualStype_Real(db, style);
    } else {
        record->setViewDirection(AcDb::kTopView);
        GetVisualStype_2DWireFrame(db, style);
    }
    record->setVisualStyle(style);
    return record;
}

void AddLayout(AcDbDatabase* db, const CString& name, const AcGePoint2d& center, double width,
               double height, std::initializer_list<Pane> panes) {
    AcDbViewportTable* table = nullptr;
    if (db == nullptr || db->getViewportTable(table, AcDb::kForWrite) != Acad::eOk) return;
    bool added = false;
    for (const Pane& pane : panes) {
        std::unique_ptr<AcDbViewportTableRecord> record =
            MakeVportRecord(db, name, center, width, height, pane.is3D);
        record->setLowerLeftCorner(pane.lowerLeft);
        record->setUpperRightCorner(pane.upperRight);
        // If the table refuses the record, the unique_ptr still owns it and deletes it; the
        // remaining panes are tried all the same.
        if (table->add(record.get()) != Acad::eOk) continue;
        // After a successful add the database owns the record, so the pointer is given up and the
        // record closed, not deleted.
        record.release()->close();
        added = true;
    }
    // Closed before the command runs, because the host needs the viewport table itself to restore
    // the configuration.
    table->close();
    if (added) RestoreViewportConfiguration(name);
}

}  // namespace

void Create4ViewPorts(AcDbDatabase* db, CString name) {
    // Four equal quarters in the order lower left, upper left, lower right, upper right, all top
    // views.
    AddLayout(db, name, kDefaultCenter, kDefaultSize, kDefaultSize,
              {{{0.0, 0.0}, {0.5, 0.5}, 0},
               {{0.0, 0.5}, {0.5, 1.0}, 0},
               {{0.5, 0.0}, {1.0, 0.5}, 0},
               {{0.5, 0.5}, {1.0, 1.0}, 0}});
}

void CreateLRViewPorts(AcDbDatabase* db, CString name, AcGePoint2d center, double width,
                       double height, int left3D, int right3D) {
    // Both halves share one centre and size; a non-zero flag gives that half the 3D direction and
    // style.
    AddLayout(db, name, center, width, height,
              {{{0.0, 0.0}, {0.5, 1.0}, left3D}, {{0.5, 0.0}, {1.0, 1.0}, right3D}});
}

void CreateLRViewPorts(AcDbDatabase* db, CString name) {
    CreateLRViewPorts(db, name, kDefaultCenter, kDefaultSize, kDefaultSize, 0, 0);
}

void CreateTBViewPorts(AcDbDatabase* db, CString name) {
    // The bottom half comes first, then the top half.
    AddLayout(db, name, kDefaultCenter, kDefaultSize, kDefaultSize,
              {{{0.0, 0.0}, {1.0, 0.5}, 0}, {{0.0, 0.5}, {1.0, 1.0}, 0}});
}

}  // namespace ViewportFun
